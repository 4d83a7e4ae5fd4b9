#include "TeamLines.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vkrdemo {

void setLines(Prng& rng, vkr::TeamRecord& record, const LeaguePlan& plan, int team)
{
    std::array<std::vector<int>, NumSlots> bySlot;
    for (int i : plan.teams[static_cast<std::size_t>(team)].players) {
        const PlayerPlan& p = plan.players[static_cast<std::size_t>(i)];
        if (p.active)
            bySlot[static_cast<std::size_t>(p.slot)].push_back(i);
    }
    for (auto& list : bySlot)
        std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
            return plan.players[static_cast<std::size_t>(a)].skill > plan.players[static_cast<std::size_t>(b)].skill;
        });
    // The k-th best player of the slot (0 when the slot is empty); -1 leaves the place open.
    auto pick = [&](int slot, int k) -> std::int16_t {
        const auto& list = bySlot[static_cast<std::size_t>(slot)];
        if (k < 0 || list.empty())
            return 0;
        return static_cast<std::int16_t>(recordNumber(list[static_cast<std::size_t>(k) % list.size()]));
    };
    // Depth index per slot C, LW, RW, LD, RD for each of the nine lines.
    constexpr int Depth[9][5] = {
        {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 4}, // lines 1-5
        {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1},                                                   // power plays
        {2, 2, -1, 1, 1}, {3, -1, 3, 2, 2},                                                 // short-handed
    };
    const std::int16_t starter = pick(SlotG, 0);
    for (int line = 1; line <= vkr::TeamRecord::NumLines; ++line) {
        vkr::LineBlock b = record.Lines(line);
        for (int slot = SlotC; slot <= SlotRD; ++slot)
            b.setGridSlot(slot + 1, pick(slot, Depth[line - 1][slot])); // grid columns follow the slots
        b.setG(starter);
        if (rng.percent(10))
            b.setReserved10(std::string{static_cast<char>(rng.between(1, 255)), '\0'});
        record.setLines(line, b);
    }
}

} // namespace vkrdemo
