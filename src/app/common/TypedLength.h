#pragma once
// The most characters a text box takes from the keyboard (and from pasting).
// Unlike QLineEdit::setMaxLength it leaves longer texts the program puts in
// whole, so a field read from a record is never cut just by being shown.

class QLineEdit;

namespace vkr::ui {

void setTypedMaxLength(QLineEdit* box, int maxLength);

} // namespace vkr::ui
