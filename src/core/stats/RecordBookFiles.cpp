#include "RecordBookFiles.h"

#include "common/ChangeJournal.h"
#include "common/LeagueDir.h"
#include "common/LeagueEdit.h"
#include "common/LeagueLeftovers.h"

#include <algorithm>

namespace vkr {

namespace {

// A book file found without regard to letter case; two names that differ only
// in case are refused rather than guessed between.
FoundFile locate(const std::string& dir, const char* name)
{
    FoundFile f = findLeagueFile(dir, name);
    if (f.status == FoundFile::Status::Ambiguous)
        throw FileError(FileError::Kind::Damaged, f.path,
                        std::string("The league directory holds more than one file named ") + name
                            + " in different letter cases; keep only one of them.");
    return f;
}

std::size_t index(BookBlock b) { return static_cast<std::size_t>(b); }

} // namespace

RecordBookFiles::~RecordBookFiles() { release(); }

RecordBook RecordBookFiles::open(const std::string& dir)
{
    release();
    RecordBook book;
    try {
        // A save cut short (or whose put back failed) is undone, or finished,
        // before the book is read or the split files are written again.
        try {
            recoverFolder(dir);
        } catch (const JournalRefused& e) {
            throw FileError(FileError::Kind::Damaged, e.journal(), e.what());
        }
        dir_ = dir;
        const FoundFile found = locate(dir, RecordBookFileName);
        bookPath_ = found.path;
        std::vector<std::uint8_t> bytes;
        if (found.status == FoundFile::Status::Found) {
            book_.open(bookPath_, 1);
            bytes = book_.readRange(1, std::min<std::int64_t>(book_.length(), RecordBookSize));
        }
        for (BookBlock b : AllBookBlocks) {
            const BookBlockLayout& l = bookLayout(b);
            const FoundFile f = locate(dir, l.splitFileName);
            // Locked before it is written, so another copy's split file is
            // never overwritten; a longer stale file keeps its tail unread.
            split_[index(b)].open(f.path, l.entryLength, true);
            madeSplit_.push_back(f.path);
        }
        // Ours now: what a kill left in the folder goes, as League::open
        // removes it, so that none of it waits for the league's next opening.
        removeLeftovers(dir);
        open_ = true;
        // The book is RECORD.DAT's, always: split files already there are
        // stale (every save is in RECORD.DAT), and are written over.
        book = RecordBook::fromBytes(bytes);
        editFiles([&](LeagueEdit& edit) { writeSplitFiles(edit, book); });
    } catch (...) {
        release();
        throw;
    }
    return book;
}

void RecordBookFiles::writeSplitFiles(LeagueEdit& edit, const RecordBook& book)
{
    auto declare = [&](RecordFile& f, const auto& entries) {
        edit.willWrite(f, 1, static_cast<std::int64_t>(entries.size()));
    };
    auto writeEntries = [&](RecordFile& f, const auto& entries) {
        for (std::size_t n = 0; n < entries.size(); ++n)
            edit.write(f, static_cast<std::int64_t>(n + 1), entries[n]);
    };
    declare(split_[index(BookBlock::Individual)], book.individual);
    declare(split_[index(BookBlock::Team)], book.team);
    declare(split_[index(BookBlock::Game)], book.game);
    writeEntries(split_[index(BookBlock::Individual)], book.individual);
    writeEntries(split_[index(BookBlock::Team)], book.team);
    writeEntries(split_[index(BookBlock::Game)], book.game);
}

std::vector<std::uint8_t> RecordBookFiles::joinedBytes(const RecordBook& book) const
{
    std::vector<std::uint8_t> bytes = book.toBytes();
    // Bytes past the book are not ours to drop.
    if (book_.isOpen() && book_.length() > static_cast<std::int64_t>(RecordBookSize)) {
        const auto tail = book_.readRange(RecordBookSize + 1, book_.length() - static_cast<std::int64_t>(RecordBookSize));
        bytes.insert(bytes.end(), tail.begin(), tail.end());
    }
    return bytes;
}

void RecordBookFiles::save(const RecordBook& book)
{
    if (!open_)
        throw FileError(FileError::Kind::Io, bookPath_, "The record book is not open.");
    // With no RECORD.DAT when the book was opened there is no open file to
    // hold the name to: the joined book must not take the place of one
    // another program put there since, nor go into a folder put where this
    // one was (the split files, open beside it, tell).
    // Checked before the split files are written, so that a refused save
    // writes nothing at all.
    if (book_.isOpen() ? !book_.isStillAtPath() : (fileExists(bookPath_) || !split_[0].isStillAtPath()))
        throw replacedUnderProgram(bookPath_);
    // The split files and the joined book in one change: RECORD.DAT is the
    // record that the save was made (see the header), with no marker beside it.
    const FileReplacement joined{bookPath_, "RECORD.NEW", joinedBytes(book), book_.isOpen() ? &book_ : nullptr};
    try {
        editFiles([&](LeagueEdit& edit) {
            writeSplitFiles(edit, book);
            edit.replaceWhole(std::span(&joined, 1));
        });
    } catch (const ReplaceError& e) {
        // Committed: the save is made, and the folder's recovery (the next
        // opening) puts the joined book in place if it is not there yet.
        if (!e.committed())
            throw FileError(FileError::Kind::Io, bookPath_, e.what());
    }
    saved_ = true;
    holdBook();
}

void RecordBookFiles::holdBook()
{
    // The joined book is a new file: it is the one held from now on.
    book_.close();
    if (!nameExists(bookPath_))
        return;
    try {
        book_.open(bookPath_, 1);
    } catch (const FileError&) {
        // The save is made; only the hold against other running copies is
        // lost, and the next save then replaces RECORD.DAT without asking
        // whether it is still the file that was opened.
    }
}

void RecordBookFiles::close() { release(); }

void RecordBookFiles::release()
{
    for (RecordFile& f : split_)
        f.close();
    book_.close();
    // A waiting journal (a save whose put back failed too) names the split
    // files, and its recovery refuses to run without them: deleting them
    // would keep the league from ever opening again. Kept, they are stale
    // split files, which the next opening writes over.
    if (dir_.empty() || !journalWaits(dir_))
        for (const std::string& path : madeSplit_)
            discardFile(path);
    madeSplit_.clear();
    dir_.clear();
    open_ = false;
    saved_ = false;
}

} // namespace vkr
