// One saved game (20530 bytes), written out by hand. The long repeated
// blocks come from small per-entry writers; every value says where it sits
// (period, event, side and slot), so a block read one place off shows.

#include "HandWrittenRecords.h"
#include "boxscore/GameRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vkr;
using namespace vkrtest;
using namespace std::string_literals;

namespace {

using R = GameRecord;

// Period k (1..4): the side totals and each slot's goals allowed and shots faced.
int periodGoalsAllowed(int k, int side, int s) { return 100 * k + 20 * side + s; }
// Slots run 0 to 19, so the 20 added for the visitors in periodGoalsAllowed keeps the sides apart.
// Goals allowed stay within 100 to 439 and shots faced within 1000 to 4519, so the two arrays
// cannot be mistaken for each other. Period 4, visitors, slot 19 gives 439 and 4519.
int periodShotsFaced(int k, int side, int s) { return 1000 * k + 500 * side + s; }

// Builds one period block by offset. The four slot arrays take 40 bytes each and the four side
// totals 2 each, which makes 168. The home array comes before the visitors' array in both groups,
// and the shot totals stand between the two groups.
std::string periodBytes(int k)
{
    Layout b;
    b.at(0, le16(k))                                  // HomeGoals
        .at(2, le16(10 + k));                         // VisitorGoals
    for (int s = 0; s < 20; ++s)
        b.at(4 + 2 * s, le16(periodGoalsAllowed(k, 0, s)));   // HomeGoalsAllowed(s)
    for (int s = 0; s < 20; ++s)
        b.at(44 + 2 * s, le16(periodGoalsAllowed(k, 1, s)));  // VisitorGoalsAllowed(s)
    b.at(84, le16(40 + k))                            // HomeShots
        .at(86, le16(50 + k));                        // VisitorShots
    for (int s = 0; s < 20; ++s)
        b.at(88 + 2 * s, le16(periodShotsFaced(k, 0, s)));    // HomeShotsFaced(s)
    for (int s = 0; s < 20; ++s)
        b.at(128 + 2 * s, le16(periodShotsFaced(k, 1, s)));   // VisitorShotsFaced(s)
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a string.
    EXPECT_EQ(b.bytes().size(), 168u);
    return b.bytes();
}

// The side totals get a case each, while the four arrays share one case per slot, so a period
// gives 4 + 20 = 24 cases. The expected values come from the same formulas periodBytes writes
// with, so a change to a formula moves both sides together.
void addPeriodCases(std::vector<FieldCase<R>>& cases)
{
    for (int k = 1; k <= 4; ++k) {
        cases.push_back(SUBELEMENT(Periods, k, HomeGoals, k));
        cases.push_back(SUBELEMENT(Periods, k, VisitorGoals, 10 + k));
        cases.push_back(SUBELEMENT(Periods, k, HomeShots, 40 + k));
        cases.push_back(SUBELEMENT(Periods, k, VisitorShots, 50 + k));
        for (int s = 0; s < 20; ++s) {
            // The lambdas run after this loop has ended, so they hold k and s by value. Captured
            // by reference, they would refer to loop variables that no longer exist.
            cases.push_back({"Periods(" + std::to_string(k) + ") slot " + std::to_string(s),
                             [=](const R& r) {
                                 const PeriodStatBlock p = r.Periods(k);
                                 EXPECT_EQ(p.HomeGoalsAllowed(s), periodGoalsAllowed(k, 0, s)) << k << " " << s;
                                 EXPECT_EQ(p.VisitorGoalsAllowed(s), periodGoalsAllowed(k, 1, s)) << k << " " << s;
                                 EXPECT_EQ(p.HomeShotsFaced(s), periodShotsFaced(k, 0, s)) << k << " " << s;
                                 EXPECT_EQ(p.VisitorShotsFaced(s), periodShotsFaced(k, 1, s)) << k << " " << s;
                             },
                             [=](R& r) {
                                 // p is a copy of the block, so nothing reaches the record until
                                 // setPeriods. Starting from the record's present block keeps the
                                 // totals and the other slots as they were; starting from an empty
                                 // one would wipe what other cases wrote.
                                 PeriodStatBlock p = r.Periods(k);
                                 p.setHomeGoalsAllowed(s, periodGoalsAllowed(k, 0, s));
                                 p.setVisitorGoalsAllowed(s, periodGoalsAllowed(k, 1, s));
                                 p.setHomeShotsFaced(s, periodShotsFaced(k, 0, s));
                                 p.setVisitorShotsFaced(s, periodShotsFaced(k, 1, s));
                                 r.setPeriods(k, p);
                             }});
        }
    }
}

// Goal event e (1..100).
int goalAssist1(int e) { return e % 3 == 0 ? -1 : (e + 1) % 20; }
// The two assists are absent on different events, so each can be missing without the other: event
// 3 has -1 and 5, event 4 has 5 and -1, and event 12 has neither. Slot 0 is a real player, as in
// event 18 where (18 + 2) % 20 = 0, so "none" must be -1 and not 0.
int goalAssist2(int e) { return e % 4 == 0 ? -1 : (e + 2) % 20; }

// The pieces are joined without offsets, so their order and widths alone place each field, and the
// two bytes and six 16-bit values must add up to 14. Event 7 gives team 1, period 3, time 70,
// scorer 7, goal number 307, assists 8 and 9, and type 1. Period runs up to 5, one more than there
// are period blocks.
std::string goalBytes(int e)
{
    return byte1(e % 2 == 1 ? 1 : 2)   // Team: odd events home
           + byte1(1 + e % 5)          // Period
           + le16(10 * e)              // Time
           + le16(e % 20)              // Scorer
           + le16(300 + e)             // GoalNumber
           + le16(goalAssist1(e))      // Assist1, -1 = none
           + le16(goalAssist2(e))      // Assist2
           + le16(e % 6);              // GoalType
}

// Each expression repeats the one in goalBytes and has to change with it. The events are numbered
// from 1, as Goals takes them.
void addGoalCases(std::vector<FieldCase<R>>& cases)
{
    for (int e = 1; e <= 100; ++e) {
        cases.push_back(SUBELEMENT(Goals, e, Team, e % 2 == 1 ? 1 : 2));
        cases.push_back(SUBELEMENT(Goals, e, Period, 1 + e % 5));
        cases.push_back(SUBELEMENT(Goals, e, Time, 10 * e));
        cases.push_back(SUBELEMENT(Goals, e, Scorer, e % 20));
        cases.push_back(SUBELEMENT(Goals, e, GoalNumber, 300 + e));
        cases.push_back(SUBELEMENT(Goals, e, Assist1, goalAssist1(e)));
        cases.push_back(SUBELEMENT(Goals, e, Assist2, goalAssist2(e)));
        cases.push_back(SUBELEMENT(Goals, e, GoalType, e % 6));
    }
}

// Penalty event e (1..100): the six kinds' minutes and their sum.
struct PenaltyMinutes {
    // Kept in one place so that penaltyBytes and addPenaltyCases work from the same minutes, and
    // so the PIM byte agrees with the six parts stored after it.
    int minors, majors, misconducts, match, gameMisconducts, grossMisconducts;
    int sum() const { return minors + majors + misconducts + match + gameMisconducts + grossMisconducts; }
};
PenaltyMinutes penaltyMinutes(int e)
{
    // The different divisors make the kinds move out of step, so swapped neighbours show up on
    // some event. Event 5 gives 2, 10, 10, 5, 5 and 5, with a sum of 37. The sum cannot pass 6 +
    // 10 + 10 + 6 + 8 + 10 = 50, so it fits the single PIM byte.
    return {2 * (e % 4), 5 * (e % 3), 10 * (e % 2), e % 7, e % 9, e % 11};
}

std::string penaltyBytes(int e)
{
    const PenaltyMinutes m = penaltyMinutes(e);
    // Team is 1 or 0 here, where a goal has 1 or 2, and it is the even events that get 1. Time
    // falls as e grows, from 1198 to 1099, and 7 * e % 20 visits every slot once in any 20 events
    // running. The last byte, 224 to 239, is expected back as a positive number, so it must be
    // read unsigned.
    return byte1(e % 2 == 0 ? 1 : 0)   // Team: even events home
           + byte1(1 + e % 4)          // Period
           + le16(1199 - e)            // Time
           + le16((7 * e) % 20)        // Player
           + byte1(m.sum())            // PIM
           + byte1(m.minors)           // Minors
           + byte1(m.majors)           // Majors
           + byte1(m.misconducts)      // Misconducts
           + byte1(m.match)            // Match
           + byte1(m.gameMisconducts)  // GameMisconducts
           + byte1(m.grossMisconducts) // GrossMisconducts
           + byte1(0xE0 + e % 16);     // Reserved13
}

void addPenaltyCases(std::vector<FieldCase<R>>& cases)
{
    // All 100 entries are checked, including those whose minutes are zero for some kinds.
    for (int e = 1; e <= 100; ++e) {
        const PenaltyMinutes m = penaltyMinutes(e);
        cases.push_back(SUBELEMENT(Penalties, e, Team, e % 2 == 0 ? 1 : 0));
        cases.push_back(SUBELEMENT(Penalties, e, Period, 1 + e % 4));
        cases.push_back(SUBELEMENT(Penalties, e, Time, 1199 - e));
        cases.push_back(SUBELEMENT(Penalties, e, Player, (7 * e) % 20));
        cases.push_back(SUBELEMENT(Penalties, e, PIM, m.sum()));
        cases.push_back(SUBELEMENT(Penalties, e, Minors, m.minors));
        cases.push_back(SUBELEMENT(Penalties, e, Majors, m.majors));
        cases.push_back(SUBELEMENT(Penalties, e, Misconducts, m.misconducts));
        cases.push_back(SUBELEMENT(Penalties, e, Match, m.match));
        cases.push_back(SUBELEMENT(Penalties, e, GameMisconducts, m.gameMisconducts));
        cases.push_back(SUBELEMENT(Penalties, e, GrossMisconducts, m.grossMisconducts));
        cases.push_back(SUBELEMENT(Penalties, e, Reserved13, 0xE0 + e % 16));
    }
}

// A side's team record as a game carries it: the fields the box scores read
// written by hand, the rest filled.
struct Side {
    std::string city, nickname, code;
    int offZone, neutralZone, defZone;
    // Needs 14 entries in the order of the widths in teamBytes, which reads indexes 0 to 13. The
    // places that matter to teamCase are 1 to 3 for W, L and T, 7 and 8 for PPA and PPG, and 13
    // for PIM.
    std::vector<std::string> third; // this game's figures, GP .. PIM
};

std::string teamBytes(const Side& t)
{
    // The column widths add up to 65, which carries the figures from 424 to the colours at 489.
    // The start of a column is 424 plus the widths before it: PPA is entry 7, so 424 + 12 + 4 + 5
    // + 5 = 450.
    const std::size_t widths[14] = {3, 3, 3, 3, 4, 5, 5, 5, 5, 5, 5, 7, 7, 5};
    std::string third;
    for (int i = 0; i < 14; ++i)
        third += numberText(t.third[i], widths[i]);
    Layout b;
    // The code must be three letters, because with its closing NUL it fills 42 to 45 and the
    // filler starts at 46. The filler runs use different bytes on either side of the hand-written
    // fields, so a read that slips into one gives a wrong value.
    b.at(0, nulPadded(t.city, 21))                    // City
        .at(21, nulPadded(t.nickname, 21))            // Nickname
        .at(42, t.code + '\0')                        // TeamCode
        .at(46, fill(94, 0x2E))                       // Division .. Reserved128
        .at(140, le16(t.offZone))                     // TimeOffZone
        .at(142, le16(t.neutralZone))                 // TimeNeutralZone
        .at(144, le16(t.defZone))                     // TimeDefZone
        .at(146, fill(278, 0x2F))                     // Reserved146 .. GameStats
        .at(424, third)                               // ThirdStats: W at 427, L 430, T 433, PPA 450, PPG 455, PIM 484
        .at(489, fill(377, 0x3F));                    // ForeColor .. IcePuck
    EXPECT_EQ(b.bytes().size(), 866u);
    return b.bytes();
}

// Reading is checked field by field and then as a whole, so the filled stretches are covered too.
// Writing goes the other way: the complete team is made from raw and set in one call, which tests
// the placing of the block and not the team's own setters.
FieldCase<R> teamCase(const char* name, bool home, const Side& t)
{
    const std::string raw = teamBytes(t);
    return {name,
            [=](const R& r) {
                const TeamRecord team = home ? r.HomeTeam() : r.VisitorTeam();
                EXPECT_EQ(team.City(), nulPadded(t.city, 21)) << name;
                EXPECT_EQ(team.Nickname(), nulPadded(t.nickname, 21)) << name;
                EXPECT_EQ(team.code3(), t.code) << name;
                EXPECT_EQ(team.TimeOffZone(), t.offZone) << name;
                EXPECT_EQ(team.TimeNeutralZone(), t.neutralZone) << name;
                EXPECT_EQ(team.TimeDefZone(), t.defZone) << name;
                const TeamStatBlock third = team.ThirdStats();
                EXPECT_EQ(third.W(), numberText(t.third[1], 3)) << name;
                EXPECT_EQ(third.L(), numberText(t.third[2], 3)) << name;
                EXPECT_EQ(third.T(), numberText(t.third[3], 3)) << name;
                EXPECT_EQ(third.PPA(), numberText(t.third[7], 5)) << name;
                EXPECT_EQ(third.PPG(), numberText(t.third[8], 5)) << name;
                EXPECT_EQ(third.PIM(), numberText(t.third[13], 5)) << name;
                EXPECT_EQ(bytesOf(team), raw) << name;
            },
            [=](R& r) {
                const auto team = recordOf<TeamRecord>(raw);
                home ? r.setHomeTeam(team) : r.setVisitorTeam(team);
            }};
}

// The player line of slot s of a side (0 home, 1 visitors): the player's
// record with the fields the box scores read, then his figures of the game.
int lineSeed(int side, int s) { return 20 * side + s; } // 0..39
// k is the figure's number in the line, 1 to 27, and stays below 100, so no two figures of any
// slots share a wide value. Visitors' slot 5 has seed 25, and its figure 3 is 2503. The largest in
// use is 3922, well inside 16 bits.
int lineWide(int side, int s, int k) { return 100 * lineSeed(side, s) + k; }
// The factor is 5 so that the largest value, 5 * 39 + 27 = 222, still fits a byte. Figures 23 to
// 27 fill exactly one step of 5: home slot 0 has 23 to 27 and slot 1 has 28 to 32.
int lineByte(int side, int s, int k) { return 5 * lineSeed(side, s) + k; }
std::string lastName(int side, int s) { return (side == 0 ? "Home" : "Away") + std::to_string(s); }
std::string firstName(int side, int s) { return "First" + std::to_string(lineSeed(side, s)); }

std::string playerBytes(int side, int s)
{
    const int q = lineSeed(side, s);
    Layout b;
    // The s after the Position literals is the string suffix, not the slot. It keeps the NUL in
    // "G\0", making two bytes as in "RW"; a plain literal would stop at the NUL and come out one
    // byte short. GamesInjured is nonzero for every third slot from 3 on, so slot 3 stores 3 and
    // slot 4 stores 0.
    b.at(0, nulPadded(lastName(side, s), 15))         // LastName
        .at(15, nulPadded(firstName(side, s), 13))    // FirstName
        .at(28, fill(179, q))                         // RealStats .. InjuryRating and GamePenalties
        .at(207, byte1(s % 3 == 0 ? s : 0))           // GamesInjured
        .at(208, fill(5, 0x60 + q))                   // TeamCode, Unknown211
        .at(213, s == 0 ? "G\0"s : "RW"s)             // Position: slot 0 the goaltender
        .at(215, fill(44, 0x80 + q))                  // Unknown215 .. Unknown257
        .at(259, byte1(s % 4))                        // LastGameGoals
        .at(260, le16(300 + q));                      // LastGameAssists
    EXPECT_EQ(b.bytes().size(), 262u);
    return b.bytes();
}

std::string gameLineBytes(int side, int s)
{
    // w writes a two-byte figure and c a one-byte figure, both picked by number. The numbers must
    // match those in GAME_LINE_CASES, which is where the same figures are expected.
    const auto w = [&](int k) { return le16(lineWide(side, s, k)); };
    const auto c = [&](int k) { return byte1(lineByte(side, s, k)); };
    Layout b;
    // Visitors' slot 2 has seed 22, so Points is 2201, PPG is 115 and PlusMinus is -2209. The
    // minus sign makes a reader that takes PlusMinus as unsigned fail. The reserved runs depend on
    // the slot alone and are the same for both sides.
    b.at(0, playerBytes(side, s))                     // Player
        .at(262, w(1))                                // Points
        .at(264, w(2))                                // SOG
        .at(266, w(3))                                // FOW
        .at(268, w(4))                                // FOL
        .at(270, c(5))                                // PPG
        .at(271, c(6))                                // SHG
        .at(272, c(7))                                // GWG
        .at(273, c(8))                                // GTG
        .at(274, le16(-lineWide(side, s, 9)))         // PlusMinus, negative
        .at(276, w(10))                               // PIM
        .at(278, w(11))                               // Mins
        .at(280, fill(8, 0xA0 + s))                   // Reserved280
        .at(288, w(12))                               // PassCmp
        .at(290, w(13))                               // PassInc
        .at(292, w(14))                               // CornersWon
        .at(294, w(15))                               // CornersLost
        .at(296, w(16))                               // FightsWon
        .at(298, w(17))                               // FightsLost
        .at(300, w(18))                               // FightsDrawn
        .at(302, w(19))                               // Hits
        .at(304, w(20))                               // BlockedShots
        .at(306, w(21))                               // Saves
        .at(308, w(22))                               // GoalsAgainst
        .at(310, fill(5, 0xC0 + s))                   // Reserved310
        .at(315, c(23))                               // W
        .at(316, c(24))                               // L
        .at(317, c(25))                               // T
        .at(318, c(26))                               // EN
        .at(319, c(27))                               // ShO
        .at(320, fill(10, 0xD0 + s))                  // Reserved320
        .at(330, fill(20, 0xE0 + s));                 // Reserved330
    EXPECT_EQ(b.bytes().size(), 350u);
    return b.bytes();
}

// A macro because Side_ is the name of an accessor, HomePlayers or VisitorPlayers, which a
// function argument could not carry. It expands to a comma-separated list and so belongs inside
// braces. The 27 figures and 4 reserved runs are covered; the embedded player at the front of the
// block is left to playerCase.
#define GAME_LINE_CASES(Side_, side, s)                                                                      \
    SUBELEMENT(Side_, s, Points, lineWide(side, s, 1)), SUBELEMENT(Side_, s, SOG, lineWide(side, s, 2)),     \
        SUBELEMENT(Side_, s, FOW, lineWide(side, s, 3)), SUBELEMENT(Side_, s, FOL, lineWide(side, s, 4)),    \
        SUBELEMENT(Side_, s, PPG, lineByte(side, s, 5)), SUBELEMENT(Side_, s, SHG, lineByte(side, s, 6)),    \
        SUBELEMENT(Side_, s, GWG, lineByte(side, s, 7)), SUBELEMENT(Side_, s, GTG, lineByte(side, s, 8)),    \
        SUBELEMENT(Side_, s, PlusMinus, -lineWide(side, s, 9)), SUBELEMENT(Side_, s, PIM, lineWide(side, s, 10)), \
        SUBELEMENT(Side_, s, Mins, lineWide(side, s, 11)), SUBELEMENT(Side_, s, Reserved280, fill(8, 0xA0 + s)), \
        SUBELEMENT(Side_, s, PassCmp, lineWide(side, s, 12)), SUBELEMENT(Side_, s, PassInc, lineWide(side, s, 13)), \
        SUBELEMENT(Side_, s, CornersWon, lineWide(side, s, 14)),                                             \
        SUBELEMENT(Side_, s, CornersLost, lineWide(side, s, 15)),                                            \
        SUBELEMENT(Side_, s, FightsWon, lineWide(side, s, 16)),                                              \
        SUBELEMENT(Side_, s, FightsLost, lineWide(side, s, 17)),                                             \
        SUBELEMENT(Side_, s, FightsDrawn, lineWide(side, s, 18)), SUBELEMENT(Side_, s, Hits, lineWide(side, s, 19)), \
        SUBELEMENT(Side_, s, BlockedShots, lineWide(side, s, 20)),                                           \
        SUBELEMENT(Side_, s, Saves, lineWide(side, s, 21)),                                                  \
        SUBELEMENT(Side_, s, GoalsAgainst, lineWide(side, s, 22)),                                           \
        SUBELEMENT(Side_, s, Reserved310, fill(5, 0xC0 + s)), SUBELEMENT(Side_, s, W, lineByte(side, s, 23)), \
        SUBELEMENT(Side_, s, L, lineByte(side, s, 24)), SUBELEMENT(Side_, s, T, lineByte(side, s, 25)),      \
        SUBELEMENT(Side_, s, EN, lineByte(side, s, 26)), SUBELEMENT(Side_, s, ShO, lineByte(side, s, 27)),   \
        SUBELEMENT(Side_, s, Reserved320, fill(10, 0xD0 + s)), SUBELEMENT(Side_, s, Reserved330, fill(20, 0xE0 + s))

// The embedded player record: the fields the box scores read, and the
// block's first 262 bytes as written.
FieldCase<R> playerCase(int side, int s)
{
    // Picks the side once for both lambdas below, which hold their own copy of it. The block comes
    // back by value, so changing it does not change the record.
    const auto get = [side, s](const R& r) { return side == 0 ? r.HomePlayers(s) : r.VisitorPlayers(s); };
    const std::string raw = playerBytes(side, s);
    return {"player " + std::to_string(side) + "/" + std::to_string(s),
            [=](const R& r) {
                const PlayerRecord p = get(r).Player();
                EXPECT_EQ(p.LastName(), nulPadded(lastName(side, s), 15)) << side << "/" << s;
                EXPECT_EQ(p.FirstName(), nulPadded(firstName(side, s), 13)) << side << "/" << s;
                EXPECT_EQ(p.GamesInjured(), s % 3 == 0 ? s : 0) << side << "/" << s;
                // Holds for slot 0 alone, since playerBytes gives that slot the position "G" and
                // the others "RW".
                EXPECT_EQ(p.isGoalie(), s == 0) << side << "/" << s;
                EXPECT_EQ(p.LastGameGoals(), s % 4) << side << "/" << s;
                EXPECT_EQ(p.LastGameAssists(), 300 + lineSeed(side, s)) << side << "/" << s;
                EXPECT_EQ(bytesOf(p), raw) << side << "/" << s;
            },
            [=](R& r) {
                // The block is read from the record first because the player takes up its first
                // 262 bytes only. The 88 bytes of game figures behind it have their own cases and
                // must survive this write.
                GamePlayerBlock b = get(r);
                b.setPlayer(recordOf<PlayerRecord>(raw));
                side == 0 ? r.setHomePlayers(s, b) : r.setVisitorPlayers(s, b);
            }};
}

TEST(HandWrittenRecords, Game)
{
    const Side home{"Boston", "Bruins", "BOS", 1300, 1000, 1100,
                    {"1", "1", "0", "0", "2", "4", "2", "5", "1", "3", "0", "10", "6", "12"}};
    const Side visitors{"Toronto", "Maple Leafs", "TOR", 1250, 1000, 1350,
                        {"1", "0", "1", "0", "0", "2", "4", "3", "0", "5", "1", "6", "10", "21"}};

    // The pieces meet end to end, from the caption at 0 to the last reserved run ending at 20450 +
    // 80 = 20530. Periods and events count from 1, so their offsets use k - 1 and e - 1, while
    // slots count from 0 and use s directly.
    Layout g;
    g.at(0, "Game 17  BOS vs TOR" + fill(21, 0))      // Caption, 40
        .at(40, hex("04 00"))                         // HomeGoals 4
        .at(42, hex("02 00"))                         // VisitorGoals 2
        .at(44, hex("21 00"))                         // HomeShots 33
        .at(46, hex("1C 00"))                         // VisitorShots 28
        .at(48, fill(834, 0x48))                      // Reserved48
        .at(882, hex("88 89 8A 8B"));                 // Reserved882
    for (int k = 1; k <= 4; ++k)
        g.at(886 + 168 * (k - 1), periodBytes(k));    // Periods(1..4)
    g.at(1558, hex("07 00"));                         // NumGoals 7
    // All 100 entries are filled although NumGoals says 7, because the accessors are checked on
    // the whole array and not just on the goals counted.
    for (int e = 1; e <= 100; ++e)
        g.at(1560 + 14 * (e - 1), goalBytes(e));      // Goals(1..100)
    g.at(2960, hex("64 00"));                         // NumPenalties 100
    for (int e = 1; e <= 100; ++e)
        g.at(2962 + 14 * (e - 1), penaltyBytes(e));   // Penalties(1..100)
    g.at(4362, fill(94, 0x43))                        // Reserved4362
        .at(4456, fill(82, 0x44))                     // Reserved4456
        .at(4538, fill(82, 0x45))                     // Reserved4538
        .at(4620, fill(98, 0x46))                     // Reserved4620
        .at(4718, teamBytes(home))                    // HomeTeam
        .at(5584, teamBytes(visitors));               // VisitorTeam
    for (int s = 0; s < 20; ++s)
        g.at(6450 + 350 * s, gameLineBytes(0, s));    // HomePlayers(0..19)
    for (int s = 0; s < 20; ++s)
        g.at(13450 + 350 * s, gameLineBytes(1, s));   // VisitorPlayers(0..19)
    g.at(20450, fill(80, 0x20));                      // Reserved20450

    // These single fields and the two teams come first, and the repeated blocks are added below.
    // The values are written out again instead of being read from g, so a slip in either place
    // makes the test fail.
    std::vector<FieldCase<R>> cases = {
        FIELD(Caption, "Game 17  BOS vs TOR" + fill(21, 0)), FIELD(HomeGoals, 4), FIELD(VisitorGoals, 2),
        FIELD(HomeShots, 33), FIELD(VisitorShots, 28), FIELD(Reserved48, fill(834, 0x48)),
        FIELD(Reserved882, hex("88 89 8A 8B")), FIELD(NumGoals, 7), FIELD(NumPenalties, 100),
        FIELD(Reserved4362, fill(94, 0x43)), FIELD(Reserved4456, fill(82, 0x44)),
        FIELD(Reserved4538, fill(82, 0x45)), FIELD(Reserved4620, fill(98, 0x46)),
        FIELD(Reserved20450, fill(80, 0x20)), teamCase("HomeTeam", true, home),
        teamCase("VisitorTeam", false, visitors)};
    addPeriodCases(cases);
    addGoalCases(cases);
    addPenaltyCases(cases);
    for (int s = 0; s < 20; ++s) {
        cases.push_back(playerCase(0, s));
        cases.push_back(playerCase(1, s));
        // The braces turn both expansions into one list, 31 cases for each side, which insert
        // appends in a single call.
        cases.insert(cases.end(), {GAME_LINE_CASES(HomePlayers, 0, s), GAME_LINE_CASES(VisitorPlayers, 1, s)});
    }
    // Run last, once the bytes and the list of cases are both complete.
    checkRecord<R>(g.bytes(), cases);
}

} // namespace
