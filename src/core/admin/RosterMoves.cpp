/*
 * Sorts players into roster sides by the code bytes stored in their records and moves a player by
 * rewriting that code. A side is built in one pass over the player file; record number 0 stands
 * for the pool throughout.
 */
#include "RosterMoves.h"

#include "PlayerRelease.h"
#include "common/TextRoutines.h"

#include <stdexcept>

namespace vkr {

namespace {

std::string_view codeBytes(const PlayerRecord& p)
{
    // The view points into the record's own bytes, so it must not outlive p. Its fixed width makes
    // a NUL inside the code count as a character.
    return {reinterpret_cast<const char*>(p.bytes().data()) + PlayerRecord::TeamCodeOffset,
            PlayerRecord::TeamCodeWidth};
}

} // namespace

bool onTeam(const PlayerRecord& player, const std::string& teamCode3)
{
    return codeBytes(player) == teamCode3;
}

bool inPool(const PlayerRecord& player) { return codeBytes(player)[0] == '\0'; }

std::string rosterRowText(const PlayerRecord& player)
{
    return FormatPlayerName(player.LastName(), NameSurnameFirst);
}

RosterSide loadRosterSide(const League& league, int teamRecNo)
{
    RosterSide side;
    // Stays empty for the pool, where inPool decides and the code is not looked at.
    std::string code;
    if (teamRecNo == 0) {
        side.heading = PoolHeading;
    } else {
        const TeamRecord team = league.readTeam(teamRecNo);
        side.heading = RemoveNulls(team.City()) + " " + RemoveNulls(team.Nickname());
        code = team.code3();
    }
    league.forEachPlayer([&](int recNo, const PlayerRecord& p) {
        if (teamRecNo == 0 ? inPool(p) : onTeam(p, code))
            side.rows.push_back({rosterRowText(p), recNo});
    });
    return side;
}

std::string moveCode(const League& league, int teamRecNo)
{
    return teamRecNo == 0 ? PlayerPoolCode : league.readTeam(teamRecNo).code3();
}

void MovePlayer(League& league, int recNo, std::string_view code)
{
    // Checked here because setPlayerTeamCode is handed the number as it is.
    if (!league.validPlayerRecNo(recNo))
        throw std::invalid_argument("no player record " + std::to_string(recNo));
    setPlayerTeamCode(league, recNo, code);
}

} // namespace vkr
