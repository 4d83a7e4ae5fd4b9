#pragma once
// What the backup window tells the commissioner after a zip, from the zip's
// result and the skipped files and warnings it reported, and the warning
// log it leaves for the entries that need a closer look.

#include "LeagueZip.h"
#include "common/MessageText.h"

#include <optional>
#include <string>
#include <vector>

namespace vkr {

inline constexpr const char* WarningLogName = "warning.log";

struct ZipOutcome {
    std::optional<MessageText> message; // none after a clean zip
    bool writeLog = false;              // warning.log is written anew
    std::string logText;                // its lines: code,"file" CR LF, Windows-1252
};

// events: every skipped file and warning of the zip, in the order reported.
ZipOutcome zipOutcome(const ZipResult& result, const std::vector<ZipEvent>& events);

// Replaces warning.log in dir with text; an error text, empty on success.
std::string writeWarningLog(const std::string& dir, const std::string& text);

} // namespace vkr
