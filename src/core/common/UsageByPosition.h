#pragma once
// The usage-by-position table: for one team's players, how many games the
// players of each primary position can give to the other positions.

#include "MessageText.h"
#include "PlayerReader.h"

#include <string_view>
#include <vector>

namespace vkr {

// True when the whole command line, upper-cased, is "/T".
bool isUsageSwitch(std::string_view commandLine);

// The table box (OK button, no icon) over the players given by record number,
// each counted once; numbers that are no player record are skipped.
// remaining subtracts the league-play games; tSwitch raises the real games as
// the "/T" switch asks.
MessageText ShowUsageByPosition(const PlayerReader& read, const std::vector<int>& players, bool remaining,
                                bool tSwitch);

} // namespace vkr
