#pragma once
// Restoring an archive into a folder. Entry names come from a file of
// unknown origin, so an entry may land only inside the chosen folder: names
// that would leave it and symbolic links are refused. Each file is written
// through a temporary file beside it and renamed into place, so a failed
// entry leaves the file it would have replaced whole.

#include "common/MessageText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

struct EntryPath {
    std::string relative; // "/"-separated, no "." or ".." parts, never empty
    bool directory = false;
};
// The place below the target folder an entry names, or nothing when the
// name would leave it: absolute paths, drive prefixes, ".." parts. A "\" is
// read as "/", as archives made on Windows may use it.
std::optional<EntryPath> safeEntryPath(std::string_view name);

struct RestoreFailure {
    std::string entry;
    std::string reason;
};

struct RestoreResult {
    std::string archiveError; // set when the archive could not be read at all
    int written = 0;          // files written
    std::vector<RestoreFailure> failures;
    bool complete() const { return archiveError.empty() && failures.empty(); }
};

RestoreResult restoreArchive(const std::string& archive, const std::string& folder);

// "Finished" when every entry was written; otherwise what failed.
MessageText restoreMessage(const RestoreResult& result);

} // namespace vkr
