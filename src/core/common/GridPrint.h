#pragma once
// A grid printed on as many pages as its rows need: the page header (with
// the grid's header codes) and the title rows on every page, then the rows.
// Columns keep their shown widths; a grid wider than the page is shrunk as a
// whole. A cell's text that is too wide runs into empty cells to its right,
// or is cut.

#include "Printer.h"

#include <string>
#include <vector>

namespace vkr {

struct GridPrintColumn {
    double width = 0;  // twips
    bool alignRight = false;
};

// A cell's own alignment; Column takes its column's.
enum class CellAlign : unsigned char { Column, Left, Right, Centre };

struct GridPrintRow {
    std::vector<std::string> cells;  // one per column; missing cells are empty
    bool bold = false;
    std::vector<CellAlign> align = {};  // one per cell; missing cells take their column's
};

struct GridPrintJob {
    // "/fb1" bold on, "/fb0" bold off, "/c" centre the line, "/n" end the line.
    std::string header;
    PrintFont font;
    std::vector<GridPrintColumn> columns;
    std::vector<GridPrintRow> titleRows;  // repeated at the top of every page
    std::vector<GridPrintRow> rows;
};

// One line of a page header: its pieces with their weight, and whether the
// line is centred.
struct HeaderPiece {
    std::string text;
    bool bold = false;
    friend bool operator==(const HeaderPiece&, const HeaderPiece&) = default;
};
struct HeaderLine {
    std::vector<HeaderPiece> pieces;
    bool centred = false;
    friend bool operator==(const HeaderLine&, const HeaderLine&) = default;
};
// The lines of a header text. Every "/n" ends a line (so "/n/n" leaves a
// blank one); text after the last "/n" is one more line. Bold carries across
// lines. A "/" that starts no known code is printed as it stands.
std::vector<HeaderLine> parsePageHeader(std::string_view header);

// Prints the whole grid and ends the document.
void printGrid(Printer& printer, const GridPrintJob& job);

} // namespace vkr
