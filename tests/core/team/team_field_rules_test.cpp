/*
 * Checks the table that describes the controls of the team pages, and the rules that fill the
 * computed boxes from the typed ones. The table test walks the whole list once, then looks up
 * chosen controls by name. The rule tests treat a change as two steps: the new text goes into the
 * form first, then recomputeAfterChange reads the form and returns the names of the boxes it
 * wrote, in the order of writing.
 */
#include "TeamFixtures.h"
#include "team/TeamControls.h"
#include "team/TeamFieldRules.h"

#include <gtest/gtest.h>

#include <set>

using namespace vkr;

namespace {

TEST(TeamControls, TableMatchesThePages)
{
    const auto& all = teamControls();
    std::set<std::string> names;
    int teamDataTextBoxes = 0;
    for (const TeamControl& c : all) {
        // insert gives false in second when the name is already in the set, so a control listed
        // twice fails here under its own name.
        EXPECT_TRUE(names.insert(c.name).second) << "duplicate " << c.name;
        if (c.page == PageTeamData && c.kind == ControlKind::Text)
            ++teamDataTextBoxes;
    }
    EXPECT_EQ(teamDataTextBoxes, 56);

    struct Expect {
        const char* name;
        int maxLength;
        KeyClass keys;
        bool readOnly;
        bool marksDirty;
        int page;
    };
    const Expect expected[] = {
        {"txtCity", 12, KeyClass::Any, false, true, PageTeamData},
        {"txtHomeIce", 24, KeyClass::Any, false, true, PageTeamData},
        {"txtRGF", 4, KeyClass::Digits, false, true, PageTeamData},
        {"txtLOPPA", 3, KeyClass::Digits, false, true, PageTeamData},
        {"txtLPts", 3, KeyClass::Any, true, false, PageTeamData},
        {"txtRoadW", 2, KeyClass::Digits, true, true, PageTeamData},
        {"txtTied2T", 2, KeyClass::Any, true, false, PageTeamData},
        {"txtLast10", 10, KeyClass::Last10, false, true, PageTeamData},
        {"txtStreakCurr", 2, KeyClass::Any, true, false, PageTeamData},
        {"txtShiftDef_5", 2, KeyClass::Digits, false, true, PageRosterLines},
        {"txtFchkDef_9", 1, KeyClass::ZeroToFour, false, true, PageRosterLines},
        {"txtPull2", 3, KeyClass::Digits, false, true, PageStrategies},
        {"txtLineAssignPull_20", 1, KeyClass::LineAssign, false, true, PageStrategies},
        {"txtWeightDefPair_9", 3, KeyClass::Digits, false, true, PageStrategies},
        {"txtWeightDefPairTot", 0, KeyClass::Any, true, false, PageStrategies},
    };
    for (const Expect& e : expected) {
        const TeamControl* c = findTeamControl(e.name);
        // The lookup gives null for an unknown name, so the test has to stop here before the
        // pointer is used below.
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->maxLength, e.maxLength) << e.name;
        EXPECT_EQ(c->keys, e.keys) << e.name;
        EXPECT_EQ(c->readOnly, e.readOnly) << e.name;
        EXPECT_EQ(c->marksDirty, e.marksDirty) << e.name;
        EXPECT_EQ(c->page, e.page) << e.name;
    }
    // The pairing weights end at 9, so 10 must find nothing rather than a neighbouring control.
    EXPECT_EQ(findTeamControl("txtWeightDefPair_10"), nullptr);
    EXPECT_EQ(findTeamControl("chkAssignExclusive_6")->kind, ControlKind::Check);
    EXPECT_EQ(findTeamControl("txtWeightFly_1")->subPage, StrategyPageWeights);
}

TEST(TeamFieldRules, CurrentStreakFromLast10)
{
    // The streak counts capital W's back from the end: LWWLWWW gives 3, WWWL gives 0, and so does
    // LWw. Blanks around the text are skipped, so "  LW " gives 1.
    const std::pair<const char*, int> cases[] = {
        {"LWWLWWW", 3}, {"WWWL", 0}, {"", 0}, {"WWWWWWWWWW", 10}, {"LWw", 0}, {"  LW ", 1},
    };
    for (const auto& [last10, streak] : cases)
        EXPECT_EQ(currentStreakFromLast10(last10), streak) << last10;
}

// What a change of one box writes into the computed boxes.
TEST(TeamFieldRules, ChangeRecomputesItsBoxes)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> before;
        const char* changed;
        const char* text;
        std::vector<std::pair<std::string, std::string>> written;
    };
    // Road is league minus home, 25 - 30 = -5, and tied is league minus leading minus trailing, 22
    // - 4 - 9 = 9; neither is held at zero. Points are twice the wins plus the ties, 2 * 30 + 5 =
    // 65. An empty box counts as 0. Weights take leading digits, so 12x, x12 and 7 make 12 + 0 + 7
    // = 19.
    const Case cases[] = {
        {"home wins beyond league wins", {{"txtLW", "25"}}, "txtHomeW", "30", {{"txtRoadW", "-5"}}},
        {"league losses refresh tied, not road",
         {{"txtHomeL", "5"}, {"txtRoadL", "15"}, {"txtLead2L", "4"}, {"txtTrail2L", "9"}},
         "txtLL",
         "22",
         {{"txtTied2L", "9"}}},
        {"leading wins", {{"txtLW", "30"}, {"txtTrail2W", "12"}}, "txtLead2W", "10", {{"txtTied2W", "8"}}},
        {"tied below zero", {{"txtLW", "15"}, {"txtLead2W", "10"}}, "txtTrail2W", "12", {{"txtTied2W", "-7"}}},
        {"league wins: tied then points",
         {{"txtLT", "5"}},
         "txtLW",
         "30",
         {{"txtTied2W", "30"}, {"txtLPts", "65"}}},
        {"real ties", {{"txtRW", "30"}}, "txtRT", "5", {{"txtRPts", "65"}}},
        {"real wins with empty ties", {}, "txtRW", "3", {{"txtRPts", "6"}}},
        {"last ten", {}, "txtLast10", "WLWW", {{"txtStreakCurr", "2"}}},
        {"shift cleared",
         {{"txtShiftFwd_1", "14"}, {"txtShiftFwd_2", "11"}, {"txtShiftFwd_3", "9"}, {"txtShiftFwd_4", "6"}},
         "txtShiftFwd_4",
         "",
         {{"txtTotFwd", "34"}}},
        {"weights count leading numbers", {{"txtWeightFly_1", "12x"}, {"txtWeightFly_2", "x12"}}, "txtWeightFly_3",
         "7", {{"txtWeightFlyTot", "19"}}},
        {"defence pairs", {}, "txtWeightDefPair_9", "100", {{"txtWeightDefPairTot", "100"}}},
        {"a box with no computed box", {}, "txtCity", "Riverton", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamForm form;
        for (const auto& [name, text] : c.before)
            form.setText(name, text);
        form.setText(c.changed, c.text);
        const std::vector<std::string> names = recomputeAfterChange(form, c.changed);
        std::vector<std::pair<std::string, std::string>> written;
        for (const auto& n : names)
            written.emplace_back(n, form.text(n));
        // The order counts too: a change of league wins must write the tied box before the points
        // box.
        EXPECT_EQ(written, c.written);
        for (const auto& [name, text] : c.before) {
            // Both names are char pointers, so one side becomes a std::string to compare the
            // letters and not the addresses.
            if (name != std::string(c.changed)) {
                EXPECT_EQ(form.text(name), text) << name;
            }
        }
    }
}

} // namespace
