/*
 * Tallies players by position group and active state. The text in the position column picks the
 * group, and the grand total grows only together with a group, so it equals the sum of the three.
 */
#include "RosterCounts.h"

namespace vkr {

std::array<std::string, 3> GroupCount::captions() const
{
    return {" " + std::to_string(active), " " + std::to_string(inactive), " " + std::to_string(total())};
}

namespace {

GroupCount* groupOf(RosterCounts& c, const std::string& pos)
{
    if (pos == "C" || pos == "LW" || pos == "RW")
        return &c.forwards;
    if (pos == "LD" || pos == "RD")
        return &c.defence;
    if (pos == "G")
        return &c.goalies;
    // A null result makes the caller skip the row entirely.
    return nullptr;
}

void colour(GroupCount& g, int limit) { g.colour = g.active >= limit ? colours::Red : colours::Black; }

} // namespace

RosterCounts UpdateRosterCounts(const Roster& roster)
{
    RosterCounts c;
    for (const RosterRow& row : roster.rows) {
        GroupCount* g = groupOf(c, row.position);
        if (!g)
            continue;
        (row.active ? g->active : g->inactive)++;
        (row.active ? c.total.active : c.total.inactive)++;
    }
    // Colours depend on the finished counts: 12 active forwards stay black, 13 turn red.
    colour(c.forwards, ForwardLimit);
    colour(c.defence, DefenceLimit);
    colour(c.goalies, GoalieLimit);
    colour(c.total, TotalLimit);
    return c;
}

} // namespace vkr
