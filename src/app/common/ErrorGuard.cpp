/*
 * Turns exceptions into message boxes, both for single commands and for whatever escapes an event
 * handler.
 */
#include "ErrorGuard.h"

#include "Dialogs.h"
#include "common/RecordFile.h"

#include <QWidget>

namespace vkr::ui {

namespace {

void showError(QWidget* parent, const QString& what, const QString& detail)
{
    // A busy pointer must not hang over the message.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    warn(parent, what.isEmpty() ? detail : what + "\n" + detail);
}

} // namespace

// The vkr:: qualifier is needed: a plain errorText(e) would find this function and recurse.
QString errorText(const std::exception& e) { return QString::fromStdString(vkr::errorText(e)); }

bool guarded(QWidget* parent, const QString& what, const std::function<void()>& fn)
{
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        showError(parent, what, errorText(e));
    } catch (...) {
        showError(parent, what, QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // Stays false when the handler throws, so the event then counts as not handled.
    bool handled = false;
    guarded(activeWindow(), QStringLiteral("The command could not be completed."),
            [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace vkr::ui
