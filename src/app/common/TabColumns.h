#pragma once
// A text laid out in tab-separated columns, made ready for a fixed-pitch
// font in a box that wraps long lines.

#include <QString>

namespace vkr::ui {

// Each tab becomes blanks up to the next tab stop, the stops as far apart as
// the widest text that a tab follows (plus one), so every column starts at
// the same place in every line; a line's last text (a heading, say) may run
// on past them. Blanks become no-break blanks, so no line is wrapped in
// the middle of a table row; CR LF ends become LF.
QString tabsToColumns(const QString& text);

} // namespace vkr::ui
