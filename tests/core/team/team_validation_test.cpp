/*
 * Checks the rules a team must pass before it is saved, and how the answers to warnings decide the
 * outcome. Each rule case starts from a team that passes, breaks one thing and compares the
 * complete list of findings. ValidateTeam gathers warnings as it goes and ends at the first error,
 * so an error is the last entry of its list. resolveTeamFindings then takes the list in order,
 * asks about the warnings and stops at the first refusal or at an error.
 */
#include "TeamFixtures.h"
#include "team/TeamDisplay.h"
#include "team/TeamStatsReset.h"
#include "team/TeamValidation.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace vkr;
using teamtest::edit;

namespace vkr {
// Must stand in the namespace of TeamFinding, where the test framework looks for it; otherwise a
// failed comparison prints raw bytes and not the rule and its message.
void PrintTo(const TeamFinding& f, std::ostream* os)
{
    *os << "{rule " << int(f.rule) << (f.kind == FindingKind::Error ? " error" : " warning") << " \"" << f.message
        << "\" icon " << int(f.icon) << " page " << f.page << "/" << f.strategyPage << " focus " << f.focus
        << " cell " << f.line << "," << f.slot << "}";
}
// In the same namespace for the same reason: comparing two vectors of findings looks this operator
// up through the element type. A member added to the finding is compared only once it is added
// here.
bool operator==(const TeamFinding& a, const TeamFinding& b)
{
    return a.rule == b.rule && a.kind == b.kind && a.message == b.message && a.icon == b.icon && a.page == b.page
           && a.strategyPage == b.strategyPage && a.focus == b.focus && a.line == b.line && a.slot == b.slot;
}
} // namespace vkr

namespace {

// Holds the five inputs of ValidateTeam together, so a case can change any of them through one
// reference.
struct Team {
    TeamForm form;
    Roster roster;
    std::vector<GoalieEntry> goalies;
    LinesGrid lines;
    TeamValidationOptions options;

    // Finds a row by the player's record number and not by its position. The number must be in the
    // roster.
    RosterRow& row(int recNo) { return roster.row(roster.findRecNo(recNo)); }
    // A slot as a drop or the team display writes it, name or "**NON-ROSTER**".
    void slot(int line, int slot, int recNo)
    {
        // The cell keeps a number and a text. For a player missing from the roster, like 99, the
        // text marks him as such; recNo 0 is how the cases empty a slot.
        lines.setCell(line, slot, static_cast<std::int16_t>(recNo), lineCellText(recNo, roster));
    }
    std::vector<TeamFinding> validate() const { return ValidateTeam(form, roster, goalies, lines, options); }
};

// A team that passes every rule: 22 players (2..17 fill the lines, 18 and 19
// spare skaters, 20 and 21 the goalies, 22 and 23 inactive), shifts 40 and
// 30, no weights, blank statistics.
Team validTeam()
{
    Team t;
    edit(t.form, "txtCity", "Riverton");
    // The totals are 14 + 11 + 9 + 6 + 0 = 40 and 11 + 8 + 6 + 5 + 0 = 30. A case that changes one
    // shift must move it to another line, or it breaks the total as well.
    const char* fwd[] = {"14", "11", "9", "6", "0"};
    const char* def[] = {"11", "8", "6", "5", "0"};
    for (int j = 1; j <= 5; ++j) {
        edit(t.form, controlName("txtShiftFwd", j), fwd[j - 1]);
        edit(t.form, controlName("txtShiftDef", j), def[j - 1]);
    }
    t.form.setText("cmbGoalie_0", "20");
    // Players 2 to 21 are active, exactly the 20 allowed. A case that activates one more has to
    // deactivate another, unless it is about the count.
    for (int p = 2; p <= 23; ++p)
        t.roster.rows.push_back(teamtest::rosterRow(p, p <= 21));
    t.goalies = {{"Goalie, A.", 20}, {"Goalie, B.", 21}};
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 5; ++c)
            t.slot(r, c, 2 + ((r - 1) * 5 + (c - 1)) % 16);
    return t;
}

