#pragma once
// A transaction file on paper: a title line with the league's name and the
// date, an empty line, then the file's lines as they stand. No page header;
// long lines are not wrapped; a line that would pass the page's foot starts
// a new page.

#include "common/Printer.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// The lines printed from a file's bytes: a line end as the file's last byte
// is left out (the log's final LF), and the lines break at LF, a CR before
// it dropped.
std::vector<std::string> transactionPrintLines(std::string_view fileBytes);

// leagueName + " Transactions as of " + the date as "mmmm dd" ("March 05").
std::string transactionTitle(std::string_view leagueName, int month, int day);

// Lays the printout out and ends the document.
void PrintTransactions(Printer& p, std::string_view title, const std::vector<std::string>& lines);

} // namespace vkr
