#pragma once
// Builds every command family of the main window's menus and toolbar.

namespace vkr::ui {

class MainMenus;
class LeagueSession;
class MainWindowLink;

// The families live as children of the menus.
void installCommandFamilies(LeagueSession& session, MainWindowLink& link, MainMenus& menus);

} // namespace vkr::ui
