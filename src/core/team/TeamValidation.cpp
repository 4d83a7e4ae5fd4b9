/*
 * Checks a team's boxes, roster, goalies and lines before a save and lists the findings.
 * ValidateTeam gives everything to a Run, which goes through its rule groups in a fixed order and
 * shares the lists of inactive and injured players between them. Warnings are collected and the
 * run continues; the first error ends it, so a result holds at most one error, as its last entry.
 * resolveTeamFindings then walks that list, asking about each warning until one is refused or the
 * error is reached.
 */
#include "TeamValidation.h"

#include "TeamFieldRules.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>

namespace vkr {

namespace {

constexpr int MaxActivePlayers = 20;

// A blank box counts as 0 here; rules that must treat blank differently test the text themselves.
double num(const TeamForm& form, const std::string& box) { return readNumber(form.text(box)); }

// Both sides of a comparison with a league total are whole numbers first.
double whole(double v) { return roundHalfEven(v); }

// focus names the box to go to, which is not always the only one involved in the failed
// comparison.
TeamFinding teamDataError(TeamRule rule, std::string message, std::string focus)
{
    return {rule, FindingKind::Error, std::move(message), MessageIcon::Information, PageTeamData,
            NoStrategyPage, std::move(focus)};
}

TeamFinding rosterError(TeamRule rule, std::string message, std::string focus = {})
{
    return {rule, FindingKind::Error, std::move(message), MessageIcon::Information, PageRosterLines,
            NoStrategyPage, std::move(focus)};
}

// The text is turned into a yes/no question. Line and slot stay 0 when the warning concerns no
// particular cell.
TeamFinding warning(TeamRule rule, const std::string& text, int line = 0, int slot = 0)
{
    return {rule, FindingKind::Warning, ConfirmSaveAnyway(text), MessageIcon::Question, PageRosterLines,
            NoStrategyPage, {}, line, slot};
}

bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Runs the rules in order, collecting warnings; stops at the first error.
class Run {
public:
    Run(const TeamForm& form, const Roster& roster, const std::vector<GoalieEntry>& goalies, const LinesGrid& lines,
        const TeamValidationOptions& o)
        : form_(form), roster_(roster), goalies_(goalies), lines_(lines), opt_(o)
    {
    }

    // The && chain gives both the order and the early stop: a group returning false keeps the
    // later ones from running. rosterCount must come before goalies and lines, which use the lists
    // it fills. The findings are moved out, so call this once per Run.
    std::vector<TeamFinding> findings()
    {
        (void)(franchiseAndStatistics() && shifts() && rosterCount() && goalies() && lines() && weights());
        return std::move(out_);
    }

private:
    // False when an error ended the run.
    bool add(std::optional<TeamFinding> f)
    {
        // No finding counts as passed, which lets the optional result of a Check function go
        // straight in.
        if (!f)
            return true;
        out_.push_back(std::move(*f));
        // Rules that can raise an error return this value directly; for a warning it is true, and
        // the run goes on.
        return out_.back().kind == FindingKind::Warning;
    }

