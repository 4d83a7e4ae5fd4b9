#pragma once
// Restoring an archive into a folder. Entry names come from a file of
// unknown origin, so an entry may land only inside the chosen folder: names
// that would leave it and symbolic links are refused. Each file is written
// to a temporary file beside it (held locked until it is renamed or
// removed); once all are written they are flushed to the disk together and
// renamed into place, so a failed entry (or a crash) leaves the file it
// would have replaced whole. A league's data files are replaced as one set
// through the folder's journal, or none of them when any fails. An archive
// is refused before anything is written when its files would not fit in
// the free space (all of them at once, beside the old files), when two of
// its entries name one file, when it holds a journal (it was made while a
// change waited), when a file it would replace is a pipe, a socket or a
// device, or when another running copy of the program holds a file it would
// replace; an entry that inflates past its declared size is stopped and
// removed, and one that ends short of it or fails its checksum is not put
// in place.
//
// Each folder written to is recovered first (recoverFolder). A journal that
// cannot be recovered is set aside, after asking, by a restore that
// replaces every league file of its folder (and refused by any other); a
// restored RECORD.DAT takes the record book's split files left beside it
// out of the set, after asking.

#include "common/ChangeJournal.h"
#include "common/FileIo.h"
#include "common/MessageText.h"

#include <cstdint>
#include <functional>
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
    std::string syncError;    // set when the written files could not be flushed to the disk
    bool leagueKept = false;  // the league's files were left as they were, as one of them failed
    bool leagueFinishedAtOpen = false; // the league's set committed, its last renames wait for the next open
    bool declined = false;    // the user said No to a question (archiveError says to what); nothing was written
    std::vector<JournalSetAside> journalsSetAside; // with the league's set, which replaced the files they guarded
    struct NotPutBack {
        JournalSetAside journal;
        std::string reason;
    };
    // Set aside for a set that then was not put in place, and not put back.
    std::vector<NotPutBack> journalsNotPutBack;
    std::vector<std::string> splitFilesRemoved; // stale record-book split files a restored RECORD.DAT replaced
    bool complete() const { return archiveError.empty() && failures.empty() && syncError.empty(); }
};

// Asks the user a Yes/No question before the restore writes anything; true
// goes on. The core asks it through this and shows no dialog itself.
using RestoreQuestion = std::function<bool(const MessageText& question)>;

// The bytes free where folder lies (freeSpace in the file layer by default);
// nothing when that cannot be told (the restore then goes on).
using FreeSpaceQuery = std::function<std::optional<std::uint64_t>(const std::string& folder)>;

// The start of the names of the restore's temporary files; those a crash
// left behind (no running copy holds them locked) are removed when the next
// restore into their folder starts, or the league there is next opened.
inline constexpr const char* RestoreTempPrefix = ".restore-";

// Room asked for files of declared bytes: a tenth more and a few megabytes,
// so that the league's own files can still grow after a restore; at most
// the largest number there is, which no disk holds.
inline constexpr std::uint64_t RestoreSpareBytes = 8u << 20;
std::uint64_t spaceNeeded(std::uint64_t declared);

// ask: the questions (a waiting journal set aside, stale split files
// removed); without it the restore does nothing that needs asking.
RestoreResult restoreArchive(const std::string& archive, const std::string& folder,
                             const FreeSpaceQuery& freeSpaceOf = freeSpace, const RestoreQuestion& ask = {});

// "Finished" when every entry was written and flushed; otherwise what failed.
// Either way it says which journal was set aside and which split files went.
MessageText restoreMessage(const RestoreResult& result);

} // namespace vkr
