// What the page does with the events of its two grids: every rule is the
// core's; here its answers are shown and changed() raised.
#include "RosterLinesPage.h"

#include "common/ErrorGuard.h"

#include "LinesGridView.h"
#include "RosterGridView.h"
#include "common/CoreMessage.h"
#include "common/PlayerSummary.h"
#include "lines/LineDrops.h"
#include "lines/RosterEvents.h"
#include "lines/RosterMarks.h"
#include "lines/RosterRelease.h"

#include <QTimer>

namespace vkr::ui {

// Each handler passes the grid row to the core together with roster_ and the line slots, then
// redraws from the result. The Active box and double click handlers redraw even when the core
// reports no change, so a box the user ticked falls back to what roster_ holds.
void RosterLinesPage::connectRoster()
{
    connect(grdRoster_, &RosterGridView::activeBoxClicked, this,
            [this](int row, bool active) { rosterEdited(setRosterActive(roster_, row, active, lines_.lineSlots)); });
    connect(grdRoster_, &RosterGridView::playerCellDoubleClicked, this,
            [this](int row, int col) { rosterEdited(rosterDoubleClick(roster_, row, col, lines_.lineSlots)); });
    connect(grdRoster_, &RosterGridView::titleClicked, this, [this](int col) {
        // False means this click gives no new sort, so the rows stay as they are.
        if (!sortState_.titleClick(RosterTitleRow, col))
            return;
        SortRosters(roster_, sortState_.keys, sortState_.orders);
        // The marks are set again on the sorted rows before they are shown. Sorting is not an
        // edit, so changed() is not raised.
        MarkUnassignedPlayers(roster_, lines_.lineSlots);
        showRosterState();
    });
    // As on the lines grid, the menu is for the cell asked about and that cell
    // becomes current: a right click moves there, a key leaves it where it is,
    // and the next Menu key or Shift+F10 finds it again.
    connect(grdRoster_, &RosterGridView::menuRequested, this, [this](int row, int col, const QPoint& pos) {
        if (!rosterCellTakesPlayerCommand(roster_, row, col))
            return;
        // Made current before the signal, so menu commands that work on the current row find this
        // player.
        grdRoster_->setCurrentGridCell(row, col);
        emit rosterMenuRequested(row, pos);
    });
    connect(grdRoster_, &RosterGridView::dragRequested, this, [this](int row, int col) {
        // The drag carries the roster row, with line and slot left at 0 because it does not come
        // from the lines grid.
        if (rosterCellTakesPlayerCommand(roster_, row, col))
            execPlayerDrag(grdRoster_, PlayerDrag{false, row, 0, 0}, dragToken());
    });
}

void RosterLinesPage::connectLines()
{
    connect(grdLines_, &LinesGridView::clearKeyPressed, this, &RosterLinesPage::ClearLinesCell);
    connect(grdLines_, &LinesGridView::menuRequested, this, [this](int line, int slot, const QPoint& pos) {
        if (slotPlayer(lines_, line, slot))
            emit linesMenuRequested(line, slot, pos);
    });
    connect(grdLines_, &LinesGridView::slotDoubleClicked, this, [this](int line, int slot) {
        if (const auto recNo = slotPlayer(lines_, line, slot))
            showPlayerSummary(*recNo);
    });
    connect(grdLines_, &LinesGridView::dragRequested, this, [this](int line, int slot, bool shiftAlone) {
        if (linesDragStarts(lines_, {line, slot}, shiftAlone))
            execPlayerDrag(grdLines_, PlayerDrag{true, 0, line, slot}, dragToken());
    });
    // Handled once the drag has ended, so that a message box never opens
    // while the pointer is still held by the drag.
    connect(grdLines_, &LinesGridView::playerDropped, this, [this](const PlayerDrag& drag, int line, int slot) {
        // The lambda copies the drag, since the signal's reference may be gone when the timer
        // fires. With the page as context, the call is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, [this, drag, line, slot] {
            guarded(this, "Unable to place the player.", [&] { dropPlayer(drag, line, slot); });
        });
    });
}