    bool franchiseAndStatistics()
    {
        if (trimBlanks(form_.text("txtCity")).empty())
            return add(teamDataError(TeamRule::CityBlank, "The team's city cannot be blank.", "txtCity"));
        // A blank length is accepted. Otherwise 180 and 200 themselves pass, while a text that is
        // no number counts as 0 and is refused.
        if (!trimBlanks(form_.text("txtRinkLen")).empty()) {
            double len = num(form_, "txtRinkLen");
            if (len < 180 || len > 200)
                return add(teamDataError(TeamRule::RinkLength,
                                         "Rink length must be between" + withLeadingBlank(180) + " and"
                                             + withLeadingBlank(200) + ".",
                                         "txtRinkLen"));
        }
        // The same rules run on the real-life row and then the league row; the prefix picks the
        // boxes and the rule code.
        for (const char* row : {"txtR", "txtL"}) {
            const std::string r(row);
            const bool real = r == "txtR";
            // The || chain stops at the first failing check, so the later ones add nothing after
            // an error.
            if (!add(CheckRecordAddsUp(form_, r + "W", r + "L", r + "T", r + "GP",
                                       real ? TeamRule::RealRecordAddsUp : TeamRule::LeagueRecordAddsUp))
                || !add(CheckPowerPlayGoals(form_, r + "PPG", r + "PPA",
                                            real ? TeamRule::RealPowerPlay : TeamRule::LeaguePowerPlay))
                || !add(CheckPowerPlayGoals(form_, r + "OPPG", r + "OPPA",
                                            real ? TeamRule::RealOppPowerPlay : TeamRule::LeagueOppPowerPlay)))
                return false;
            // Equal values pass. Blank penalty minutes count as 0, so any positive shorthanded
            // minutes then fail.
            if (num(form_, r + "PIM") < num(form_, r + "SHMin"))
                return add(teamDataError(real ? TeamRule::RealShorthanded : TeamRule::LeagueShorthanded,
                                         "Shorthanded minutes cannot exceed total penalty minutes.", r + "SHMin"));
        }

        struct Situational {
            const char* box;
            const char* total;
            const char* label;
            const char* word;
            TeamRule rule;
        };
        // Each box is held against its league total on its own: 18 home wins and 12 divisional
        // wins both pass against 20, since one game can count in both.
        static const Situational rows[] = {
            {"txtHomeW", "txtLW", "Home wins", "wins", TeamRule::HomeWins},
            {"txtHomeL", "txtLL", "Home losses", "losses", TeamRule::HomeLosses},
            {"txtHomeT", "txtLT", "Home ties", "ties", TeamRule::HomeTies},
            {"txtDivW", "txtLW", "Divisional wins", "wins", TeamRule::DivisionWins},
            {"txtDivL", "txtLL", "Divisional losses", "losses", TeamRule::DivisionLosses},
            {"txtDivT", "txtLT", "Divisional ties", "ties", TeamRule::DivisionTies},
            {"txtOTW", "txtLW", "Overtime wins", "wins", TeamRule::OvertimeWins},
            {"txtOTL", "txtLL", "Overtime losses", "losses", TeamRule::OvertimeLosses},
            {"txtOTT", "txtLT", "Overtime ties", "ties", TeamRule::OvertimeTies},
        };
        for (const Situational& s : rows)
            if (!add(CheckNotAboveLeagueTotal(whole(num(form_, s.box)), whole(num(form_, s.total)), s.box, s.word,
                                              s.label, s.rule)))
                return false;

        // Here the first member is only the column letter; the loop builds the two box names from
        // it.
        static const Situational afterTwo[] = {
            {"W", "txtLW", "Wins when leading after 2 + wins when trailing after 2", "wins", TeamRule::AfterTwoWins},
            {"L", "txtLL", "Losses when leading after 2 + losses when trailing after 2", "losses",
             TeamRule::AfterTwoLosses},
            {"T", "txtLT", "Ties when leading after 2 + ties when trailing after 2", "ties", TeamRule::AfterTwoTies},
        };
        for (const Situational& s : afterTwo) {
            const std::string col(s.box);
            // Added first, then rounded. Leading 20 and trailing 5 make 25, which fails against 24
            // league wins and sends the focus to the txtLead2 box.
            double sum = whole(num(form_, "txtLead2" + col) + num(form_, "txtTrail2" + col));
            if (!add(CheckNotAboveLeagueTotal(sum, whole(num(form_, s.total)), "txtLead2" + col, s.word, s.label,
                                              s.rule)))
                return false;
        }

        // Equal streaks pass. A current streak of 4 with the longest left blank fails, as blank
        // counts as 0.
        if (num(form_, "txtStreakLong") < num(form_, "txtStreakCurr"))
            return add(teamDataError(TeamRule::Streak, "Longest winning streak cannot be less than current streak.",
                                     "txtStreakLong"));
        return true;
    }

    bool shifts()
    {
        // ignoreErrors drops both shift rules; the statistics before them and the weights at the
        // end have no such switch.
        if (opt_.ignoreErrors)
            return true;
        // Relies on the computed total box, which recomputeAfterChange refreshes when a shift box
        // is edited.
        if (num(form_, "txtTotFwd") != 40)
            return add(rosterError(TeamRule::ForwardShifts, "Forward lines must total 40 shifts.", "txtShiftFwd_1"));
        if (num(form_, "txtTotDef") != 30)
            return add(rosterError(TeamRule::DefenceShifts, "Defensive lines must total 30 shifts.", "txtShiftDef_1"));
        return true;
    }

    bool rosterCount()
    {
        int active = 0;
        // Fills inactive_ and injured_ for the later groups. An injured player is listed whether
        // he is active or not, so one player can be in both lists.
        for (const RosterRow& row : roster_.rows) {
            if (row.active)
                ++active;
            else
                inactive_.push_back(row.recNo());
            if (row.value(ColGamesInjured) > 0)
                injured_.push_back(row.recNo());
        }
        // Exactly 20 gives no finding. With 21 and ignoreErrors set, the outer test still takes
        // this branch, so the run goes on without a word.
        if (active > MaxActivePlayers) {
            if (!opt_.ignoreErrors)
                return add(rosterError(TeamRule::TooManyActive,
                                       "You cannot have more than 20 active players on the roster.  There are currently"
                                           + withLeadingBlank(active) + " active players."));
        } else if (active < MaxActivePlayers && !opt_.ignoreWarnings) {
            add(warning(TeamRule::TooFewActive,
                        "You only have" + withLeadingBlank(active) + " active players.  You are allowed 20."));
        }
        return true;
    }

