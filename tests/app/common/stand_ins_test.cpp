/*
 * Checks that the scripted dialogs return the queued answer to a question and record how it was
 * asked, and that settings ignore letter case and read option text as on or off.
 */
#include "ScriptedDialogs.h"
#include "common/Settings.h"

#include <gtest/gtest.h>

using vkr::ui::Answer;

TEST(ScriptedDialogs, AnswersFromTheQueueAndRecordsTheQuestion)
{
    vkrtest::ScriptedDialogs d;
    d.answer(Answer::No);
    EXPECT_EQ(vkr::ui::dialogs().message(nullptr, "Save?", vkr::ui::Buttons::YesNoCancel, vkr::ui::Icon::Question),
              Answer::No);
    EXPECT_EQ(d.last().title, "Icevault Commissioner");
    EXPECT_EQ(d.last().icon, vkr::ui::Icon::Question);
}

TEST(Settings, KeysMatchWithoutRegardToCaseAndOptionsReadAsNumbers)
{
    vkr::Settings s("VKRCommTest");
    s.setValue("Options", "Autosave", "1");
    EXPECT_EQ(s.value("options", "AUTOSAVE", "0"), "1");
    // Differs from the first write only in the key's letter case, so it must replace that value: a
    // read in a third spelling gives -1, not 1.
    s.setValue("Options", "AutoSave", "-1");
    EXPECT_EQ(s.value("Options", "autosave"), "-1");
    EXPECT_TRUE(vkr::Settings::isOn("-1"));
    EXPECT_TRUE(vkr::Settings::isOn("1"));
    for (const char* off : {"0", "", "x"})
        EXPECT_FALSE(vkr::Settings::isOn(off));
    EXPECT_FALSE(vkr::Settings::sectionForPath("/home/a/league").contains('/'));
}
