#pragma once
// The one journal of the folder's store. Every change of a league folder
// (records written in place, whole files replaced, or both) keeps what it
// needs to be undone or finished in VKRCOMM.JNL beside the files, so that a
// failure, a kill or a power cut at any moment leaves every file old or every
// file new once the folder is recovered (recoverFolder).
//
// The rules the store keeps:
//  - Write-ahead: a file's old length and the old bytes of every place a
//    change writes in place are appended and flushed before the first write
//    they guard; a temporary file is named in the journal before it is made.
//  - Commit point: the change's in-place writes and new files are flushed,
//    then one append names each rename (the new file's length and checksum)
//    and the commit mark. Before that mark the change is undone, after it it
//    is finished. A change that only replaces one file needs no mark: its
//    one rename is atomic, and the undo of its journal only removes the
//    temporary file, so that rename is its commit point.
//  - The journal goes only once every file it guards is on the disk, and the
//    folder is flushed after it goes, so that it never comes back.
//  - Hot journal: while a journal waits (or is held aside for a restore),
//    no change starts; recovery runs first, with the files locked, at every
//    opening.
//
// The format: a header (magic, version, a random salt and the size the
// journal may reach) and entries, each its length, its payload and a
// checksum seeded with the salt over both. The first entry whose checksum
// fails ends the journal: a torn, zero-filled or stale tail is a write that
// never finished, never a reason to call the journal foreign. Entries name
// only plain files of the journal's own folder.

#include "FileIo.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vkr {

// The journal's name in the folder, and the name its first append is
// written under before it counts.
inline constexpr const char* JournalName = "VKRCOMM.JNL";
inline constexpr const char* JournalTemp = "VKRCOMM.JN~";
// The undo journal of earlier versions: never written now, but one left
// waiting must not be passed over.
inline constexpr const char* OldUndoJournalName = "VKRUNDO.JNL";
inline constexpr const char* OldUndoJournalTemp = "VKRUNDO.JN~";
// Added to a waiting journal's name while a restore that replaces the files
// it guards is being put in place (holdJournalsAside).
inline constexpr const char* JournalHeldSuffix = ".held";

// The largest journal the program writes or reads, and the most entries.
inline constexpr std::uint64_t JournalMaxBytes = std::uint64_t(1) << 32;
inline constexpr std::size_t JournalMaxEntries = 1'000'000;

struct JournalEntry {
    enum class Kind : std::uint8_t {
        File = 1,    // a file written in place: at = its old length, tag = its inode
        Bytes = 2,   // old bytes of a file at offset `at`
        Temp = 3,    // a temporary file the change makes (name)
        Rename = 4,  // commit: temporary file `bytes` becomes `name`; at = its length, tag = its checksum
        Commit = 5,  // the change is made; at = how many entries stand before it
    };
    Kind kind = Kind::Bytes;
    std::string name;
    std::int64_t at = 0;
    std::uint64_t tag = 0;
    std::vector<std::uint8_t> bytes;

    static JournalEntry file(std::string name, std::int64_t oldLength, std::uint64_t inode);
    static JournalEntry oldBytes(std::string name, std::int64_t offset, std::vector<std::uint8_t> bytes);
    static JournalEntry temp(std::string name);
    static JournalEntry rename(std::string target, const std::string& tempName, std::int64_t length,
                               std::uint32_t checksum);
    // The temporary file's name of a Rename entry.
    std::string renameFrom() const { return std::string(bytes.begin(), bytes.end()); }
};

// The checksum a Rename entry binds a new file's bytes with.
std::uint32_t contentChecksum(std::span<const std::uint8_t> bytes);
// The same over a file's whole contents, read in pieces.
std::uint32_t fileChecksum(const std::string& path, std::int64_t& length);

// The journal of one change, made on its first append.
class ChangeJournal {
public:
    explicit ChangeJournal(std::string dir);
    ChangeJournal(const ChangeJournal&) = delete;
    ChangeJournal& operator=(const ChangeJournal&) = delete;

    const std::string& folder() const { return dir_; }
    std::string path() const;
    // The journal is in the folder (its first append went through).
    bool created() const { return created_; }
    // The commit mark is on the disk: from here on the change is finished,
    // never undone.
    bool committed() const { return committed_; }