    bool goalies()
    {
        const int starter = form_.listValue("cmbGoalie_0", 0);
        // -1 stands for no choice as well as for a chosen goalie who is not in the list; both lead
        // to the same warning.
        const int starterIndex = starter == 0 ? -1 : goalieIndex(goalies_, starter);
        if (starterIndex < 0 && !opt_.ignoreWarnings)
            add(warning(TeamRule::NoStartingGoalie, "This team does not have a starting goalie."));
        int active = 0;
        for (std::size_t i = 0; i < goalies_.size(); ++i) {
            // Activity comes from the list rosterCount built, since this rule asks only for the
            // goalie's record number. A starterIndex of -1 matches no i, so a missing starter is
            // not reported as inactive too.
            if (contains(inactive_, goalies_[i].recNo)) {
                if (static_cast<int>(i) == starterIndex && !opt_.ignoreWarnings)
                    add(warning(TeamRule::StartingGoalieInactive, "The starting goalie is tagged as inactive."));
            } else {
                ++active;
            }
        }
        // Two active goalies is the one count without a finding: three or more is an error, one or
        // none a warning.
        if (active > 2) {
            if (!opt_.ignoreErrors)
                return add(rosterError(TeamRule::TooManyGoalies, "You cannot have more than two active goalies."));
        } else if (active < 2 && !opt_.ignoreWarnings) {
            add(warning(TeamRule::TooFewGoalies, "You have fewer than two active goalies."));
        }
        return true;
    }

    bool lines()
    {
        // Each flag is set as soon as its warning is added, not when the user agrees, so each kind
        // appears at most once however many cells have the problem. Starting them at true is how
        // ignoreWarnings silences them.
        bool incompleteAccepted = opt_.ignoreWarnings;
        bool injuredAccepted = opt_.ignoreWarnings;
        bool nonRosterAccepted = opt_.ignoreWarnings;
        for (int r = 1; r <= 9; ++r) {
            bool freeSlotTaken = false;
            for (int c = 1; c <= 5; ++c) {
                const int recNo = lines_.lineSlots.at(r, c);
                if (recNo == 0) {
                    if (incompleteAccepted)
                        continue;
                    if (r >= 8 && !freeSlotTaken) {
                        // A short-handed unit plays one skater short.
                        freeSlotTaken = true;
                        continue;
                    }
                    if (r <= 5 && slotExcused(r, c))
                        continue;
                    add(warning(TeamRule::IncompleteLine, "At least one line is incomplete."));
                    incompleteAccepted = true;
                    continue;
                }
                // Negative entries are passed over; only positive record numbers are looked up in
                // the two lists.
                if (recNo < 0)
                    continue;
                // The one error of this group. It carries the cell as well, so the window can
                // point at it, and it ends the run before the weights are checked.
                if (contains(inactive_, recNo) && !opt_.ignoreErrors) {
                    TeamFinding f = rosterError(TeamRule::InactiveInLine, "The specified player is tagged as inactive.");
                    f.line = r;
                    f.slot = c;
                    return add(f);
                }
                // An inactive player gets this far only when ignoreErrors is set.
                if (contains(injured_, recNo) && !injuredAccepted) {
                    add(warning(TeamRule::InjuredInLine,
                                "You have at least one injured player specified in your line configuration.", r, c));
                    injuredAccepted = true;
                }
                // Recognised by the text the grid shows for the cell, not by looking the number up
                // in the roster.
                if (lines_.text(r, c) == NonRosterText && !nonRosterAccepted) {
                    add(warning(TeamRule::NonRosterInLine,
                                "You have at least one non-roster player specified in your line configuration.", r,
                                c));
                    nonRosterAccepted = true;
                }
            }
        }
        return true;
    }

    // A line that plays no shifts at a position needs no player there.
    bool slotExcused(int line, int slot) const
    {
        // Slots 1 to 3 take the forward column, 4 and 5 the defence column. A fifth line with 0
        // defence shifts may leave 4 and 5 empty and still needs its three forwards.
        return shiftsOfLine(shiftBoxes(form_, slot <= 3 ? "txtShiftFwd" : "txtShiftDef"), line) == 0;
    }

