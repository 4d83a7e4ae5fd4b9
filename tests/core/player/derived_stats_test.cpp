// The derived figures of the player window over plain texts: each rule's
// formula, format and guard, the chains the goalie modes set off, the three
// messages, and the linked behaviours the window delegates.

#include "player/DerivedStats.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace vkr;

namespace {

// Boxes in a map; a user's edit is a put followed by the box's rule.
class Boxes : public StatBoxes {
public:
    // The modes default to zeros, in which the goalie average and the save percentage are the
    // computed figures.
    explicit Boxes(CalcModes m = {}) : modes(m) {}
    // A box that was never set reads as empty, so a test needs to fill only the boxes its rule
    // depends on.
    std::string text(std::string_view box) const override
    {
        auto it = texts.find(std::string(box));
        return it == texts.end() ? std::string() : it->second;
    }
    // The rules write through here, and the order of writes is kept because it shows which rule
    // ran after which. The same box can appear more than once.
    void put(std::string_view box, const std::string& t) override
    {
        texts[std::string(box)] = t;
        writes.emplace_back(box);
    }
    void inform(const std::string& m) override { messages.push_back(m); }

    // Sets boxes silently, as they stood before the edit.
    void preset(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        // Goes to texts directly: neither a rule runs nor is a write recorded, so writes holds
        // only what the rules did.
        for (const auto& [b, t] : values)
            texts[b] = t;
    }
    // Stores the typed text before the rule runs, because the rule reads the box back through
    // text(). The typed box is not added to writes; only boxes filled by the rules are.
    void type(const std::string& box, const std::string& t)
    {
        texts[box] = t;
        DerivedStats(*this, modes).changed(box);
    }

