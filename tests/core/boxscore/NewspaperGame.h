/*
 * Builds one complete game record in memory, so that a printed box score can be compared with
 * known figures. The constructor calls the helpers in turn and leaves the result in g, where a
 * test reads it or changes it further. The helpers for teams, player lines and periods copy a
 * block out of g, change the copy and store it back; without the last step the record would not
 * change. Goals and penalties are appended behind the current count, so the order of those calls
 * is the order in which the events are recorded.
 */
#pragma once
// A small hand-made game for the newspaper box scores: Kodiak (KOD) visits
// Baffin Bay (BAF). Everything not set is zero, so each golden line can be
// traced to the figures below.

#include "boxscore/GameRecord.h"

#include <string>

namespace vkrtest {

class NewspaperGame {
public:
    // Public, so a test can adjust single figures after construction, directly or through the
    // helpers below.
    vkr::GameRecord g;

    NewspaperGame()
    {
        g.setCaption("Game 5");
        team(false, "Kodiak", "Bears", "KOD", "1", "3");
        team(true, "Baffin Bay", "Gulls", "BAF", "0", "2");
        // 3600 seconds give each side 1800, which is 600 in each of its three zones.
        length(3600);
        player(false, 0, "A. Alpha", "C");
        player(false, 1, "B. Bravo", "LW");
        player(false, 2, "@C. Charlie", "RW");
        player(true, 0, "D. Delta", "C");
        player(true, 1, "E. Echo", "LD");
        // Goaltenders take slots 19 and 18, well apart from the skaters, who fill the slots from 0
        // up.
        goalie(false, 19, "F. Foxtrot", 28, 1, true, 10, 5, 2);
        goalie(false, 18, "H. Hotel", 1, 0, false, 0, 0, 0);
        goalie(true, 19, "G. Golf", 30, 2, true, 7, 8, 1);
        period(1, 1, 1, 12, 11);
        period(2, 0, 1, 9, 10);
        period(3, 1, 0, 8, 11);
        // The totals are set by hand and must agree with the period rows above: 1+0+1 and 1+1+0
        // goals, 12+9+8 = 29 and 11+10+11 = 32 shots. Change both together.
        g.setVisitorGoals(2);
        g.setHomeGoals(2);
        g.setVisitorShots(29);
        g.setHomeShots(32);
        // Visitors' slot 0 scores at 101 seconds, 1:41 of period 1, with assists by slots 1 and 2.
        // An assist of -1 in the calls below means there was none.
        goal(false, 1, 101, 0, 24, 1, 2, 1);
        goal(true, 1, 469, 0, 8, -1, -1, 2);
        goal(true, 2, 700, 1, 3, 0, -1, 0);
        goal(false, 3, 45, 0, 25, -1, -1, 0);
        // Recorded home first and the visitor's minor and major apart from
        // each other's order, so the ordering and the merge both show.
        penalty(true, 1, 538, 1, 2, 2, 0);
        // All three calls stand at 538 seconds, 8:58 of period 1, and the two against the visitors
        // name the same slot, 1.
        penalty(false, 1, 538, 1, 5, 0, 5);
        penalty(false, 1, 538, 1, 2, 2, 0);
    }

    void team(bool home, const std::string& city, const std::string& nick, const std::string& code,
              const std::string& ppg, const std::string& ppa)
    {
        vkr::TeamRecord t = home ? g.HomeTeam() : g.VisitorTeam();
        t.setCity(city);
        t.setNickname(nick);
        t.setTeamCode(code);
        vkr::TeamStatBlock s = t.ThirdStats();
        s.setPPG(ppg);
        s.setPPA(ppa);
        t.setThirdStats(s);
        home ? g.setHomeTeam(t) : g.setVisitorTeam(t);
    }

    // The game's length in seconds, over the six zone times.
    void length(int seconds)
    {
        // Splits the length between the sides and then over three zones each. An odd second goes
        // to the visitors: 3601 gives the home side 1800 and the visitors 1801.
        for (bool home : {false, true}) {
            vkr::TeamRecord t = home ? g.HomeTeam() : g.VisitorTeam();
            const int half = home ? seconds / 2 : seconds - seconds / 2;
            t.setTimeOffZone(static_cast<std::int16_t>(half / 3));
            t.setTimeNeutralZone(static_cast<std::int16_t>(half / 3));
            // The defensive zone takes what the division by three leaves over, so the six times
            // add up to the exact length: 1801 becomes 600, 600 and 601.
            t.setTimeDefZone(static_cast<std::int16_t>(half - 2 * (half / 3)));
            home ? g.setHomeTeam(t) : g.setVisitorTeam(t);
        }
    }

