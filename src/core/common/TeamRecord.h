#pragma once
// TEAMV3.DAT data record (866 bytes): franchise data, statistics, lines,
// forechecking, shifts and strategy. Also embedded twice in a saved game.

#include "FixedRecord.h"

namespace vkr {

class WinLossTieBlock : public FixedRecord<6> {
public:
    using FixedRecord::FixedRecord;
    VK_I16(W, 0)
    VK_I16(L, 2)
    VK_I16(T, 4)
};

// One line's player slots: PLAYERV2.DAT record numbers, 0 = empty.
// The storage order C, LD, RD, LW, RW differs from the grid's C, LW, RW, LD, RD.
class LineBlock : public FixedRecord<14> {
public:
    using FixedRecord::FixedRecord;
    VK_I16(C, 0)
    VK_I16(LD, 2)
    VK_I16(RD, 4)
    VK_I16(LW, 6)
    VK_I16(RW, 8)
    VK_TEXT(Reserved10, 10, 2)
    VK_I16(G, 12)

    // The six slots in storage order (C, LD, RD, LW, RW, G).
    static constexpr std::size_t SlotOffsets[6] = {0, 2, 4, 6, 8, 12};
    // Offset of grid column k (1..5: C, LW, RW, LD, RD).
    static constexpr std::size_t GridColumnOffset(int k)
    {
        constexpr std::size_t offs[5] = {0, 6, 8, 2, 4};
        return offs[k - 1];
    }
    std::int16_t gridSlot(int k) const { checkIndex(k, 5); return i16(GridColumnOffset(k)); }
    void setGridSlot(int k, std::int16_t v) { checkIndex(k, 5); setI16(GridColumnOffset(k), v); }
};

// Fourteen numbers kept as text, each with its picture (see TeamStatField).
class TeamStatBlock : public FixedRecord<65> {
public:
    using FixedRecord::FixedRecord;
    VK_TEXT(GP, 0, 3)
    VK_TEXT(W, 3, 3)
    VK_TEXT(L, 6, 3)
    VK_TEXT(T, 9, 3)
    VK_TEXT(Pts, 12, 4)
    VK_TEXT(GF, 16, 5)
    VK_TEXT(GA, 21, 5)
    VK_TEXT(PPA, 26, 5)
    VK_TEXT(PPG, 31, 5)
    VK_TEXT(OppPPA, 36, 5)
    VK_TEXT(OppPPG, 41, 5)
    VK_TEXT(PPMin, 46, 7)
    VK_TEXT(SHMin, 53, 7)
    VK_TEXT(PIM, 60, 5)
};

// The fields of TeamStatBlock in storage order, with their pictures, for code
// that walks the whole block (display, save, zeroing, exports).
struct TeamStatField {
    const char* name;
    std::size_t offset;
    std::size_t width;
    const char* picture;
};
inline constexpr TeamStatField TeamStatFields[14] = {
    {"GP", 0, 3, "#0"},      {"W", 3, 3, "#0"},       {"L", 6, 3, "#0"},       {"T", 9, 3, "#0"},
    {"Pts", 12, 4, "##0"},   {"GF", 16, 5, "###0"},   {"GA", 21, 5, "###0"},   {"PPA", 26, 5, "###0"},
    {"PPG", 31, 5, "###0"},  {"OppPPA", 36, 5, "###0"}, {"OppPPG", 41, 5, "###0"},
    {"PPMin", 46, 7, "#####0"}, {"SHMin", 53, 7, "#####0"}, {"PIM", 60, 5, "###0"},
};

class TeamRecord : public FixedRecord<866> {
public:
    using FixedRecord::FixedRecord;
    static constexpr int NumLines = 9;

    VK_TEXT(City, 0, 21)
    VK_TEXT(Nickname, 21, 21)
    VK_TEXT(TeamCode, 42, 4)
    VK_TEXT(Division, 46, 1)
    VK_TEXT(HomeIce, 47, 25)
    VK_TEXT(Reserved72, 72, 12)
    VK_I16(CurrentStreak, 84)
    VK_I16(LongestStreak, 86)
    VK_TEXT(Last10, 88, 10)
    VK_BLOCK(WinLossTieBlock, HomeWLT, 98)
    VK_BLOCK(WinLossTieBlock, DivisionWLT, 104)
    VK_BLOCK(WinLossTieBlock, OvertimeWLT, 110)
    VK_BLOCK(WinLossTieBlock, LeadingAfter2WLT, 116)
    VK_BLOCK(WinLossTieBlock, TrailingAfter2WLT, 122)
    VK_TEXT(Reserved128, 128, 12)
    VK_I16(TimeOffZone, 140)
    VK_I16(TimeNeutralZone, 142)
    VK_I16(TimeDefZone, 144)
    VK_TEXT(Reserved146, 146, 18)
    VK_BLOCK_ARR(LineBlock, Lines, 164, 9)
    VK_TEXT(RinkLength, 290, 4)
    VK_BLOCK(TeamStatBlock, RealStats, 294)
    VK_BLOCK(TeamStatBlock, GameStats, 359)
    VK_BLOCK(TeamStatBlock, ThirdStats, 424)
    VK_TEXT(ForeColor, 489, 3)
    VK_TEXT(BackColor, 492, 3)
    VK_TEXT_ARR(ForecheckNormal, 495, 1, 9)
    VK_TEXT_ARR(ForecheckOffensive, 504, 1, 9)
    VK_TEXT_ARR(ForecheckDefensive, 513, 1, 9)
    VK_TEXT_ARR(ShiftsForward, 522, 3, 5)
    VK_TEXT_ARR(ShiftsDefence, 537, 3, 5)
    VK_TEXT_ARR(AheadMargin, 552, 1, 4)
    VK_TEXT_ARR(BehindMargin, 556, 1, 4)
    VK_TEXT(AheadMinutes, 560, 3)
    VK_TEXT(BehindMinutes, 563, 3)
    VK_TEXT(PullGoalieDown1, 566, 4)
    VK_TEXT(PullGoalieDown2, 570, 4)
    VK_TEXT_ARR(ForwardWeights, 574, 4, 30)
    VK_TEXT_ARR(DefPairWeights, 694, 4, 9)
    VK_TEXT(WeightForwards, 730, 4)
    VK_TEXT(WeightDefence, 734, 4)
    VK_TEXT_ARR(LineAssign, 738, 1, 120)
    VK_TEXT_ARR(AssignExclusive, 858, 1, 6)
    VK_TEXT(IgnoreFatigue, 864, 1)
    VK_TEXT(IcePuck, 865, 1)

    // The three-character code (the field holds the code and a NUL).
    std::string code3() const { return TeamCode().substr(0, 3); }
};

} // namespace vkr