    // Appends the entries in one write and flushes them: on return they
    // outlive a crash. The first append writes the header and the entries
    // under the temporary name, flushes them, renames the file and flushes
    // the folder; it is refused while any journal waits in the folder.
    // After a failed append nothing more is appended. Throws FileError.
    void append(std::span<const JournalEntry> entries);
    // For a change that replaces the files journals held aside guard: its
    // journal may be made while they wait (holdJournalsAside).
    void allowOverHeldJournals() { overHeld_ = true; }
    // The commit point: the renames and the commit mark in one append.
    void commit(std::span<const JournalEntry> renames);
    // Flushes the folder once after the journal was made, so that its name
    // lasts: before the first write in place it guards (a change that only
    // replaces whole files gets it with the flush of its new files' names).
    void makeNameLast();
    // Removes the journal, then flushes the folder so that it does not come
    // back (removeUnflushed, then syncFolder of folder()). Throws FileError; after a
    // failed flush the journal is gone from the folder but may come back
    // after a power cut.
    void remove();
    void removeUnflushed();

private:
    std::string dir_;
    FileHandle file_;
    std::uint64_t salt_ = 0;
    std::size_t entries_ = 0;
    bool created_ = false;
    bool committed_ = false;
    bool broken_ = false;
    bool nameLasts_ = false;
    bool overHeld_ = false;
};

// A journal that cannot be acted on as it stands: not this program's, not
// bound to the files in the folder, or asking for what no change of this
// program asks (a place outside its file, a link, a name outside the
// folder). Nothing was written; the journal stays where it is.
class JournalRefused : public std::runtime_error {
public:
    JournalRefused(std::string journal, const std::string& why);
    const std::string& journal() const { return journal_; }

private:
    std::string journal_;
};

// Whether a journal (or an earlier version's, or one held aside) waits in
// dir.
bool journalWaits(const std::string& dir);

// The one recovery of a folder, run before anything reads or changes its
// files: a journal left there is checked whole, every file it names is
// opened (plain files only, no links) and locked, then the change is undone
// (no commit mark: old bytes put back latest first, files cut to their old
// length, temporary files removed) or finished (renames done); the files
// are flushed, the journal removed and the folder flushed. The journal's
// unfinished first append and temporary files it no longer needs go too.
// Returns whether a journal was dealt with. Throws JournalRefused (nothing
// written), or FileError when a file is in use or cannot be written: the
// journal then stays for the next attempt.
bool recoverFolder(const std::string& dir);

// Setting waiting journals aside for a restore that replaces the files they
// guard, as a part of the restore's own change, so that a kill or a power
// cut never leaves the old files without their journal:
//  - holdJournalsAside renames each waiting journal (this version's and an
//    earlier version's) to NAME.held and flushes the folder. A held journal
//    still waits: no other change starts, and no opening goes on without it.
//  - The restore's change (LeagueEdit::overJournalsHeldAside) makes its own
//    journal beside them and, once its commit mark is on the disk and its
//    files are in place, moves them to NAME.aside (NAME.aside2, ...), a name
//    the program never reads, before its journal goes.
//  - recoverFolder does the same when it finishes that change, and when it
//    undoes it (or finds no journal of it), puts them back under their names.
// Returns each journal's path with the path it is to have once set aside
// (none when no journal waited), and each held journal locked while the
// result lives: another copy's opening meanwhile never puts it back under
// the restore. Throws FileError, having put back what it moved as far as it
// could.
struct JournalSetAside {
    std::string journal;
    std::string aside;
};
struct HeldJournals {
    std::vector<JournalSetAside> journals;
    std::vector<FileHandle> locks;
};
HeldJournals holdJournalsAside(const std::string& dir);
// The held journals of dir to their NAME.aside names (no folder flush: the
// caller flushes before its journal goes).
void moveHeldJournalsAside(const std::string& dir);
// The held journals of dir back under their names, and the folder flushed.
// Throws FileError (one another copy's restore holds is "in use").
void putHeldJournalsBack(const std::string& dir);

// The names a change may give its temporary files: NAME.NEW, NAME.TMP or
// .restore-NAME. A journal naming any other file as temporary is refused,
// and only files a journal names are ever removed as temporary.
bool isTemporaryName(const std::string& name);

// Whether name (a bare file name) is one of the journal's names, in any
// letter case: no save may write one.
bool isJournalName(const std::string& name);

} // namespace vkr