    // Player slots count from 0, whereas periods, goals and penalties count from 1.
    vkr::GamePlayerBlock line(bool home, int slot) const { return home ? g.HomePlayers(slot) : g.VisitorPlayers(slot); }
    void setLine(bool home, int slot, const vkr::GamePlayerBlock& b)
    {
        home ? g.setHomePlayers(slot, b) : g.setVisitorPlayers(slot, b);
    }

    // Fills the name and position in the player record nested in the line, so two blocks have to
    // be stored back, the inner one first. Everyone gets 20 minutes, goaltenders too.
    void player(bool home, int slot, const std::string& name, const std::string& pos)
    {
        vkr::GamePlayerBlock b = line(home, slot);
        vkr::PlayerRecord p = b.Player();
        p.setLastName(name);
        p.setPosition(pos);
        b.setPlayer(p);
        b.setMins(20);
        setLine(home, slot, b);
    }

    // Calls player() first and then fetches the line again, so the name, position and minutes just
    // stored are kept when the goaltending figures are added.
    void goalie(bool home, int slot, const std::string& name, int saves, int against, bool decision, int w, int l,
                int t)
    {
        player(home, slot, name, "G");
        vkr::GamePlayerBlock b = line(home, slot);
        b.setSaves(static_cast<std::int16_t>(saves));
        b.setGoalsAgainst(static_cast<std::int16_t>(against));
        // The decision follows the side and not the score: a visiting goaltender gets the win, a
        // home one the loss. Without a decision both stay 0.
        b.setW(decision && !home ? 1 : 0);
        b.setL(decision && home ? 1 : 0);
        // The w, l and t arguments go into the nested player record, separate from this game's W
        // and L in the line.
        vkr::PlayerRecord p = b.Player();
        vkr::GoalieStatBlock s = p.GameGoalie();
        s.setW(static_cast<std::uint8_t>(w));
        s.setL(static_cast<std::uint8_t>(l));
        s.setT(static_cast<std::uint8_t>(t));
        p.setGameGoalie(s);
        b.setPlayer(p);
        setLine(home, slot, b);
    }

    void period(int p, int visGoals, int homeGoals, int visShots, int homeShots)
    {
        vkr::PeriodStatBlock b = g.Periods(p);
        b.setVisitorGoals(static_cast<std::int16_t>(visGoals));
        b.setHomeGoals(static_cast<std::int16_t>(homeGoals));
        b.setVisitorShots(static_cast<std::int16_t>(visShots));
        b.setHomeShots(static_cast<std::int16_t>(homeShots));
        g.setPeriods(p, b);
    }

    void goal(bool home, int period, int time, int scorer, int number, int a1, int a2, int type)
    {
        // The first event is number 1. The count is raised along with storing the event, since an
        // event beyond the count would not be part of the list.
        const int n = g.NumGoals() + 1;
        vkr::GoalEventBlock e;
        e.setTeam(home ? 1 : 0);
        e.setPeriod(static_cast<std::uint8_t>(period));
        e.setTime(static_cast<std::int16_t>(time));
        e.setScorer(static_cast<std::int16_t>(scorer));
        e.setGoalNumber(static_cast<std::int16_t>(number));
        e.setAssist1(static_cast<std::int16_t>(a1));
        e.setAssist2(static_cast<std::int16_t>(a2));
        e.setGoalType(static_cast<std::int16_t>(type));
        g.setGoals(n, e);
        g.setNumGoals(static_cast<std::int16_t>(n));
    }

    // The figures are minutes, not numbers of calls: a major is passed as pim 5 and majors 5.
    // Kinds of penalty without an argument here stay 0.
    void penalty(bool home, int period, int time, int slot, int pim, int minors, int majors, int misconducts = 0)
    {
        const int n = g.NumPenalties() + 1;
        vkr::PenaltyEventBlock e;
        e.setTeam(home ? 1 : 0);
        e.setPeriod(static_cast<std::uint8_t>(period));
        e.setTime(static_cast<std::int16_t>(time));
        e.setPlayer(static_cast<std::int16_t>(slot));
        e.setPIM(static_cast<std::uint8_t>(pim));
        e.setMinors(static_cast<std::uint8_t>(minors));
        e.setMajors(static_cast<std::uint8_t>(majors));
        e.setMisconducts(static_cast<std::uint8_t>(misconducts));
        g.setPenalties(n, e);
        g.setNumPenalties(static_cast<std::int16_t>(n));
    }
};

} // namespace vkrtest
