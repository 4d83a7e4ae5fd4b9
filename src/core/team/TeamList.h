#pragma once
// The league's teams as the two team lists show them: the code list of the
// main window and the Roster / Lines page's chooser hold the same teams in
// the same order, so that entry k of one is entry k of the other.

#include "common/League.h"

#include <string>
#include <vector>

namespace vkr {

struct TeamListItem {
    int recNo = 0;
    std::string code;  // TeamCode through TrimNull (Windows-1252 bytes)
    std::string city;  // City through TrimNull
};

// Every team record 2 .. NumTeams + 1, ascending by code with letter case
// ignored; teams whose codes compare equal keep their file order.
std::vector<TeamListItem> teamListItems(const League& league);

} // namespace vkr
