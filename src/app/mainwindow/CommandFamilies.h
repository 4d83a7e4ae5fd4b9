#pragma once
// Builds every command family of the main window's menus and toolbar.

class MainMenus;

namespace vkr::ui {

class LeagueSession;
class MainWindowLink;

// The families live as children of the menus.
void installCommandFamilies(LeagueSession& session, MainWindowLink& link, MainMenus& menus);

} // namespace vkr::ui