const std::string Ask = "  Do you want to save the data anyway?";
constexpr auto Error = FindingKind::Error;
constexpr auto Warning = FindingKind::Warning;
constexpr auto Info = MessageIcon::Information;
constexpr auto Excl = MessageIcon::Exclamation;
constexpr auto Question = MessageIcon::Question;
constexpr int None = NoStrategyPage;

// A name for the case, the change that breaks the valid team, and the findings expected in order.
// An empty list means the changed team still passes.
struct Rule {
    const char* breaks;
    std::function<void(Team&)> change;
    std::vector<TeamFinding> findings;
};

TEST(TeamValidation, RulesInOrder)
{
    // The cases follow the order of the rules. Each change must leave the earlier rules satisfied,
    // because an earlier error would end the run before the rule under test is reached.
    const Rule rules[] = {
        {"city blank", [](Team& t) { edit(t.form, "txtCity", "   "); },
         {{TeamRule::CityBlank, Error, "The team's city cannot be blank.", Info, PageTeamData, None, "txtCity"}}},
        {"rink 179", [](Team& t) { edit(t.form, "txtRinkLen", "179"); },
         {{TeamRule::RinkLength, Error, "Rink length must be between 180 and 200.", Info, PageTeamData, None,
           "txtRinkLen"}}},
        {"rink 201", [](Team& t) { edit(t.form, "txtRinkLen", "201"); },
         {{TeamRule::RinkLength, Error, "Rink length must be between 180 and 200.", Info, PageTeamData, None,
           "txtRinkLen"}}},
        {"real W+L+T 9 of 10 games",
         [](Team& t) {
             // Ties stay blank and count as 0, so the results give 5 + 4 + 0 = 9 for 10 games.
             edit(t.form, "txtRGP", "10");
             edit(t.form, "txtRW", "5");
             edit(t.form, "txtRL", "4");
         },
         {{TeamRule::RealRecordAddsUp, Error, "Wins, losses and ties must add up to games played.", Info,
           PageTeamData, None, "txtRGP"}}},
        {"real PPG 5 of 3 PPA",
         [](Team& t) {
             // The attempts have to be filled in for this rule to apply: among the passing cases,
             // 5 goals with blank attempts give no error. The shorthanded rule differs, as 2
             // minutes against blank penalty minutes do fail.
             edit(t.form, "txtRPPA", "3");
             edit(t.form, "txtRPPG", "5");
         },
         {{TeamRule::RealPowerPlay, Error, "Power play goals cannot exceed power play attempts.", Info, PageTeamData,
           None, "txtRPPG"}}},
        {"real opponents' PPG above PPA",
         [](Team& t) {
             edit(t.form, "txtROPPA", "3");
             edit(t.form, "txtROPPG", "4");
         },
         {{TeamRule::RealOppPowerPlay, Error, "Power play goals cannot exceed power play attempts.", Info,
           PageTeamData, None, "txtROPPG"}}},
        {"real SH minutes 2, PIM blank", [](Team& t) { edit(t.form, "txtRSHMin", "2"); },
         {{TeamRule::RealShorthanded, Error, "Shorthanded minutes cannot exceed total penalty minutes.", Info,
           PageTeamData, None, "txtRSHMin"}}},
        {"league GP 1 without results", [](Team& t) { edit(t.form, "txtLGP", "1"); },
         {{TeamRule::LeagueRecordAddsUp, Error, "Wins, losses and ties must add up to games played.", Info,
           PageTeamData, None, "txtLGP"}}},
        {"league PPG above PPA",
         [](Team& t) {
             edit(t.form, "txtLPPA", "1");
             edit(t.form, "txtLPPG", "2");
         },
         {{TeamRule::LeaguePowerPlay, Error, "Power play goals cannot exceed power play attempts.", Info,
           PageTeamData, None, "txtLPPG"}}},
        {"league opponents' PPG above PPA",
         [](Team& t) {
             edit(t.form, "txtLOPPA", "1");
             edit(t.form, "txtLOPPG", "2");
         },
         {{TeamRule::LeagueOppPowerPlay, Error, "Power play goals cannot exceed power play attempts.", Info,
           PageTeamData, None, "txtLOPPG"}}},
        {"league SH minutes above PIM",
         [](Team& t) {
             // Here both boxes are filled, 5 minutes against 4, so the comparison itself is tested
             // and not the blank.
             edit(t.form, "txtLPIM", "4");
             edit(t.form, "txtLSHMin", "5");
         },
         {{TeamRule::LeagueShorthanded, Error, "Shorthanded minutes cannot exceed total penalty minutes.", Info,
           PageTeamData, None, "txtLSHMin"}}},
        {"home wins against league wins, not real wins",
         [](Team& t) {
             // Thirty games and thirty wins keep the real record adding up. League wins stay
             // blank, so one home win is already too many if the rule reads the league box, and
             // fine if it wrongly read the real one.
             edit(t.form, "txtRGP", "30");
             edit(t.form, "txtRW", "30");
             edit(t.form, "txtHomeW", "1");
         },
         {{TeamRule::HomeWins, Error, "Home wins cannot exceed total league wins.", Info, PageTeamData, None,
           "txtHomeW"}}},
        {"divisional losses", [](Team& t) { edit(t.form, "txtDivL", "1"); },
         {{TeamRule::DivisionLosses, Error, "Divisional losses cannot exceed total league losses.", Info,
           PageTeamData, None, "txtDivL"}}},
        {"overtime ties", [](Team& t) { edit(t.form, "txtOTT", "1"); },
         {{TeamRule::OvertimeTies, Error, "Overtime ties cannot exceed total league ties.", Info, PageTeamData, None,
           "txtOTT"}}},
        {"leading + trailing wins 6 of 5",
         [](Team& t) {
             // Games and wins are both 5 so that the league record adds up. Then 3 + 3 = 6 wins
             // after two periods exceed the 5.
             edit(t.form, "txtLGP", "5");
             edit(t.form, "txtLW", "5");
             edit(t.form, "txtLead2W", "3");
             edit(t.form, "txtTrail2W", "3");
         },
         {{TeamRule::AfterTwoWins, Error,
           "Wins when leading after 2 + wins when trailing after 2 cannot exceed total league wins.", Info,
           PageTeamData, None, "txtLead2W"}}},
        {"trailing ties", [](Team& t) { edit(t.form, "txtTrail2T", "1"); },
         {{TeamRule::AfterTwoTies, Error,
           "Ties when leading after 2 + ties when trailing after 2 cannot exceed total league ties.", Info,
           PageTeamData, None, "txtLead2T"}}},
        {"longest streak below current",
         [](Team& t) {
             // LWW makes the current streak 2, so a longest streak of 1 is too short.
             edit(t.form, "txtLast10", "LWW");
             edit(t.form, "txtStreakLong", "1");
         },
         {{TeamRule::Streak, Error, "Longest winning streak cannot be less than current streak.", Info, PageTeamData,
           None, "txtStreakLong"}}},
        {"forward shifts 41", [](Team& t) { edit(t.form, "txtShiftFwd_5", "1"); },
         {{TeamRule::ForwardShifts, Error, "Forward lines must total 40 shifts.", Info, PageRosterLines, None,
           "txtShiftFwd_1"}}},
        {"defence shifts 29", [](Team& t) { edit(t.form, "txtShiftDef_4", "4"); },
         {{TeamRule::DefenceShifts, Error, "Defensive lines must total 30 shifts.", Info, PageRosterLines, None,
           "txtShiftDef_1"}}},
        {"21 active players", [](Team& t) { t.row(22).setActive(true); },
         {{TeamRule::TooManyActive, Error,
           "You cannot have more than 20 active players on the roster.  There are currently 21 active players.", Info,
           PageRosterLines, None, ""}}},
        {"18 active players",
         [](Team& t) {
             // Players 18 and 19 are in no line, so their leaving lowers the count to 18 without
             // also putting an inactive player in a line.
             t.row(18).setActive(false);
             t.row(19).setActive(false);
         },
         {{TeamRule::TooFewActive, Warning, "You only have 18 active players.  You are allowed 20." + Ask, Question,
           PageRosterLines, None, ""}}},
        {"no starting goalie", [](Team& t) { t.form.setText("cmbGoalie_0", "0"); },
         {{TeamRule::NoStartingGoalie, Warning, "This team does not have a starting goalie." + Ask, Question,
           PageRosterLines, None, ""}}},
        {"starting goalie inactive",
         [](Team& t) {
             // Player 22 takes the place of goalie 20, so the count stays at 20. Only goalie 21 is
             // then active, which brings a second warning after the first.
             t.row(20).setActive(false);
             t.row(22).setActive(true);
         },
         {{TeamRule::StartingGoalieInactive, Warning, "The starting goalie is tagged as inactive." + Ask, Question,
           PageRosterLines, None, ""},
          {TeamRule::TooFewGoalies, Warning, "You have fewer than two active goalies." + Ask, Question,
           PageRosterLines, None, ""}}},
        {"three active goalies",
         [](Team& t) {
             // The third goalie counts only when his roster row is active; the same entry with
             // player 22 inactive is among the passing cases. Player 19 makes room for him.
             t.goalies.push_back({"Goalie, C.", 22});
             t.row(22).setActive(true);
             t.row(19).setActive(false);
         },
         {{TeamRule::TooManyGoalies, Error, "You cannot have more than two active goalies.", Info, PageRosterLines,
           None, ""}}},
        {"empty LD of a line with defence but no forward shifts",
         [](Team& t) {
             edit(t.form, "txtShiftFwd_4", "0");
             edit(t.form, "txtShiftFwd_1", "20");
             t.slot(4, 4, 0);
         },
         {{TeamRule::IncompleteLine, Warning, "At least one line is incomplete." + Ask, Question, PageRosterLines,
           None, ""}}},
        {"PP 1 with an empty LW", [](Team& t) { t.slot(6, 2, 0); },
         {{TeamRule::IncompleteLine, Warning, "At least one line is incomplete." + Ask, Question, PageRosterLines,
           None, ""}}},
        {"SH 1 with two empty slots",
         [](Team& t) {
             t.slot(8, 1, 0);
             t.slot(8, 5, 0);
         },
         {{TeamRule::IncompleteLine, Warning, "At least one line is incomplete." + Ask, Question, PageRosterLines,
           None, ""}}},
        {"several incomplete lines ask once",
         [](Team& t) {
             // Three incomplete lines with four gaps in all give a single warning, so the user is
             // not asked the same question again.
             t.slot(6, 1, 0);
             t.slot(7, 1, 0);
             t.slot(9, 1, 0);
             t.slot(9, 2, 0);
         },
         {{TeamRule::IncompleteLine, Warning, "At least one line is incomplete." + Ask, Question, PageRosterLines,
           None, ""}}},
        {"inactive player in a line",
         [](Team& t) {
             // Player 22 comes in to keep the count at 20. Player 5 is in three slots, but the
             // error ends the run at the first of them, and the finding carries that cell.
             t.row(5).setActive(false);
             t.row(22).setActive(true);
         },
         {{TeamRule::InactiveInLine, Error, "The specified player is tagged as inactive.", Info, PageRosterLines,
           None, "", 1, 4}}},
        {"injured player in three slots asks once", [](Team& t) { t.row(5).setValue(ColGamesInjured, 3); },
         {{TeamRule::InjuredInLine, Warning,
           "You have at least one injured player specified in your line configuration." + Ask, Question,
           PageRosterLines, None, "", 1, 4}}},
        {"non-roster player", [](Team& t) { t.slot(2, 3, 99); },
         {{TeamRule::NonRosterInLine, Warning,
           "You have at least one non-roster player specified in your line configuration." + Ask, Question,
           PageRosterLines, None, "", 2, 3}}},
        {"weights on the fly 50", [](Team& t) { edit(t.form, "txtWeightFly_1", "50"); },
         {{TeamRule::WeightsOnTheFly, Error, "Line weights for changing on the fly must total 0 or 100.", Excl,
           PageStrategies, StrategyPageWeights, "txtWeightFly_1"}}},
        {"offensive zone weights 99", [](Team& t) { edit(t.form, "txtWeightOffZone_10", "99"); },
         {{TeamRule::WeightsOffZone, Error, "Line weights for offensive zone changes must total 0 or 100.", Excl,
           PageStrategies, StrategyPageWeights, "txtWeightOffZone_1"}}},
        {"defensive zone weights 101",
         [](Team& t) {
             // 100 + 1 = 101 shows that the total must be exactly 0 or 100; the cases with 50 and
             // 99 come from below.
             edit(t.form, "txtWeightDefZone_2", "100");
             edit(t.form, "txtWeightDefZone_3", "1");
         },
         {{TeamRule::WeightsDefZone, Error, "Line weights for defensive zone changes must total 0 or 100.", Excl,
           PageStrategies, StrategyPageWeights, "txtWeightDefZone_1"}}},
        {"pairing weights 10", [](Team& t) { edit(t.form, "txtWeightDefPair_9", "10"); },
         {{TeamRule::WeightsDefPairs, Error, "Line weights for defensive pairings must total 0 or 100.", Excl,
           PageStrategies, StrategyPageWeights, "txtWeightDefPair_1"}}},
        {"weight factors 60 + blank", [](Team& t) { edit(t.form, "txtWeightFwd", "60"); },
         {{TeamRule::WeightFactors, Error, "Offensive and defensive weight factors must total 0 or 100.", Excl,
           PageStrategies, StrategyPageWeights, "txtWeightFwd"}}},
        {"warnings come before the error that ends the run",
         [](Team& t) {
             // The missing players give a warning early, and the check goes on to the weights,
             // whose error then closes the list.
             t.row(18).setActive(false);
             t.row(19).setActive(false);
             edit(t.form, "txtWeightFly_1", "50");
         },
         {{TeamRule::TooFewActive, Warning, "You only have 18 active players.  You are allowed 20." + Ask, Question,
           PageRosterLines, None, ""},
          {TeamRule::WeightsOnTheFly, Error, "Line weights for changing on the fly must total 0 or 100.", Excl,
           PageStrategies, StrategyPageWeights, "txtWeightFly_1"}}},
        // The options.
        {"Ignore Warnings: no question at all",
         [](Team& t) {
             // Each of the following changes would raise a warning by itself; with the option set,
             // the list must stay empty.
             t.options.ignoreWarnings = true;
             t.row(18).setActive(false);
             t.form.setText("cmbGoalie_0", "0");
             t.slot(6, 2, 0);
             t.slot(2, 3, 99);
             t.row(5).setValue(ColGamesInjured, 1);
         },
         {}},
        {"Ignore Errors: shifts and too many players",
         [](Team& t) {
             // 29 defence shifts and 21 active players are both errors, and the option drops both.
             t.options.ignoreErrors = true;
             edit(t.form, "txtShiftDef_4", "4");
             t.row(22).setActive(true);
         },
         {}},
        {"Ignore Errors: inactive player in a line still checked as injured",
         [](Team& t) {
             // The dropped error for the inactive player must not end the look at his cell, so the
             // injury warning for the same cell still appears.
             t.options.ignoreErrors = true;
             t.row(5).setActive(false);
             t.row(5).setValue(ColGamesInjured, 2);
             t.row(22).setActive(true);
         },
         {{TeamRule::InjuredInLine, Warning,
           "You have at least one injured player specified in your line configuration." + Ask, Question,
           PageRosterLines, None, "", 1, 4}}},
        {"Ignore Errors keeps the franchise rules",
         [](Team& t) {
             // The option does not cover the city: a team without one is refused even when errors
             // are ignored.
             t.options.ignoreErrors = true;
             edit(t.form, "txtCity", "");
         },
         {{TeamRule::CityBlank, Error, "The team's city cannot be blank.", Info, PageTeamData, None, "txtCity"}}},
        // Cases that pass.
        {"rink 180", [](Team& t) { edit(t.form, "txtRinkLen", "180"); }, {}},
        {"rink 200", [](Team& t) { edit(t.form, "txtRinkLen", "200"); }, {}},
        {"PPG 5 with blank PPA", [](Team& t) { edit(t.form, "txtRPPG", "5"); }, {}},
        {"three goalies, one inactive", [](Team& t) { t.goalies.push_back({"Goalie, C.", 22}); }, {}},
        {"SH 2 with one empty slot", [](Team& t) { t.slot(9, 3, 0); }, {}},
        {"empty LW of a line without forward shifts",
         [](Team& t) {
             edit(t.form, "txtShiftFwd_4", "0");
             edit(t.form, "txtShiftFwd_1", "20");
             t.slot(4, 2, 0);
         },
         {}},
        {"empty LD of a line without defence shifts",
         [](Team& t) {
             edit(t.form, "txtShiftDef_4", "0");
             edit(t.form, "txtShiftDef_1", "16");
             t.slot(4, 4, 0);
         },
         {}},
        {"weight factors 60 + 40",
         [](Team& t) {
             edit(t.form, "txtWeightFwd", "60");
             edit(t.form, "txtWeightDef", "40");
         },
         {}},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.breaks);
        // A fresh team for each case, so one change cannot carry over into the next.
        Team t = validTeam();
        r.change(t);
        // The whole list is compared, so an additional finding fails as surely as a missing one,
        // and so does a different order.
        EXPECT_EQ(t.validate(), r.findings);
    }
}

