#pragma once
// The changes the roster and lines pop-up menus make to the shown roster.
// The team editor implements it.

namespace vkr::ui {

class RosterEdits {
public:
    virtual ~RosterEdits() = default;

    // A small summary of player record recNo.
    virtual void showPlayerSummary(int recNo) = 0;
    // The roster grid's current row: its Active box flips.
    virtual void ToggleRosterPlayerActive() = 0;
    // The lines grid's current cell is emptied.
    virtual void ClearLinesCell() = 0;
    // The player of row `row` was released: his row leaves the grid, the
    // rest are sorted again; the team is not marked changed.
    virtual void RemoveReleasedRow(int row) = 0;
    // The player of row `row` was marked as maxed on disk: his Active box is
    // unticked without marking the team changed.
    virtual void UntickActive(int row) = 0;
};

} // namespace vkr::ui