    CalcModes modes;
    std::map<std::string, std::string> texts;
    // Names of the boxes the rules wrote, oldest first; a test clears it to look at later edits
    // alone.
    std::vector<std::string> writes;
    std::vector<std::string> messages;
};

TEST(DerivedStats, SkaterFiguresInBothRows)
{
    // The left and right rows have the same box names after the prefix, so one set of expectations
    // serves both.
    for (const std::string row : {"txtL", "txtR"}) {
        Boxes b;
        b.type(row + "Gls", "12");
        b.type(row + "Ast", "7");
        EXPECT_EQ(b.text(row + "Pts"), "19");
        EXPECT_EQ(b.text(row + "ScPct"), "") << "no shots yet: left as it was";
        b.type(row + "SOG", "100");
        EXPECT_EQ(b.text(row + "ScPct"), "12.0");
        // Clearing the shots does not clear the percentage: with nothing to divide by, the 12.0
        // from 12 goals in 100 shots stays.
        b.type(row + "SOG", "");
        EXPECT_EQ(b.text(row + "ScPct"), "12.0");
        // No cap at 100: 12 goals on 8 shots give 150.0.
        b.type(row + "SOG", "8");
        EXPECT_EQ(b.text(row + "ScPct"), "150.0");

        b.type(row + "CW", "60");
        b.type(row + "CL", "40");
        EXPECT_EQ(b.text(row + "CPct"), "60.0");
        // The order matters. Losses go to 0 first, while wins are still 60, which gives 100.0;
        // only then do the wins go to 0, and that 100.0 is the previous figure that stays.
        b.type(row + "CL", "0");
        b.type(row + "CW", "0");
        EXPECT_EQ(b.text(row + "CPct"), "100.0") << "0 and 0 leave the previous figure";
        b.type(row + "FOW", "1");
        b.type(row + "FOL", "2");
        EXPECT_EQ(b.text(row + "FOPct"), "33.3");
        b.type(row + "PassCmp", "2");
        b.type(row + "PassInc", "1");
        EXPECT_EQ(b.text(row + "PassPct"), "66.7");
        // Assists never touch the scoring percentage, shots never the points.
        b.writes.clear();
        b.type(row + "Ast", "3");
        b.type(row + "SOG", "24");
        // Exactly one write for each edit, in typing order: the assists wrote the points and the
        // shots wrote the percentage.
        EXPECT_EQ(b.writes, (std::vector<std::string>{row + "Pts", row + "ScPct"}));
        EXPECT_TRUE(b.messages.empty());
    }
}

TEST(DerivedStats, UsageOfRealLifeGames)
{
    Boxes b;
    // Usage is left-row games as a percentage of right-row games, with two decimals: 41 of 82 is
    // 50.00 and 1 of 3 is 33.33. Until the right row has a number, there is nothing to divide by
    // and the box stays empty.
    b.type("txtLGP", "41");
    EXPECT_EQ(b.text("txtUsage"), "");
    b.type("txtRGP", "82");
    EXPECT_EQ(b.text("txtUsage"), "50.00");
    b.type("txtLGP", "1");
    b.type("txtRGP", "3");
    EXPECT_EQ(b.text("txtUsage"), "33.33");
    for (const char* real : {"0", "", "x"}) {
        // Unlike the skater percentages, usage is blanked when its divisor is unusable. Typing 3
        // again at the end of each pass refills the box, so the next pass shows a real blanking.
        b.type("txtRGP", real);
        EXPECT_EQ(b.text("txtUsage"), "") << real;
        b.type("txtRGP", "3");
    }
}

// One computation per case: the boxes before, the box typed, what each
// target then shows and the messages, in both rows unless the case says.
struct GoalieCase {
    // The two numbers choose what is computed. In the first, 0 is the average, 1 the minutes and 2
    // the goals; in the second, 0 is the save percentage, 1 the saves and 2 the goals.
    CalcModes modes;
    // Box names without the row prefix, which the loop adds so that each case runs for both rows.
    std::vector<std::pair<const char*, const char*>> before;  // suffix, text
    const char* typed;
    const char* text;
    // Only the boxes listed here are compared; other boxes the rule may have written go unchecked.
    std::vector<std::pair<const char*, const char*>> after;
    // The one message expected, or nullptr when there must be none.
    const char* message;
};

TEST(DerivedStats, GoalieComputationsByMode)
{
    const char* perfectAvg = "Cannot calculate minutes based on perfect goals against average.";
    const char* everyShot = "Cannot calculate goals when opponent has scored on every shot";
    // Goals are average times minutes over 60, cut and not rounded: 2.5 * 100 / 60 = 4.166 keeps
    // 4.1, and 2.718 * 1000 / 60 = 45.3 keeps "45." with its bare point. Minutes turn that round:
    // 150 * 60 / 2.65 = 3396.2, shown as 3396. Saves are goals * pct / (1 - pct): 150 * 0.909 /
    // 0.091 = 1498.4, shown as 1498. Goals from saves are saves / pct - saves: 1500 / 0.909 - 1500
    // = 150.2, shown as 150.
    const GoalieCase cases[] = {
        // 1: goals allowed from average and minutes, three characters kept.
        {{2, 0}, {{"Mins", "3400"}}, "GAvg", "2.65", {{"GoalsA", "150"}}, nullptr},
        {{2, 0}, {{"GAvg", "2.5"}}, "Mins", "100", {{"GoalsA", "4.1"}}, nullptr},
        {{2, 0}, {{"GAvg", "2.718"}}, "Mins", "1000", {{"GoalsA", "45."}}, nullptr},
        {{2, 0}, {{"GAvg", "2.5"}}, "Mins", "", {{"GoalsA", "0"}}, nullptr},
        // 2: minutes from goals and average.
        {{1, 0}, {{"GoalsA", "150"}}, "GAvg", "2.65", {{"Mins", "3396"}}, nullptr},
        {{1, 0}, {{"GoalsA", "150"}, {"Mins", "9"}}, "GAvg", "0", {{"Mins", ""}}, perfectAvg},
        {{1, 0}, {{"GoalsA", "150"}, {"Mins", "9"}}, "GAvg", "0.", {{"Mins", ""}}, perfectAvg},
        {{1, 0}, {{"GoalsA", "150"}, {"Mins", "9"}}, "GAvg", "0.00", {{"Mins", ""}}, perfectAvg},
        {{1, 0}, {{"GoalsA", "150"}, {"Mins", "9"}}, "GAvg", "", {{"Mins", ""}}, nullptr},
        {{1, 0}, {{"GoalsA", "1"}}, "GAvg", "0.024", {{"Mins", "2500"}}, nullptr},
        // 3: average from goals and minutes.
        {{0, 0}, {{"GoalsA", "150"}}, "Mins", "3400", {{"GAvg", "2.65"}}, nullptr},
        {{0, 0}, {{"GoalsA", "150"}, {"GAvg", "9"}}, "Mins", "0", {{"GAvg", ""}}, nullptr},
        {{0, 0}, {{"Mins", "3600"}}, "GoalsA", "150", {{"GAvg", "2.50"}, {"Pct", "0.000"}, {"SOGA", "150"}}, nullptr},
        // 4: save percentage from saves and goals.
        {{0, 0}, {{"GoalsA", "150"}}, "Saves", "1500", {{"Pct", "0.909"}, {"SOGA", "1650"}}, nullptr},
        {{0, 0}, {{"GoalsA", "0"}, {"Pct", ".9"}}, "Saves", "0", {{"Pct", ""}, {"SOGA", "0"}}, nullptr},
        // 5: saves from percentage and goals.
        {{0, 1}, {{"GoalsA", "150"}}, "Pct", "0.909", {{"Saves", "1498"}}, nullptr},
        {{0, 1}, {{"GoalsA", "3"}}, "Pct", "0.75", {{"Saves", "9"}}, nullptr},
        {{0, 1}, {{"GoalsA", "1"}}, "Pct", "0.999", {{"Saves", "999"}}, nullptr},
        // 6: goals from saves and percentage.
        {{0, 2}, {{"Pct", "0.909"}}, "Saves", "1500", {{"GoalsA", "150"}, {"SOGA", "1650"}}, nullptr},
        {{0, 2}, {{"Pct", "0.909"}, {"GoalsA", "7"}}, "Saves", "0", {{"GoalsA", ""}}, everyShot},
        {{0, 2}, {{"Saves", "1500"}, {"GoalsA", "7"}}, "Pct", "0", {{"GoalsA", ""}}, everyShot},
        {{0, 2}, {{"Saves", "1500"}, {"GoalsA", "7"}}, "Pct", "", {{"GoalsA", ""}}, nullptr},
        {{0, 2}, {{"Pct", "0.909"}, {"GoalsA", "7"}}, "Saves", "", {{"GoalsA", ""}}, nullptr},
        // The computed box's own change computes nothing in its mode.
        {{0, 0}, {{"GoalsA", "1"}, {"Saves", "9"}, {"Mins", "60"}}, "Pct", "0.5", {{"Pct", "0.5"}}, nullptr},
        {{1, 1}, {{"GoalsA", "1"}, {"GAvg", "1"}}, "Mins", "7", {{"Mins", "7"}}, nullptr},
    };
    for (const std::string row : {"txtL", "txtR"})
        for (const GoalieCase& c : cases) {
            Boxes b(c.modes);
            // The position has to be set before typing, since skaters keep their minutes and are
            // spared some of the messages.
            b.preset({{"txtPos", "G"}});
            for (const auto& [s, t] : c.before)
                b.texts[row + s] = t;
            b.type(row + c.typed, c.text);
            const std::string what = row + c.typed + "=" + c.text + " in modes " + std::to_string(c.modes.gaa)
                                     + "/" + std::to_string(c.modes.svPct);
            for (const auto& [s, t] : c.after)
                EXPECT_EQ(b.text(row + s), t) << what << ": " << row + s;
            // Compares the whole list, so a warning given twice along a chain fails as surely as a
            // missing one.
            EXPECT_EQ(b.messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << what;
        }
}

TEST(DerivedStats, ChainsRunEachWrittenBoxsRuleAndEnd)
{
    // Goals from saves, then from the goals their shots, average and minutes.
    Boxes b({1, 2});
    b.preset({{"txtPos", "G"}, {"txtRPct", "0.909"}, {"txtRGAvg", "2.65"}});
    // The saves rule writes the shots, then the goals, 150. Writing the goals runs their own rule,
    // which writes the shots again, now 1500 + 150 = 1650, and then the minutes. The chain ends
    // there: nothing writes back to the saves or the average.
    b.type("txtRSaves", "1500");
    EXPECT_EQ(b.writes, (std::vector<std::string>{"txtRSOGA", "txtRGoalsA", "txtRSOGA", "txtRMins"}));
    EXPECT_EQ(b.text("txtRMins"), "3396");
    EXPECT_EQ(b.text("txtRSOGA"), "1650");

    // Goals from the average feed the save percentage.
    Boxes a({2, 0});
    a.preset({{"txtLSaves", "1500"}, {"txtLMins", "3400"}});
    // 2.65 * 3400 / 60 gives 150 goals, and their rule goes on to the shots, 1650, and the
    // percentage, 1500 / 1650 = 0.909. The average is not computed again from the new goals, which
    // would overwrite what the user typed.
    a.type("txtLGAvg", "2.65");
    EXPECT_EQ(a.writes, (std::vector<std::string>{"txtLGoalsA", "txtLSOGA", "txtLPct"}));
    EXPECT_EQ(a.text("txtLPct"), "0.909");
    // Looks for the key and not the text, because text() gives an empty string both for a blanked
    // box and for one never written.
    EXPECT_TRUE(a.texts.count("txtRGoalsA") == 0) << "a row writes only its own boxes";
}

TEST(DerivedStats, MessagesFollowRowAndPosition)
{
    // Minutes mode: the goals box of the real-life row warns, the league row only blanks.
    Boxes m({1, 0});
    m.preset({{"txtPos", "G"}, {"txtRGAvg", "0"}, {"txtLGAvg", " 0 "}, {"txtRMins", "5"}, {"txtLMins", "5"}});
    // The box typed matters as well as the row: typing a zero average warns in both rows, as the
    // mode cases show, but here the goals are typed.
    m.type("txtRGoalsA", "3");
    EXPECT_EQ(m.messages.size(), 1u);
    m.type("txtLGoalsA", "3");
    EXPECT_EQ(m.messages.size(), 1u);
    EXPECT_EQ(m.text("txtLMins"), "");

    // Saves mode: a perfect percentage warns a goaltender only, by row.
    for (const char* pos : {"G", "LW"}) {
        Boxes s({0, 1});
        // The two rows reach a perfect percentage by different ways: the left by a percentage of
        // 1, which makes the divisor 1 - pct zero, the right by 0 goals at 0.9, from which no
        // number of saves follows. The 9 in both saves boxes makes the blanking visible.
        s.preset({{"txtPos", pos}, {"txtLGoalsA", "150"}, {"txtRGoalsA", "0"}, {"txtLSaves", "9"}, {"txtRSaves", "9"}});
        s.type("txtLPct", "1");
        s.type("txtRPct", "0.9");
        EXPECT_EQ(s.text("txtLSaves"), "");
        EXPECT_EQ(s.text("txtRSaves"), "");
        const std::vector<std::string> expected =
            pos[0] == 'G' ? std::vector<std::string>{"Cannot calculate VESK saves based on perfect save percentage.",
                                                     "Cannot calculate real life saves based on perfect save "
                                                     "percentage."}
                          : std::vector<std::string>{};
        // The skater's list must be empty although his saves were blanked just the same; position
        // decides only about the message.
        EXPECT_EQ(s.messages, expected) << pos;
    }
}

TEST(DerivedStats, SkatersKeepTheirMinutesInTheMinutesMode)
{
    Boxes b({1, 0});
    b.preset({{"txtPos", "C"}, {"txtRMins", "1234"}, {"txtRGAvg", "0.00"}});
    // Zero goals and a zero average would blank a goaltender's minutes. For a skater neither edit
    // may touch them, so the 1234 stays.
    b.type("txtRGoalsA", "0");
    b.type("txtRGAvg", "0");
    EXPECT_EQ(b.text("txtRMins"), "1234");
    EXPECT_TRUE(b.messages.empty());
}

TEST(DerivedStats, ExtremeInputsGiveATextWithoutFailing)
{
    Boxes b({1, 1});
    b.preset({{"txtPos", "G"}, {"txtLGoalsA", "999"}});
    b.type("txtLGAvg", "0.000000000001");
    // 999 * 60 / 1e-12 is 5.994E+16, too long for plain digits, so the text switches to an
    // exponent.
    EXPECT_EQ(b.text("txtLMins"), "5.994E+16");
    b.type("txtLPct", "0.99999999");
    // Exact arithmetic would give 99899999001. The difference of about 500 comes from 1 -
    // 0.99999999, which in double precision is slightly more than 1e-8, so a reordered formula
    // could change these digits.
    EXPECT_EQ(b.text("txtLSaves"), "99899998499");  // beyond the field: the save reports it
    b.type("txtLPct", "1.5");
    // A percentage above 1 is not refused: 999 * 1.5 / -0.5 gives -2997.
    EXPECT_EQ(b.text("txtLSaves"), "-2997");
    // changed returns false for boxes that no derived figure depends on.
    EXPECT_FALSE(DerivedStats(b, b.modes).changed("txtLName"));
    EXPECT_FALSE(DerivedStats(b, b.modes).changed("txtLHits"));
}

TEST(DerivedStats, CaptionRankAndLeaving)
{
    EXPECT_EQ(playerEditorCaption("Jean", "J. Smith"), "VKRComm Player Editor - Jean Smith");
    // The explicit length 6 keeps the NUL inside the first name. It is dropped, not treated as the
    // end, and the outer blanks are trimmed. The short word before the last name stays here, while
    // the single initial in the line above is removed.
    EXPECT_EQ(playerEditorCaption(std::string(" Jo\0e ", 6), "St. Louis "), "VKRComm Player Editor - Joe St. Louis");
    // The blank between the names is written even when the last name is empty.
    EXPECT_EQ(playerEditorCaption("Al", ""), "VKRComm Player Editor - Al ");

    // The number is the rank box and the text its content; only a rank of 1 names a primary
    // position, other texts give no value.
    EXPECT_EQ(primaryPositionFromRank(2, "1"), "LW");
    EXPECT_EQ(primaryPositionFromRank(6, "1"), "G");
    EXPECT_EQ(primaryPositionFromRank(2, "2"), std::nullopt);
    EXPECT_EQ(primaryPositionFromRank(2, ""), std::nullopt);

    // No value means the box is left as it is. The average 2.675 must become 2.68 although the
    // nearest double lies just below 2.675 and would print as 2.67, so the rounding has to follow
    // the decimal text. Plus-minus gets a sign only above zero, and -0 becomes 0.
    const std::tuple<const char*, const char*, std::optional<std::string>> leave[] = {
        {"txtLPct", ".9", "0.900"},        {"txtRPct", "0.9095", "0.910"},  {"txtRGAvg", "2.675", "2.68"},
        {"txtLGAvg", "3", "3.00"},         {"txtLPlusMinus", "5", "+5"},    {"txtRPlusMinus", "-5", "-5"},
        {"txtLPlusMinus", "0", "0"},       {"txtLPlusMinus", "-0", "0"},    {"txtLPlusMinus", "123", "+123"},
        {"txtLPct", "", std::nullopt},     {"txtLGAvg", "2.", "2.00"},      {"txtLPlusMinus", "-", std::nullopt},
        {"txtLPlusMinus", "5-", std::nullopt}, {"txtLGls", "5", std::nullopt},
        // Not read whole, not reformatted: the box keeps what was typed.
        {"txtLGAvg", "1e2", std::nullopt}, {"txtRPct", "\t.9", std::nullopt}, {"txtLPlusMinus", "5 ", std::nullopt},
    };
    for (const auto& [box, text, shown] : leave)
        EXPECT_EQ(reformatOnLeave(box, text), shown) << box << " " << text;
}

} // namespace
