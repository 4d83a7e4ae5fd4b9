/*
 * Checks the list of leader categories and the blank table that holds three blocks side by side.
 * Rows count from 0 and columns from 1, with the headings in rows 0 and 1. The Points caption
 * starts in column 1 and spans six.
 */
#include "stats/LeagueLeaders.h"

#include <gtest/gtest.h>

using namespace vkr;

TEST(LeagueLeaders, CategoriesAndTheEmptyThreeBlockLayout)
{
    EXPECT_EQ(LeaderCategories.size(), 27u);
    EXPECT_STREQ(LeaderCategories[11], "Min/Gm");
    EXPECT_STREQ(LeaderCategories[26], "Shots/Gm");

    const ReportTable t = leagueLeadersLayout();
    ASSERT_EQ(t.columnCount(), 16);
    ASSERT_EQ(t.rows.size(), 12u);
    EXPECT_EQ(t.cell(0, 1).text, "Points");
    EXPECT_EQ(t.cell(0, 1).span, 6);
    EXPECT_EQ(t.cell(0, 8).span, 4);
    EXPECT_EQ(t.cell(0, 13).text, "Assists");
    EXPECT_EQ(t.cell(0, 13).pointSize, 14);
    EXPECT_EQ(t.cell(1, 2).align, ReportCell::Align::Centre);
    EXPECT_EQ(t.cell(1, 16).text, "A");
    EXPECT_EQ(t.cell(1, 16).align, ReportCell::Align::Right);
    // Column 7 is the gap between the block in columns 1 to 6 and the one starting at 8.
    EXPECT_EQ(t.cell(1, 7).kind, ReportCell::Kind::Empty);
    for (std::size_t r = 2; r < 12; ++r)
        for (int c = 1; c <= 16; ++c)
            EXPECT_EQ(t.cell(r, c).kind, ReportCell::Kind::Empty);
}
