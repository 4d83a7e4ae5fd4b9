#pragma once
// The write batch's rollback journal: before a change writes a record of a
// league file, the record's old bytes (and, the first time the file is
// touched, its old length) are appended to this file in the league folder
// and flushed. The change's writes come only after that, so whatever stops
// the change part way (a kill, a power cut, a put back that failed too) can
// be undone by playing the journal back, latest entry first. The change
// flushes every file it wrote before removing the journal; opening the
// league plays back a journal it finds.
//
// An entry is appended whole and flushed before anything relies on it, so
// only the last one can be torn; the first entry whose checksum fails ends
// the journal, and the write it was to guard never happened.

#include "FileIo.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vkr {

// The journal's name in the league folder, and the name it is written under
// before it is complete.
inline constexpr const char* RollbackJournalName = "VKRUNDO.JNL";
inline constexpr const char* RollbackJournalTemp = "VKRUNDO.JN~";

struct JournalEntry {
    enum class Kind : std::uint8_t { Length = 1, Bytes = 2 };
    Kind kind = Kind::Bytes;
    std::string name;      // the file's name in the journal's folder
    std::int64_t at = 0;   // Length: the file's length; Bytes: where the bytes stood
    std::vector<std::uint8_t> bytes;  // Bytes: the old bytes
};

// The journal of one change, made on its first append.
class RollbackJournal {
public:
    explicit RollbackJournal(std::string dir);
    RollbackJournal(const RollbackJournal&) = delete;
    RollbackJournal& operator=(const RollbackJournal&) = delete;

    const std::string& folder() const { return dir_; }
    std::string path() const;
    // The journal is in the folder (its first append went through).
    bool created() const { return created_; }

    // Appends the entries in one write and flushes them: on return they
    // outlive a crash. The first append creates the journal, written under
    // its temporary name, flushed, renamed and the folder flushed; it is
    // refused while another journal (this one left by an earlier change, or
    // a replacement's) waits in the folder. After a failed append nothing
    // more is appended. Throws FileError.
    void append(std::span<const JournalEntry> entries);
    // Removes the journal, then flushes the folder so that the change stays
    // made. Throws FileError when it cannot be removed.
    void remove();

private:
    std::string dir_;
    FileHandle file_;
    bool created_ = false;
    bool broken_ = false;
};

// A journal file this program did not write; it is left where it is.
class ForeignJournal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays back the rollback journal in dir, if there is one: every file it
// names is opened and locked, its entries are put back latest first (old
// bytes written, a file that grew cut to its old length), the files flushed,
// then the journal removed and the folder flushed. Returns whether there was
// one. Throws ForeignJournal when the file is not a journal this program
// wrote, and FileError (naming the file) when a file is in use or could not
// be written: the journal is then kept for the next attempt.
bool playBackRollbackJournal(const std::string& dir);

} // namespace vkr
