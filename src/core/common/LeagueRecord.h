/*
 * Lays the league's settings over one flat buffer by byte offset and length, each field starting
 * where the one before ends. Counts are kept as text characters, and each division's conference
 * sits in its own array, apart from the block with its name.
 */
#pragma once
// LEAGUE.DAT: one record of 457 bytes, the league's name, conferences,
// divisions and game rules.

#include "FixedRecord.h"

namespace vkr {

class DivisionBlock : public FixedRecord<33> {
public:
    using FixedRecord::FixedRecord;
    VK_TEXT(DivisionName, 0, 26)
    VK_TEXT(Reserved26, 26, 7)
};

class LeagueRecord : public FixedRecord<457> {
public:
    using FixedRecord::FixedRecord;
    // The arrays below repeat these limits as literals, and later offsets rest on them: 177 + 8 *
    // 33 = 441, where DivisionConference starts.
    static constexpr int MaxConferences = 4;
    static constexpr int MaxDivisions = 8;

    VK_TEXT(LeagueName, 0, 33)
    VK_TEXT(NumConferences, 33, 1)
    VK_TEXT_ARR(ConferenceNames, 34, 33, 4)
    VK_TEXT(NumPeriods, 166, 1)
    VK_TEXT(PeriodLength, 167, 3)
    VK_TEXT(Overtime, 170, 1)
    VK_TEXT(SuddenDeath, 171, 1)
    VK_TEXT(OTLength, 172, 3)
    VK_TEXT(ContinueIfTied, 175, 1)
    VK_TEXT(NumDivisions, 176, 1)
    VK_BLOCK_ARR(DivisionBlock, Divisions, 177, 8)
    VK_TEXT_ARR(DivisionConference, 441, 1, 8)
    VK_TEXT(Zamboni, 449, 1)
    VK_TEXT(Fatigue, 450, 1)
    VK_I16(Reserved451, 451)
    VK_TEXT(EjectInstigator, 453, 1)
    VK_TEXT(ReplaceCoincidentalMinors, 454, 1)
    VK_TEXT(Injuries, 455, 1)
    VK_TEXT(Siren, 456, 1)
};

} // namespace vkr
