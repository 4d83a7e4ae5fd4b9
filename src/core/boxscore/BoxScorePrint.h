#pragma once
// Box scores on the printer: a fixed-pitch bold face 400 twips in from the
// printable area, each CR LF line of the text printed as a line, and a new
// page wherever a line would run off the sheet. The game printout also
// starts a page at every form feed of the text; the preview's printout
// prints its text as it stands.

#include "common/Printer.h"

#include <functional>
#include <string>
#include <string_view>

namespace vkr {

// The number the box-score windows give a printer failure in their message.
inline constexpr int PrinterErrorNumber = 482;

// "An error occurred while trying to print the box score." CR LF, the
// failure's words, " RC=" and the number with its sign position.
std::string boxScorePrintError(std::string_view description);

// Font and left origin of both printouts; nothing else of the printer changes.
void setBoxScorePrintSettings(Printer& p);

// Prints text line by line from the current position; a form feed in it is
// not drawn.
void printBoxScoreLines(Printer& p, std::string_view text);

// One game's document: an empty line, then the text page by page, a new page
// at each form feed that has text after it, then the end of the document.
// A failure to start a page or to end the document is reported through
// report and printing goes on; any other printer failure is thrown. True
// when nothing was reported.
bool printGameText(Printer& p, std::string_view text, const std::function<void(const std::string&)>& report);

// The preview's document: an empty line and the whole text, form feeds
// included, then the end of the document. Throws on a printer failure.
void printPreviewText(Printer& p, std::string_view text);

} // namespace vkr
