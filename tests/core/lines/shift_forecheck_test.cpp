/*
 * Checks how the text of the five shift boxes becomes a total and a count per line, how a
 * forecheck value is split into a digit and a background colour and joined again, and which keys
 * the boxes accept.
 */
#include "lines/ShiftForecheck.h"

#include <gtest/gtest.h>

using namespace vkr;

TEST(ShiftBoxes, TotalsAndLineCounts)
{
    // A leading number counts and other text adds 0: 12 + 0 for x + 3 for 3a + 0 + 10 = 25.
    const struct {
        std::array<std::string, 5> boxes;
        const char* total;
    } cases[] = {
        {{"14", "11", "9", "6", ""}, "40"},
        {{" 9", "", "", "", ""}, "9"},
        {{"12", "x", "3a", "", "10"}, "25"},
        {{"", "", "", "", ""}, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shiftTotalText(c.boxes), c.total) << c.boxes[0];

    const std::array<std::string, 5> boxes = {"14", " 9", "", "3a", "99"};
    // Line numbers start at 1; 0 and 6 lie outside the boxes and give 0. Box 4 holds 3a, which
    // gives 0 here although the total counts it as 3.
    const std::pair<int, int> counts[] = {{1, 14}, {2, 9}, {3, 0}, {4, 0}, {5, 99}, {6, 0}, {0, 0}};
    for (auto [index, shifts] : counts)
        EXPECT_EQ(shiftsOfLine(boxes, index), shifts) << index;
}

TEST(ForecheckBoxes, RedMarkAddsFiveToTheStoredValue)
{
    // A stored 8 is 5 for the red mark plus the digit 3.
    const std::pair<int, ForecheckBox> shown[] = {
        {0, {"0", colours::White}}, {4, {"4", colours::White}}, {5, {"0", colours::Red}}, {8, {"3", colours::Red}}};
    for (const auto& [value, box] : shown) {
        EXPECT_EQ(showForecheckValue(value), box) << value;
        EXPECT_EQ(getForecheckValue(box), value) << value;
    }

    // A red 3 is saved as 8; one double click makes it white (3), a second red again.
    ForecheckBox box = showForecheckValue(8);
    box.back = toggleForecheckMark(box.back);
    EXPECT_EQ(box.back, colours::White);
    EXPECT_EQ(getForecheckValue(box), 3);
    box.back = toggleForecheckMark(box.back);
    EXPECT_EQ(getForecheckValue(box), 8);
    // Only pure red counts as marked; any other colour turns red on a click.
    EXPECT_EQ(getForecheckValue({"2", 0x0000FE}), 2);
    EXPECT_EQ(toggleForecheckMark(0x123456), colours::Red);
}

TEST(ForecheckBoxes, KeysTheBoxesKeep)
{
    EXPECT_TRUE(forecheckBoxAcceptsKey('4'));
    EXPECT_FALSE(forecheckBoxAcceptsKey('5'));
    EXPECT_TRUE(forecheckBoxAcceptsKey(BackspaceKey));
    EXPECT_FALSE(forecheckBoxAcceptsKey('\r'));
    EXPECT_TRUE(shiftBoxAcceptsKey('9'));
    EXPECT_FALSE(shiftBoxAcceptsKey('-'));
    EXPECT_FALSE(shiftBoxAcceptsKey('.'));
}
