#pragma once
// Saved games for GAMEFILE.DAT: what the game leaves for the box scores after
// each game, between the demo teams with their dressed rosters. Each game is
// consistent within itself (goals, shots, periods, penalties, power plays,
// goalie figures, zone times); some go to overtime, some captions end in
// NULs and some name fields are blank-padded, as older game versions left them.

#include "LeaguePlan.h"
#include "Prng.h"
#include "Season.h"

#include "common/PlayerRecord.h"
#include "common/TeamRecord.h"

#include <string>
#include <vector>

namespace vkrdemo {

// The file's bytes: count games, taken from the schedule in order (round and
// round again when it is shorter); empty without two teams.
std::string gameFileBytes(Prng& rng, const LeaguePlan& plan, const std::vector<vkr::TeamRecord>& teams,
                          const std::vector<vkr::PlayerRecord>& players, const std::vector<Game>& schedule,
                          int count);

} // namespace vkrdemo
