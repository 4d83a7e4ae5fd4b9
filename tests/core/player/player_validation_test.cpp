// The checks in front of a save: each rule as one row of message, box and
// page, and the texts a clean run rewrites.

#include "player/PlayerFields.h"
#include "player/PlayerValidation.h"

#include <gtest/gtest.h>

#include <map>

using namespace vkr;

namespace {

// A form that passes: names, a primary position, everything else blank.
Form validForm(const std::map<std::string, std::string>& changes = {})
{
    Form f(playerFieldTable());
    f.setText("txtFName", "John");
    f.setText("txtLName", "Smith");
    // Without a box ranked 1 the form would fail on the primary position, whatever the row is
    // meant to test.
    f.setText("txtPosRank_1", "1");
    // The changes come last so that a row can also blank or replace one of the three texts set
    // above.
    for (const auto& [box, text] : changes)
        f.setText(box, text);
    return f;
}

} // namespace

TEST(PlayerValidation, FirstFailingRuleGivesMessageFocusAndPage)
{
    struct Case {
        std::map<std::string, std::string> boxes;
        const char* message;
        const char* focus;
        int page;
    };
    // The table keeps only the pointer from c_str(), so this string must stay alive and unchanged
    // while the cases are used.
    const std::string dup2 = "You have duplicate positions ranked as #2.";
    // A row may break several rules, and the message shows which is checked first. A lone
    // game-winning goal in txtLGWG breaks both the goals and the games rule, since blank boxes
    // count as 0, and the goals rule is reported. Ranks 1, 1 and 3 have a duplicate and a gap, and
    // the duplicate is reported. Rows for a later rule fill in enough to pass the earlier ones: 9
    // goals cover 5 winning goals, so that 4 games can fail. Every ranking failure puts the focus
    // on txtPosRank_1, whichever box is at fault.
    const Case cases[] = {
        {{{"txtFName", "  "}}, "First name cannot be blank.", "txtFName", PageStatistics},
        {{{"txtLName", ""}}, "Last name cannot be blank.", "txtLName", PageStatistics},
        {{{"txtRGls", "5"}, {"txtRPPG", "3"}, {"txtRSHG", "3"}}, "Goals must be at least the sum of PPG + SHG",
         "txtRGls", PageStatistics},
        {{{"txtLGls", "1"}, {"txtLPPG", "2"}}, "Goals must be at least the sum of PPG + SHG", "txtLGls",
         PageStatistics},
        {{{"txtRGls", "9"}, {"txtRGWG", "5"}, {"txtRGTG", "5"}, {"txtRGP", "20"}},
         "Goals must be at least the sum of GWG + GTG", "txtRGls", PageStatistics},
        {{{"txtLGWG", "1"}}, "Goals must be at least the sum of GWG + GTG", "txtLGls", PageStatistics},
        {{{"txtRGls", "9"}, {"txtRGWG", "5"}, {"txtRGP", "4"}}, "Games played must be at least the sum of GWG + GTG",
         "txtRGP", PageStatistics},
        {{{"txtRGP", "40"}, {"txtRW", "20"}, {"txtRL", "15"}, {"txtRT", "6"}},
         "Games played must be at least the sum of wins, losses and ties.", "txtRGP", PageStatistics},
        {{{"txtLW", "1"}}, "Games played must be at least the sum of wins, losses and ties.", "txtLGP",
         PageStatistics},
        {{{"txtLGls", "3"}, {"txtLGTG", "2"}}, "Games played must be at least the sum of GWG + GTG", "txtLGP",
         PageStatistics},
        {{{"txtRGAvg", "."}}, "If GA Avg is filled in, it must be numeric.", "txtRGAvg", PageStatistics},
        {{{"txtLGAvg", "2..5"}}, "If GA Avg is filled in, it must be numeric.", "txtLGAvg", PageStatistics},
        {{{"txtRPct", "1.2.3"}}, "If save percentage is filled in, it must be numeric.", "txtRPct", PageStatistics},
        {{{"txtLPct", "x"}}, "If save percentage is filled in, it must be numeric.", "txtLPct", PageStatistics},
        {{{"txtRGAvg", "1e2"}}, "If GA Avg is filled in, it must be numeric.", "txtRGAvg", PageStatistics},
        {{{"txtLPct", "\t.9"}}, "If save percentage is filled in, it must be numeric.", "txtLPct", PageStatistics},
        {{{"txtRPct", "1.001"}}, "Save percentage must be <= 1.000", "txtRPct", PageStatistics},
        {{{"txtLPct", "2"}}, "Save percentage must be <= 1.000", "txtLPct", PageStatistics},
        {{{"txtPosRank_2", "2"}, {"txtPosRank_3", "2"}}, dup2.c_str(), "txtPosRank_1", PageRatings},
        {{{"txtPosRank_2", "1"}, {"txtPosRank_3", "3"}}, "You have duplicate positions ranked as #1.", "txtPosRank_1",
         PageRatings},
        {{{"txtPosRank_1", "0"}}, "You must assign the player a primary position.", "txtPosRank_1", PageRatings},
        {{{"txtPosRank_1", ""}, {"txtPosRank_4", "2"}}, "You must assign the player a primary position.",
         "txtPosRank_1", PageRatings},
        {{{"txtPosRank_2", "3"}},
         "Position rankings must run consecutively; you have no position ranked as #2.", "txtPosRank_1", PageRatings},
        {{{"txtGameFatigue", "546:00"}}, "Minutes cannot be greater than 545", "txtGameFatigue", PageRatings},
        {{{"txtGameFatigue", "10:60"}}, "Seconds cannot be greater than 59", "txtGameFatigue", PageRatings},
        {{{"txtGameFatigue", "40000"}}, "Minutes cannot be greater than 545", "txtGameFatigue", PageRatings},
    };
    for (const Case& c : cases) {
        // The form is not const because the validation may rewrite its texts, even on a run that
        // fails.
        Form f = validForm(c.boxes);
        const PlayerValidation v = ValidatePlayer(f);
        EXPECT_FALSE(v.ok) << c.message;
        EXPECT_EQ(v.message, c.message);
        EXPECT_EQ(v.focus, c.focus) << c.message;
        // The page goes with the focus: it is the one that holds the box, so the two columns must
        // be changed together.
        EXPECT_EQ(v.page, c.page) << c.message;
    }
}

