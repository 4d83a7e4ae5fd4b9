#pragma once
// Icons of the main toolbar's buttons: the style's standard icons where one
// fits, small drawn ones where none does.

#include <QIcon>

class QStyle;

// The icon of the toolbar button with that id; a null icon for unknown ids.
QIcon toolBarIcon(int id, const QStyle* style);
