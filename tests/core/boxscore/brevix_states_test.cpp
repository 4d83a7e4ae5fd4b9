/*
 * Checks two pieces of Brevix without opening a window: the command states derived from a list
 * selection, and the options read from and written to a settings store.
 */
#include "TempDir.h"

#include "boxscore/BrevixCommands.h"
#include "boxscore/BrevixOptions.h"

#include "common/Settings.h"

#include <QSettings>
#include <gtest/gtest.h>

TEST(BrevixCommands, SelectionDrivesTheCommands)
{
    using S = vkr::BrevixCommandStates;
    //                       preview save  print copy  unsel  move   del   caption
    const S none{false, false, false, false, false, false, false, true};
    // Preview needs the current line to be among the selected ones. Save, print, copy and unselect
    // need one selected line, wherever the current line is. Move and delete also need a line left
    // unselected; the caption command stays on even for an empty list.
    const struct {
        std::vector<bool> selected;
        int current;
        S want;
    } cases[] = {
        {{false, false, false}, 1, none},
        {{true, true, true}, 2, {true, true, true, true, true, false, false, true}},     // all: no move or delete
        {{true, false, true}, 1, {false, true, true, true, true, true, true, true}},     // current line unselected
        {{true, false, true}, 2, {true, true, true, true, true, true, true, true}},
        {{false, true}, -1, {false, true, true, true, true, true, true, true}},
        {{}, -1, none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vkr::commandStatesFor(c.selected, c.current), c.want);
}

TEST(BrevixOptions, DefaultsStrangeValuesAndTheRoundTrip)
{
    vkrtest::TempDir dir;
    // Must come before Settings is made: setPath has no effect on QSettings objects that exist
    // already.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path()));
    vkr::Settings s(vkr::BrevixOptions::AppKey);
    vkr::BrevixOptions o = vkr::BrevixOptions::read(s);
    EXPECT_EQ(o.type, 0);
    EXPECT_EQ(o.filter, 1);
    EXPECT_FALSE(o.breakOption);
    EXPECT_FALSE(o.expandOption);

    o = {2, 2, true, false};
    o.write(s, "/leagues/demo");
    EXPECT_EQ(s.value("StartUp", "BoxPath"), "/leagues/demo");
    EXPECT_EQ(s.value("Options", "Type"), "2");
    EXPECT_EQ(s.value("Options", "BreakOption"), "True");
    EXPECT_EQ(s.value("Options", "ExpandOption"), "False");
    const vkr::BrevixOptions back = vkr::BrevixOptions::read(s);
    EXPECT_EQ(back.type, 2);
    EXPECT_EQ(back.filter, 2);
    EXPECT_TRUE(back.breakOption);

    // An out-of-range number and a word both fall back to the default (7 to 0, abc to 1). For the
    // flags, -1 counts as true and an unknown word as false.
    s.setValue("Options", "Type", "7");
    s.setValue("Options", "Filter", "abc");
    s.setValue("Options", "BreakOption", "maybe");
    s.setValue("Options", "ExpandOption", "-1");
    const vkr::BrevixOptions odd = vkr::BrevixOptions::read(s);
    EXPECT_EQ(odd.type, 0);
    EXPECT_EQ(odd.filter, 1);
    EXPECT_FALSE(odd.breakOption);
    EXPECT_TRUE(odd.expandOption);
}
