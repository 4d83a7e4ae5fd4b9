/*
 * Keeps slot numbers and cell texts in step: setCell and clear change both together, showTeamLines
 * fills them from a team record, and ClearLinesCell empties one cell. Texts are looked up through
 * the roster when the grid is filled.
 */
#include "LinesGrid.h"

#include "RosterMarks.h"

namespace vkr {

const std::string& LinesGrid::text(int line, int slot) const
{
    // Static, because a reference is returned and must outlive the call.
    static const std::string none;
    return validLineCell(line, slot) ? text_[line - 1][slot - 1] : none;
}

void LinesGrid::setCell(int line, int slot, std::int16_t recNo, std::string text)
{
    if (!validLineCell(line, slot))
        return;
    lineSlots.set(line, slot, recNo);
    text_[line - 1][slot - 1] = std::move(text);
}

void LinesGrid::clear()
{
    lineSlots.clear();
    for (auto& line : text_)
        line.fill({});
}

std::string lineCellText(int recNo, const Roster& roster)
{
    if (recNo == 0)
        return {};
    const int row = roster.findRecNo(recNo);
    // Row 0 means not found.
    return row ? roster.row(row).name : NonRosterText;
}

void showTeamLines(LinesGrid& grid, const TeamRecord& team, const Roster& roster)
{
    grid.clear();
    const LineSlots stored = LineSlots::fromTeam(team);
    for (int line = 1; line <= NumLines; ++line)
        for (int slot = 1; slot <= NumSlots; ++slot) {
            const std::int16_t recNo = stored.at(line, slot);
            grid.setCell(line, slot, recNo, lineCellText(recNo, roster));
        }
}

bool ClearLinesCell(LinesGrid& grid, int line, int slot, Roster& roster)
{
    if (!validLineCell(line, slot))
        return false;
    grid.setCell(line, slot, 0, {});
    // The player taken out may now be in no slot at all.
    MarkUnassignedPlayers(roster, grid.lineSlots);
    return true;
}

std::optional<int> slotPlayer(const LinesGrid& grid, int line, int slot)
{
    const int recNo = grid.lineSlots.at(line, slot);
    // Negative numbers count as no player too.
    return recNo > 0 ? std::optional<int>(recNo) : std::nullopt;
}

} // namespace vkr
