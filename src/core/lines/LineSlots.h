#pragma once
// The shown team's line slots: nine lines (Line 1-5, PP 1-2, SH 1-2) by five
// grid slots (C, LW, RW, LD, RD), each a player record number, 0 when empty.
// The team record stores a line's slots in another order (C, LD, RD, LW, RW);
// fromTeam and writeTo are the one place that maps between the two.

#include "common/TeamRecord.h"

#include <array>
#include <cstdint>

namespace vkr {

inline constexpr int NumLines = 9;
inline constexpr int NumSlots = 5;
inline constexpr std::array<const char*, NumLines> LineTitles = {"Line 1", "Line 2", "Line 3", "Line 4", "Line 5",
                                                                 "PP 1",   "PP 2",   "SH 1",   "SH 2"};
inline constexpr std::array<const char*, NumSlots> SlotTitles = {"C", "LW", "RW", "LD", "RD"};

inline bool validLineCell(int line, int slot) { return line >= 1 && line <= NumLines && slot >= 1 && slot <= NumSlots; }

class LineSlots {
public:
    // 0 for a cell outside the table.
    std::int16_t at(int line, int slot) const { return validLineCell(line, slot) ? v_[line - 1][slot - 1] : 0; }
    // Ignored for a cell outside the table.
    void set(int line, int slot, std::int16_t recNo)
    {
        if (validLineCell(line, slot))
            v_[line - 1][slot - 1] = recNo;
    }
    // True when some slot holds recNo (never for 0).
    bool contains(int recNo) const;
    void clear() { v_ = {}; }

    static LineSlots fromTeam(const TeamRecord& team);
    // Writes the slots into the team's line blocks; their goalie and reserved
    // fields are left as they are.
    void writeTo(TeamRecord& team) const;

    friend bool operator==(const LineSlots&, const LineSlots&) = default;

private:
    std::array<std::array<std::int16_t, NumSlots>, NumLines> v_{};
};

} // namespace vkr
