/*
 * Searches the slot table and copies it from and to the team record's line blocks, numbering lines
 * and slots from 1.
 */
#include "LineSlots.h"

namespace vkr {

bool LineSlots::contains(int recNo) const
{
    // 0 marks an empty slot, so it would otherwise match any gap.
    if (recNo == 0)
        return false;
    for (const auto& line : v_)
        for (std::int16_t s : line)
            if (s == recNo)
                return true;
    return false;
}

LineSlots LineSlots::fromTeam(const TeamRecord& team)
{
    LineSlots s;
    for (int line = 1; line <= NumLines; ++line) {
        const LineBlock b = team.Lines(line);
        for (int slot = 1; slot <= NumSlots; ++slot)
            s.set(line, slot, b.gridSlot(slot));
    }
    return s;
}

void LineSlots::writeTo(TeamRecord& team) const
{
    for (int line = 1; line <= NumLines; ++line) {
        // Start from the stored block, since setLines writes back a whole one.
        LineBlock b = team.Lines(line);
        for (int slot = 1; slot <= NumSlots; ++slot)
            b.setGridSlot(slot, at(line, slot));
        team.setLines(line, b);
    }
}

} // namespace vkr
