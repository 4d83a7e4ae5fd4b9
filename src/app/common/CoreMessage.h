#pragma once
// Shows a message box the core described, through the dialog interface.

#include "Dialogs.h"
#include "common/MessageText.h"

namespace vkr::ui {

Answer showMessage(QWidget* parent, const MessageText& message);

} // namespace vkr::ui
