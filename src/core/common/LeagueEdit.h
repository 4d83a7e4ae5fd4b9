#pragma once
// One change of several records, written as a unit. Every write goes through
// the batch, which keeps the record's bytes from before the write; when any
// step of the change fails, the batch puts back what it wrote, latest first,
// and the change reports its first failure, naming the file. A league whose
// index and player file disagree is worse than a change that did not happen.
//
// Writes go to the files at once, so a change reads its own earlier writes
// (a deletion that moves the last record reads the file as it now stands).
//
// What the batch keeps also goes to the rollback journal in the files'
// folder (RollbackJournal.h), flushed before the first write it guards; the
// batch ends by flushing every file it wrote and removing the journal. A
// change cut short by a kill or a power cut, or one whose put back failed
// too, is undone from the journal when the league is next opened. A change
// that knows its records declares them first (willWrite): their old bytes
// then cost one flush together instead of one each.

#include "League.h"
#include "RecordFile.h"
#include "RollbackJournal.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vkr {

class LeagueEdit {
public:
    // A batch over the league's files (and any other record file handed to
    // write); the league's counts are put back with its headers.
    explicit LeagueEdit(League& league);
    // A batch over record files of no league (the record book's files).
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

    // The league's records, as League's writers (data records from 2 on).
    void writeTeam(int n, const TeamRecord& r);
    void writePlayer(int n, const PlayerRecord& r);
    void writeIndex(int n, const PlayerIndexRecord& r);
    // New counts into the headers (index file, then player file), as League's.
    void setNumPlayers(int n);
    void setNumTeams(int n);

    League& league();
    // How many record writes went through so far.
    std::size_t writes() const { return writes_; }

    // Ends the change: every file written is flushed, then the journal is
    // removed. A failure throws; the change is then put back as any other.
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
    RollbackJournal& journalFor(const RecordFile& file);
    void putBack();
    void reset();

    League* league_ = nullptr;
    int numTeams_ = 0;
    int numPlayers_ = 0;
    std::optional<RollbackJournal> journal_;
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
