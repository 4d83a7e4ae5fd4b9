#pragma once
// The menu bar of the small modal windows: "&File" with "E&xit", which
// closes the window, and "&Help" with "&Contents", the program's help.

class QDialog;
class QMenuBar;

namespace vkr::ui {

QMenuBar* addExitHelpMenus(QDialog* window);

} // namespace vkr::ui
