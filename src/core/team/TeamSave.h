#pragma once
// Writing the shown team back: every box into its field of the team record
// read afresh from the file, the line slots and the starting goalie into the
// nine lines, each roster player's Active box into his Inactive byte.
//
// Everything is built first; the files are written only when all of it
// succeeded, so a failure leaves TEAMV3.DAT and PLAYERV2.DAT as they were.
// Validation (ValidateTeam) runs before this and is the caller's.

#include "TeamForm.h"
#include "TeamValidation.h"
#include "common/TeamRecord.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vkr {

class League;

struct PlayerInactiveUpdate {
    int recNo;
    std::uint8_t inactive;  // 0 active, 1 inactive
    friend bool operator==(const PlayerInactiveUpdate&, const PlayerInactiveUpdate&) = default;
};

struct TeamSavePlan {
    bool ok = false;
    std::string failure;  // why it could not be built
    TeamRecord record;    // the new team record
    std::vector<PlayerInactiveUpdate> players;
};

// Builds the new team record from `stored` (the team's record as the file
// holds it) without writing anything. Fields no box sets keep stored's bytes.
TeamSavePlan buildTeamSave(const TeamRecord& stored, const TeamForm& form, const LineSlots& lineSlots,
                           const Roster& roster);

struct TeamSaveResult {
    bool ok = false;
    // On failure: "Error saving team data.", CR LF and the reason, for a
    // message box with the exclamation icon.
    std::string message;
};

// Reads team record recNo, builds the save, reads every roster player, then
// writes the players and the team. A failing step before the writes writes
// nothing; a failing write puts back the records already written.
TeamSaveResult applyTeamSave(League& league, int recNo, const TeamForm& form, const LineSlots& lineSlots,
                             const Roster& roster);

// What the save asks of the window.
struct TeamSaveDialogs {
    // A warning's question; true for Yes.
    std::function<bool(const TeamFinding&)> ask;
    // The finding that stopped the save: show an error's message, then point
    // at its page, focus and cell.
    std::function<void(const TeamFinding&)> stopped;
    // The message of a save that failed after validation.
    std::function<void(const std::string&)> failed;
};

// The whole team save: validation, then applyTeamSave. True when the team
// and its players were written.
bool SaveTeam(League& league, int recNo, const TeamForm& form, const Roster& roster,
              const std::vector<GoalieEntry>& goalies, const LinesGrid& lines, const TeamValidationOptions& options,
              const TeamSaveDialogs& dialogs);

} // namespace vkr
