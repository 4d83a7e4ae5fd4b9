#pragma once
// A text laid out in tab-separated columns, made ready for a fixed-pitch
// font in a box that wraps long lines.

#include <QString>

namespace vkr::ui {

// The cells between tabs become columns: the first keeps its texts
// left-aligned as they are, every other column is as wide as its widest
// (trimmed) cell and right-aligns its cells, so numbers, their headings and
// the rules under the headings end in the same place. The last text of a line
// shorter than the table's rows (a title, a note) is not a cell: it runs on
// from where its column starts. Blanks become no-break blanks, so no line is
// wrapped in the middle of a table row; CR LF ends become LF.
QString tabsToColumns(const QString& text);

} // namespace vkr::ui
