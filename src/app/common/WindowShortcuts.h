#pragma once
// A window's menu shortcuts win over the focused control's own use of the
// key: Ctrl+Z in a text box runs Edit > Undo, not the box's undo, and no key
// filter swallows Ctrl+S. Installed once on the application.

class QApplication;

namespace vkr::ui {

void installWindowShortcuts(QApplication& app);

} // namespace vkr::ui
