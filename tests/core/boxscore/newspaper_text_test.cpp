// The newspaper summary as text: whole texts byte for byte for a small game
// with each option and for a five-period game, then the rules that the
// goldens do not reach (descriptions, names, line breaking, corrupt counts).
#include "GameFixtures.h"
#include "NewspaperGame.h"

#include "boxscore/BoxScoreBuilders.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace vkr;
using vkrtest::NewspaperGame;

namespace {

// Adds CR LF to every entry, so an empty string gives a blank line. It takes C strings, which is
// why a std::string has to be passed with c_str().
std::string lines(std::initializer_list<const char*> ls)
{
    std::string out;
    for (const char* l : ls)
        out += std::string(l) + "\r\n";
    return out;
}

// The team name takes 12 places and each period's goals 3 more, right-aligned; then come the dash
// and the total. The blank line at the end belongs to this block.
const std::string Head = lines({"                                 GAME SUMMARY",
                                "                                    Game 5",
                                "",
                                "Kodiak        1  0  1  -  2",
                                "Baffin Bay    1  1  0  -  2",
                                ""});

const std::string Shots = lines({"Shots on goal",
                                 "Kodiak       12  9  8  -  29",
                                 "Baffin Bay   11 10 11  -  32",
                                 ""});

std::string summary(const NewspaperGame& n, bool oneGoalPerLine = false, bool expanded = false)
{
    BoxScoreOptions o;
    o.oneGoalPerLine = oneGoalPerLine;
    o.expandedStats = expanded;
    return CreateNewspaperSummary(n.g, o).text;
}

// The text with its line breaks read as blanks, as the paragraphs run.
std::string flowing(std::string t)
{
    // Each two-character break becomes one blank, so a phrase is found wherever the line happened
    // to wrap. A line that already ended in a blank leaves two blanks in a row, which a search
    // across that spot has to allow for.
    for (auto p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n", p))
        t.replace(p, 2, " ");
    return t;
}

// The entries of the first period's penalties, for a game with only the
// given penalty events.
std::string penaltyLine(const std::vector<std::array<int, 6>>& events)
{
    NewspaperGame n;
    n.g.setNumGoals(0);
    n.g.setNumPenalties(0);
    // The first number picks the side, zero for the visitors; the second is the time in seconds,
    // and the last four are the minutes in total and by kind. The player is fixed, so entries name
    // B. Bravo for the visitors and E. Echo for the home team.
    for (const auto& e : events)
        n.penalty(e[0] != 0, 1, e[1], 1, e[2], e[3], e[4], e[5]);
    const std::string t = summary(n);
    const auto from = t.find("Penalties: ");
    // Skips the 11 characters of "Penalties: " and stops at the first line break. This only gives
    // whole entries while they fit on that line behind "Scoring: None. Penalties: ", so longer
    // ones must be checked through flowing().
    return t.substr(from + 11, t.find("\r\n", from) - from - 11);
}

} // namespace

TEST(NewspaperText, GoldenRunningForm)
{
    NewspaperGame n;
    const BuiltBoxScore b = CreateNewspaperSummary(n.g, {});
    // Paragraphs wrap at blanks, even inside a team name ("Baffin" and "Bay") or a goalie's
    // figures. A goal without assists has no second bracket, and a time under one minute has no
    // leading zero (":45"). B. Bravo's minor and major appear as one entry. The last line keeps
    // the blank after its full stop, and a form feed ends the text.
    EXPECT_EQ(b.text,
              Head
                  + lines({"First Period",
                           "Scoring: 1, Kodiak, A. Alpha 24 (pp) (B. Bravo, C. Charlie), 1:41; 2, Baffin",
                           "Bay, D. Delta 8 (sh), 7:49. Penalties: B. Bravo, KOD (minor-major), 8:58; E.",
                           "Echo, BAF, 8:58.",
                           "",
                           "Second Period",
                           "Scoring: 3, Baffin Bay, E. Echo 3 (D. Delta), 11:40. Penalties: None.",
                           "",
                           "Third Period",
                           "Scoring: 4, Kodiak, A. Alpha 25, :45. Penalties: None.",
                           ""})
                  + Shots
                  + lines({"Power play conversions: KOD - 1 of 3, BAF - 0 of 2. Goalies: Kodiak, H. Hotel (1",
                           "shot-1 save); F. Foxtrot 10-5-2 (29-28). Baffin Bay, G. Golf 7-8-1 (32-30). "})
                  + "\f");
    EXPECT_EQ(b.matchup, "KOD@BAF");
}

TEST(NewspaperText, GoldenOneGoalPerLine)
{
    NewspaperGame n;
    // Each goal is indented by two on its own line, and the last keeps a blank after its full
    // stop. The penalties then start a new line instead of following on.
    EXPECT_EQ(summary(n, true),
              Head
                  + lines({"First Period",
                           "Scoring:",
                           "  1, Kodiak, A. Alpha 24 (pp) (B. Bravo, C. Charlie), 1:41;",
                           "  2, Baffin Bay, D. Delta 8 (sh), 7:49. ",
                           "Penalties: B. Bravo, KOD (minor-major), 8:58; E. Echo, BAF, 8:58.",
                           "",
                           "Second Period",
                           "Scoring:",
                           "  3, Baffin Bay, E. Echo 3 (D. Delta), 11:40. ",
                           "Penalties: None.",
                           "",
                           "Third Period",
                           "Scoring:",
                           "  4, Kodiak, A. Alpha 25, :45. ",
                           "Penalties: None.",
                           ""})
                  + Shots
                  + lines({"Power play conversions: KOD - 1 of 3, BAF - 0 of 2. Goalies: Kodiak, H. Hotel (1",
                           "shot-1 save); F. Foxtrot 10-5-2 (29-28). Baffin Bay, G. Golf 7-8-1 (32-30). "})
                  + "\f");
}

TEST(NewspaperText, GoldenExpandedStatistics)
{
    NewspaperGame n;
    for (int slot : {0, 1}) {
        // v and h are copies, so the changes reach the game only through setLine() below. Each
        // figure is a sum over the two players: 7 + 7 gives KOD 14 faceoffs, 6 + 6 gives BAF 12.
        GamePlayerBlock v = n.line(false, slot), h = n.line(true, slot);
        v.setFOW(7);
        v.setCornersWon(3);
        v.setHits(2);
        h.setFOW(6);
        h.setCornersWon(4);
        h.setHits(slot == 0 ? 60 : 40); // 100: a sum wider than its field keeps its last digits
        n.setLine(false, slot, v);
        n.setLine(true, slot, h);
    }
    const std::string t = summary(n, false, true);
    // Only the part from the shots on is compared, as the option changes nothing asked about here
    // before it. The goalies now start their own line, and the statistics follow a blank line.
    EXPECT_EQ(t.substr(t.find("Shots on goal")),
              Shots
                  + lines({"Power play conversions: KOD - 1 of 3, BAF - 0 of 2. ",
                           "Goalies: Kodiak, H. Hotel (1 shot-1 save); F. Foxtrot 10-5-2 (29-28). Baffin",
                           "Bay, G. Golf 7-8-1 (32-30). ",
                           "",
                           "Faceoffs:     KOD 14, BAF 12.",
                           "Corners Won:  KOD  6, BAF  8.",
                           "Hits Thrown:  KOD  4, BAF 00."})
                  + "\f");
}

TEST(NewspaperText, GoldenFivePeriods)
{
    NewspaperGame n;
    n.g.setNumGoals(0);
    n.g.setNumPenalties(0);
    n.length(6000);
    // The goals land in the fifth goal column, but the shots, 3 and 2, land in the fourth shot
    // column, because the shot table stays at four columns in this five-period game.
    n.period(4, 1, 0, 3, 2);
    // The total has to be set by hand because totals are read from the record and not added up.
    // The shots show it: their total stays 29 although 12, 9, 8 and 3 make 32.
    n.g.setVisitorGoals(3);
    const std::string none = "Scoring: None. Penalties: None.";
    EXPECT_EQ(summary(n),
              lines({"                                 GAME SUMMARY",
                     "                                    Game 5",
                     "",
                     "Kodiak        1  0  1  0  1  -  3",
                     "Baffin Bay    1  1  0  0  0  -  2",
                     "",
                     "First Period", none.c_str(), "",
                     "Second Period", none.c_str(), "",
                     "Third Period", none.c_str(), "",
                     "First Overtime", none.c_str(), "",
                     "Second Overtime", none.c_str(), "",
                     "Shots on goal",
                     "Kodiak       12  9  8  3  -  29",
                     "Baffin Bay   11 10 11  2  -  32",
                     "",
                     "Power play conversions: KOD - 1 of 3, BAF - 0 of 2. Goalies: Kodiak, H. Hotel (1",
                     "shot-1 save); F. Foxtrot 10-5-2 (29-28). Baffin Bay, G. Golf 7-8-1 (32-30). "})
                  + "\f");
}

TEST(NewspaperText, PeriodCountAndHeadings)
{
    struct Case {
        int seconds;
        int goalColumns;
        const char* lastHeading;
    };
    // A new period starts only when the time passes a multiple of 1200 seconds: 3600 is still
    // three periods, 3601 is four, and zero still gives one. A single overtime is called
    // "Overtime" without a number. At 14400 there are 12 goal columns, but the headings end with
    // the seventh overtime, the tenth period.
    for (const Case c : {Case{0, 1, "First Period"}, Case{3600, 3, "Third Period"}, Case{3601, 4, "Overtime"},
                         Case{4800, 4, "Overtime"}, Case{14400, 12, "Seventh Overtime"}}) {
        NewspaperGame n;
        n.length(c.seconds);
        const std::string t = summary(n);
        const std::string visLine = t.substr(t.find("Kodiak "), 13 + 3 * c.goalColumns + 5);
        // With the right number of columns, the rest of the line is exactly the dash and the
        // total; one column more or fewer would shift it.
        EXPECT_EQ(visLine.substr(13 + 3 * c.goalColumns), " -  2") << c.seconds;
        const auto shots = t.find("Shots on goal");
        const auto heading = t.rfind("Scoring:", shots);
        // The break just before "Scoring:" starts at heading - 2. Searching back from heading - 3
        // skips it and finds the one before the period's heading, so start is the first character
        // of that heading.
        const auto start = t.rfind("\r\n", heading - 3) + 2;
        EXPECT_EQ(t.substr(start, heading - 2 - start), c.lastHeading) << c.seconds;
    }
}

TEST(NewspaperText, PenaltyDescriptions)
{
    // {home, time, pim, minors, majors, misconducts} per event
    struct Case {
        std::vector<std::array<int, 6>> events;
        const char* entries;
    };
    // The kinds are given in minutes, so 4 minor minutes make a "double minor", while a single
    // minor gets no description. Events of one player at one time are merged before the words are
    // chosen: two majors of 5 add up to 10 and read "double major".
    const Case cases[] = {
        {{{0, 60, 2, 2, 0, 0}}, "B. Bravo, KOD, 1:00."},
        {{{0, 60, 4, 4, 0, 0}}, "B. Bravo, KOD (double minor), 1:00."},
        {{{0, 60, 10, 0, 0, 10}}, "B. Bravo, KOD (misconduct), 1:00."},
        {{{0, 60, 2, 2, 0, 0}, {0, 60, 10, 0, 0, 10}}, "B. Bravo, KOD (minor-misconduct), 1:00."},
        {{{0, 60, 5, 0, 5, 0}, {0, 60, 5, 0, 5, 0}}, "B. Bravo, KOD (double major), 1:00."},
        // a value the table has no word for still takes part in the "-" rule
        {{{0, 60, 8, 3, 5, 0}}, "B. Bravo, KOD (-major), 1:00."},
        // apart in time: two entries
        {{{0, 60, 2, 2, 0, 0}, {0, 61, 2, 2, 0, 0}}, "B. Bravo, KOD, 1:00; B. Bravo, KOD, 1:01."},
        // one moment, both sides: visitors first whatever the record's order
        {{{1, 60, 2, 2, 0, 0}, {0, 60, 2, 2, 0, 0}}, "B. Bravo, KOD, 1:00; E. Echo, BAF, 1:00."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(penaltyLine(c.events), c.entries);
}

TEST(NewspaperText, MergedMinutesAreSummedWide)
{
    // Two gross misconducts of 10 and two game misconducts of 10 pile up
    // beyond one byte of PIM; the merged entry still reads its kinds.
    EXPECT_EQ(penaltyLine({{0, 60, 200, 0, 0, 0}, {0, 60, 200, 0, 0, 0}}), "B. Bravo, KOD, 1:00.");
    NewspaperGame n;
    n.g.setNumGoals(0);
    n.g.setNumPenalties(0);
    for (int i = 0; i < 2; ++i) {
        n.penalty(false, 1, 60, 1, 150, 0, 0, 10);
        // The helper call above sets no game misconduct, so the event is read, changed and put
        // back; events are numbered from 1. Merged, the two hold 300 minutes in all and 20 of each
        // kind, hence "double" twice.
        PenaltyEventBlock e = n.g.Penalties(i + 1);
        e.setGameMisconducts(10);
        n.g.setPenalties(i + 1, e);
    }
    // This entry is too long for the line it starts on, so the search needs the text without its
    // breaks.
    EXPECT_NE(flowing(summary(n)).find("B. Bravo, KOD (double misconduct-double game misconduct), 1:00."),
              std::string::npos);
}

TEST(NewspaperText, NamesOfTeamsAndPlayers)
{
    NewspaperGame n;
    n.team(false, "Baffin Bay", "Bears", "KOD", "1", "3"); // one city: both teams by nickname
    // The length 11 keeps the NUL and the "zz" behind it in the stored name. The printed name
    // loses the leading blanks and stops at the NUL.
    n.player(false, 0, std::string("  J. Kim\0zz", 11), "C");
    const std::string t = summary(n);
    EXPECT_NE(t.find("Bears         1  0  1  -  2\r\nGulls"), std::string::npos);
    EXPECT_NE(t.find("Scoring: 1, Bears, J. Kim 24 (pp)"), std::string::npos);
    EXPECT_NE(t.find("Goalies: Bears, "), std::string::npos);
    EXPECT_NE(t.find("Gulls, G. Golf"), std::string::npos);
    EXPECT_EQ(t.find("@"), std::string::npos); // the stored marker of C. Charlie
}

TEST(NewspaperText, GoaliesWithoutDecisionOrWithout)
{
    NewspaperGame n;
    GamePlayerBlock f = n.line(false, 19);
    // Without the W figure the goalie is printed as H. Hotel is in the goldens, with no record and
    // with the words "shots" and "saves", here in the plural for 29 and 28.
    f.setW(0);
    n.setLine(false, 19, f);
    // An empty block in slot 18 takes H. Hotel out of the list. Emptying the home side's slot 19
    // leaves no goalie there, and the team's name is then followed by just ", . ".
    n.setLine(false, 18, GamePlayerBlock());
    n.setLine(true, 19, GamePlayerBlock());
    EXPECT_NE(flowing(summary(n)).find("Goalies: Kodiak, F. Foxtrot (29 shots-28 saves). Baffin Bay, . "),
              std::string::npos);
}

TEST(NewspaperText, CorruptFiguresNeitherStopNorReadBeyond)
{
    NewspaperGame n;
    // Neither count can be right: 3000 goals and fewer than zero penalties. The text must still be
    // built without an exception.
    n.g.setNumGoals(3000);
    n.g.setNumPenalties(-4);
    GoalEventBlock e = n.g.Goals(1);
    // Scorer 40 gives an empty name, hence the two blanks before 24. With a first assist of -1 no
    // assists are written, although the second one was not touched, and goal type 9 adds no tag.
    // The time -75 splits into -1 minute and -15 seconds, both with their sign.
    e.setScorer(40);
    e.setAssist1(-1);
    e.setGoalType(9);
    e.setTime(-75);
    n.g.setGoals(1, e);
    std::string t;
    ASSERT_NO_THROW(t = summary(n));
    EXPECT_NE(t.find("Scoring: 1, Kodiak,  24, -1:-15; 2,"), std::string::npos);
    // The closing break and form feed show that the builder got to the end of the text.
    EXPECT_EQ(t.substr(t.size() - 3), "\r\n\f");
}

TEST(NewspaperText, TheCallersCopyKeepsItsOrderAndCaption)
{
    NewspaperGame n;
    n.g.setCaption(std::string("Game 5\0old", 10));
    // A copy taken before the call. Comparing the bytes of the whole record covers every field, so
    // any sorting of events or cutting of the caption at its NUL must happen on the builder's own
    // data.
    const GameRecord before = n.g;
    const std::string t = summary(n);
    EXPECT_NE(t.find("Game 5\r\n"), std::string::npos);
    EXPECT_EQ(vkrtest::gameBytes(n.g), vkrtest::gameBytes(before));
}

TEST(NewspaperText, PowerPlayFiguresRoundHalvesAwayFromZero)
{
    // A fractional figure (only a damaged field holds one) is written as the
    // "#0" pictures write it.
    const std::pair<const char*, const char*> cases[] = {
        {".5", "1"}, {"2.5", "3"}, {"1.5", "2"}, {"-0.5", "-1"}, {"-2.5", "-3"}, {"2.49", "2"}, {"4", "4"},
    };
    for (const auto& [stored, shown] : cases) {
        NewspaperGame n;
        // The team and its statistics are copies, so both have to be put back, the inner block
        // first. Goals and chances get the same text, so one expected string checks the rounding
        // of both.
        TeamRecord t = n.g.VisitorTeam();
        TeamStatBlock s = t.ThirdStats();
        s.setPPG(stored);
        s.setPPA(stored);
        t.setThirdStats(s);
        n.g.setVisitorTeam(t);
        const std::string expected = std::string("Power play conversions: KOD - ") + shown + " of " + shown + ", ";
        EXPECT_NE(flowing(summary(n)).find(expected), std::string::npos) << stored << ": " << summary(n);
    }
}
