#pragma once
// Writing the settings store from a window: a store that cannot be written
// is told to the user, never passed over in silence.

#include <QString>
#include <functional>

class QWidget;

namespace vkr::ui {

// Runs write (which sets values and ends with Settings::sync). When the store
// cannot be written, shows "Your settings could not be saved." with the file
// and the reason and returns false; the program goes on either way.
bool writeSettings(QWidget* parent, const std::function<void()>& write);

} // namespace vkr::ui
