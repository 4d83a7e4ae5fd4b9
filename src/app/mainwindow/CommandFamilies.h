#pragma once
// Builds every command family of the main window's menus and toolbar.

namespace vkr::ui {

class MainMenus;
class LeagueSession;
struct MainWindowLinks;

// The families live as children of the menus.
void installCommandFamilies(LeagueSession& session, const MainWindowLinks& link, MainMenus& menus);

} // namespace vkr::ui
