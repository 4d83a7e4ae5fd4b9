/*
 * Translates a zip's result code and its reported events into the message to show and the log text
 * to keep, and writes that log. zipOutcome touches no file: it only sets writeLog and logText, and
 * writeWarningLog is a separate step for the caller.
 */
#include "ZipOutcome.h"

#include "common/Cp1252.h"
#include "common/FileIo.h"

#include <QDir>
#include <QFile>

namespace vkr {

namespace {

std::string cp1252(const std::string& utf8) { return toCp1252(QString::fromStdString(utf8)); }

MessageText ok(std::string text) { return {std::move(text), {}, MessageIcon::None, MessageButtons::OK}; }

} // namespace

ZipOutcome zipOutcome(const ZipResult& result, const std::vector<ZipEvent>& events)
{
    ZipOutcome out;
    // Success returns before the events are looked at, so there is no message and no log.
    if (result.code == zipcode::Success)
        return out;
    // For these codes writeLog stays false, so the outcome does not ask for a new log.
    if (result.code != zipcode::FinishedWithSkips && result.code != zipcode::FinishedWithWarnings) {
        // The code is written with one leading blank, as a number is shown in text.
        out.message = ok("Unsuccessful. Error # " + (" " + std::to_string(result.code)) + " occurred. " +
                         "Description: " + cp1252(result.description));
        return out;
    }
    // The last entry that is neither ignored decides which message is shown.
    enum class Kind { None, OpenFiles, Recoverable } kind = Kind::None;
    std::string openFiles;
    // Set even if no line is added below, so the log may be rewritten with an empty text.
    out.writeLog = true;
    // Both texts are gathered whatever the final kind. A warning on A followed by B in use shows
    // the open-files message naming B, while A's line is still in logText.
    for (const ZipEvent& e : events) {
        if (e.code == zipcode::Ignored)
            continue;
        if (e.code == zipcode::InUse) {
            kind = Kind::OpenFiles;
            // The leading line feed follows the one that ends the message's first line, which
            // leaves an empty line above the list.
            openFiles += "\n" + cp1252(e.file);
        } else {
            kind = Kind::Recoverable;
            out.logText += std::to_string(e.code) + ",\"" + cp1252(e.file) + "\"\r\n";
        }
    }
    switch (kind) {
    case Kind::OpenFiles:
        out.message = ok("The following files are open or in use by another program:\n" + openFiles +
                         "\n\nPlease close VKRCOMM and run the backup again.");
        break;
    case Kind::Recoverable:
        out.message = ok("Recoverable Errors were encountered during this operation.\n"
                         "Please see the log file for more information.");
        break;
    case Kind::None: out.message = ok("File(s) successfully zipped."); break;
    }
    return out;
}

std::string writeWarningLog(const std::string& dir, const std::string& text)
{
    const std::string path = QFile::encodeName(QDir(QString::fromStdString(dir)).filePath(WarningLogName)).toStdString();
    try {
        // The bytes go out unconverted, so text must already be in Windows-1252, as logText is.
        atomicReplace(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    } catch (const FileError& e) {
        return errorText(e);
    }
    return {};
}

} // namespace vkr
