/*
 * Fills a game record from short argument lists and hands it back by value from smallGame, so each
 * caller may change its own copy. The setters take the record by reference, copy out the block
 * they need, change it and store it back, which lets setPlayer and setGoalie both work on one
 * player's line without wiping each other's figures. addGoal and addPenalty append behind the
 * stored count, so call order is recorded order. Totals, period rows and player lines are set
 * separately and nothing here derives one from another: a change to one may need a change to the
 * others.
 */
#pragma once
// A small hand-made game for the box-score texts: Kodiak Bears at Baffin Bay
// Narwhals, 2-1, three goals (one into an empty net), four penalty calls of
// which two against one player at one moment, two goaltenders a side of
// whom one did not play. Every other byte is 0.

#include "boxscore/GameRecord.h"

#include <string>

namespace vkrtest {

// A number stored as text: the digits, a NUL, blanks.
inline std::string statText(const std::string& digits, std::size_t width)
{
    // Adding the character '\0' really appends a NUL, which a string literal would not. "3" in a
    // width of 5 becomes the 3, one NUL and three blanks; text longer than the width is cut by
    // resize.
    std::string s = digits + '\0';
    s.resize(width, ' ');
    return s;
}

// An aggregate filled by position in smallGame, so the order of the fields must stay that of the
// column heading there.
struct SmallPlayer {
    int slot;
    const char* lastName;
    const char* position;
    int mins, goals, assists, sog, fow, fol, hits, cornersWon, cornersLost, passCmp, passInc, plusMinus, pim;
};

// Goals and assists are stored in the nested player record, everything else in the line itself.
// The inner record has to be put back into the line before the line goes back into the game.
inline void setPlayer(vkr::GameRecord& g, bool home, const SmallPlayer& s)
{
    vkr::GamePlayerBlock b = home ? g.HomePlayers(s.slot) : g.VisitorPlayers(s.slot);
    vkr::PlayerRecord r = b.Player();
    r.setLastName(s.lastName);
    r.setPosition(s.position);
    r.setLastGameGoals(static_cast<std::uint8_t>(s.goals));
    r.setLastGameAssists(static_cast<std::int16_t>(s.assists));
    b.setPlayer(r);
    auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    b.setMins(i16(s.mins));
    // Points are the one figure derived here: Alpha's 1 goal and 1 assist give 2.
    b.setPoints(i16(s.goals + s.assists));
    b.setSOG(i16(s.sog));
    b.setFOW(i16(s.fow));
    b.setFOL(i16(s.fol));
    b.setHits(i16(s.hits));
    b.setCornersWon(i16(s.cornersWon));
    b.setCornersLost(i16(s.cornersLost));
    b.setPassCmp(i16(s.passCmp));
    b.setPassInc(i16(s.passInc));
    b.setPlusMinus(i16(s.plusMinus));
    b.setPIM(i16(s.pim));
    home ? g.setHomePlayers(s.slot, b) : g.setVisitorPlayers(s.slot, b);
}

// Adds to a line that setPlayer has named; minutes and the other figures stay as they are.
inline void setGoalie(vkr::GameRecord& g, bool home, int slot, int saves, int against, int w, int l, int en)
{
    vkr::GamePlayerBlock b = home ? g.HomePlayers(slot) : g.VisitorPlayers(slot);
    b.setSaves(static_cast<std::int16_t>(saves));
    b.setGoalsAgainst(static_cast<std::int16_t>(against));
    b.setW(static_cast<std::uint8_t>(w));
    b.setL(static_cast<std::uint8_t>(l));
    b.setEN(static_cast<std::uint8_t>(en));
    home ? g.setHomePlayers(slot, b) : g.setVisitorPlayers(slot, b);
}

// Note the order of the text figures: ppa comes before ppg. wlt must hold at least three
// characters, one digit each for wins, losses and ties, so "100" is one win.
inline void setTeam(vkr::GameRecord& g, bool home, const char* city, const char* nick, const char* code,
                    int off, int neutral, int def, const char* ppa, const char* ppg, const char* pim, const char* wlt)
{
    vkr::TeamRecord t = home ? g.HomeTeam() : g.VisitorTeam();
    t.setCity(city);
    t.setNickname(nick);
    t.setTeamCode(code);
    t.setTimeOffZone(static_cast<std::int16_t>(off));
    t.setTimeNeutralZone(static_cast<std::int16_t>(neutral));
    t.setTimeDefZone(static_cast<std::int16_t>(def));
    vkr::TeamStatBlock s = t.ThirdStats();
    s.setPPA(statText(ppa, 5));
    s.setPPG(statText(ppg, 5));
    s.setPIM(statText(pim, 5));
    s.setW(statText(std::string(1, wlt[0]), 3));
    s.setL(statText(std::string(1, wlt[1]), 3));
    s.setT(statText(std::string(1, wlt[2]), 3));
    t.setThirdStats(s);
    home ? g.setHomeTeam(t) : g.setVisitorTeam(t);
}

// Here the side is the record's own byte, 0 for the visitors and 1 for the home team, not a bool
// as in the setters above. The time is in seconds within the period.
inline void addGoal(vkr::GameRecord& g, int team, int period, int time, int scorer, int number, int a1, int a2, int type)
{
    const int e = g.NumGoals() + 1;
    vkr::GoalEventBlock b;
    b.setTeam(static_cast<std::uint8_t>(team));
    b.setPeriod(static_cast<std::uint8_t>(period));
    b.setTime(static_cast<std::int16_t>(time));
    b.setScorer(static_cast<std::int16_t>(scorer));
    b.setGoalNumber(static_cast<std::int16_t>(number));
    b.setAssist1(static_cast<std::int16_t>(a1));
    b.setAssist2(static_cast<std::int16_t>(a2));
    b.setGoalType(static_cast<std::int16_t>(type));
    g.setGoals(e, b);
    g.setNumGoals(static_cast<std::int16_t>(e));
}

// minutes: PIM, minors, majors, misconducts, match, game and gross misconducts.
inline void addPenalty(vkr::GameRecord& g, int team, int period, int time, int player, std::array<int, 7> m)
{
    // Events are numbered from 1, so the first call finds a count of 0 and writes event 1.
    const int e = g.NumPenalties() + 1;
    vkr::PenaltyEventBlock b;
    b.setTeam(static_cast<std::uint8_t>(team));
    b.setPeriod(static_cast<std::uint8_t>(period));
    b.setTime(static_cast<std::int16_t>(time));
    b.setPlayer(static_cast<std::int16_t>(player));
    auto u8 = [](int v) { return static_cast<std::uint8_t>(v); };
    b.setPIM(u8(m[0]));
    b.setMinors(u8(m[1]));
    b.setMajors(u8(m[2]));
    b.setMisconducts(u8(m[3]));
    b.setMatch(u8(m[4]));
    b.setGameMisconducts(u8(m[5]));
    b.setGrossMisconducts(u8(m[6]));
    g.setPenalties(e, b);
    g.setNumPenalties(static_cast<std::int16_t>(e));
}

// k counts from 1; period 4 is the overtime block.
inline void setPeriod(vkr::GameRecord& g, int k, int vGoals, int hGoals, int vShots, int hShots)
{
    vkr::PeriodStatBlock p = g.Periods(k);
    p.setVisitorGoals(static_cast<std::int16_t>(vGoals));
    p.setHomeGoals(static_cast<std::int16_t>(hGoals));
    p.setVisitorShots(static_cast<std::int16_t>(vShots));
    p.setHomeShots(static_cast<std::int16_t>(hShots));
    g.setPeriods(k, p);
}

// The goaltender of slot 2 on each side faced the other side's shots.
inline void setGoalieByPeriod(vkr::GameRecord& g, int k, bool home, int allowed, int faced)
{
    // The 2 in these calls is the player slot of Charlie and Foxtrot. A goaltender in another slot
    // would need that index changed.
    vkr::PeriodStatBlock p = g.Periods(k);
    if (home) {
        p.setHomeGoalsAllowed(2, static_cast<std::int16_t>(allowed));
        p.setHomeShotsFaced(2, static_cast<std::int16_t>(faced));
    } else {
        p.setVisitorGoalsAllowed(2, static_cast<std::int16_t>(allowed));
        p.setVisitorShotsFaced(2, static_cast<std::int16_t>(faced));
    }
    g.setPeriods(k, p);
}

// gameSeconds 3600 or more; what lies beyond 3600 is the home side's
// defensive time, and the overtime block's figures are set either way.
inline vkr::GameRecord smallGame(int gameSeconds = 3600)
{
    vkr::GameRecord g;
    // Six characters and 34 NULs fill the 40 bytes of the caption.
    g.setCaption(std::string("Game 7") + std::string(34, '\0'));
    setTeam(g, false, "Kodiak", "Bears", "KOD", 600, 500, 700, "3", "1", "6", "100");
    // The six zone times add up to gameSeconds: 600+500+700 and 700+500+600 make 3600. With 3601
    // the home side's last zone becomes 601, and the game counts as going to overtime.
    setTeam(g, true, "Baffin Bay", "Narwhals", "BAF", 700, 500, 600 + (gameSeconds - 3600), "2", "0", "12", "010");
    g.setVisitorGoals(2);
    g.setHomeGoals(1);
    g.setVisitorShots(30);
    g.setHomeShots(25);
    setPeriod(g, 1, 1, 0, 10, 9);
    setPeriod(g, 2, 0, 1, 12, 8);
    setPeriod(g, 3, 1, 0, 8, 8);
    setPeriod(g, 4, 0, 0, 0, 0);
    //                 slot name       pos   min G  A sog fow fol hit cw cl pc pi +- pim
    setPlayer(g, false, {0, "Alpha", "C", 21, 1, 1, 5, 12, 9, 3, 4, 2, 15, 5, 1, 0});
    setPlayer(g, false, {1, "Bravo", "LW", 19, 1, 1, 4, 0, 0, 2, 2, 3, 10, 3, 1, 12});
    setPlayer(g, false, {2, "Charlie", "G", 60, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0});
    setPlayer(g, false, {3, "Backup", "G", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    setPlayer(g, true, {0, "Delta", "C", 22, 0, 0, 6, 9, 12, 4, 3, 5, 12, 6, -1, 5});
    setPlayer(g, true, {1, "Echo", "RD", 24, 1, 0, 3, 0, 0, 5, 3, 2, 8, 2, 0, 2});
    setPlayer(g, true, {2, "Foxtrot", "G", 59, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0});
    // The lower-case g matters: the expected detail lists Backup, who has 0 minutes too, under
    // GOALTENDING, but not Golf. Only the exact letter G counts there.
    setPlayer(g, true, {3, "Golf", "g", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    setGoalie(g, false, 2, 24, 1, 1, 0, 0);
    // 28 saves and 1 goal make 29 shots faced, one fewer than the visitors' 30. The missing one is
    // the goal into the empty net, counted in the last argument.
    setGoalie(g, true, 2, 28, 1, 0, 1, 1);
    setGoalieByPeriod(g, 1, false, 0, 9);
    setGoalieByPeriod(g, 2, false, 1, 8);
    setGoalieByPeriod(g, 3, false, 0, 8);
    setGoalieByPeriod(g, 1, true, 1, 10);
    setGoalieByPeriod(g, 2, true, 0, 12);
    // 7 faced and 0 allowed, although the visitors had 8 shots and 1 goal in this period: the
    // empty-net goal is not charged to the goaltender.
    setGoalieByPeriod(g, 3, true, 0, 7);
    addGoal(g, 0, 1, 101, 0, 24, 1, -1, 1);
    addGoal(g, 1, 2, 469, 1, 8, -1, -1, 2);
    // Type 3 prints as EST/EN, the goal into the empty net, at 1190 seconds or 19:50. Types 1 and
    // 2 above print as PPG and SHG.
    addGoal(g, 0, 3, 1190, 1, 5, 0, 2, 3);
    addPenalty(g, 0, 1, 538, 1, {2, 2, 0, 0, 0, 0, 0});
    addPenalty(g, 1, 1, 538, 1, {2, 2, 0, 0, 0, 0, 0});
    // Same side, player and moment as the first call, with the home side's call recorded in
    // between. The summary must bring the two together in one row: 2 + 10 = 12 minutes.
    addPenalty(g, 0, 1, 538, 1, {10, 0, 0, 10, 0, 0, 0});
    addPenalty(g, 1, 3, 300, 0, {5, 0, 5, 0, 0, 0, 0});
    return g;
}

} // namespace vkrtest
