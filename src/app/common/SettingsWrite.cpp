/*
 * Runs the write through guarded, whose result is the caller's answer.
 */
#include "SettingsWrite.h"

#include "ErrorGuard.h"

namespace vkr::ui {

bool writeSettings(QWidget* parent, const std::function<void()>& write)
{
    return guarded(parent, QStringLiteral("Your settings could not be saved."), write);
}

} // namespace vkr::ui
