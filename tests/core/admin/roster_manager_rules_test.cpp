// The roster manager's enable rules as tables.

#include "admin/RosterManagerRules.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

TEST(RosterManagerRules, TradeButtons)
{
    struct Case {
        bool side1Chosen, side2IsPool;
        int s1, s2;
        TradeButtons expected;
    };
    // With a team on side 1 and the pool on side 2, the second button follows the players selected
    // in the pool and the third those selected on side 1. Between two teams only the first button
    // can be on, and a selection on either side is enough.
    const Case cases[] = {
        {true, true, 0, 0, {false, false, false}},
        {false, true, 2, 1, {false, false, false}},  // no team on side 1: nothing moves
        {false, false, 2, 1, {false, false, false}},
        {true, true, 0, 3, {false, true, false}},
        {true, true, 1, 0, {false, false, true}},
        {true, true, 1, 1, {false, true, true}},
        {true, false, 1, 0, {true, false, false}},   // a trade one way is a trade
        {true, false, 0, 2, {true, false, false}},
        {true, false, 0, 0, {false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tradeButtons(c.side1Chosen, c.side2IsPool, c.s1, c.s2), c.expected)
            << c.side1Chosen << c.side2IsPool << c.s1 << c.s2;
}

TEST(RosterManagerRules, EditAndToolsMenus)
{
    struct Case {
        ActiveList list;
        bool edit;
        ToolItems tools;
    };
    // Without an active side or without rows everything is off. The third tool also depends on the
    // last number: it is off at 0 and on at 3. An empty first tool means that its present state is
    // left alone.
    const Case cases[] = {
        {{0, 5, true, 2}, false, {false, false, false}},
        {{1, 0, false, 0}, false, {false, false, false}},
        {{2, 5, false, 1}, false, {std::nullopt, false, false}},  // usage keeps its state
        {{1, 5, true, 0}, true, {true, true, false}},
        {{2, 5, true, 3}, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editPlayerEnabled(c.list), c.edit) << c.list.activeSide << c.list.rows;
        EXPECT_EQ(toolItems(c.list), c.tools) << c.list.activeSide << c.list.rows;
    }
}

} // namespace
