#pragma once
// A small hand-made team for the Roster / Lines page: seven players, their
// records readable by number, a team record with a few stored line slots.

#include "common/PlayerReader.h"
#include "common/PlayerRecord.h"
#include "common/TeamRecord.h"
#include "common/TextRoutines.h"
#include "lines/RosterBuild.h"
#include "lines/RosterSort.h"

#include <map>
#include <string>

namespace vkrtest {

// stored: the name as stored ("J.Adams"); ranks: six rank characters for C,
// LW, RW, LD, RD, G, a blank where he does not play.
inline vkr::PlayerRecord pagePlayer(const std::string& stored, const std::string& position, const std::string& ranks,
                                    int points, bool active = true, int gamesInjured = 0)
{
    vkr::PlayerRecord p;
    p.setLastName(stored);
    p.setFirstName(stored.substr(0, 1));
    p.setPosition(position);
    for (int i = 1; i <= 6; ++i)
        p.setPosRank(i, ranks.substr(static_cast<std::size_t>(i - 1), 1));
    p.setTeamCode("ABC");
    auto real = p.RealStats();
    real.setPoints(static_cast<std::int16_t>(points));
    p.setRealStats(real);
    p.setInactive(active ? 0 : 1);
    p.setGamesInjured(static_cast<std::uint8_t>(gamesInjured));
    return p;
}

struct PageFixture {
    // Record numbers of the players.
    static constexpr int Adams = 2, Baker = 3, Clark = 4, Dunn = 5, Evans = 6, Fox = 7, Gray = 8;
    // A player of another team, and a number that is no player record.
    static constexpr int Stranger = 9, NoRecord = 99;

    std::map<int, vkr::PlayerRecord> players = {
        {Adams, pagePlayer("J.Adams", "C", "1     ", 10)},
        {Baker, pagePlayer("K.Baker", "LW", " 1    ", 30)},
        {Clark, pagePlayer("L.Clark", "RW", "2 1   ", 30, false)},
        {Dunn, pagePlayer("M.Dunn", "LD", "   1  ", 5)},
        {Evans, pagePlayer("N.Evans", "G", "     1", 0)},
        {Fox, pagePlayer("O.Fox", "RD", "    12", 10, true, 3)},
        {Gray, pagePlayer("Q.Gray", "G", "     1", 0, false)},
        {Stranger, pagePlayer("P.Stranger", "C", "1     ", 0)},
    };

    vkr::PlayerReader reader() const
    {
        return [this](int recNo) -> std::optional<vkr::PlayerRecord> {
            auto it = players.find(recNo);
            return it == players.end() ? std::nullopt : std::optional(it->second);
        };
    }

    // The roster as the team display builds it: every player but the
    // stranger, sorted by primary slot, name and Active box.
    vkr::TeamRoster roster() const
    {
        vkr::TeamRoster t;
        for (const auto& [recNo, p] : players) {
            if (recNo == Stranger)
                continue;
            t.roster.rows.push_back(vkr::makeRosterRow(recNo, p));
            if (p.isGoalie())
                t.goalies.push_back({vkr::FormatPlayerName(p.LastName(), 5), recNo});
        }
        vkr::SortRosters(t.roster, {vkr::ColPosRank, vkr::ColPlayer, vkr::ColActive},
                         {vkr::SortAscending, vkr::SortAscending, vkr::SortAscending});
        return t;
    }

    // Line 1: Adams at C, Baker at LW; PP 1: the stranger at RD; Evans starts.
    vkr::TeamRecord team() const
    {
        vkr::TeamRecord t;
        auto line1 = t.Lines(1);
        line1.setGridSlot(1, Adams);
        line1.setGridSlot(2, Baker);
        line1.setG(Evans);
        t.setLines(1, line1);
        auto pp1 = t.Lines(6);
        pp1.setGridSlot(5, Stranger);
        t.setLines(6, pp1);
        return t;
    }
};

} // namespace vkrtest
