/*
 * Decides from plain counts and flags which roster manager controls are enabled, without touching
 * a league or a window.
 */
#include "RosterManagerRules.h"

namespace vkr {

TradeButtons tradeButtons(bool side1Chosen, bool side2IsPool, int selected1, int selected2)
{
    if (!side1Chosen || (selected1 == 0 && selected2 == 0))
        return {};
    // Against the pool the direction follows the selection: two rows on side 1 and none on side 2
    // enable release alone.
    if (side2IsPool)
        return {false, selected2 > 0, selected1 > 0};
    // A trade may send players one way only.
    return {true, false, false};
}

bool editPlayerEnabled(const ActiveList& list)
{
    return list.activeSide != 0 && list.rows > 0 && list.hasCurrentRow;
}

ToolItems toolItems(const ActiveList& list)
{
    if (list.activeSide == 0)
        return {false, false, false};
    // An empty list turns usage off, while rows without a current one leave it as it was.
    if (!list.hasCurrentRow || list.rows == 0)
        return {list.rows == 0 ? std::optional<bool>(false) : std::nullopt, false, false};
    return {true, true, list.selected > 0};
}

} // namespace vkr
