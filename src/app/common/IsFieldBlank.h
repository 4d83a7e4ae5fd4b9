#pragma once
// The check of a required text box.

#include <QString>

class QLineEdit;

namespace vkr::ui {

// When the box holds nothing but blanks: shows fieldName + " cannot be
// blank.", puts the focus into the box and gives true. Otherwise false.
bool IsFieldBlank(QLineEdit* box, const QString& fieldName);

} // namespace vkr::ui
