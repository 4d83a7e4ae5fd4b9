#pragma once
// The enable rules of the roster manager: its three move buttons and the
// items of its Edit and Tools menus, from the state of the two sides.

#include <optional>

namespace vkr {

struct TradeButtons {
    bool trade = false;
    bool acquire = false;
    bool release = false;
    friend bool operator==(const TradeButtons&, const TradeButtons&) = default;
};

// side1Chosen: side 1 shows a team; side2IsPool: side 2 shows the pool;
// selected1 and selected2: the selected rows of each list.
TradeButtons tradeButtons(bool side1Chosen, bool side2IsPool, int selected1, int selected2);

// What the Edit and Tools menus act on: the list of the side that last had
// the focus (activeSide 0: none yet).
struct ActiveList {
    int activeSide = 0;
    int rows = 0;
    bool hasCurrentRow = false;
    int selected = 0;
};

// Edit > Player.
bool editPlayerEnabled(const ActiveList& list);

struct ToolItems {
    std::optional<bool> usage;  // nothing: the item keeps its last state
    bool deleteCurrent = false;
    bool deleteSelected = false;
    friend bool operator==(const ToolItems&, const ToolItems&) = default;
};
ToolItems toolItems(const ActiveList& list);

} // namespace vkr
