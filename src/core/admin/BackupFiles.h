#pragma once
// Which files of a league directory a backup takes by default, and where the
// box scores lie.

#include "common/LeagueDir.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// The name, upper-cased, is exactly one of the league data files.
bool isLeagueDataFile(std::string_view fileName);

// The name of the folder the game saves box scores into, below the league.
inline constexpr const char* BoxscoresFolder = "boxscores";

// Every subfolder of dir named like the box-score folder in any letter case,
// by its own name. A league copied between systems may carry two of them;
// both are backed up rather than one guessed at.
std::vector<std::string> findBoxscoreFolders(const std::string& dir);

} // namespace vkr