// Redraws the roster and counts in any case; changedTeam decides only whether changed() is raised.
void RosterLinesPage::rosterEdited(bool changedTeam)
{
    showRosterState();
    if (changedTeam)
        emit changed();
}

// Builds a request from the drag and the target cell, lets decideDrop() judge it, and places the
// player if the answer is Place, or Confirm and the user agrees. Nothing, Refused and a declined
// question return before lines_ or roster_ is altered.
void RosterLinesPage::dropPlayer(const PlayerDrag& drag, int line, int slot)
{
    // A player dragged from the roster becomes the current row there, even if the drop is then
    // refused.
    if (!drag.fromLines)
        grdRoster_->setCurrentGridRow(drag.rosterRow);
    DropRequest request;
    request.fromLines = drag.fromLines;
    request.source = {drag.line, drag.slot};
    request.rosterRow = drag.rosterRow;
    request.target.cell = {line, slot};
    request.ignoreErrors = ignoreErrors_;
    const DropDecision d = decideDrop(request, lines_, roster_, read_);
    switch (d.outcome) {
    case DropOutcome::Nothing:
        return;
    case DropOutcome::Refused:
        showMessage(this, d.message);
        return;
    case DropOutcome::Confirm:
        if (showMessage(this, d.message) != Answer::OK)
            return;
        break;
    case DropOutcome::Place:
        break;
    }
    // False means nothing was placed, so there is no redraw and no changed().
    if (!placeInLines(lines_, roster_, d.placement))
        return;
    // The cell comes from the decision, not from the drop position, so the selection goes where
    // the player was put.
    grdLines_->SelectLinesCell(d.placement.cell.line, d.placement.cell.slot);
    showLinesCells();
    rosterEdited(true);
}

void RosterLinesPage::ClearLinesCell()
{
    // The vkr:: prefix is needed: the member of the same name would otherwise hide the core
    // function. The roster is passed along because its marks depend on who is in a line, and so it
    // is redrawn below.
    if (!vkr::ClearLinesCell(lines_, grdLines_->currentLine(), grdLines_->currentSlot(), roster_))
        return;
    showLinesCells();
    rosterEdited(true);
}

void RosterLinesPage::ToggleRosterPlayerActive()
{
    // With no current row the core gets row 0. The roster is redrawn whatever the answer, but
    // changed() follows only a true one.
    rosterEdited(vkr::ToggleRosterPlayerActive(roster_, grdRoster_->currentGridRow(), lines_.lineSlots));
}

void RosterLinesPage::SelectLinesCell(int line, int slot) { grdLines_->SelectLinesCell(line, slot); }

QString RosterLinesPage::activeMenuCaption(int row) const
{
    return QString::fromStdString(vkr::activeMenuCaption(roster_, row));
}

void RosterLinesPage::showPlayerSummary(int recNo)
{
    // No box comes back when there is nothing to show for this number, and then no message opens.
    if (const auto box = ShowPlayerSummary(read_, recNo))
        showMessage(this, *box);
}

// Checks the grid's row against roster_, so a row that holds no player gives 0 as well.
int RosterLinesPage::currentPlayerRow() const
{
    const int row = grdRoster_->currentGridRow();
    return roster_.isPlayerRow(row) ? row : 0;
}

int RosterLinesPage::currentLinesRecNo() const
{
    return lines_.lineSlots.at(grdLines_->currentLine(), grdLines_->currentSlot());
}

std::vector<int> RosterLinesPage::rosterRecNos() const
{
    std::vector<int> recNos;
    for (const RosterRow& r : roster_.rows)
        recNos.push_back(r.recNo());
    return recNos;
}

// Passing false redraws the grid and counts without raising changed(). When the core removes
// nothing, there is no redraw either.
void RosterLinesPage::RemoveReleasedRow(int row)
{
    if (removeReleasedRow(roster_, row, lines_.lineSlots))
        rosterEdited(false);
}

// Uses the same core rule as a click on the Active box, but the result is kept from marking the
// team changed.
void RosterLinesPage::UntickActive(int row)
{
    if (setRosterActive(roster_, row, false, lines_.lineSlots))
        rosterEdited(false);
}

} // namespace vkr::ui
