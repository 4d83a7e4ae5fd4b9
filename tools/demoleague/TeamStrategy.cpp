/*
 * Fills in a team's coaching settings with random but consistent values. setStrategy is the entry
 * point: it varies or picks from the small tables at the top, turns the numbers into fixed-width
 * text and hands the weights to setWeights. Totals hold by construction, through table rows that
 * already add up and splits that share out a fixed amount, and nothing checks them afterwards.
 */
#include "TeamStrategy.h"

#include "common/FieldCodec.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vkrdemo {

namespace {

// Forwards' and defence pairs' shifts per line 1..5.
constexpr std::array<std::array<int, 5>, 5> ForwardShifts = {{
    {14, 11, 9, 6, 0}, {13, 12, 9, 6, 0}, {15, 11, 8, 6, 0}, {12, 11, 10, 7, 0}, {14, 12, 8, 5, 1},
}};
// A changed row must keep its sum, for example 12 + 10 + 8 = 30 with the last two pairs at 0.
constexpr std::array<std::array<int, 5>, 4> DefenceShifts = {{
    {11, 8, 6, 5, 0}, {12, 10, 8, 0, 0}, {11, 10, 9, 0, 0}, {10, 9, 6, 5, 0},
}};
// Forechecking per line group (lines 1-5, power play, short-handed) and mode
// (normal, offensive, defensive).
constexpr int Forecheck[3][3] = {{2, 3, 1}, {3, 4, 2}, {1, 2, 0}};

// Valid for 0 to 9 only; a larger value would give a character that is not a digit.
std::string digit(int v) { return std::string(1, static_cast<char>('0' + v)); }

// 100 split into count parts in steps of five.
std::vector<int> split100(Prng& rng, int count)
{
    std::vector<int> parts(static_cast<std::size_t>(count), 0);
    // Twenty units of 5 make 100 whatever the draws are. A part can stay at 0 or take several
    // units, and count must be at least 1.
    for (int unit = 0; unit < 20; ++unit)
        parts[static_cast<std::size_t>(rng.below(count))] += 5;
    return parts;
}

void setWeights(Prng& rng, vkr::TeamRecord& t)
{
    constexpr std::size_t W = vkr::TeamRecord::ForwardWeightsWidth;
    for (int group = 0; group < 3; ++group) {
        const bool used = rng.percent(85);
        // Drawn even when the group stays at 0, so the split does not depend on used.
        const std::vector<int> parts = split100(rng, 10);
        // The three groups share one index running from 1 to 30: group 2 with i = 9 writes weight
        // 30.
        for (int i = 0; i < 10; ++i)
            t.setForwardWeights(group * 10 + i + 1, vkr::encodeNumber(used ? parts[static_cast<std::size_t>(i)] : 0, "###", W));
    }
    const bool used = rng.percent(85);
    const std::vector<int> pairs = split100(rng, 9);
    for (int i = 0; i < 9; ++i)
        t.setDefPairWeights(i + 1, vkr::encodeNumber(used ? pairs[static_cast<std::size_t>(i)] : 0, "###", W));
    // Forwards get 40 to 80 in steps of ten and the defence the rest, so 70 leaves 30.
    const int forwards = rng.between(4, 8) * 10;
    t.setWeightForwards(vkr::encodeNumber(forwards, "###", W));
    t.setWeightDefence(vkr::encodeNumber(100 - forwards, "###", W));
}

} // namespace

void setStrategy(Prng& rng, vkr::TeamRecord& t)
{
    for (int line = 1; line <= vkr::TeamRecord::NumLines; ++line) {
        const int group = line <= 5 ? 0 : line <= 7 ? 1 : 2;
        int value[3];
        for (int mode = 0; mode < 3; ++mode) {
            // Clamping comes before the mark is added, so that plain levels stay in 0 to 4 and
            // marked ones in 5 to 9. An offensive power play at 4 cannot rise further, and marked
            // it becomes 9, still a single digit.
            value[mode] = std::clamp(Forecheck[group][mode] + (rng.percent(20) ? rng.between(-1, 1) : 0), 0, 4);
            if (rng.percent(4))
                value[mode] += 5; // the line's forecheck marked
        }
        t.setForecheckNormal(line, digit(value[0]));
        t.setForecheckOffensive(line, digit(value[1]));
        t.setForecheckDefensive(line, digit(value[2]));
    }
    // The forward and defence rows are picked independently, so any forward row can meet any
    // defence row.
    const auto& fwd = ForwardShifts[static_cast<std::size_t>(rng.below(static_cast<int>(ForwardShifts.size())))];
    const auto& def = DefenceShifts[static_cast<std::size_t>(rng.below(static_cast<int>(DefenceShifts.size())))];
    for (int i = 0; i < 5; ++i) {
        t.setShiftsForward(i + 1, vkr::encodeNumber(fwd[static_cast<std::size_t>(i)], "#0", vkr::TeamRecord::ShiftsForwardWidth));
        t.setShiftsDefence(i + 1, vkr::encodeNumber(def[static_cast<std::size_t>(i)], "#0", vkr::TeamRecord::ShiftsDefenceWidth));
    }
    for (int period = 1; period <= 4; ++period) {
        // Periods 1 to 4 start from 4, 3, 2 and 1, and 15 percent of the time the margin is one
        // higher. Ahead and behind are drawn separately and may differ.
        t.setAheadMargin(period, digit(std::clamp(5 - period + (rng.percent(15) ? 1 : 0), 1, 9)));
        t.setBehindMargin(period, digit(std::clamp(5 - period + (rng.percent(15) ? 1 : 0), 1, 9)));
    }
    t.setAheadMinutes(vkr::encodeNumber(rng.between(3, 8), "##", vkr::TeamRecord::AheadMinutesWidth));
    t.setBehindMinutes(vkr::encodeNumber(rng.between(3, 8), "##", vkr::TeamRecord::BehindMinutesWidth));
    t.setPullGoalieDown1(vkr::encodeNumber(rng.between(60, 90), "###", vkr::TeamRecord::PullGoalieDown1Width));
    // This range starts above the one for Down1, so the second value is always the larger.
    t.setPullGoalieDown2(vkr::encodeNumber(rng.between(100, 150), "###", vkr::TeamRecord::PullGoalieDown2Width));
    setWeights(rng, t);

    // Most coaches leave line matching to the game; some pin a few lines.
    const bool assigns = rng.percent(25);
    // Every one of the 120 entries is written, with a space where nothing is assigned. below(6)
    // picks among the six characters and so never reaches the literal's closing null.
    for (int i = 1; i <= 120; ++i)
        t.setLineAssign(i, assigns && rng.percent(15) ? std::string(1, "12345C"[rng.below(6)]) : " ");
    // Exclusive modes can only be switched on for a team that also makes assignments.
    for (int mode = 1; mode <= 6; ++mode)
        t.setAssignExclusive(mode, vkr::YesNo(assigns && rng.percent(20)));
    t.setIgnoreFatigue(vkr::YesNo(rng.percent(15)));
    t.setIcePuck(vkr::YesNo(rng.percent(50)));
}

} // namespace vkrdemo
