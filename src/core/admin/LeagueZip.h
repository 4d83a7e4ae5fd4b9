#pragma once
// Zipping chosen files of a league directory into one archive. Files that
// cannot go in are reported one by one, as they are met, so the caller can
// log them; the result tells a clean zip, a zip that finished with skipped
// files or warnings, and a failure apart.

#include <functional>
#include <string>
#include <vector>

namespace vkr {

namespace zipcode {
// Results.
inline constexpr int Success = 0;
inline constexpr int FinishedWithSkips = 526;    // the archive holds the rest
inline constexpr int FinishedWithWarnings = 527; // every file went in
inline constexpr int NothingToZip = 601;
inline constexpr int FolderUnreadable = 602;
inline constexpr int ArchiveNotCreated = 603;
inline constexpr int ArchiveNotWritten = 604;
inline constexpr int ChangeWaiting = 605; // a change cut short in the folder could not be undone or finished
// Reasons given with a skipped file or a warning.
inline constexpr int InUse = 103;      // another running copy of the program holds it
inline constexpr int Ignored = 323;    // left out on purpose; nothing to report
inline constexpr int Unreadable = 901; // the file cannot be opened for reading
inline constexpr int NotFound = 902;   // a chosen file or folder is not there
} // namespace zipcode

struct ZipEvent {
    enum class Kind { Skipped, Warning };
    Kind kind = Kind::Skipped;
    std::string file; // as it would be named in the archive ("boxscores/x.txt")
    int code = 0;
};
using ZipEventHandler = std::function<void(const ZipEvent&)>;

struct ZipRequest {
    std::string archive;            // the zip file to write (replaced when it exists)
    std::string baseDir;            // the folder the files lie in
    std::vector<std::string> files; // bare names in baseDir, stored under those names
    bool boxscores = false;         // also every file of baseDir's box-score folder
};

struct ZipResult {
    int code = zipcode::Success;
    std::string description; // for a failure: what went wrong, for the user
};

// Writes the archive: the archive's temporary file lies beside it and
// replaces it only when complete, so a failed zip leaves an older archive
// of that name whole. The folder is recovered first (recoverFolder): a
// change cut short there is undone or finished before its files are read,
// and one that cannot be refuses the zip, as the archive would hold the
// half-made change without what undoes it.
ZipResult zipFiles(const ZipRequest& request, const ZipEventHandler& onEvent);

} // namespace vkr
