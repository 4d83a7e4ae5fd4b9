// The team profile printout on the recording page: titles, the roster lists
// and their wrapping, the lines table with forechecking and shifts, the
// strategy texts, and that every pass of the wrapping moves on.

#include "RecordingPrinter.h"
#include "lines/ProfilePrintout.h"
#include "team/ProfileSheet.h"

#include <gtest/gtest.h>

using namespace vkr;
using namespace std::string_literals;
using vkrtest::RecordingPrinter;

namespace {

// Fills the sheet with values at the edges of what the printout handles: stray blanks, NUL-filled
// fields, empty shifts and a lower-case y.
ProfileSheet sampleSheet()
{
    ProfileSheet s;
    s.city = "Boston";
    s.nickname = "Bears";
    s.leagueName = "Test League";
    s.homeIce = "The Garden";
    s.rinkLength = "200";
    s.foreColour = "Black";
    s.backColour = "Gold";
    s.division = "(None)";
    s.roster = {{true, "Adams, B."}, {false, " Baker, C. "}, {true, "Cole, D."}};
    s.lines[0] = {"", "C", "LW", "RW", "LD", "RD"};
    for (int r = 1; r <= 9; ++r)
        s.lines[static_cast<std::size_t>(r)][0] = r <= 5 ? "Line " + std::to_string(r) : "PP x";
    s.lines[1][1] = "Adams, B.";
    for (auto& line : s.forecheck)
        for (auto& box : line)
            box.text = "2";
    s.forecheck[0][1] = {"3", true};
    s.shiftsForward = {"14", "9", "", "6", "11"};
    s.shiftsDefence = {"10", "10", "10", "", ""};
    s.startingGoalie = "Goalie, G.";
    s.team.setIcePuck("Y");
    s.team.setIgnoreFatigue("y");
    // The s suffix builds the string with its full length; a plain literal would end at the NUL,
    // and the padding behind it would go untested.
    s.team.setPullGoalieDown1("60\0 "s);
    s.team.setAheadMinutes("5\0 "s);
    s.team.setForwardWeights(1, "7\0  "s);
    s.team.setWeightForwards("60\0 "s);
    for (int i = 1; i <= 120; ++i)
        s.team.setLineAssign(i, i % 2 ? "1" : std::string(1, '\0'));
    return s;
}

// Throws when the text was not printed, so the test fails with a message instead of following a
// null pointer. Keep the recorder alive while using the result.
const vkrtest::PrintCall& call(const RecordingPrinter& p, std::string_view text)
{
    const auto* c = p.find(text);
    if (!c)
        throw std::runtime_error("not printed: " + std::string(text));
    return *c;
}

} // namespace

TEST(ProfilePrintout, TitlesAreCentredOnTheSpanLeftOfTheMargin)
{
    RecordingPrinter p;
    PrintTeamProfile(p, sampleSheet());
    EXPECT_EQ(p.originLeft(), -500);
    EXPECT_EQ(p.originTop(), -300);
    const auto& title = call(p, "Boston Bears Team Profile");
    EXPECT_EQ(title.font, (PrintFont{"Arial", 14, true, true, false}));
    // The recorder measures bold text at 11 twips per character and point, other text at 10. The
    // title's 25 characters at 14 points are 3850 wide, and centring that on 10740 gives x 3445.
    EXPECT_DOUBLE_EQ(title.x, ((12240 - 1500) - 25 * 14 * 11) / 2.0);
    EXPECT_DOUBLE_EQ(title.y, 0);
    const auto& league = call(p, "Test League");
    EXPECT_EQ(league.font, (PrintFont{"Arial", 12, false, true, false}));
    EXPECT_DOUBLE_EQ(league.x, ((12240 - 1500) - 11 * 12 * 10) / 2.0);
    EXPECT_DOUBLE_EQ(league.y, 14 * 23);
    EXPECT_EQ(p.calls.back().kind, vkrtest::PrintCall::EndDoc);
}

TEST(ProfilePrintout, RosterListsTablesAndStrategyTexts)
{
    RecordingPrinter p;
    PrintTeamProfile(p, sampleSheet());
    // Names as the grid shows them end with the initial's full stop; the
    // list's own full stop follows it.
    const auto& active = call(p, "Adams, B.; Cole, D..");
    EXPECT_FALSE(active.font.bold);
    // lineAt joins what was printed at one height with bars, so the two leading blanks show as a
    // separate call.
    EXPECT_EQ(p.lineAt(active.y), "  |Adams, B.; Cole, D..");
    EXPECT_NE(p.find("Baker, C.."), nullptr);  // scratched, trimmed

    // Line 1: label, first slot, forechecking with the red box underlined and
    // in italics, then the shifts padded to two digits.
    const auto& label = call(p, "Line 1");
    EXPECT_TRUE(label.font.bold);
    EXPECT_EQ(p.lineAt(label.y), "Line 1|Adams, B.|  |2  |3  |2  |    14   10");
    const auto& red = call(p, "3  ");
    EXPECT_TRUE(red.font.underline && red.font.italic);
    EXPECT_EQ(p.lineAt(call(p, "Line 2").y), "Line 2|  |2  |2  |2  |      9   10");
    EXPECT_EQ(p.lineAt(call(p, "Line 4").y), "Line 4|  |2  |2  |2  |      6       ");
    const auto& pp = call(p, "PP x");  // no shifts after the power-play units
    EXPECT_EQ(p.lineAt(pp.y), "PP x|  |2  |2  |2  ");

    EXPECT_NE(p.find("when down by 1 goal   with 60  seconds to play."), nullptr);
    EXPECT_NE(p.find("with 5 minutes to play."), nullptr);
    const auto& ice = call(p, "Ice puck when fatigued?  ");
    EXPECT_DOUBLE_EQ(ice.x, 12240 / 2);  // the right-hand column, beside "Pull goalie"
    EXPECT_TRUE(p.lineAt(ice.y).ends_with("|Ice puck when fatigued?  |Yes"));
    // A lower-case "y" prints nothing after its label.
    EXPECT_TRUE(p.lineAt(call(p, "Ignore fatigue when matching lines?  ").y).ends_with("lines?  "));
    // Blank or NUL assignments print two blanks; one-digit weights four.
    EXPECT_NE(p.find("1  " "  " "     " "1  " "  "), nullptr);
    EXPECT_NE(p.find("    7"), nullptr);
    EXPECT_NE(p.find("60"), nullptr);
    ASSERT_EQ(std::count_if(p.calls.begin(), p.calls.end(),
                            [](const auto& c) { return c.kind == vkrtest::PrintCall::Line; }),
              1);
}

