#include "WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace vkr::ui {

namespace {

bool isWindowShortcut(const QWidget* window, const QKeySequence& keys)
{
    const auto actions = window->findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(), [&](const QAction* a) {
        if (a->shortcutContext() == Qt::WidgetShortcut || a->shortcutContext() == Qt::WidgetWithChildrenShortcut)
            return false;
        const auto shortcuts = a->shortcuts();
        return std::any_of(shortcuts.begin(), shortcuts.end(),
                           [&](const QKeySequence& s) { return s.matches(keys) == QKeySequence::ExactMatch; });
    });
}

// Qt asks the focused control first (ShortcutOverride) whether it wants the
// key for itself; a text box claims Ctrl+Z and its key filter may claim any
// key. Answering for the control that it does not want a key the window has
// a menu shortcut for lets the shortcut run. The question then travels up
// to the window itself, which this leaves alone, so every other filter on
// the window (the menus bring their state up to date there) still sees it.
class ShortcutFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        if (control->isWindow())
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Plain and shifted keys type text; they stay the control's.
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const QKeySequence keys(k->keyCombination());
        if (!isWindowShortcut(control->window(), keys))
            return false;
        e->ignore();
        return true;
    }
};

} // namespace

void installWindowShortcuts(QApplication& app) { app.installEventFilter(new ShortcutFilter(&app)); }

} // namespace vkr::ui
