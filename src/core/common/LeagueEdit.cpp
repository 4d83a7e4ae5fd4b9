#include "LeagueEdit.h"

#include <stdexcept>

namespace vkr {

namespace {

void requireDataRecord(const RecordFile& f, int n)
{
    if (n < 2)
        throw FileError(FileError::Kind::PastEnd, f.path(), "Bad record number " + std::to_string(n) + ".");
}

// The words added to a failure when what was written before it could not all
// be put back: the league may now be inconsistent, and the user must know.
std::string notPutBack(const std::string& putBackFailure)
{
    return "\r\nThe records written before this failure could not all be put back (" + putBackFailure
           + "). The league's files may no longer agree; restore the league from a backup.";
}

} // namespace

LeagueEdit::LeagueEdit(League& league)
    : league_(&league), numTeams_(league.numTeams()), numPlayers_(league.numPlayers())
{
}

League& LeagueEdit::league()
{
    if (!league_)
        throw std::logic_error("a batch over files of no league has no league");
    return *league_;
}

std::int64_t LeagueEdit::lengthBefore(RecordFile& file)
{
    for (const Touched& t : touched_)
        if (t.file == &file)
            return t.length;
    const std::int64_t length = file.length();
    touched_.push_back({&file, length});
    return length;
}

void LeagueEdit::write(RecordFile& file, std::int64_t n, std::span<const std::uint8_t> bytes)
{
    lengthBefore(file);
    const auto recLen = static_cast<std::int64_t>(file.recordLength());
    std::vector<std::uint8_t> before;
    // A record wholly inside the file is kept; one that extends the file is
    // undone by cutting the file back to its old length.
    if (n >= 1 && n <= file.length() / recLen) {
        before.resize(file.recordLength());
        file.read(n, before);
    }
    file.write(n, bytes);
    done_.push_back({&file, n, std::move(before)});
}

void LeagueEdit::writeTeam(int n, const TeamRecord& r)
{
    RecordFile& f = league().teamFile();
    requireDataRecord(f, n);
    write(f, n, r);
}

void LeagueEdit::writePlayer(int n, const PlayerRecord& r)
{
    RecordFile& f = league().playerFile();
    requireDataRecord(f, n);
    write(f, n, r);
}

void LeagueEdit::writeIndex(int n, const PlayerIndexRecord& r)
{
    RecordFile& f = league().indexFile();
    requireDataRecord(f, n);
    write(f, n, r);
}

void LeagueEdit::setNumPlayers(int n)
{
    League& l = league();
    PlayerIndexHeader ih = l.readIndexHeader();
    ih.setRecordCount(static_cast<std::int16_t>(n + 1));
    write(l.indexFile(), 1, ih);
    PlayerFileHeader ph = l.readPlayerHeader();
    ph.setRecordCount(static_cast<std::int16_t>(n + 1));
    write(l.playerFile(), 1, ph);
    l.numPlayers_ = n;
}

void LeagueEdit::setNumTeams(int n)
{
    League& l = league();
    TeamFileHeader th = l.readTeamHeader();
    th.setRecordCount(static_cast<std::int16_t>(n + 1));
    write(l.teamFile(), 1, th);
    l.numTeams_ = n;
}

void LeagueEdit::putBack()
{
    // Every step is tried even after one fails, so that as much as possible
    // is as it was; the first failure is the one reported.
    std::exception_ptr firstFailure;
    auto attempt = [&](auto&& step) {
        try {
            step();
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    };
    for (auto it = done_.rbegin(); it != done_.rend(); ++it)
        if (!it->before.empty())
            attempt([&] { it->file->write(it->recNo, it->before); });
    for (auto it = touched_.rbegin(); it != touched_.rend(); ++it)
        attempt([&] {
            const auto recLen = static_cast<std::int64_t>(it->file->recordLength());
            // Whole records only: a file that ended inside a record keeps
            // that record whole rather than lose bytes it held.
            const std::int64_t records = (it->length + recLen - 1) / recLen;
            if (it->file->length() > records * recLen)
                it->file->truncate(records);
        });
    if (league_) {
        league_->numTeams_ = numTeams_;
        league_->numPlayers_ = numPlayers_;
    }
    done_.clear();
    touched_.clear();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void LeagueEdit::putBackAndThrow(std::exception_ptr failure)
{
    try {
        putBack();
    } catch (const std::exception& back) {
        try {
            std::rethrow_exception(failure);
        } catch (const FileError& e) {
            throw FileError(e.kind(), e.path(), e.what() + notPutBack(errorText(back)), e.sysError());
        } catch (const std::exception& e) {
            const auto* f = dynamic_cast<const FileError*>(&back);
            throw FileError(f ? f->kind() : FileError::Kind::Io, f ? f->path() : std::string(),
                            e.what() + notPutBack(errorText(back)), f ? f->sysError() : 0);
        }
    }
    std::rethrow_exception(failure);
}

} // namespace vkr
