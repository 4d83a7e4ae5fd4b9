// Grid printing: the page header codes, title rows on every page, rows
// carried to the next page, and cells that run over or are cut.

#include "RecordingPrinter.h"
#include "common/GridPrint.h"
#include "lines/RosterPrint.h"

#include <gtest/gtest.h>

using namespace vkr;
using vkrtest::PrintCall;
using vkrtest::RecordingPrinter;

// Bold stays on across lines until /fb0, while /c centres just the line it stands in. A /n at the
// very end closes its line without opening another, so four of them give four lines. An unknown
// code such as /x stays in the text.
TEST(GridPrint, HeaderCodes)
{
    using L = std::vector<HeaderLine>;
    EXPECT_EQ(parsePageHeader("/fb1/cLeague/n/n/cBoston Bears Roster/n/n"),
              (L{{{{"League", true}}, true}, {{}, false}, {{{"Boston Bears Roster", true}}, true}, {{}, false}}));
    EXPECT_EQ(parsePageHeader("/c/fb1League/n/cBASIC STANDINGS"),
              (L{{{{"League", true}}, true}, {{{"BASIC STANDINGS", true}}, true}}));
    EXPECT_EQ(parsePageHeader("a/fb1b/fb0c/x"), (L{{{{"a", false}, {"b", true}, {"c/x", false}}, false}}));
    EXPECT_EQ(parsePageHeader(""), L{});
}

TEST(GridPrint, RowsGoOnToNewPagesUnderTheHeaderAndTitles)
{
    RecordingPrinter p;
    // Rows are 264.5 high, so 794 has room for the title row and two others (793.5). Five rows
    // then take three pages, with two, two and one.
    p.page.printableHeight = 720 + 4 * 230 + 794;  // header, title row and two rows per page
    GridPrintJob job;
    job.header = "/fb1/cLeague/n/n/cTeam Roster/n/n";
    job.columns = {{1000, false}, {600, true}};
    job.titleRows = {{{"Player", "GP"}, true}};
    for (int i = 1; i <= 5; ++i)
        job.rows.push_back({{"P" + std::to_string(i), std::to_string(i * 10)}, false});
    printGrid(p, job);

    EXPECT_EQ(p.pages, 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(p.lineAt(0, page), "League") << page;
        EXPECT_EQ(p.lineAt(2 * 230, page), "Team Roster") << page;
        EXPECT_EQ(p.lineAt(4 * 230, page), "Player|GP") << page;
    }
    EXPECT_EQ(p.lineAt(4 * 230 + 264.5, 1), "P1|10");
    EXPECT_EQ(p.lineAt(4 * 230 + 264.5, 3), "P5|50");
    const auto* league = p.find("League");
    EXPECT_TRUE(league->font.bold);
    // Six bold characters of 110 make 660, and centring them in 10800 gives 5070.
    EXPECT_DOUBLE_EQ(league->x, (11520 - 720 - 6 * 110) / 2.0);
    // Right-aligned numbers end at their column's right edge, less the padding.
    const auto* gp = p.find("10");
    EXPECT_DOUBLE_EQ(gp->x + 2 * 100, 1600 - 45);
    EXPECT_EQ(p.calls.back().kind, PrintCall::EndDoc);
}

// With characters 100 wide and 45 of padding on both sides, two joined columns leave 910 for nine
// characters, and a single one leaves 410 for four. A filled neighbour is what stops the text.
TEST(GridPrint, WideTextRunsIntoEmptyCellsOrIsCut)
{
    RecordingPrinter p;
    GridPrintJob job;
    job.columns = {{500, false}, {500, false}, {500, false}};
    job.rows = {{{"abcdefghij", "", "x"}, false}, {{"abcdefghij", "y", ""}, false}};
    printGrid(p, job);
    const auto texts = p.texts();
    EXPECT_EQ(texts, (std::vector<std::string>{"abcdefghi", "x", "abcd", "y"}));
}

TEST(GridPrint, AGridWiderThanThePageIsShrunk)
{
    RecordingPrinter p;
    GridPrintJob job;
    job.columns = {{10800, false}, {10800, false}};  // twice the usable width
    job.rows = {{{"a", "b"}, false}};
    printGrid(p, job);
    // Both columns together are 21600 wide for 10800, so everything is halved, font included. The
    // padding of 45 is not scaled.
    EXPECT_DOUBLE_EQ(p.find("a")->font.size, 5);
    EXPECT_DOUBLE_EQ(p.find("b")->x, 5400 + 45);
}

TEST(GridPrint, RosterHeaderPrintsLeagueAndTeamCentredInBold)
{
    using namespace std::string_literals;
    // The s suffix keeps the embedded NULs, which a plain literal would end at. They and the
    // trailing blanks must not reach the header.
    const std::string header = rosterPrintHeader("Test League\0\0  "s, "A Very Long City Name"s, " Bears\0"s);
    EXPECT_EQ(header, "/fb1/cTest League/n/n/cA Very Long City Name Bears Roster/n/n");
    const auto lines = parsePageHeader(header);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], (HeaderLine{{{"A Very Long City Name Bears Roster", true}}, true}));
}
