#pragma once
// The save question a command asks before it changes files under unsaved
// edits, and the shown team as a save would write it. The main window
// implements it (the team's part through the team editor).

#include <QString>

namespace vkr {
class TeamForm;
}

namespace vkr::ui {

class SaveGate {
public:
    virtual ~SaveGate() = default;

    // The save question for the whole league when anything is unsaved; true
    // when the caller may go on (saved, or No). clearTeam drops the team's
    // edits on No.
    virtual bool offerToSave(bool clearTeam) = 0;
    // The question of a command that must not lose the shown team's edits,
    // asked by the caller while they are unsaved: Yes saves the league (true
    // when the save succeeded), No goes on (dropping the team's edits when
    // clearTeam), Cancel stops (false).
    virtual bool promptSaveChanges(const QString& question, bool clearTeam) = 0;
    // Every box and list of the shown team's pages as they stand, unsaved
    // edits included (what a save would write).
    virtual TeamForm shownTeamForm() const = 0;
};

} // namespace vkr::ui
