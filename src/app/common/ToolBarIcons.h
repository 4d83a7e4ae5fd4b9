#pragma once
// Icons of the main toolbar's buttons: the style's standard icons where one
// fits, small drawn ones where none does.

#include "ToolButtonId.h"

#include <QIcon>

class QStyle;

// The icon of the toolbar button; a null icon for an id no button has.
QIcon toolBarIcon(vkr::ui::ToolButtonId id, const QStyle* style);