TEST(ProfilePrintout, WrappingBreaksAtSeparatorsAndAlwaysMovesOn)
{
    // In the second case the first 101 characters end with the semicolon and the next word would
    // reach 123, so the break falls there and the blank is dropped. In the third, 109 letters and
    // " B." fill the 112 exactly, which pushes the semicolon onto the next line. The last has no
    // break point in reach and is cut at 112, 112 and the remaining 27.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        // Limit 12240 - 500 - 500 = 11240 twips = 112 characters at 10 points.
        {"fits", "Ann; Bob.", {"Ann; Bob."}},
        {"break after the last separator that fits",
         std::string(100, 'a') + "; " + std::string(20, 'b') + ".",
         {std::string(100, 'a') + ";", std::string(20, 'b') + "."}},
        {"an initial's full stop is a break point",
         std::string(109, 'a') + " B.; Cole.",
         {std::string(109, 'a') + " B.", "; Cole."}},
        {"one word wider than the page",
         std::string(250, 'w') + ".",
         {std::string(112, 'w'), std::string(112, 'w'), std::string(26, 'w') + "."}},
    };
    for (const auto& c : cases) {
        RecordingPrinter p;
        p.setOrigin(-500, -300);
        PrintWrapped(p, c.text);
        std::vector<std::string> printed;
        // Each printed line opens with a two-blank indent, dropped here to compare the text alone.
        for (const auto& t : p.texts())
            if (t != "  ")
                printed.push_back(t);
        EXPECT_EQ(printed, c.lines) << c.what;
    }
    // A page so narrow that no character fits still ends.
    RecordingPrinter narrow;
    // 900 minus the two margins of 500 is below zero. The wrapping must still take one character
    // each time, or it would loop for ever on the same text.
    narrow.page.paperWidth = 900;
    narrow.setOrigin(-500, -300);
    PrintWrapped(narrow, "Ab.");
    EXPECT_EQ(narrow.texts(), (std::vector<std::string>{"  ", "A", "  ", "b", "  ", "."}));
}

TEST(ProfilePrintout, RosterListText)
{
    EXPECT_EQ(rosterList({"Adams, B.", "  Cole, D.  "}), "Adams, B.; Cole, D..");
    EXPECT_EQ(rosterList({"Adams", "Cole"}), "Adams; Cole.");
    EXPECT_EQ(rosterList({}), "");
    EXPECT_EQ(yesNoText("N"), "No");
    EXPECT_EQ(yesNoText(std::string(1, '\0')), "");
}

TEST(ProfileSheet, ListsPrintTheNamesTheyShow)
{
    LeagueRecord league;
    league.setNumDivisions("2");
    DivisionBlock d;
    d.setDivisionName("North");
    league.setDivisions(1, d);
    d.setDivisionName("South");
    league.setDivisions(2, d);
    // Colours and division come in as list numbers, the goalie as a record number: 5 finds the
    // entry whose number is 5, and 9 finds none. Division 0 is an explicit (None), while a blank
    // one gives an empty name.
    struct Case {
        std::string fore, back, division, goalie;
        std::string foreName, backName, divisionName, goalieName;
    } cases[] = {
        {"0", "7", "2", "5", "Black", "Lt. Gray", "South", "Goalie, G."},
        {"15", "8", "0", "0", "White", "", "(None)", ""},
        {"-1", "", "", "9", "", "", "", ""},
    };
    for (const auto& c : cases) {
        TeamForm form;
        form.setText("cmbForeColor", c.fore);
        form.setText("cmbBackColor", c.back);
        form.setText("cmbDivision", c.division);
        form.setText("cmbGoalie_0", c.goalie);
        form.setText("txtShiftFwd_2", "9");
        form.setText("txtFchkDef_9", "4");
        form.setRed("txtFchkDef_9", true);
        const auto s = profileSheet(form, "League", league, Roster(), LinesGrid(), {{"Goalie, G.", 5}}, TeamRecord());
        EXPECT_EQ(s.foreColour, c.foreName) << c.fore;
        EXPECT_EQ(s.backColour, c.backName) << c.back;
        EXPECT_EQ(s.division, c.divisionName) << c.division;
        EXPECT_EQ(s.startingGoalie, c.goalieName) << c.goalie;
        EXPECT_EQ(s.shiftsForward[1], "9");
        EXPECT_TRUE(s.forecheck[8][2].red);
        // An empty grid still brings its column titles and line labels along.
        EXPECT_EQ(s.lines[0][2], "LW");
        EXPECT_EQ(s.lines[9][0], "SH 2");
    }
}
