#pragma once
// Replacing whole league files so that a crash at any moment leaves either
// every old file or every new one under the league's names, never a mix.
//
// Each new file is written beside its old one under a temporary name and
// flushed to disk. When more than one file is replaced, a journal naming the
// pairs is then made durable: that is the moment of commit. The renames
// follow; a crash among them is finished by finishPendingReplace, which the
// league's open runs first. Before the commit nothing of the old set has
// changed, and temporary files of an earlier failure are replaced, never
// reused.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vkr {

// The file-system steps that can fail after the new files are written, so
// that tests can make them fail.
class ReplaceSteps {
public:
    virtual ~ReplaceSteps() = default;
    virtual void rename(const std::string& from, const std::string& to);
};
ReplaceSteps& systemReplaceSteps();

struct FileReplacement {
    std::string target;    // the league file's path
    std::string tempName;  // the temporary file's name in the same folder
    std::vector<std::uint8_t> bytes;
};

// Thrown when the new set could not be put in place. committed tells whether
// the journal was already durable: then the next finishPendingReplace puts
// the new set in place; otherwise the old files are untouched and the
// temporary files have been removed.
class ReplaceError : public std::runtime_error {
public:
    ReplaceError(const std::string& message, bool committed)
        : std::runtime_error(message), committed_(committed)
    {
    }
    bool committed() const { return committed_; }

private:
    bool committed_;
};

// Every replacement's target lies in dir.
void replaceFiles(const std::string& dir, std::span<const FileReplacement> files,
                  ReplaceSteps& steps = systemReplaceSteps());

// A new file its caller already wrote whole under tempName beside target and
// flushed to the disk (with the folder, or with its file system).
struct StagedReplacement {
    std::string target;    // the file's path in dir
    std::string tempName;  // ends in ".NEW" or starts with ".restore-"
};
// Puts staged files in place as one set, from the journal on, as
// replaceFiles does after writing its own temporary files; the same errors.
// When it fails before the commit the temporary files are removed.
void commitStagedFiles(const std::string& dir, std::span<const StagedReplacement> files,
                       ReplaceSteps& steps = systemReplaceSteps());

// Finishes a replacement that committed but did not complete; nothing when
// there is none. Throws std::runtime_error when a rename fails or the journal
// is not one this program wrote.
void finishPendingReplace(const std::string& dir);

// The journal's name in the league folder, and the name it is written under
// before it is complete.
inline constexpr const char* ReplaceJournalName = "VKRCOMM.JNL";
inline constexpr const char* ReplaceJournalTemp = "VKRCOMM.JN~";

} // namespace vkr
