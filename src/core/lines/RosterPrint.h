#pragma once
// What the roster printout prints: the page header naming the league and the
// team, and the roster grid's cell range.

#include "RosterColumns.h"

#include <string>
#include <string_view>

namespace vkr {

// "/fb1/c" league "/n/n/c" city " " nickname " Roster/n/n": in bold, the
// league centred, a blank line, the team centred, a blank line. Each name is
// taken with its NULs removed and trimmed.
std::string rosterPrintHeader(std::string_view leagueNameField, std::string_view cityField,
                              std::string_view nicknameField);

// Columns "Player" to "AR"; the key, the Active box and the injury column lie
// outside, and hidden columns stay unprinted. PIM is left out of the printout
// as well, without being hidden on screen.
inline constexpr int RosterPrintFirstCol = ColPlayer;
inline constexpr int RosterPrintLastCol = ColAssistRating;
inline constexpr int RosterPrintLeftOut = ColPIM;

} // namespace vkr
