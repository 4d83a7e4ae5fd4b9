/*
 * Turns the transaction log's bytes into printed pages: the text is split into lines, a dated
 * title is made, and both are sent to a Printer that breaks pages as needed.
 */
#include "TransactionPrint.h"

#include <array>
#include <cstdio>

namespace vkr {

std::vector<std::string> transactionPrintLines(std::string_view bytes)
{
    // One byte is enough even for CR LF: "A\r\nB\r\n" loses its LF here and the CR left behind is
    // stripped with the last line, giving A and B without an empty third line.
    if (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.remove_suffix(1);
    std::vector<std::string> lines;
    if (bytes.empty())
        return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = bytes.find('\n', start);
        std::string_view line = bytes.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        // No further LF means this was the last line, so the text after the final break is kept
        // too.
        if (lf == std::string_view::npos)
            return lines;
        start = lf + 1;
    }
}

std::string transactionTitle(std::string_view leagueName, int month, int day)
{
    static constexpr std::array<const char*, 12> Months = {"January", "February", "March",     "April",
                                                           "May",     "June",     "July",      "August",
                                                           "September", "October", "November", "December"};
    char dd[8];
    std::snprintf(dd, sizeof dd, "%02d", day);
    // A month outside 1 to 12 gives an empty name instead of reading past the table.
    const char* name = month >= 1 && month <= 12 ? Months[static_cast<std::size_t>(month - 1)] : "";
    return std::string(leagueName) + " Transactions as of " + name + " " + dd;
}

void PrintTransactions(Printer& p, std::string_view title, const std::vector<std::string>& lines)
{
    p.setOrigin(-500, -300);
    p.setFont({"Arial", 12, true, true});
    p.x = 0;
    p.y = 0;
    p.printLine(title);
    p.printLine();
    p.setFont({"Arial", 10, false, false});
    // Positions count from the origin, which lies 300 twips into the page.
    const double foot = p.geometry().printableHeight + p.originTop();
    for (const std::string& line : lines) {
        // Without the y > 0 test, a line taller than the page would start a new page although the
        // current one is still empty.
        if (p.y > 0 && p.y + p.textHeight("X") > foot)
            p.newPage();
        p.printLine(line);
    }
    p.endDoc();
}

} // namespace vkr
