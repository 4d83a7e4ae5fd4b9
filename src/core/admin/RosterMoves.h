#pragma once
// The two sides of the roster manager: which players a team (or the player
// pool) holds, how a side is headed and listed, and the move of one player,
// which rewrites his team code and nothing else.

#include "common/League.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// One row of a side's list: the name as listed ("Surname, I.") and the
// player's PLAYERV2.DAT record.
struct RosterListRow {
    std::string text;
    int recNo = 0;
    friend bool operator==(const RosterListRow&, const RosterListRow&) = default;
};

struct RosterSide {
    std::string heading;              // Windows-1252 bytes
    std::vector<RosterListRow> rows;  // in record order; the list sorts them
};

// Heading of a side with no team chosen.
inline constexpr const char* NoTeamSelected = "No team selected.";
inline constexpr const char* PoolHeading = "Available Player Pool";

// A player is on a team when his three code bytes equal the first three of
// the team's code, exactly; he is in the pool when his code begins with NUL.
bool onTeam(const PlayerRecord& player, const std::string& teamCode3);
bool inPool(const PlayerRecord& player);

// The text a list row shows for a player.
std::string rosterRowText(const PlayerRecord& player);

// The heading and the players of team record teamRecNo, or of the pool for
// 0, from one pass over the player file. Throws FileError when a file cannot
// be read.
RosterSide loadRosterSide(const League& league, int teamRecNo);

// The three bytes a move to team record teamRecNo writes: the team's own
// three stored code bytes, exactly as onTeam compares them (a code stored as
// "AB" and a NUL stays so), or PlayerPoolCode for 0, the pool. Throws
// FileError when the team cannot be read.
std::string moveCode(const League& league, int teamRecNo);

// Writes code (three bytes; PlayerPoolCode for the pool) into player recNo's
// record and index entry. Every other byte of both files stays as it was,
// line slots and headers included. Throws std::invalid_argument for a record
// number that is no player's, FileError when a write fails.
void MovePlayer(League& league, int recNo, std::string_view code);

} // namespace vkr
