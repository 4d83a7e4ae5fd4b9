#include "BoxScorePrint.h"

#include "common/NumberText.h"

#include <algorithm>

namespace vkr {

namespace {

// The box scores' face is a fixed-pitch one; this one has its widths.
constexpr const char* BoxFont = "Liberation Mono";
constexpr double BoxFontSize = 11;
constexpr int LeftOrigin = -400; // twips right of the printable area

} // namespace

std::string boxScorePrintError(std::string_view description)
{
    return "An error occurred while trying to print the box score.\r\n" + std::string(description) + " RC="
           + withLeadingBlank(PrinterErrorNumber);
}

void setBoxScorePrintSettings(Printer& p)
{
    PrintFont f = p.font();
    f.name = BoxFont;
    f.size = BoxFontSize;
    f.bold = true;
    p.setFont(f);
    p.setOrigin(LeftOrigin, p.originTop());
}

void printBoxScoreLines(Printer& p, std::string_view text)
{
    const double pageBottom = p.geometry().printableHeight + p.originTop();
    const double lineHeight = p.textHeight("X");
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find("\r\n", start);
        std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        line.erase(std::remove(line.begin(), line.end(), '\f'), line.end());
        // The page is full: the next line with text goes to the top of the
        // next one (empty lines at a page's end never make a blank page).
        if (!line.empty() && p.y > 0 && p.y + lineHeight > pageBottom)
            p.newPage();
        p.printLine(line);
        // A final line end closes the last line; it opens none.
        if (end == std::string_view::npos || end + 2 == text.size())
            return;
        start = end + 2;
    }
}

bool printGameText(Printer& p, std::string_view text, const std::function<void(const std::string&)>& report)
{
    bool ok = true;
    setBoxScorePrintSettings(p);
    const std::string all = "\r\n" + std::string(text);
    std::string_view rest = all;
    while (true) {
        const std::size_t ff = rest.find('\f');
        // Text after the last form feed (or a text without one) is printed too.
        printBoxScoreLines(p, rest.substr(0, ff));
        if (ff == std::string_view::npos || ff + 1 == rest.size())
            break;
        try {
            p.newPage();
        } catch (const PrintError& e) {
            report(e.what());
            ok = false;
        }
        rest = rest.substr(ff + 1);
    }
    try {
        p.endDoc();
    } catch (const PrintError& e) {
        report(e.what());
        ok = false;
    }
    return ok;
}

void printPreviewText(Printer& p, std::string_view text)
{
    setBoxScorePrintSettings(p);
    printBoxScoreLines(p, "\r\n" + std::string(text));
    p.endDoc();
}

} // namespace vkr
