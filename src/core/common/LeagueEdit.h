#pragma once
// The one door for changes to a folder's files. A change of records written
// in place, of whole files replaced, or of both, goes through one batch and
// one journal (ChangeJournal.h):
//  - every in-place write goes through the batch, which keeps the record's
//    bytes from before the write; when any step of the change fails, the
//    batch puts back what it wrote, latest first, and the change reports its
//    first failure, naming the file. A league whose index and player file
//    disagree is worse than a change that did not happen;
//  - a whole file is written beside its target under a temporary name the
//    journal named first, and flushed; it takes the target's place when the
//    batch commits, after the commit mark;
//  - the journal holds the old bytes before the first write they guard, so a
//    kill, a power cut or a put back that failed too is undone (or, after the
//    commit mark, finished) when the folder is next recovered;
//  - a file the change writes in place, or names as open for a file it
//    replaces, that is no longer the one at its name (deleted, replaced, its
//    folder replaced) refuses the change before anything is written.
//
// Writes go to the files at once, so a change reads its own earlier writes
// (a deletion that moves the last record reads the file as it now stands).
// A change that knows its records declares them first (willWrite): their old
// bytes then cost one flush together instead of one each.

#include "League.h"
#include "RecordFile.h"
#include "ChangeJournal.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vkr {

// A whole new file for a file of the folder: written beside target under
// tempName (a temporary name, see isTemporaryName). opened, when given, is
// the target as the program holds it open: the batch refuses to replace a
// file that is no longer that one.
struct FileReplacement {
    std::string target;    // the file's path
    std::string tempName;  // the temporary file's name in the same folder
    std::vector<std::uint8_t> bytes;
    const RecordFile* opened = nullptr;
};

// A new file its caller already wrote whole under tempName beside target and
// flushed to the disk.
struct StagedReplacement {
    std::string target;
    std::string tempName;
    const RecordFile* opened = nullptr;
};

// The renames of a commit, so that tests can make them fail.
class ReplaceSteps {
public:
    virtual ~ReplaceSteps() = default;
    virtual void rename(const std::string& from, const std::string& to);
};
ReplaceSteps& systemReplaceSteps();

// Thrown when a change that replaces whole files could not be put in place.
// committed tells whether the commit mark was already on the disk (for a
// lone file, whether its rename was made): then the next recovery of the
// folder (the next opening) puts the new set in place, or finds it there;
// otherwise the old files are untouched and the temporary files are gone.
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

class LeagueEdit {
public:
    // A batch over the league's files (and any other record file handed to
    // write); the league's counts are put back with its headers.
    explicit LeagueEdit(League& league);
    // A batch over files of no league (the record book's, a game file), in
    // the folder of the first file it touches.
    LeagueEdit();
    // A batch neither committed nor put back (left by an exception that
    // bypassed both) is put back as far as it can be.
    ~LeagueEdit();
    LeagueEdit(const LeagueEdit&) = delete;
    LeagueEdit& operator=(const LeagueEdit&) = delete;

    // The records of file the change is going to write, declared before the
    // first of them is written: their old bytes are read now and go to the
    // journal, with every other declaration made before the next write, in
    // one flush. A record declared but not written costs only its room there.
    void willWrite(RecordFile& file, std::span<const int> recNos);
    void willWrite(RecordFile& file, std::int64_t first, std::int64_t count);

    // Record n of file becomes bytes (exactly one record); its old bytes are
    // kept first. A record beyond the end of the file extends it; the put
    // back cuts the file to its old length again.
    void write(RecordFile& file, std::int64_t n, std::span<const std::uint8_t> bytes);
    template <class R>
        requires requires(const R& r) { r.bytes(); }
    void write(RecordFile& file, std::int64_t n, const R& r)
    {
        write(file, n, std::span<const std::uint8_t>(r.bytes()));
    }

    // Whole records from record first on, in one write (bytes holds whole
    // records).
    void writeRange(RecordFile& file, std::int64_t first, std::span<const std::uint8_t> bytes);

    // Whole files, each written under its temporary name and flushed now
    // (the names go to the journal first, in one append); they take their
    // targets' places at the commit.
    void replaceWhole(std::span<const FileReplacement> files);
    // Files the caller wrote and flushed itself, adopted into the change in
    // one append; each is read once for the checksum the journal binds it by.
    void adoptStaged(std::span<const StagedReplacement> files);
    // A temporary file the caller is going to write itself: named in the
    // journal first (a leftover of that name is removed); hand it to
    // adoptStaged once it is written and flushed. Returns its path. opened,
    // as a replacement's, is refused at once when it is no longer target.
    std::string makeTemporary(const std::string& target, const std::string& tempName,
                              const RecordFile* opened = nullptr);
    // The renames of the commit go through steps (tests make them fail).
    void setReplaceSteps(ReplaceSteps& steps) { steps_ = &steps; }
    // The change replaces the files of journals held aside in its folder
    // (holdJournalsAside): it may start while they wait, and they go aside
    // with its commit.
    void overJournalsHeldAside() { overHeld_ = true; }

