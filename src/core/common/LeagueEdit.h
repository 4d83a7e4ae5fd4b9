#pragma once
// One change of several records, written as a unit. Every write goes through
// the batch, which keeps the record's bytes from before the write; when any
// step of the change fails, the batch puts back what it wrote, latest first,
// and the change reports its first failure, naming the file. A league whose
// index and player file disagree is worse than a change that did not happen.
//
// Writes go to the files at once, so a change reads its own earlier writes
// (a deletion that moves the last record reads the file as it now stands).

#include "League.h"
#include "RecordFile.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vkr {

class LeagueEdit {
public:
    // A batch over the league's files (and any other record file handed to
    // write); the league's counts are put back with its headers.
    explicit LeagueEdit(League& league);
    // A batch over record files of no league (the record book's files).
    LeagueEdit() = default;
    LeagueEdit(const LeagueEdit&) = delete;
    LeagueEdit& operator=(const LeagueEdit&) = delete;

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

    // The league's records, as League's writers (data records from 2 on).
    void writeTeam(int n, const TeamRecord& r);
    void writePlayer(int n, const PlayerRecord& r);
    void writeIndex(int n, const PlayerIndexRecord& r);
    // New counts into the headers (index file, then player file), as League's.
    void setNumPlayers(int n);
    void setNumTeams(int n);

    League& league();
    // How many record writes went through so far.
    std::size_t writes() const { return done_.size(); }

    // Puts back every record written, latest first, and the league's counts,
    // then throws: the failure itself when everything was put back, or a
    // FileError that adds which put-back failed, so that the message never
    // claims the league is intact when it may not be.
    [[noreturn]] void putBackAndThrow(std::exception_ptr failure);

private:
    struct Done {
        RecordFile* file;
        std::int64_t recNo;
        std::vector<std::uint8_t> before;  // empty for a record that extended the file
    };
    struct Touched {
        RecordFile* file;
        std::int64_t length;  // at the first write of the batch
    };
    void putBack();
    std::int64_t lengthBefore(RecordFile& file);

    League* league_ = nullptr;
    int numTeams_ = 0;
    int numPlayers_ = 0;
    std::vector<Done> done_;
    std::vector<Touched> touched_;
};

// Runs change(edit) on a batch over league; on any exception puts back what
// the change wrote and throws as LeagueEdit::putBackAndThrow. Returns what
// change returns.
template <class F>
decltype(auto) editLeague(League& league, F&& change)
{
    LeagueEdit edit(league);
    try {
        return std::forward<F>(change)(edit);
    } catch (...) {
        edit.putBackAndThrow(std::current_exception());
    }
}

// The same over files of no league.
template <class F>
decltype(auto) editFiles(F&& change)
{
    LeagueEdit edit;
    try {
        return std::forward<F>(change)(edit);
    } catch (...) {
        edit.putBackAndThrow(std::current_exception());
    }
}

} // namespace vkr
