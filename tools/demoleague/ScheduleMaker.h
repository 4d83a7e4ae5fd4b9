#pragma once
// The season's games, and SCHEDULE.DAT written as the schedule page writes it.

#include "Prng.h"
#include "Season.h"

#include <string>
#include <vector>

namespace vkrdemo {

// Game numbers hold four digits.
inline constexpr int MaxScheduledGames = 9999;

// A round robin repeated until every team has gamesPerTeam games (a team may
// miss one when the number of teams is odd), home and away alternating, in
// the order they are played.
std::vector<Game> makeSchedule(Prng& rng, int teams, int gamesPerTeam);

// The file's bytes: record 1, then one record per game; the first
// results.size() games carry their scores.
std::string scheduleFileBytes(const std::vector<Game>& games, const std::vector<GameResult>& results,
                              const std::vector<std::string>& teamCodes);

} // namespace vkrdemo
