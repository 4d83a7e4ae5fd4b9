#pragma once
// The team statistics page: one team's players (simple or detailed layout),
// then its goaltenders, and the sort a click on the players' header row
// rotates through.

#include "ReportTable.h"
#include "common/PlayerRecord.h"
#include "lines/RosterSort.h"

#include <array>
#include <string>
#include <vector>

namespace vkr {

class League;



// The header-click sort of the player table; it lives as long as the window.
// A key of 0 is no key.
struct SkaterSort {
    std::array<int, 3> keys{};
    std::array<SortOrder, 3> orders{};
    // A click on header column col: the same first key turns round; another
    // column becomes the first key and the others move down, turned round.
    void headerClicked(int col);
};

struct TeamStatsBuild {
    ReportTable table;
    int lastSkaterRow = 0;  // grid row (from 1) of the last player row
};

// The players whose code, trimmed, is the team's code, in file order.
std::vector<PlayerRecord> teamPlayers(const League& league, const std::string& code);

// players: records 2 to NumPlayers + 1 in file order (or only the team's);
// code: the team's code.
TeamStatsBuild buildTeamStats(const std::vector<PlayerRecord>& players, const std::string& code, bool detailed);

// Sorts grid rows first..last (from 1) by up to three keys and bands them.
void sortRows(ReportTable& table, int first, int last, const std::array<int, 3>& keys,
              const std::array<SortOrder, 3>& orders);

} // namespace vkr
