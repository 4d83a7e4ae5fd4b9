#pragma once
// The gate in front of every team save: the rules over the shown team's
// boxes, roster and lines in their fixed order. An error stops the save; a
// warning asks whether to save anyway.
//
// ValidateTeam runs the rules as if every warning were answered Yes and
// returns what a save would meet: the warnings to ask, in order, and then at
// most one error. A No to any warning stops there, so the list is exactly
// the questions a commissioner answering Yes would see; each line warning
// appears at most once per run because a Yes accepts it for the rest.

#include "TeamControls.h"
#include "TeamForm.h"
#include "lines/LinesGrid.h"
#include "lines/RosterBuild.h"

#include "common/MessageText.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vkr {

enum class TeamRule {
    CityBlank,
    RinkLength,
    RealRecordAddsUp,
    RealPowerPlay,
    RealOppPowerPlay,
    RealShorthanded,
    LeagueRecordAddsUp,
    LeaguePowerPlay,
    LeagueOppPowerPlay,
    LeagueShorthanded,
    HomeWins,
    HomeLosses,
    HomeTies,
    DivisionWins,
    DivisionLosses,
    DivisionTies,
    OvertimeWins,
    OvertimeLosses,
    OvertimeTies,
    AfterTwoWins,
    AfterTwoLosses,
    AfterTwoTies,
    Streak,
    ForwardShifts,
    DefenceShifts,
    TooManyActive,
    TooFewActive,
    NoStartingGoalie,
    StartingGoalieInactive,
    TooManyGoalies,
    TooFewGoalies,
    IncompleteLine,
    InactiveInLine,
    InjuredInLine,
    NonRosterInLine,
    WeightsOnTheFly,
    WeightsOffZone,
    WeightsDefZone,
    WeightsDefPairs,
    WeightFactors,
};

enum class FindingKind { Error, Warning };

struct TeamFinding {
    TeamRule rule;
    FindingKind kind;
    // The message box text; for a warning the whole question, ending in
    // "  Do you want to save the data anyway?" (Yes and No buttons).
    std::string message;
    MessageIcon icon;
    int page;                          // TeamPage shown before the message
    int strategyPage = NoStrategyPage; // inner page shown as well
    std::string focus;                 // control that gets the focus; empty: none
    int line = 0, slot = 0;            // lines-grid cell to select; 0: none
};

struct TeamValidationOptions {
    bool ignoreWarnings = false;  // every warning counts as answered Yes
    bool ignoreErrors = false;    // skips the roster, goalie, shift and line-player errors
};

// roster: the roster grid's player rows; goalies: the starting-goalie list
// (its selection is the form's cmbGoalie_0); lines: the lines grid.
std::vector<TeamFinding> ValidateTeam(const TeamForm& form, const Roster& roster,
                                      const std::vector<GoalieEntry>& goalies, const LinesGrid& lines,
                                      const TeamValidationOptions& options);

// The question text for a warning.
std::string ConfirmSaveAnyway(const std::string& warning);

// Each check returns its finding when it fails.
std::optional<TeamFinding> CheckRecordAddsUp(const TeamForm& form, const std::string& winsBox,
                                             const std::string& lossesBox, const std::string& tiesBox,
                                             const std::string& gamesBox, TeamRule rule);
std::optional<TeamFinding> CheckPowerPlayGoals(const TeamForm& form, const std::string& goalsBox,
                                               const std::string& attemptsBox, TeamRule rule);
std::optional<TeamFinding> CheckNotAboveLeagueTotal(double value, double total, const std::string& box,
                                                    const std::string& totalWord, const std::string& label,
                                                    TeamRule rule);

// How a save walks the findings: asks each warning through `ask` (false
// means No) until one is refused or the error is reached.
struct TeamValidationOutcome {
    bool ok = true;
    // The finding that stopped the save: the error to show, or the warning
    // answered No. Its page, focus and cell tell the window where to point.
    std::optional<TeamFinding> stoppedAt;
};
TeamValidationOutcome resolveTeamFindings(const std::vector<TeamFinding>& findings,
                                          const std::function<bool(const TeamFinding&)>& ask);

} // namespace vkr
