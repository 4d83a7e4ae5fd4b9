#pragma once
// Small hand-made leagues for tests that need exact values: the records are
// built with the record classes and written as the game lays them out.

#include "common/HeaderRecords.h"
#include "common/LeagueRecord.h"
#include "common/PlayerRecord.h"
#include "common/TeamRecord.h"

#include <fstream>
#include <string>
#include <vector>

namespace vkrtest {

template <class R>
void putRecord(std::ofstream& out, const R& r)
{
    out.write(reinterpret_cast<const char*>(r.bytes().data()), static_cast<std::streamsize>(R::Size));
}

// Writes the five league files into dir: team i is record i + 2, player j
// record j + 2; each index record carries its player's code and position.
inline void writeFixtureLeague(const std::string& dir, const std::vector<vkr::TeamRecord>& teams,
                               const std::vector<vkr::PlayerRecord>& players)
{
    std::ofstream league(dir + "/LEAGUE.DAT", std::ios::binary | std::ios::trunc);
    putRecord(league, vkr::LeagueRecord());
    std::ofstream t(dir + "/TEAMV3.DAT", std::ios::binary | std::ios::trunc);
    vkr::TeamFileHeader th;
    th.setRecordCount(static_cast<std::int16_t>(teams.size() + 1));
    putRecord(t, th);
    for (const auto& team : teams)
        putRecord(t, team);
    std::ofstream p(dir + "/PLAYERV2.DAT", std::ios::binary | std::ios::trunc);
    std::ofstream x(dir + "/PLAYER.NDX", std::ios::binary | std::ios::trunc);
    vkr::PlayerFileHeader ph;
    ph.setRecordCount(static_cast<std::int16_t>(players.size() + 1));
    putRecord(p, ph);
    vkr::PlayerIndexHeader ih;
    ih.setRecordCount(static_cast<std::int16_t>(players.size() + 1));
    putRecord(x, ih);
    for (const auto& player : players) {
        putRecord(p, player);
        vkr::PlayerIndexRecord ir;
        ir.setTeamCode(player.TeamCode());
        ir.setPosition(player.Position());
        putRecord(x, ir);
    }
    std::ofstream schedule(dir + "/SCHEDULE.DAT", std::ios::binary | std::ios::trunc);
}

// A player with a stored surname, a position, six rank characters (C, LW,
// RW, LD, RD, G; a blank where he does not play) and a team code.
inline vkr::PlayerRecord makePlayer(const std::string& lastName, const std::string& position,
                                    const std::string& ranks, const std::string& code = "ABC")
{
    vkr::PlayerRecord p;
    p.setLastName(lastName);
    p.setPosition(position);
    for (int i = 1; i <= 6; ++i)
        p.setPosRank(i, ranks.substr(static_cast<std::size_t>(i - 1), 1));
    p.setTeamCode(code);
    return p;
}

} // namespace vkrtest
