#pragma once
// The record book's files while the records editor is open. RECORD.DAT is
// held open (so a second running copy finds it in use) and each of its three
// blocks lives in a split file of its own beside it, INDREC.DAT, TMREC.DAT and
// GMREC.DAT, one entry per record. A save writes the split files; closing
// joins them back into RECORD.DAT only when a save succeeded, and deletes
// them. When the join fails the split files are kept with the saved edits;
// the next opening finds them whole, takes the book from them (they are
// newer than RECORD.DAT) and joins them, or leaves the join to its close.
// RECORD.DAT is never created by opening without saved edits.

#include "RecordBook.h"
#include "common/RecordFile.h"

#include <array>
#include <string>
#include <vector>

namespace vkr {

class LeagueEdit;

class RecordBookFiles {
public:
    RecordBookFiles() = default;
    RecordBookFiles(const RecordBookFiles&) = delete;
    RecordBookFiles& operator=(const RecordBookFiles&) = delete;
    // Closes without joining; deletes the split files unless they hold a
    // save not yet joined.
    ~RecordBookFiles();

    // Opens the book of the league in dir and makes its split files (or takes
    // the book from whole split files a failed join kept, see above), after
    // undoing a save a crash cut short (the write batch's rollback journal). A
    // missing or short RECORD.DAT reads as zero bytes where it has none. Throws
    // FileError (RECORD.DAT unreadable or in use, a split file that cannot be
    // made); nothing is left behind then.
    RecordBook open(const std::string& dir);
    bool isOpen() const { return open_; }

    // Writes every entry into the split files; the caller has checked them.
    // A failed write puts back what this save wrote and throws FileError, so
    // the split files hold all of one save or all of the one before.
    void save(const RecordBook& book);
    // A save succeeded since the opening.
    bool saved() const { return saved_; }

    // Joins the split files into RECORD.DAT when a save succeeded, through a
    // temporary file (RECORD.NEW) renamed over it, carrying any bytes past the
    // book; then closes every file and deletes the split files. A failed join
    // throws FileError (naming the kept split files), leaves RECORD.DAT whole
    // and keeps the split files for the next opening. The join is refused
    // when RECORD.DAT is no longer the file opened (deleted, replaced, its
    // folder replaced) or, when there was none, another program put one there.
    void close();

private:
    void writeBook(LeagueEdit& edit, const RecordBook& book);
    std::vector<std::uint8_t> splitBytes() const;
    void join();
    void joinAndKeepLock();
    void release();

    bool open_ = false;
    bool saved_ = false;
    std::string bookPath_;
    RecordFile book_;                    // open only when RECORD.DAT exists
    std::array<RecordFile, 3> split_;
    std::vector<std::string> madeSplit_; // split files this opening made, to delete
    RecordBook lastWritten_;             // what the split files hold
};

} // namespace vkr
