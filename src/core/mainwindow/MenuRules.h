#pragma once
// The main window's menu rules: which items a top-level menu enables and
// checks when it opens. Menus keep no state of their own; every opening
// recomputes the marks from the window's state.

#include "CommandId.h"

#include <optional>
#include <vector>

// What the enable and check rules read when a menu opens.
struct MenuState {
    bool leagueOpen = false;
    bool teamSelected = false;
    bool teamDirty = false;
    bool leagueDirty = false;
    bool functionsLocked = false;
    bool autoSave = false;
    bool ignoreWarnings = false;
    bool ignoreErrors = false;
    bool requirePassword = false;  // the league has a password
    int currentTab = 0;
};

namespace vkr {

struct MenuItemMarks {
    CommandId item;               // the item or sub-menu
    bool enabled = true;
    std::optional<bool> checked;  // set only for items that carry a check mark
};

// The marks the top-level menu `menu` (File, Edit, Tool, Opt) sets when it opens. Items not listed are always enabled and left
// alone; a disabled sub-menu cannot be opened, so its items need no rule.
std::vector<MenuItemMarks> MenuOpeningRules(CommandId menu, const MenuState& state);

// The top-level menus that have opening rules, in menu-bar order.
const std::vector<CommandId>& MenusWithRules();

} // namespace vkr
