#pragma once
// The "&Roster / Lines" page of the main window: the roster grid with its
// counts, the lines grid with drag and drop, the team chooser, the starting
// goalie, and the shift and forecheck boxes. The page keeps the shown team's
// roster rows and line slots; the core decides every rule, the page shows
// the result and raises changed() for every edit that marks the team changed.

#include "PlayerDrag.h"
#include "common/FocusChild.h"
#include "common/PlayerReader.h"
#include "lines/LinesGrid.h"
#include "lines/RosterBuild.h"
#include "lines/Roster.h"
#include "lines/RosterSort.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QPoint;
class QPushButton;

namespace vkr {
class TeamForm;
class TeamRecord;
struct TeamRoster;
} // namespace vkr

namespace vkr::ui {

class RosterGridView;
class LinesGridView;
class RosterCountsPanel;
class ShiftForecheckBoxes;

struct TeamListEntry {
    QString city;
    QString code;
};

class RosterLinesPage : public QWidget {
    Q_OBJECT
public:
    explicit RosterLinesPage(QWidget* parent = nullptr);

    // Reads player records for the summary and the drop checks; numbers that
    // are no player record read as nothing.
    void setPlayerReader(PlayerReader read);
    // The Ignore Errors option: an inactive player may then be put into a line.
    void setIgnoreErrors(bool on) { ignoreErrors_ = on; }

    // cboTeamLines: one row per team, given in cmbCode's order so that row k
    // is cmbCode's entry k. setTeamIndex (-1: none) raises no teamChosen().
    void setTeamList(const std::vector<TeamListEntry>& teams);
    void setTeamIndex(int index);
    int teamIndex() const;

    // Shows a team: its roster as the core built it (sorted, with its
    // goalies), its stored lines and starting goalie, current cell (1, 1) and
    // the unassigned players marked. Raises no changed().
    void showTeam(const TeamRoster& roster, const TeamRecord& team);
    // The shift and forecheck boxes from the form's texts and red marks.
    void showShiftsAndForecheck(const TeamForm& form);
    // No team: both grids empty, every slot 0, no goalies, boxes empty.
    void clear();

    // What the save and the validation read back.
    const Roster& roster() const { return roster_; }
    const LineSlots& lineSlots() const { return lines_.lineSlots; }
    // The starting goalie's record number; 0 when none is chosen.
    int startingGoalie() const;
    // The starting-goalie list in list order.
    std::vector<GoalieEntry> goalieList() const;
    // The lines grid as it stands: the slots and the text each cell shows.
    LinesGrid shownLines() const;
    // The shift and forecheck boxes (texts and red marks) and cmbGoalie_0
    // (the starting goalie's record number) into form.
    void collectValues(TeamForm& form) const;

    // Any control of the page by objectName (the shift and forecheck boxes, cmbGoalie_0).
    QWidget* control(const QString& name) const { return findChild<QWidget*>(name); }
    // Puts the focus on the control named name; false when the page has none.
    bool focusControl(const QString& name) { return focusChild(*this, name); }

    // The grids as other commands address them.
    RosterGridView* rosterGrid() const { return grdRoster_; }
    LinesGridView* linesGrid() const { return grdLines_; }
    ShiftForecheckBoxes* shiftForecheckBoxes() const { return boxes_; }

    // Commands of the pop-up menus and the validation.
    void ClearLinesCell();            // the lines grid's current cell
    void ToggleRosterPlayerActive();  // the roster grid's current row
    void SelectLinesCell(int line, int slot);
    QString activeMenuCaption(int row) const;
    void showPlayerSummary(int recNo);
    // The roster grid's current player row (0: none), and the record number
    // in the lines grid's current cell (0: an empty cell).
    int currentPlayerRow() const;
    int currentLinesRecNo() const;
    // The record number of every player row, in row order.
    std::vector<int> rosterRecNos() const;
    // The player of row `row` was released: his row leaves the grid, the
    // rest are sorted again; the team is not marked changed.
    void RemoveReleasedRow(int row);
    // The player of row `row` was marked as maxed on disk: his Active box is
    // unticked, so that a later team save keeps him inactive, without marking
    // the team changed.
    void UntickActive(int row);

    // A player dropped on lines cell (line, slot); the grid's drop event ends
    // here once the drag is over.
    void dropPlayer(const PlayerDrag& drag, int line, int slot);
    // What this page's drags carry to tell them from any other's.
    quintptr dragToken() const { return reinterpret_cast<quintptr>(this); }

signals:
    // An edit that marks the shown team changed.
    void changed();
    // The user chose row index of cboTeamLines.
    void teamChosen(int index);
    // A right click on a player's roster cell (the row is made current) or
    // on a filled lines cell (made current): the window pops mnuPlyr / mnuLines.
    void rosterMenuRequested(int row, const QPoint& globalPos);
    void linesMenuRequested(int line, int slot, const QPoint& globalPos);
    // "Print Roster" was clicked.
    void printRosterRequested();

private:
    void buildLayout();
    void connectRoster();
    void connectLines();
    void showRosterState();
    void showLinesCells();
    void rosterEdited(bool changedTeam);

    RosterGridView* grdRoster_ = nullptr;
    LinesGridView* grdLines_ = nullptr;
    RosterCountsPanel* counts_ = nullptr;
    ShiftForecheckBoxes* boxes_ = nullptr;
    QComboBox* cboTeamLines_ = nullptr;
    QComboBox* cmbGoalie_ = nullptr;
    QPushButton* cmdPrintRoster_ = nullptr;

    Roster roster_;
    LinesGrid lines_;
    RosterSortState sortState_;  // outlives the shown team
    PlayerReader read_;
    bool ignoreErrors_ = false;
    bool settingTeam_ = false;
};

} // namespace vkr::ui
