#pragma once
// Shows a message box the core described, through the dialog interface.

#include "Dialogs.h"
#include "common/MessageText.h"

namespace vkr::ui {

Answer showMessage(QWidget* parent, const MessageText& message);
// The dialog icon of a core message icon.
Icon iconOf(MessageIcon icon);

} // namespace vkr::ui
