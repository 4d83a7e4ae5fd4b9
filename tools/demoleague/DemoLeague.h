#pragma once
// Makes a complete, believable league directory in the game's formats,
// deterministic from a seed: the demo league and the tests' fixtures.

#include <cstdint>
#include <string>

namespace vkrdemo {

struct DemoOptions {
    std::uint32_t seed = 1;
    int teams = 24;
    int playersPerTeam = 26;
    int poolPlayers = 150;
    std::string password;  // empty: no league password
};

// Writes LEAGUE.DAT, TEAMV3.DAT, PLAYERV2.DAT, PLAYER.NDX and SCHEDULE.DAT
// into dir (created when missing), replacing files of those names.
void writeDemoLeague(const std::string& dir, const DemoOptions& options = {});

} // namespace vkrdemo
