#include "SmallGame.h"
#include "SmallGameTexts.h"

#include "boxscore/BoxScoreBuilders.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using vkr::BoxScoreOptions;
using vkr::CreateBoxScore;
using vkr::GameRecord;

namespace {

std::string summary(const GameRecord& g) { return CreateBoxScore(g, {}).text; }

std::string detailed(const GameRecord& g)
{
    BoxScoreOptions o;
    o.detailed = true;
    return CreateBoxScore(g, o).text;
}

// The lines of a text between two marker lines (both excluded).
std::vector<std::string> linesBetween(const std::string& text, const std::string& from, const std::string& to)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find(to) != std::string::npos && inside)
            break;
        if (inside)
            out.push_back(line);
        if (line.find(from) != std::string::npos)
            inside = true;
    }
    return out;
}

} // namespace

TEST(BoxScoreText, GoldenSummaryAndDetail)
{
    const auto built = CreateBoxScore(vkrtest::smallGame(3600), {});
    EXPECT_EQ(built.text, vkrtest::SmallSummary3600);
    EXPECT_EQ(built.matchup, "KOD@BAF");
    EXPECT_EQ(summary(vkrtest::smallGame(3601)), vkrtest::SmallSummary3601);
    EXPECT_EQ(detailed(vkrtest::smallGame(3600)), vkrtest::SmallSummary3600 + vkrtest::SmallDetail3600);
}

TEST(BoxScoreText, PenaltiesStartANewPageAfter57Lines)
{
    // Goals + penalty events + goaltender lines + 26; the small game has 2
    // goaltender lines.
    struct Case {
        int goals, penalties;
        bool pageBreak;
    };
    for (const Case c : {Case{14, 15, false}, Case{15, 15, true}, Case{3, 30, true}, Case{0, 0, false}}) {
        GameRecord g = vkrtest::smallGame();
        g.setNumGoals(0);
        g.setNumPenalties(0);
        for (int i = 0; i < c.goals; ++i)
            vkrtest::addGoal(g, 0, 1, i, 0, i + 1, -1, -1, 0);
        for (int i = 0; i < c.penalties; ++i) // every call its own moment: nothing merged
            vkrtest::addPenalty(g, 1, 2, i, 0, {2, 2, 0, 0, 0, 0, 0});
        const std::string text = summary(g);
        const std::string heading = "\r\n" + std::string(35, ' ') + "PENALTIES";
        EXPECT_EQ(text.find("\f" + heading) != std::string::npos, c.pageBreak) << c.goals << "+" << c.penalties;
        EXPECT_NE(text.find(heading), std::string::npos);
        EXPECT_EQ(text.back(), '\f');
    }
}

TEST(BoxScoreText, GoaltenderLinesInSummaryAndDetail)
{
    // The summary lists any slot that saved or let in a shot; the detail
    // every slot whose position begins with a capital G.
    GameRecord g = vkrtest::smallGame();
    vkrtest::setGoalie(g, true, 0, 1, 0, 0, 0, 0);  // a skater with one save
    vkrtest::setGoalie(g, true, 1, 0, 1, 0, 0, 0);  // a skater with one goal against
    const auto table = linesBetween(summary(g), "-------------  -- --", "GOALS");
    ASSERT_EQ(table.size(), 5u); // Charlie; Delta, Echo, Foxtrot; the empty line
    EXPECT_EQ(table[1].substr(0, 7), "Delta  ");
    EXPECT_EQ(table[2].substr(0, 7), "Echo   ");

    const auto homeGoalies = linesBetween(detailed(g).substr(detailed(g).find("Baffin Bay Narwhals")),
                                          "-------------  --", "TOTALS");
    ASSERT_EQ(homeGoalies.size(), 2u); // Foxtrot and the empty line; neither Golf ("g") nor the skaters
    EXPECT_EQ(homeGoalies[0].substr(0, 7), "Foxtrot");
}

TEST(BoxScoreText, InjuredPlayersGetALine)
{
    GameRecord g = vkrtest::smallGame();
    vkr::GamePlayerBlock b = g.VisitorPlayers(1);
    vkr::PlayerRecord r = b.Player();
    r.setGamesInjured(12);
    b.setPlayer(r);
    g.setVisitorPlayers(1, b);
    const std::string text = detailed(g);
    const auto at = text.find("\r\nBravo ");
    ASSERT_NE(at, std::string::npos);
    const auto next = text.find("\r\n", at + 2);
    EXPECT_EQ(text.substr(next, 31), "\r\n*** Injured for 12 days ***\r\n");
}

TEST(BoxScoreText, DamagedRecordsStillGiveABoxScore)
{
    GameRecord g = vkrtest::smallGame();
    // Slots and goal types outside their ranges, counts beyond the record.
    vkrtest::addGoal(g, 1, 3, 1000, 25, 1, 40, -7, 9);
    vkrtest::addPenalty(g, 0, 3, 1100, -3, {200, 200, 0, 0, 0, 0, 0});
    vkrtest::addPenalty(g, 0, 3, 1100, -3, {200, 0, 200, 0, 0, 0, 0});
    vkrtest::addPenalty(g, 0, 3, 1100, -3, {200, 0, 0, 200, 0, 0, 0});
    const std::string text = summary(g);
    // A goal by an unknown player, with an unknown assistant and type.
    EXPECT_NE(text.find("   4  BAF  3  16:40  " + std::string(14, ' ') + "   1   " + std::string(30, ' ') + "\r\n"),
              std::string::npos);
    // Three calls added into one row, past what one byte holds.
    EXPECT_NE(text.find("   3  18:20  KOD  " + std::string(14, ' ') + "600    200    200    200      0"),
              std::string::npos);

    g.setNumGoals(32000);
    g.setNumPenalties(-40);
    std::string many;
    ASSERT_NO_THROW(many = summary(g));
    EXPECT_EQ(linesBetween(many, "  -- ---- ---", "PENALTIES").size(), 101u); // 100 rows and the empty line

    // No corner battles or passes at all: nothing contested, nothing divided.
    GameRecord quiet = vkrtest::smallGame();
    for (int s = 0; s < vkr::GameSlots; ++s)
        for (bool home : {false, true}) {
            vkr::GamePlayerBlock b = home ? quiet.HomePlayers(s) : quiet.VisitorPlayers(s);
            b.setCornersWon(0);
            b.setPassCmp(0);
            b.setPassInc(0);
            b.setFOW(32000); // sums far past 16 bits
            home ? quiet.setHomePlayers(s, b) : quiet.setVisitorPlayers(s, b);
        }
    const std::string q = summary(quiet);
    EXPECT_NE(q.find("Bears            5     0    0.0     10:00    08:20    11:40   30:00     0   0.0\r\n"),
              std::string::npos);
    EXPECT_NE(q.find("   3   1   00  00   Bears"), std::string::npos); // 640000 in two columns
}
