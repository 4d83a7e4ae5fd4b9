#pragma once
// The league tools that change the set of teams or a team's code. The team
// count and TEAMV3.DAT's header always move together; codes typed by the
// user are checked with the rules of TeamCodeRules.h before anything is
// written (std::invalid_argument carries the rule's words otherwise).

#include "common/League.h"

#include <span>
#include <string_view>

namespace vkr {

// A new team: zero bytes but for the code (and its NUL) and the default
// strategy.
TeamRecord newTeamRecord(std::string_view code);
// Writes the new team as the record after the last team, then raises the
// count. Returns its record number.
int addNewTeam(League& league, std::string_view code);

// The shown team teamRecNo takes a new code, and so do its roster players
// (index records, then the team record, then the player records). A failed
// write puts back everything written before it.
void changeTeamCode(League& league, int teamRecNo, std::string_view code, std::span<const int> rosterRecNos);

// Removes team teamRecNo after releasing its roster players to the pool or
// deleting them; the last team record moves into its place. Returns how many
// players were released or deleted. All of it happens or, when a write
// fails, none of it.
int deleteTeam(League& league, int teamRecNo, std::span<const int> rosterRecNos, bool deletePlayers);

// Every player to the pool and a team count of 0, replaced as one set; the
// team records stay in the file behind the count.
void deleteAllTeams(League& league);

// ZeroTeamStats on team teamRecNo and, first, ClearPlayerStats (games
// injured included) on the listed players: all of it or, when a write fails,
// none of it. Every number is checked before anything is written.
void zeroTeamAndPlayers(League& league, int teamRecNo, std::span<const int> rosterRecNos, bool clearLines);

// ZeroTeamStats on every team and, with players set, ClearPlayerStats on
// every player; the changed files are replaced together, so a crash leaves
// either every statistic or none of them zeroed.
void zeroAllTeamStats(League& league, bool clearLines, bool players = false);

} // namespace vkr
