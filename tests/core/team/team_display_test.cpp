/*
 * Builds a team record full of awkward stored values, turns it into the team form and compares the
 * text of the boxes by name. One shared fixture feeds the form tests, and the colour and division
 * cases overwrite just those three fields in it. Stored texts can hold blanks, NULs or stray
 * letters, so the expectations show which are trimmed, which are kept and which count as zero.
 * Besides the form, the conversion can hand back a corrected back colour, which is checked
 * together with the list selections.
 */
#include "TeamFixtures.h"
#include "common/FieldCodec.h"
#include "team/TeamColours.h"
#include "team/TeamDisplay.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using namespace vkr;

namespace {

// The entries of the division list. A stored division that is not among them, such as 9 or a
// blank, selects the final 0.
const std::vector<int> Divisions = {1, 2, 3, 4, 0};

WinLossTieBlock wlt(int w, int l, int t)
{
    WinLossTieBlock b;
    b.setW(static_cast<std::int16_t>(w));
    b.setL(static_cast<std::int16_t>(l));
    b.setT(static_cast<std::int16_t>(t));
    return b;
}

// A team as the game might have stored it, with the awkward cases in it.
TeamRecord fixtureTeam()
{
    TeamRecord rec;
    // Blanks in front and NULs behind; the box is expected to show the bare name.
    rec.setCity("  Riverton\0\0"s);
    rec.setNickname("Owls");
    rec.setHomeIce(encodeName("Kestrel Arena ", 25));
    rec.setRinkLength("190\0"s);
    rec.setForeColor("x\0 "s);
    rec.setBackColor("9\0 "s);
    rec.setDivision("3");

    // Every number text starts out blank, so a box built from these blocks shows only what is set
    // below. With games never set, txtRGP stays empty even though the wins and ties still give 30
    // * 2 + 5 = 65 points.
    TeamStatBlock real;
    for (const TeamStatField& f : TeamStatFields)
        real.setText(f.offset, f.width, encodeNumberText("", f.width));
    real.setW(encodeNumberText("30", 3));
    real.setT(encodeNumberText("5", 3));
    rec.setRealStats(real);
    // Copied before the wins are blanked, so the 5 ties carry over to this block and feed the road
    // and tied figures.
    TeamStatBlock game = real;
    game.setW(encodeNumberText("", 3));  // no number: no points
    game.setL(encodeNumberText("20", 3));
    rec.setGameStats(game);

    // The gap before the last W is dropped, which makes the final run two wins long.
    rec.setLast10("   LWWLW W");
    // Differs from that run on purpose: a 14 in the box would mean that the stored value had been
    // used.
    rec.setCurrentStreak(14);
    rec.setLongestStreak(6);
    rec.setHomeWLT(wlt(3, 12, 1));
    rec.setDivisionWLT(wlt(2, 2, 0));
    // With the trailing record below, this gives the tied-after-two figures. Losses are 20 - 4 - 9
    // = 7, and the blank wins count as 0, so wins are 0 - 10 - 12 = -22.
    rec.setLeadingAfter2WLT(wlt(10, 4, 0));
    rec.setTrailingAfter2WLT(wlt(12, 9, 0));

    rec.setForecheckNormal(1, "8");
    rec.setForecheckOffensive(1, "4");
    rec.setForecheckDefensive(1, " ");
    for (int j = 1; j <= 5; ++j) {
        const char* fwd[] = {"14\0", "11\0", " 9\0", " 6\0", "\0  "};
        // Copies exactly three bytes, since the NUL inside the text would otherwise end it early.
        // The forward shifts add up to 14 + 11 + 9 + 6 = 40, with the cleared one as 0, and the
        // defence shifts to 30.
        rec.setShiftsForward(j, std::string(fwd[j - 1], 3));
        rec.setShiftsDefence(j, encodeNumberText(std::to_string(j * 2), 3));
    }
    // The block is changed as a local value and has to be set back into the record.
    LineBlock line1 = rec.Lines(1);
    line1.setG(17);
    line1.setLW(44);
    rec.setLines(1, line1);

    rec.setBehindMargin(1, "4");
    rec.setAheadMinutes(" 5\0"s);
    // A lower-case y is expected to tick the box just as Y does.
    rec.setIcePuck("y");
    rec.setIgnoreFatigue("N");
    rec.setLineAssign(1, "C");
    // Entry 41 is the first of the defensive assignments, txtLineAssignDef_1; a NUL there shows as
    // an empty box.
    rec.setLineAssign(41, std::string(1, '\0'));
    rec.setAssignExclusive(2, "Y");
    rec.setForwardWeights(1, "7\0  "s);
    // Only leading digits count towards the total: "12x" adds 12 and "x12" adds nothing, which
    // with the 7 gives 19.
    rec.setForwardWeights(2, "12x\0"s);
    rec.setForwardWeights(3, "x12\0"s);
    rec.setDefPairWeights(9, "100\0"s);
    rec.setWeightForwards(" 60\0"s);
    return rec;
}

TEST(TeamDisplay, BoxesOfAFixtureTeam)
{
    // Berg is second in the goalie list, yet the box is expected to hold 17, the player's number
    // and not the position.
    const TeamForm form = teamFormFromRecord(fixtureTeam(), Divisions, {{"Ames, T.", 30}, {"Berg, O.", 17}}).form;
    const std::pair<const char*, std::string> expected[] = {
        {"txtCity", "Riverton"},
        {"txtNickname", "Owls"},
        {"txtHomeIce", "Kestrel Arena "},  // blanks before the NULs stay
        {"txtRinkLen", "190"},
        {"cmbDivision", "3"},
        {"txtRW", "30"},
        {"txtRT", "5"},
        {"txtRGP", ""},
        {"txtRPts", "65"},
        {"txtLW", ""},
        {"txtLPts", ""},        // wins hold no number
        {"txtLast10", "LWWLWW"},
        {"txtStreakCurr", "2"}, // from Last 10, not the stored 14
        {"txtStreakLong", "6"},
        {"txtHomeW", "3"},
        {"txtRoadW", "-3"},     // empty league wins minus 3 home wins
        {"txtRoadL", "8"},
        {"txtRoadT", "4"},
        {"txtDivL", "2"},
        {"txtTied2W", "-22"},
        {"txtTied2L", "7"},
        {"txtTied2T", "5"},
        {"txtFchkNorm_1", "3"},
        {"txtFchkOff_1", "4"},
        {"txtFchkDef_1", "0"},
        {"txtShiftFwd_3", " 9"},  // as stored, blank kept
        {"txtShiftFwd_5", ""},
        {"txtTotFwd", "40"},
        {"txtTotDef", "30"},
        {"cmbGoalie_0", "17"},
        {"txtBehind_1", "4"},
        {"txtAhead_1", ""},
        {"txtAheadMins", "5"},
        {"chkIcePuck", "1"},
        {"chkIgnoreFatigue", "0"},
        {"txtLineAssignNorm_1", "C"},
        {"txtLineAssignDef_1", ""},
        {"chkAssignExclusive_2", "1"},
        {"chkAssignExclusive_3", "0"},
        {"txtWeightFly_1", "7"},
        {"txtWeightFlyTot", "19"},  // 7 + 12x + x12
        {"txtWeightDefPairTot", "100"},
        {"txtWeightFwd", " 60"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(form.text(name), text) << name;
    EXPECT_TRUE(form.red("txtFchkNorm_1"));
    EXPECT_FALSE(form.red("txtFchkOff_1"));
}

TEST(TeamDisplay, GoalieNotInTheListLeavesNoSelection)
{
    // The line still names goalie 17, but only 30 is offered, so the box falls back to 0.
    EXPECT_EQ(teamFormFromRecord(fixtureTeam(), Divisions, {{"Ames, T.", 30}}).form.text("cmbGoalie_0"), "0");
}

TEST(TeamDisplay, ColourAndDivisionLists)
{
    struct Case {
        std::string fore, back, division;
        const char* foreIndex;
        const char* backIndex;
        const char* divisionItem;
        // Empty when the stored back colour needs no correction; otherwise the new text, padded to
        // three bytes.
        std::optional<std::string> rewrite;
    };
    // The back colour list has eight entries, 0 to 7, and a larger number is reduced by 8 once. 9
    // becomes 1 and can be selected; 20 becomes 12, which is still too large, so nothing is
    // selected (-1) although 12 is handed back. A fore colour of 16 is not reduced.
    const Case cases[] = {
        {"x\0 "s, "9\0 "s, "3", "0", "1", "3", "1  "},        // reduced once, written back
        {"15\0"s, "7\0 "s, "9", "15", "7", "0", std::nullopt}, // unmatched division: "(None)"
        {"16\0"s, "\0  "s, " ", "-1", "7", "0", std::nullopt}, // not a number: last entry
        {"2\0 "s, "20\0"s, "0", "2", "-1", "0", "12 "},       // still beyond after one reduction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back);
        TeamRecord rec = fixtureTeam();
        rec.setForeColor(c.fore);
        rec.setBackColor(c.back);
        rec.setDivision(c.division);
        const TeamDisplay d = teamFormFromRecord(rec, Divisions, {});
        EXPECT_EQ(d.form.text("cmbForeColor"), c.foreIndex);
        EXPECT_EQ(d.form.text("cmbBackColor"), c.backIndex);
        EXPECT_EQ(d.form.text("cmbDivision"), c.divisionItem);
        EXPECT_EQ(d.backColorRewrite, c.rewrite);
    }
}

TEST(TeamDisplay, ColourTable)
{
    EXPECT_STREQ(TeamColours[4].name, "Red");
    EXPECT_EQ(TeamColours[4].value, 128u);  // &HBBGGRR: red in the low byte
    EXPECT_EQ(TeamColours[9].value, 0xFF0000u);
    // The last back colour is a light grey, the entry a cleared colour text ends up on.
    EXPECT_EQ(TeamColours[BackColorCount - 1].value, 0xC0C0C0u);
}

} // namespace
