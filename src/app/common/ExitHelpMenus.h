#pragma once
// The menu bar of the small modal windows: "&File" with "E&xit", which
// closes the window, and "&Help" with "&Contents", the program's help.

#include <QKeySequence>

class QDialog;
class QMenuBar;

namespace vkr::ui {

// contentsKey: the shortcut of Help > Contents, where the window has one.
QMenuBar* addExitHelpMenus(QDialog* window, const QKeySequence& contentsKey = {});

} // namespace vkr::ui
