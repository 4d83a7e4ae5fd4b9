#pragma once
// The league password question that unlocks the protected functions.

class QWidget;

namespace vkr::ui {

class LeagueSession;

// Asks for the league password in a masked box. The right answer unlocks
// the protected functions and gives true; a wrong one is reported; an empty
// answer or Cancel gives false without a word.
bool PromptForPassword(QWidget* parent, LeagueSession& session);

} // namespace vkr::ui