    // The league's records, as League's writers (data records from 2 on).
    void writeLeague(const LeagueRecord& r);
    void writeTeam(int n, const TeamRecord& r);
    void writePlayer(int n, const PlayerRecord& r);
    void writeIndex(int n, const PlayerIndexRecord& r);
    // New counts into the headers (index file, then player file), as League's.
    void setNumPlayers(int n);
    void setNumTeams(int n);
    // A new league password, written into the player header's slots.
    void setPassword(const std::string& pw);
    // The player file's header as given (a password converted at opening).
    void writePlayerHeader(const PlayerFileHeader& h);

    League& league();
    // How many record writes went through so far.
    std::size_t writes() const { return writes_; }

    // Ends the change: every file written in place and every new file is on
    // the disk; with whole files, the renames and the commit mark go to the
    // journal (the commit point), then the renames are made and the folder
    // flushed; then the journal is removed and the folder flushed. A failure
    // before the commit point throws and the change is put back as any
    // other; one after it throws ReplaceError(committed) and the next
    // recovery finishes the change.
    void commit();

    // Puts back every record written, latest first, and the league's counts,
    // flushes the files and removes the journal, then throws: the failure
    // itself when everything was put back, or a FileError that adds which
    // put-back failed and that the journal was kept for the next open, so
    // that the message never claims the league is intact when it may not be.
    [[noreturn]] void putBackAndThrow(std::exception_ptr failure);

private:
    // Old bytes of records first .. first + count - 1 as the journal holds
    // them (only what lay inside the file).
    struct Kept {
        RecordFile* file;
        std::int64_t first;
        std::int64_t count;
        std::vector<std::uint8_t> before;
        bool written = false;  // a write to one of its records was tried
    };
    struct Staged {
        std::string target;
        std::string tempName;
        const RecordFile* opened;
        // The new file's, for its Rename entry; taken at the commit when a
        // lone file, needing none, was staged without them.
        std::optional<std::int64_t> length;
        std::optional<std::uint32_t> checksum;
    };
    struct Touched {
        RecordFile* file;
        std::int64_t length;  // at the first write or declaration of the batch
        std::unordered_map<std::int64_t, std::size_t> kept;  // record -> its Kept
        bool written = false;
    };
    Touched& touch(RecordFile& file);
    // Reads the old bytes of the records of recNos not kept yet, for the
    // journal's next append.
    void keep(RecordFile& file, std::vector<std::int64_t> recNos);
    // Appends and flushes what was kept since the last append; a write
    // follows only this.
    void journalPending();
    void keepRange(RecordFile& file, std::int64_t first, std::int64_t count);
    void markWritten(RecordFile& file, std::int64_t first, std::int64_t count);
    ChangeJournal& journalFor(const std::string& path);
    void requireStillOpened(const std::string& target, const RecordFile* opened) const;
    void declareTemporaries(const std::vector<std::string>& tempNames, const std::string& folder);
    void putBack();
    bool setMayNeedRenames(std::size_t adding) const;
    static Staged staged(const StagedReplacement& f, const std::string& folder);
    void commitOneRename(const std::string& folder);
    void reset();

    League* league_ = nullptr;
    int numTeams_ = 0;
    int numPlayers_ = 0;
    std::optional<ChangeJournal> journal_;
    bool overHeld_ = false;
    std::vector<std::string> temporaries_;  // named in the journal
    std::vector<std::string> made_;         // made by the change (or handed to it): removed when it is put back
    std::vector<Staged> staged_;
    ReplaceSteps* steps_ = &systemReplaceSteps();
    std::vector<JournalEntry> pending_;  // kept, not yet in the journal
    std::vector<Kept> kept_;
    std::vector<Touched> touched_;
    std::size_t writes_ = 0;
};

// Runs change(edit) on the batch and commits it; on any exception puts back
// what the change wrote and throws as LeagueEdit::putBackAndThrow. Returns
// what change returns.
template <class F>
auto runEdit(LeagueEdit& edit, F&& change) -> std::invoke_result_t<F, LeagueEdit&>
{
    using Result = std::invoke_result_t<F, LeagueEdit&>;
    static_assert(!std::is_reference_v<Result>, "a change returns a value");
    try {
        if constexpr (std::is_void_v<Result>) {
            std::forward<F>(change)(edit);
            edit.commit();
        } else {
            Result result = std::forward<F>(change)(edit);
            edit.commit();
            return result;
        }
    } catch (...) {
        edit.putBackAndThrow(std::current_exception());
    }
}

// A change over the league's files.
template <class F>
auto editLeague(League& league, F&& change) -> std::invoke_result_t<F, LeagueEdit&>
{
    LeagueEdit edit(league);
    return runEdit(edit, std::forward<F>(change));
}

// The same over files of no league (the journal goes to their folder).
template <class F>
auto editFiles(F&& change) -> std::invoke_result_t<F, LeagueEdit&>
{
    LeagueEdit edit;
    return runEdit(edit, std::forward<F>(change));
}

} // namespace vkr
