#pragma once
// Makes a complete, believable league directory in the game's formats,
// deterministic from a seed: the demo league and the tests' fixtures.

#include <cstdint>
#include <string>

namespace vkrdemo {

struct DemoOptions {
    std::uint32_t seed = 1;
    int teams = 24;
    int playersPerTeam = 26; // the first 20 of each roster are active
    int poolPlayers = 150;
    int gamesPerTeam = 82;   // the schedule; also the real-life season
    int gamesPlayed = 30;    // league games already played, with scores
    int savedGames = 40;     // games in GAMEFILE.DAT for the box scores
    std::string password{};  // empty: no league password
    bool legacyPassword = false; // write the password in the older form
};

// Writes LEAGUE.DAT, TEAMV3.DAT, PLAYERV2.DAT, PLAYER.NDX, SCHEDULE.DAT, the
// record book RECORD.DAT, the saved games' GAMEFILE.DAT and League.id into dir (created
// when missing), replacing files of those names. Throws
// std::invalid_argument for sizes the files cannot hold and
// std::runtime_error when a file cannot be written.
void writeDemoLeague(const std::string& dir, const DemoOptions& options = {});

} // namespace vkrdemo
