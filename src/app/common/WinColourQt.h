#pragma once
// &HBBGGRR colours become display colours here, and only here.

#include "common/WinColour.h"

#include <QColor>

namespace vkr::ui {

inline QColor toQColor(WinColour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace vkr::ui
