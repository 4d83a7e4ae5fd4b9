/*
 * Turns a pointer position into a grid cell, judges a drop on it, and applies the drop once
 * accepted. lineCellAt supplies the target for decideDrop, which only reads the grid and roster;
 * its placement goes to placeInLines, the one function here that changes them.
 */
#include "LineDrops.h"

#include "RosterMarks.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <cmath>

namespace vkr {

PointedCell lineCellAt(double x, double y, const LinesGeometry& g)
{
    const double top = g.titleRowHeight + 2 * g.gridLine;
    const double left = g.titleColWidth + g.gridLine;
    auto index = [](double offset, double pitch, int count) {
        // With a pitch of 10, an offset of 25 gives trunc(2.5) + 1 = 3. Negative offsets, from
        // points over the titles, clamp to 1, so only onTitle tells them from a hit on the first
        // cell.
        const double whole = roundHalfEven(offset);
        const int i = pitch > 0 ? static_cast<int>(std::trunc(whole / pitch)) + 1 : 1;
        return std::clamp(i, 1, count);
    };
    PointedCell p;
    p.cell.line = index(y - top, g.rowHeight + g.gridLine, NumLines);
    p.cell.slot = index(x - left, g.colWidth + g.gridLine, NumSlots);
    p.onTitle = y < top || x < left;
    return p;
}

namespace {

DropDecision refuse(std::string text)
{
    DropDecision d;
    d.outcome = DropOutcome::Refused;
    d.message = {std::move(text), {}, MessageIcon::Information, MessageButtons::OK};
    return d;
}

} // namespace

DropDecision decideDrop(const DropRequest& rq, const LinesGrid& grid, const Roster& roster, const PlayerReader& read)
{
    LinePlacement place;
    place.cell = rq.target.cell;
    if (rq.fromLines) {
        if (rq.target.cell == rq.source)
            return {};
        place.recNo = grid.lineSlots.at(rq.source.line, rq.source.slot);
        // The cell's own text is copied, so a NON-ROSTER mark travels with the player.
        place.name = grid.text(rq.source.line, rq.source.slot);
        if (place.recNo <= 0)
            return {};
    } else {
        if (!roster.isPlayerRow(rq.rosterRow))
            return {};
        const RosterRow& row = roster.row(rq.rosterRow);
        // Tested before the target, so an inactive player is refused even over a title.
        if (!row.active && !rq.ignoreErrors)
            return refuse("You cannot add an inactive player to an active line.  Please activate the player first.");
        place.recNo = row.recNo();
        place.name = row.name;
    }
    // Must come before the slot is used below to index PositionNames.
    if (rq.target.onTitle || !validLineCell(place.cell.line, place.cell.slot))
        return {};
    // A slot may hold a number that is no player record: it is never copied on.
    const std::optional<PlayerRecord> player = read(place.recNo);
    if (!player)
        return {};

    DropDecision d;
    d.placement = place;
    // A digit as first character means the player has a rank at this slot; anything else asks
    // first.
    const char rank = player->PosRank(place.cell.slot)[0];
    if (rank < '0' || rank > '9') {
        d.outcome = DropOutcome::Confirm;
        d.message = {place.name + " does not normally play " + PositionNames[place.cell.slot - 1]
                         + ".  Click [OK] to position him here anyway.",
                     {}, MessageIcon::Information, MessageButtons::OKCancel};
    } else {
        d.outcome = DropOutcome::Place;
    }
    return d;
}

bool placeInLines(LinesGrid& grid, Roster& roster, const LinePlacement& p)
{
    if (!validLineCell(p.cell.line, p.cell.slot))
        return false;
    grid.setCell(p.cell.line, p.cell.slot, static_cast<std::int16_t>(p.recNo), p.name);
    // The player replaced may now be in no slot, and the new one is no longer unassigned.
    MarkUnassignedPlayers(roster, grid.lineSlots);
    return true;
}

bool linesDragStarts(const LinesGrid& grid, LineCell pressed, bool shiftAlone)
{
    return !shiftAlone && slotPlayer(grid, pressed.line, pressed.slot).has_value();
}

} // namespace vkr
