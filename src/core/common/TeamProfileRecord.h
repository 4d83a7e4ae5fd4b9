#pragma once
// The single record of a team profile file (731 bytes, no header): one
// team's franchise text, rink, colours, lines, forechecking, shifts, strategy
// and line-selection weights, and the active state of its roster players.
// The fields from ForecheckNormal to IcePuck lie in the same order and widths
// as in the team record, so they travel as one block.

#include "FixedRecord.h"
#include "TeamRecord.h"

namespace vkr {

// One roster entry: a player record number of the exporting league (0 ends
// the list) and that player's Inactive value.
class ProfileRosterBlock : public FixedRecord<3> {
public:
    using FixedRecord::FixedRecord;
    VK_I16(PlayerRecNo, 0)
    VK_U8(Inactive, 2)
};

class TeamProfileRecord : public FixedRecord<731> {
public:
    using FixedRecord::FixedRecord;
    static constexpr int RosterEntries = 40;

    VK_TEXT(TeamCode, 0, 4)
    VK_TEXT(LeagueName, 4, 33)
    VK_TEXT(City, 37, 21)
    VK_TEXT(Nickname, 58, 21)
    VK_TEXT(HomeIce, 79, 25)
    VK_TEXT(RinkLength, 104, 4)
    VK_TEXT(ForeColor, 108, 3)
    VK_TEXT(BackColor, 111, 3)
    VK_BLOCK_ARR(LineBlock, Lines, 114, 9)
    VK_TEXT_ARR(ForecheckNormal, 240, 1, 9)
    VK_TEXT_ARR(ForecheckOffensive, 249, 1, 9)
    VK_TEXT_ARR(ForecheckDefensive, 258, 1, 9)
    VK_TEXT_ARR(ShiftsForward, 267, 3, 5)
    VK_TEXT_ARR(ShiftsDefence, 282, 3, 5)
    VK_TEXT_ARR(AheadMargin, 297, 1, 4)
    VK_TEXT_ARR(BehindMargin, 301, 1, 4)
    VK_TEXT(AheadMinutes, 305, 3)
    VK_TEXT(BehindMinutes, 308, 3)
    VK_TEXT(PullGoalieDown1, 311, 4)
    VK_TEXT(PullGoalieDown2, 315, 4)
    VK_TEXT_ARR(ForwardWeights, 319, 4, 30)
    VK_TEXT_ARR(DefPairWeights, 439, 4, 9)
    VK_TEXT(WeightForwards, 475, 4)
    VK_TEXT(WeightDefence, 479, 4)
    VK_TEXT_ARR(LineAssign, 483, 1, 120)
    VK_TEXT_ARR(AssignExclusive, 603, 1, 6)
    VK_TEXT(IgnoreFatigue, 609, 1)
    VK_TEXT(IcePuck, 610, 1)
    VK_BLOCK_ARR(ProfileRosterBlock, Roster, 611, 40)

    // The strategy block, ForecheckNormal .. IcePuck, and where the team
    // record keeps the same bytes.
    static constexpr std::size_t StrategyOffset = ForecheckNormalOffset;
    static constexpr std::size_t StrategySize = 611 - StrategyOffset;
    static constexpr std::size_t TeamStrategyOffset = TeamRecord::ForecheckNormalOffset;
};

static_assert(TeamProfileRecord::StrategySize
                  == TeamRecord::Size - TeamProfileRecord::TeamStrategyOffset,
              "the strategy block runs to the end of the team record");

} // namespace vkr