TEST(PlayerValidation, CleanRunsRewriteFatigueAndGoaltendingTexts)
{
    struct Case {
        std::map<std::string, std::string> boxes;
        const char* box;
        const char* rewritten;
        int seconds;
    };
    // Fatigue without a colon means minutes, so "12" is 12 * 60 = 720 seconds, and a missing part
    // counts as 0. The top value 545:59 is 545 * 60 + 59 = 32759, which still fits a signed 16-bit
    // field. Averages get two decimals and percentages three, but an empty one stays empty. The
    // goals row sits exactly on its limit, 5 against 3 + 2, and passes.
    const Case cases[] = {
        {{{"txtGameFatigue", "5:7"}}, "txtGameFatigue", "5:07", 307},
        {{{"txtGameFatigue", "12"}}, "txtGameFatigue", "12:00", 720},
        {{{"txtGameFatigue", ":45"}}, "txtGameFatigue", "0:45", 45},
        {{{"txtGameFatigue", ""}}, "txtGameFatigue", "0:00", 0},
        {{{"txtGameFatigue", "545:59"}}, "txtGameFatigue", "545:59", 32759},
        {{{"txtRGAvg", "2.5"}}, "txtRGAvg", "2.50", 0},
        {{{"txtLGAvg", "3"}}, "txtLGAvg", "3.00", 0},
        {{{"txtRPct", ".915"}}, "txtRPct", "0.915", 0},
        {{{"txtLPct", "1"}}, "txtLPct", "1.000", 0},
        {{{"txtLPct", ""}}, "txtLPct", "", 0},
        // Ranks 2, 1, 3 and a gap above the highest pass.
        {{{"txtPosRank_1", "2"}, {"txtPosRank_2", "1"}, {"txtPosRank_3", "3"}}, "txtPosRank_2", "1", 0},
        {{{"txtRGls", "5"}, {"txtRPPG", "3"}, {"txtRSHG", "2"}}, "txtRGls", "5", 0},
    };
    for (const Case& c : cases) {
        Form f = validForm(c.boxes);
        const PlayerValidation v = ValidatePlayer(f);
        EXPECT_TRUE(v.ok) << c.box << ": " << v.message;
        // The new text is read from the form that was passed in, since the validation rewrites it
        // there.
        EXPECT_EQ(f.text(c.box), c.rewritten) << c.box;
        // Rows that leave the fatigue box alone expect 0, because a blank box counts as 0:00.
        EXPECT_EQ(v.gameFatigueSecs, c.seconds) << c.box;
        // A clean run reports the ratings page too, even in rows that change only boxes of the
        // statistics page, so the page alone does not point to a failure.
        EXPECT_EQ(v.page, PageRatings);
    }
}

TEST(PlayerValidation, FailingFatigueKeepsTheAddedColon)
{
    // The text has no colon, so it is read as 600 minutes, above the limit of 545. The colon is
    // added before that check and is not taken back when it fails.
    Form f = validForm({{"txtGameFatigue", "600"}});
    const PlayerValidation v = ValidatePlayer(f);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(f.text("txtGameFatigue"), "600:");
    // The box is listed although the run failed, so a caller that shows the texts has to apply
    // this list after a refusal as well.
    EXPECT_EQ(v.rewritten, std::vector<std::string>{"txtGameFatigue"});
}
