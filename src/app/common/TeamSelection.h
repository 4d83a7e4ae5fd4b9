#pragma once
// The team chooser as other windows and commands see it: its entries, the
// selected team, choosing one (with the switch's save question), showing it
// again and refilling the lists. The team editor implements it.

#include <QString>
#include <vector>

namespace vkr::ui {

// One entry of the team code list: the code as shown and its TEAMV3.DAT record.
struct TeamEntry {
    QString code;
    int recNo = 0;
};

class TeamSelection {
public:
    virtual ~TeamSelection() = default;

    // The team code list in list order, and the record of the selected entry (0: none).
    virtual std::vector<TeamEntry> teamList() const = 0;
    virtual int selectedTeamRecNo() const = 0;
    // Selects the entry of team record recNo (-1 entries: none), running the
    // team switch with its save question, as a user's choice would.
    virtual void selectTeam(int recNo) = 0;
    // Shows the selected team again as stored, without asking (after another
    // window changed its files).
    virtual void showTeamAgain() = 0;
    // Rebuilds both team lists from the team file and shows no team.
    virtual void refillTeamLists() = 0;
    // Rebuilds both team lists from the team file (a team was added) with the
    // shown team still selected and its edits kept.
    virtual void refillTeamListsKeepingTeam() = 0;
    // Brings the Team Data tab to the front.
    virtual void showTeamDataTab() = 0;
};

} // namespace vkr::ui
