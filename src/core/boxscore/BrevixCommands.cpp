/*
 * Counts the set flags once and derives the command states by comparing that count with zero and
 * with the list's size.
 */
#include "BrevixCommands.h"

#include <algorithm>

namespace vkr {

BrevixCommandStates commandStatesFor(const std::vector<bool>& selected, int current)
{
    BrevixCommandStates s;
    const auto count = std::count(selected.begin(), selected.end(), true);
    const bool any = count > 0;
    const bool all = any && static_cast<std::size_t>(count) == selected.size();
    s.preview = current >= 0 && static_cast<std::size_t>(current) < selected.size() && selected[current];
    s.changeCaption = true;
    s.save = s.print = s.copy = s.unselectAll = any;
    // In a one-line list, selecting that line selects all, so both stay off.
    s.move = s.remove = any && !all;
    return s;
}

} // namespace vkr
