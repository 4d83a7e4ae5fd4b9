#pragma once
// What other windows and the command families may ask of the main window,
// and no more. The main window implements it; tests of other windows fake
// it. Nothing outside the main window includes frmVKRComm.h.

#include <QString>
#include <vector>

class QWidget;

namespace vkr {
class LeagueRecord;
class TeamForm;
}

namespace vkr::ui {

class RosterLinesPage;

// One entry of the team code list: the code as shown and its TEAMV3.DAT record.
struct TeamEntry {
    QString code;
    int recNo = 0;
};

// One player row of the roster grid: his PLAYERV2.DAT record and his name as shown.
struct RosterEntry {
    int recNo = 0;
    QString name;
};

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The parent of the windows and messages of a command.
    virtual QWidget* window() = 0;

    // The directory of the open league ("" while none is) and its name as typed.
    virtual QString leagueDirectory() const = 0;
    // The league directory box's path: the open league's directory, or the
    // one last chosen when it failed to open.
    virtual QString leagueDirectoryBox() const { return leagueDirectory(); }
    virtual QString leagueName() const = 0;
    // The league record as last read, with the League Data tab's unsaved edits left out.
    virtual LeagueRecord& leagueRecord() = 0;

    // The team code list in list order, and the record of the selected entry (0: none).
    virtual std::vector<TeamEntry> teamList() const = 0;
    virtual int selectedTeamRecNo() const = 0;
    // The shown team's league games played as the Team Data tab shows them.
    virtual QString teamLeagueGames() const = 0;
    // The roster grid's player rows, in the grid's order.
    virtual std::vector<RosterEntry> rosterRows() const = 0;
    // Selects the entry of team record recNo (-1 entries: none), running the
    // team switch with its save question, as a user's choice would.
    virtual void selectTeam(int recNo) = 0;
    // Shows the selected team again as stored, without asking (after another
    // window changed its files).
    virtual void showTeamAgain() = 0;
    // Rebuilds both team lists from the team file and shows no team.
    virtual void refillTeamLists() = 0;

    // The record number of the roster grid's current player row, and of the
    // player in the lines grid's current cell; 0 when there is none.
    virtual int rosterPlayerRecNo() const = 0;
    virtual int linesPlayerRecNo() const = 0;

    // The save question for the whole league when anything is unsaved; true
    // when the caller may go on (saved, or No). clearTeam drops the team's
    // edits on No.
    virtual bool offerToSave(bool clearTeam) = 0;
    // The question of a command that must not lose the shown team's edits,
    // asked by the caller while they are unsaved: Yes saves the league (true
    // when the save succeeded), No goes on (dropping the team's edits when
    // clearTeam), Cancel stops (false).
    virtual bool promptSaveChanges(const QString& question, bool clearTeam) = 0;
    // The shown team's Roster / Lines page (its roster rows and line slots)
    // and the text of the Team Data page's city box.
    virtual RosterLinesPage& rosterLinesPage() = 0;
    virtual QString shownCity() const = 0;
    // Brings the Team Data tab to the front.
    virtual void showTeamDataTab() = 0;
    // Rebuilds both team lists from the team file (a team was added) with the
    // shown team still selected and its edits kept.
    virtual void refillTeamListsKeepingTeam() = 0;
    // Every box and list of the shown team's pages as they stand, unsaved
    // edits included (what a save would write).
    virtual TeamForm shownTeamForm() const = 0;

    // Closes the league's files; opens the most recent league again.
    virtual void closeLeague() = 0;
    virtual void reopenLeague() = 0;
    // Reads the league record again and refills the League Data tab only.
    virtual void reloadLeagueRecord() = 0;
};

} // namespace vkr::ui