    // No option skips this group, so a wrong weight total stops the save even with ignoreErrors
    // set.
    bool weights()
    {
        struct Weight {
            const char* total;
            const char* message;
            const char* focus;
            TeamRule rule;
        };
        static const Weight rows[] = {
            {"txtWeightFlyTot", "Line weights for changing on the fly must total 0 or 100.", "txtWeightFly_1",
             TeamRule::WeightsOnTheFly},
            {"txtWeightOffZoneTot", "Line weights for offensive zone changes must total 0 or 100.",
             "txtWeightOffZone_1", TeamRule::WeightsOffZone},
            {"txtWeightDefZoneTot", "Line weights for defensive zone changes must total 0 or 100.",
             "txtWeightDefZone_1", TeamRule::WeightsDefZone},
            {"txtWeightDefPairTot", "Line weights for defensive pairings must total 0 or 100.", "txtWeightDefPair_1",
             TeamRule::WeightsDefPairs},
        };
        auto weightError = [&](TeamRule rule, const char* message, const char* focus) {
            return add(TeamFinding{rule, FindingKind::Error, message, MessageIcon::Exclamation, PageStrategies,
                                   StrategyPageWeights, focus});
        };
        // An exact comparison works for the table's totals because weightTotalText rounds them to
        // whole numbers. A total of 0 lets a group be left blank.
        auto passes = [](double total) { return total == 0 || total == 100; };
        for (const Weight& w : rows)
            if (!passes(num(form_, w.total)))
                return weightError(w.rule, w.message, w.focus);
        // These two have no total box, so they are added here: 60 and 40 pass, 60 and 30 do not.
        if (!passes(num(form_, "txtWeightFwd") + num(form_, "txtWeightDef")))
            return weightError(TeamRule::WeightFactors, "Offensive and defensive weight factors must total 0 or 100.",
                               "txtWeightFwd");
        return true;
    }

    // References only: the arguments must outlive the Run, which holds for ValidateTeam's single
    // expression.
    const TeamForm& form_;
    const Roster& roster_;
    const std::vector<GoalieEntry>& goalies_;
    const LinesGrid& lines_;
    const TeamValidationOptions& opt_;
    // Record numbers, empty until rosterCount has run.
    std::vector<int> inactive_;
    std::vector<int> injured_;
    std::vector<TeamFinding> out_;
};

} // namespace

std::string ConfirmSaveAnyway(const std::string& warning)
{
    return warning + "  Do you want to save the data anyway?";
}

std::optional<TeamFinding> CheckRecordAddsUp(const TeamForm& form, const std::string& winsBox,
                                             const std::string& lossesBox, const std::string& tiesBox,
                                             const std::string& gamesBox, TeamRule rule)
{
    // Compared without rounding. Four blank boxes pass as 0 = 0, while 30, 20 and 10 need exactly
    // 60 games.
    if (num(form, winsBox) + num(form, lossesBox) + num(form, tiesBox) == num(form, gamesBox))
        return std::nullopt;
    return teamDataError(rule, "Wins, losses and ties must add up to games played.", gamesBox);
}

std::optional<TeamFinding> CheckPowerPlayGoals(const TeamForm& form, const std::string& goalsBox,
                                               const std::string& attemptsBox, TeamRule rule)
{
    // Blank attempts mean the figure is not known, and the rule is skipped. A typed 0 is a value,
    // so one goal then fails.
    if (trimBlanks(form.text(attemptsBox)).empty() || num(form, attemptsBox) >= num(form, goalsBox))
        return std::nullopt;
    return teamDataError(rule, "Power play goals cannot exceed power play attempts.", goalsBox);
}

std::optional<TeamFinding> CheckNotAboveLeagueTotal(double value, double total, const std::string& box,
                                                    const std::string& totalWord, const std::string& label,
                                                    TeamRule rule)
{
    // Equal passes. Nothing is rounded here; the callers in Run round both sides beforehand.
    if (value <= total)
        return std::nullopt;
    return teamDataError(rule, label + " cannot exceed total league " + totalWord + ".", box);
}

std::vector<TeamFinding> ValidateTeam(const TeamForm& form, const Roster& roster,
                                      const std::vector<GoalieEntry>& goalies, const LinesGrid& lines,
                                      const TeamValidationOptions& options)
{
    return Run(form, roster, goalies, lines, options).findings();
}

TeamValidationOutcome resolveTeamFindings(const std::vector<TeamFinding>& findings,
                                          const std::function<bool(const TeamFinding&)>& ask)
{
    // The kind is tested first, so ask is called for warnings only. The first refusal ends the
    // walk, and the questions after it are not put.
    for (const TeamFinding& f : findings)
        if (f.kind == FindingKind::Error || !ask(f))
            return {false, f};
    return {true, std::nullopt};
}

} // namespace vkr
