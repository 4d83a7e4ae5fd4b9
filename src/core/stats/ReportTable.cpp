/*
 * Builds report cells and rows, keeping a number both as its value and as the text to show.
 */
#include "ReportTable.h"

#include <cmath>
#include <cstdio>

namespace vkr {

ReportCell ReportCell::textCell(std::string t, bool bold)
{
    ReportCell c;
    c.kind = Kind::Text;
    c.text = std::move(t);
    c.bold = bold;
    return c;
}

ReportCell ReportCell::staticText(std::string t, Align align, bool bold)
{
    ReportCell c;
    c.kind = Kind::Static;
    c.text = std::move(t);
    c.align = align;
    c.bold = bold;
    return c;
}

ReportCell ReportCell::number(double v, int decimals)
{
    ReportCell c;
    c.kind = Kind::Number;
    c.value = v;
    c.decimals = decimals;
    c.align = Align::Right;
    // Only the text is rounded: 3.14159 with 2 decimals shows 3.14 while value keeps every digit.
    // snprintf stops at 63 characters.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    c.text = buf;
    return c;
}

std::size_t ReportTable::addRow()
{
    // The row gets as many cells as there are column widths now, so columnWidths must be set
    // first.
    rows.emplace_back(static_cast<std::size_t>(columnCount()));
    return rows.size() - 1;
}

void ReportTable::setRowColours(std::size_t row, std::uint32_t fore, std::uint32_t back, bool bold)
{
    for (ReportCell& c : rows.at(row)) {
        c.fore = fore;
        c.back = back;
        c.bold = bold;
    }
}

} // namespace vkr
