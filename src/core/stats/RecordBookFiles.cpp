#include "RecordBookFiles.h"

#include "common/ChangeJournal.h"
#include "common/LeagueDir.h"
#include "common/LeagueEdit.h"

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

// "a, b and c"
std::string listed(const std::vector<std::string>& names)
{
    std::string s;
    for (std::size_t i = 0; i < names.size(); ++i)
        s += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return s;
}

} // namespace

RecordBookFiles::~RecordBookFiles() { release(); }

RecordBook RecordBookFiles::open(const std::string& dir)
{
    release();
    try {
        // A save cut short (or whose put back failed) is undone before the
        // split files are read or written again.
        try {
            recoverFolder(dir);
        } catch (const JournalRefused& e) {
            throw FileError(FileError::Kind::Damaged, e.journal(), e.what());
        }
        const FoundFile book = locate(dir, RecordBookFileName);
        bookPath_ = book.path;
        std::vector<std::uint8_t> bytes;
        if (book.status == FoundFile::Status::Found) {
            book_.open(bookPath_, 1);
            bytes = book_.readRange(1, std::min<std::int64_t>(book_.length(), RecordBookSize));
        }
        bool kept = true;
        for (BookBlock b : AllBookBlocks) {
            const BookBlockLayout& l = bookLayout(b);
            const FoundFile f = locate(dir, l.splitFileName);
            // Locked before it is written, so another copy's split file is
            // never overwritten; a longer stale file keeps its tail unread.
            split_[index(b)].open(f.path, l.entryLength, true);
            madeSplit_.push_back(f.path);
            kept = kept && f.status == FoundFile::Status::Found && split_[index(b)].recordsInFile() >= l.entries;
        }
        open_ = true;
        if (kept) {
            // Whole split files before any was written: a save whose join
            // failed (or never ran) left them, and they hold the user's saved
            // edits, newer than RECORD.DAT. They are joined now; if that
            // fails again, at the next close.
            lastWritten_ = RecordBook::fromBytes(splitBytes());
            saved_ = true;
            try {
                joinAndKeepLock();
            } catch (const std::exception&) {
                // Still saved and not joined: close() tries again and says so.
            }
        } else {
            lastWritten_ = RecordBook::fromBytes(bytes);
            editFiles([&](LeagueEdit& edit) { writeBook(edit, lastWritten_); });
        }
    } catch (...) {
        release();
        throw;
    }
    return lastWritten_;
}

void RecordBookFiles::writeBook(LeagueEdit& edit, const RecordBook& book)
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

void RecordBookFiles::save(const RecordBook& book)
{
    if (!open_)
        throw FileError(FileError::Kind::Io, bookPath_, "The record book is not open.");
    editFiles([&](LeagueEdit& edit) { writeBook(edit, book); });
    lastWritten_ = book;
    saved_ = true;
}

std::vector<std::uint8_t> RecordBookFiles::splitBytes() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(RecordBookSize);
    for (BookBlock b : AllBookBlocks) {
        const auto block = split_[index(b)].readRange(1, bookLayout(b).entries);
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    return bytes;
}

void RecordBookFiles::joinAndKeepLock()
{
    join();
    saved_ = false;
    // The joined book is a new file: it is the one held from now on.
    book_.close();
    book_.open(bookPath_, 1);
}

void RecordBookFiles::join()
{
    // With no RECORD.DAT when the book was opened there is no open file to
    // hold the name to: the joined book must not take the place of one
    // another program put there since, nor go into a folder put where this
    // one was (the split files, open beside it, tell).
    if (!book_.isOpen() && (fileExists(bookPath_) || !split_[0].isStillAtPath()))
        throw replacedUnderProgram(bookPath_);
    std::vector<std::uint8_t> bytes = splitBytes();
    // Bytes past the book are not ours to drop.
    if (book_.isOpen() && book_.length() > static_cast<std::int64_t>(RecordBookSize)) {
        const auto tail = book_.readRange(RecordBookSize + 1, book_.length() - static_cast<std::int64_t>(RecordBookSize));
        bytes.insert(bytes.end(), tail.begin(), tail.end());
    }
    const FileReplacement book{bookPath_, "RECORD.NEW", std::move(bytes), book_.isOpen() ? &book_ : nullptr};
    try {
        editFiles([&](LeagueEdit& edit) { edit.replaceWhole(std::span(&book, 1)); });
    } catch (const ReplaceError& e) {
        // Committed: the folder's recovery puts the joined book in place.
        if (!e.committed())
            throw FileError(FileError::Kind::Io, bookPath_, e.what());
    }
}

void RecordBookFiles::close()
{
    if (!open_)
        return;
    try {
        if (saved_) {
            join();
            saved_ = false;  // joined: the split files may go
        }
    } catch (const FileError& e) {
        // The saved edits stay in the split files, which the next opening or
        // closing joins: deleting them would lose what the user saved.
        const std::string kept = listed(madeSplit_);
        release();
        throw FileError(e.kind(), e.path(),
                        std::string(e.what()) + "\nThe saved edits are kept in " + kept
                            + " and will be joined into RECORD.DAT the next time the league records are opened.",
                        e.sysError());
    } catch (...) {
        release();
        throw;
    }
    release();
}

void RecordBookFiles::release()
{
    for (RecordFile& f : split_)
        f.close();
    book_.close();
    // Saved edits not yet joined are never thrown away.
    if (!saved_)
        for (const std::string& path : madeSplit_)
            discardFile(path);
    madeSplit_.clear();
    open_ = false;
    saved_ = false;
}

} // namespace vkr
