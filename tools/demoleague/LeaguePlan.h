#pragma once
// The demo league before it becomes records: who plays where and how well.
// Player i of the plan is record i + 2 of PLAYERV2.DAT; team t is record
// t + 2 of TEAMV3.DAT.

#include <string>
#include <vector>

namespace vkrdemo {

// Position slots in the player record's order.
enum Slot { SlotC = 0, SlotLW, SlotRW, SlotLD, SlotRD, SlotG, NumSlots };

struct PlayerPlan {
    int team = -1;     // -1: the player pool
    int realTeam = -1; // whose real-life games he played (-1: none)
    int slot = SlotC;  // primary position
    int skill = 50;    // 0..99
    int physical = 3;  // 0..6
    int intimidate = 2; // 0..6
    bool active = false; // dresses for his team's league games
    int gamesInjured = 0;
};

struct TeamPlan {
    std::string city;
    std::string nickname;
    std::string code; // three capital letters
    int division = 1; // 1..4
    int strength = 50;
    std::vector<int> players; // plan indices, roster order
};

struct LeaguePlan {
    std::vector<TeamPlan> teams;
    std::vector<PlayerPlan> players;
};

inline int recordNumber(int planIndex) { return planIndex + 2; }

} // namespace vkrdemo
