/*
 * Prints a grid by measuring and drawing text piece by piece. printGrid() fits the columns to the
 * page and parses the header once, then draws header and title rows at the top of each page and
 * starts a new page when the next row would not fit. Text is measured in whatever font the printer
 * holds at that moment, so each step sets its font before it measures or draws.
 */
#include "GridPrint.h"

#include <algorithm>
#include <numeric>

namespace vkr {

namespace {

// The page starts this far inside the printable area on every side.
constexpr int Margin = 360;
// Blank space on each side of a cell's text.
constexpr double CellPad = 45;

bool startsWith(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }

// The longest beginning of text that fits width (nothing when no character fits).
std::string fitted(const Printer& p, std::string_view text, double width)
{
    // Cuts from the end one byte at a time and measures in the printer's current font, so the
    // caller must have set the row's font first.
    std::size_t n = text.size();
    while (n > 0 && p.textWidth(text.substr(0, n)) > width)
        --n;
    return std::string(text.substr(0, n));
}

struct Layout {
    std::vector<double> left;   // x of each column's left edge
    std::vector<double> width;
    PrintFont font;
};

Layout layOut(const GridPrintJob& job, double available)
{
    Layout l;
    l.font = job.font;
    const double total = std::accumulate(job.columns.begin(), job.columns.end(), 0.0,
                                         [](double s, const GridPrintColumn& c) { return s + c.width; });
    // Shrinks but never enlarges: columns of 12000 twips on 9000 available give 0.75, so a column
    // of 2000 becomes 1500 and a font of size 10 becomes 7.5. The test for total > 0 keeps a grid
    // without width from dividing by zero.
    const double scale = total > available && total > 0 ? available / total : 1.0;
    l.font.size = job.font.size * scale;
    double x = 0;
    for (const auto& c : job.columns) {
        l.left.push_back(x);
        l.width.push_back(c.width * scale);
        x += c.width * scale;
    }
    return l;
}

const std::string& cellOf(const GridPrintRow& row, std::size_t col)
{
    static const std::string empty;
    return col < row.cells.size() ? row.cells[col] : empty;
}

CellAlign alignOf(const GridPrintJob& job, const GridPrintRow& row, std::size_t col)
{
    const CellAlign own = col < row.align.size() ? row.align[col] : CellAlign::Column;
    if (own != CellAlign::Column)
        return own;
    return job.columns[col].alignRight ? CellAlign::Right : CellAlign::Left;
}

void printRow(Printer& p, const GridPrintJob& job, const Layout& l, const GridPrintRow& row, double y)
{
    PrintFont f = l.font;
    // The weight is set before any measuring because bold text can be wider. The font stays set on
    // return, and startPage() measures the height of a title row in it.
    f.bold = row.bold;
    p.setFont(f);
    for (std::size_t c = 0; c < job.columns.size(); ++c) {
        const std::string& text = cellOf(row, c);
        if (text.empty())
            continue;
        const CellAlign align = alignOf(job, row, c);
        double room = l.width[c] - 2 * CellPad;
        // Whole neighbour widths are added because the padding is already taken off at both ends.
        // With widths 1000, 800 and 600 and only the middle cell empty, the first text gets 910 +
        // 800 = 1710.
        if (align == CellAlign::Left)  // runs over into empty neighbours
            for (std::size_t n = c + 1; n < job.columns.size() && cellOf(row, n).empty(); ++n)
                room += l.width[n];
        // A column narrower than its two pads gives a negative room, which is raised to 0 here.
        const std::string shown = fitted(p, text, std::max(room, 0.0));
        double x = l.left[c] + CellPad;
        // Right and centred texts are placed by the width of the cut text, not of the full one, so
        // they stay inside their own column.
        if (align == CellAlign::Right)
            x = l.left[c] + l.width[c] - CellPad - p.textWidth(shown);
        else if (align == CellAlign::Centre)
            x = l.left[c] + (l.width[c] - p.textWidth(shown)) / 2;
        p.drawText(x, y, shown);
    }
}

} // namespace

// As an example, "/c/fb1Teams/fb0 2/nPage" gives a centred line with "Teams" in bold and " 2" in
// plain, then a line "Page" that is not centred.
std::vector<HeaderLine> parsePageHeader(std::string_view header)
{
    std::vector<HeaderLine> lines(1);
    bool bold = false;
    std::string text;
    // Has to run before bold changes or a line ends, so that the text collected so far keeps its
    // own weight and line. Codes that follow each other leave no empty pieces.
    auto flush = [&] {
        if (!text.empty())
            lines.back().pieces.push_back({text, bold});
        text.clear();
    };
    while (!header.empty()) {
        if (startsWith(header, "/fb1") || startsWith(header, "/fb0")) {
            flush();
            bold = header[3] == '1';
            header.remove_prefix(4);
        } else if (startsWith(header, "/c")) {
            flush();
            lines.back().centred = true;
            header.remove_prefix(2);
        } else if (startsWith(header, "/n")) {
            flush();
            lines.emplace_back();
            header.remove_prefix(2);
        } else {
            text += header.front();
            header.remove_prefix(1);
        }
    }
    flush();
    // An empty header therefore gives no lines at all, and "A/n" gives one. A last line that holds
    // only "/c" is kept.
    if (lines.back().pieces.empty() && !lines.back().centred)
        lines.pop_back();  // nothing after the last "/n"
    return lines;
}

void printGrid(Printer& p, const GridPrintJob& job)
{
    const PageGeometry g = p.geometry();
    p.setOrigin(-Margin, -Margin);
    const double availableWidth = g.printableWidth - 2.0 * Margin;
    const double availableHeight = g.printableHeight - 2.0 * Margin;
    const Layout l = layOut(job, availableWidth);
    const auto header = parsePageHeader(job.header);

    auto startPage = [&] {
        double y = 0;
        for (const auto& line : header) {
            // The pieces are gone through twice: centring needs the width of the whole line, each
            // piece in its own weight, before the first one is drawn.
            double width = 0;
            for (const auto& piece : line.pieces) {
                PrintFont f = job.font;
                f.bold = piece.bold;
                p.setFont(f);
                width += p.textWidth(piece.text);
            }
            double x = line.centred ? (availableWidth - width) / 2 : 0;
            PrintFont f = job.font;
            p.setFont(f);
            // The header uses the job's own font size even when the grid is shrunk. Measuring "X"
            // in plain type gives a blank line its height too.
            const double step = p.textHeight("X");
            for (const auto& piece : line.pieces) {
                f.bold = piece.bold;
                p.setFont(f);
                p.drawText(x, y, piece.text);
                x += p.textWidth(piece.text);
            }
            y += step;
        }
        for (const auto& row : job.titleRows) {
            printRow(p, job, l, row, y);
            y += p.textHeight("X") * 1.15;
        }
        return y;
    };

    double y = startPage();
    bool rowOnPage = false;
    for (const auto& row : job.rows) {
        // Set again because the row before may have left the printer in bold.
        PrintFont f = l.font;
        p.setFont(f);
        const double step = p.textHeight("X") * 1.15;
        // A page takes at least one row before it is left, so a header and title rows that already
        // fill the page do not leave it without rows.
        if (rowOnPage && y + step > availableHeight) {
            p.newPage();
            y = startPage();
            rowOnPage = false;
        }
        printRow(p, job, l, row, y);
        y += step;
        rowOnPage = true;
    }
    p.x = 0;
    p.y = y;
    p.endDoc();
}

} // namespace vkr
