#pragma once
// A small report as the statistics pages build it: rows of cells with text
// or a number, alignment and bold, column widths in characters, and the
// grid's print header with its codes ("/c" centre, "/fb1" bold, "/n" new
// line). The window only renders it.

#include <cstdint>
#include <string>
#include <vector>

namespace vkr {

struct ReportCell {
    enum class Kind { Empty, Text, Static, Number };
    enum class Align { Left, Right, Centre };

    Kind kind = Kind::Empty;
    std::string text;   // Windows-1252; a number cell's value as shown
    double value = 0;   // number cells
    int decimals = 0;   // number cells
    Align align = Align::Left;
    bool bold = false;
    // Colours as stored, &HBBGGRR: black on white unless a page paints them.
    std::uint32_t fore = 0x000000;
    std::uint32_t back = 0xFFFFFF;
    int span = 1;       // columns the cell covers, itself included
    int pointSize = 0;  // 0: the grid's default font size

    static ReportCell textCell(std::string t, bool bold = false);
    static ReportCell staticText(std::string t, Align align = Align::Left, bool bold = false);
    static ReportCell number(double v, int decimals = 0);
};

struct ReportTable {
    std::vector<int> columnWidths;  // characters of the default font
    std::vector<std::vector<ReportCell>> rows;
    std::string printHeader;
    bool gridLines = true;  // the report look hides grid lines and border
    bool headings = false;  // the grid's own row and column headings

    int columnCount() const { return static_cast<int>(columnWidths.size()); }
    // A new row of empty cells; its index.
    std::size_t addRow();
    // Paints every cell of a row.
    void setRowColours(std::size_t row, std::uint32_t fore, std::uint32_t back, bool bold);
    ReportCell& cell(std::size_t row, int column) { return rows.at(row).at(static_cast<std::size_t>(column - 1)); }
    const ReportCell& cell(std::size_t row, int column) const
    {
        return rows.at(row).at(static_cast<std::size_t>(column - 1));
    }
};

} // namespace vkr
