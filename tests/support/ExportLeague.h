#pragma once
// The small league of the statistics export tests: three teams and five
// players with known figures, so whole export lines can be compared byte for
// byte.

#include "FixtureLeague.h"

#include <array>
#include <string>
#include <vector>

namespace vkrtest {

using namespace std::string_literals;

// A stored team statistic: the number, a NUL, then blanks to the width.
inline std::string statText(const std::string& number, std::size_t width)
{
    std::string s = number + '\0';
    return s.size() < width ? s + std::string(width - s.size(), ' ') : s.substr(0, width);
}

// A statistics block of fourteen stored numbers, in storage order.
inline vkr::TeamStatBlock statBlock(const std::array<const char*, 14>& numbers)
{
    vkr::TeamStatBlock b;
    for (std::size_t i = 0; i < 14; ++i)
        b.setText(vkr::TeamStatFields[i].offset, vkr::TeamStatFields[i].width,
                  statText(numbers[i], vkr::TeamStatFields[i].width));
    return b;
}

// The lines of an export file, each without its CR LF.
inline std::vector<std::string> crlfLines(const std::string& all)
{
    std::vector<std::string> out;
    for (std::size_t p = 0; p < all.size();) {
        const auto e = all.find("\r\n", p);
        out.push_back(all.substr(p, e - p));
        if (e == std::string::npos)
            break;
        p = e + 2;
    }
    return out;
}

struct ExportLeague {
    std::vector<vkr::TeamRecord> teams;
    std::vector<vkr::PlayerRecord> players;

    ExportLeague()
    {
        // ABC: a full season; XYZ: a cleared block and more home wins than
        // wins; QQ: a two-letter code and no players.
        vkr::TeamRecord abc;
        abc.setCity("Portvale"s);
        abc.setNickname("Otters");
        abc.setTeamCode("ABC\0"s);
        abc.setDivision("2");
        abc.setGameStats(statBlock({"30", "18", "9", "3", "39", "101", "80", "60", "15", "55", "10", "120", "110", "400"}));
        abc.setRealStats(
            statBlock({"82", "40", "30", "12", "92", "250", "230", "300", "60", "290", "50", "600", "580", "1200"}));
        abc.setHomeWLT(wlt(10, 4, 1));
        abc.setDivisionWLT(wlt(6, 3, 1));
        abc.setOvertimeWLT(wlt(2, 1, 3));
        abc.setLeadingAfter2WLT(wlt(12, 1, 0));
        abc.setTrailingAfter2WLT(wlt(2, 6, 1));
        abc.setLongestStreak(5);
        teams.push_back(abc);

        vkr::TeamRecord xyz;
        xyz.setCity("  Lakeshore\0\0  "s);
        xyz.setNickname("Pike");
        xyz.setTeamCode("XYZ\0"s);
        xyz.setDivision("\0"s);
        xyz.setGameStats(statBlock({"", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
        xyz.setHomeWLT(wlt(1, 0, 0));
        teams.push_back(xyz);

        vkr::TeamRecord qq;
        qq.setCity("Nowhere");
        qq.setNickname("Ghosts");
        qq.setTeamCode("QQ\0\0"s);
        qq.setDivision("1");
        teams.push_back(qq);

        // Record 2: a centre of ABC with every skater figure set.
        vkr::PlayerRecord p1 = makePlayer("J. Tessmor", "C\0"s, "1 2   ", "ABC");
        p1.setFirstName("Arlen");
        p1.setShotPctRating(6, 23);
        p1.setSOGPlusRating(6, 4);
        p1.setRookie("Y");
        vkr::PlayerStatBlock s;
        s.setGP(10); s.setGoals(5); s.setAssists(7); s.setPoints(12); s.setSOG(40); s.setFOW(3); s.setFOL(2);
        s.setPPG(1); s.setSHG(2); s.setGWG(1); s.setPIM(14); s.setMins(250); s.setPlusMinus(7);
        s.setPassCmp(100); s.setPassInc(20); s.setCornersWon(11); s.setCornersLost(9); s.setFightsWon(1);
        s.setHits(55); s.setBlockedShots(12);
        p1.setGameStats(s);
        vkr::PlayerStatBlock rs;
        rs.setGP(80); rs.setPlusMinus(-3);
        rs.setShotOnGoalRating(1); rs.setShotWideRating(2); rs.setShotDeflectedRating(3); rs.setShotDefenseRating(4);
        p1.setRealStats(rs);
        vkr::GoalieStatBlock rg;
        rg.setSaveReboundRating(5); rg.setSaveFaceoffRating(6); rg.setSaveClearRating(7); rg.setGoalScoredRating(8);
        p1.setRealGoalie(rg);
        p1.setShiftFatigue(45);
        p1.setGameFatigue(95);
        p1.setInjuryRating(3);
        p1.setSkating(5); p1.setPassing(4); p1.setForecheck(3); p1.setPhysical(2); p1.setIntimidate(1);
        p1.setClear(6); p1.setRock(7); p1.setPenaltyKill(8); p1.setBlock(9); p1.setFaceoff(10); p1.setSpeed(11);
        for (int i = 1; i <= 5; ++i)
            p1.setDefenseRating(i, static_cast<std::uint8_t>(6 - i));
        players.push_back(p1);

        // Record 3: a pool goalie with stored averages.
        vkr::PlayerRecord p2 = makePlayer("Brannock", "G\0"s, "     1", ""s);
        p2.setTeamCode("\0\0\0"s);
        p2.setFirstName("Ode");
        vkr::GoalieStatBlock gg;
        gg.setSaves(300); gg.setGoalsAgainst(25); gg.setGAAvg("2\0.5 "s); gg.setSvPct("0.9105");
        gg.setW(9); gg.setL(4); gg.setT(1); gg.setEN(1); gg.setShO(2);
        p2.setGameGoalie(gg);
        p2.setGameFatigue(5);
        players.push_back(p2);

        // Record 4: XYZ; every rank a secondary one, a long plus/minus.
        vkr::PlayerRecord p3 = makePlayer("K. Oyelaran", "LW"s, "222222", "XYZ");
        vkr::PlayerStatBlock s3;
        s3.setPlusMinus(125);
        p3.setGameStats(s3);
        p3.setGameFatigue(600);
        players.push_back(p3);

        // Record 5: ABC's goalie.
        vkr::PlayerRecord p4 = makePlayer("M. Dunleavy", "G\0"s, "     1", "ABC");
        vkr::PlayerStatBlock s4;
        s4.setSOG(1);
        p4.setGameStats(s4);
        vkr::GoalieStatBlock g4;
        g4.setSaves(500); g4.setGoalsAgainst(40); g4.setEN(2); g4.setShO(3);
        p4.setGameGoalie(g4);
        players.push_back(p4);

        // Record 6: "abc" is not ABC.
        vkr::PlayerRecord p5 = makePlayer("Lowcase", "RD"s, "    1 ", "abc");
        vkr::PlayerStatBlock s5;
        s5.setSOG(999);
        p5.setGameStats(s5);
        players.push_back(p5);
    }

    static vkr::WinLossTieBlock wlt(int w, int l, int t)
    {
        vkr::WinLossTieBlock b;
        b.setW(static_cast<std::int16_t>(w));
        b.setL(static_cast<std::int16_t>(l));
        b.setT(static_cast<std::int16_t>(t));
        return b;
    }

    void write(const std::string& dir) const { writeFixtureLeague(dir, teams, players); }
};

} // namespace vkrtest