TEST(TeamValidation, AnsweringTheWarnings)
{
    Team t = validTeam();
    t.row(18).setActive(false);
    t.form.setText("cmbGoalie_0", "0");
    t.slot(2, 3, 99);
    const auto findings = t.validate();
    ASSERT_EQ(findings.size(), 3u);

    // asked is the number of questions put before the result is known: with the first No in second
    // place it is 2, and the remaining warning is never shown.
    struct Case {
        std::vector<bool> answers;
        bool ok;
        std::size_t asked;
    };
    const Case cases[] = {
        {{true, true, true}, true, 3},
        {{true, false, true}, false, 2},
        {{false, true, true}, false, 1},
        {{true, true, false}, false, 3},
    };
    for (const Case& c : cases) {
        std::size_t asked = 0;
        // asked both picks the answer and counts the questions, so the answers are used up in the
        // order of the findings.
        const TeamValidationOutcome out =
            resolveTeamFindings(findings, [&](const TeamFinding&) { return c.answers[asked++]; });
        EXPECT_EQ(out.ok, c.ok);
        EXPECT_EQ(asked, c.asked);
        if (!c.ok) {
            // The optional must hold a finding before it is read on the next line.
            ASSERT_TRUE(out.stoppedAt);
            // The questions stop at the refused warning, so the last one asked, at index asked -
            // 1, is the one reported.
            EXPECT_EQ(*out.stoppedAt, findings[c.asked - 1]);
        }
    }
    // The non-roster warning answered No points at its cell.
    EXPECT_EQ(findings[2].line, 2);
    EXPECT_EQ(findings[2].slot, 3);

    // An error after the warnings is reached only when they are all accepted.
    edit(t.form, "txtWeightFly_1", "50");
    // The list is built anew because the earlier findings do not know about the changed weight.
    const auto withError = t.validate();
    int asked = 0;
    const TeamValidationOutcome out = resolveTeamFindings(withError, [&](const TeamFinding&) {
        ++asked;
        return true;
    });
    EXPECT_FALSE(out.ok);
    // The callback gets the three warnings but not the error, which ends the run without a
    // question although every answer was Yes.
    EXPECT_EQ(asked, 3);
    ASSERT_TRUE(out.stoppedAt);
    EXPECT_EQ(out.stoppedAt->rule, TeamRule::WeightsOnTheFly);
}

TEST(TeamValidation, NewTeamDefaultsPassTheShiftRules)
{
    // A new record with nothing but the default strategy, taken through the form as the user would
    // see it, so the stored shift texts must also be read back as the totals 40 and 30.
    TeamRecord rec;
    SetDefaultTeamStrategy(rec);
    TeamForm form = teamFormFromRecord(rec, {0}, {}).form;
    form.setText("txtCity", "Newtown");
    TeamValidationOptions ignoreWarnings;
    // With no players, no goalie and no lines the team would raise warnings; leaving them out
    // means that anything still in the list is an error.
    ignoreWarnings.ignoreWarnings = true;
    EXPECT_TRUE(ValidateTeam(form, Roster{}, {}, LinesGrid{}, ignoreWarnings).empty());
}

} // namespace
