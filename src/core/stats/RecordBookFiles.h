#pragma once
// The record book's files while the records editor is open. RECORD.DAT is
// held open (so a second running copy finds it in use) and each of its three
// blocks lives in a split file of its own beside it, INDREC.DAT, TMREC.DAT and
// GMREC.DAT, one entry per record. The opening copies RECORD.DAT into them.
//
// A save is one change of the folder's store: the split files written in
// place and a new RECORD.DAT, joined from the same entries, put in place
// (RECORD.NEW renamed over it), under one journal. After a failure, a kill or
// a power cut, both hold the save or neither does, once the folder is
// recovered. So RECORD.DAT itself records every save there is: a "saved but
// not joined" state does not exist, the split files never hold anything
// RECORD.DAT lacks, and split files found at an opening (left by a kill with
// the editor open, beside a book the game or a restore has written since) are
// stale and overwritten from RECORD.DAT, never taken over it.
//
// Closing deletes the split files, but not while a journal waits in the
// folder (a save whose put back failed too): its recovery, at the next opening
// of the league or of the book, needs the files it names. RECORD.DAT is never
// created or changed by an opening without a successful save.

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
    // Closes (see close).
    ~RecordBookFiles();

    // Opens the book of the league in dir and copies it into its split files,
    // after recovering the folder (a save cut short is undone or finished)
    // and, once the files are locked, removing what a kill left there (the
    // journal's unfinished first append, a restore's temporary files). A
    // missing or short RECORD.DAT reads as zero bytes where it has none.
    // Throws FileError (RECORD.DAT unreadable or in use, a split file that
    // cannot be made, a journal that cannot be recovered); nothing is left
    // behind then.
    RecordBook open(const std::string& dir);
    bool isOpen() const { return open_; }

    // Writes every entry into the split files and joins them into RECORD.DAT
    // (carrying any bytes past the book) in one change; the caller has
    // checked the entries. A failure puts back what this save wrote and
    // throws FileError, so the split files and RECORD.DAT hold all of one
    // save or all of the one before.
    void save(const RecordBook& book);
    // A save succeeded since the opening.
    bool saved() const { return saved_; }

    // Closes every file and deletes the split files (kept while a journal
    // waits, see above). Every save is already in RECORD.DAT: nothing is
    // written and nothing can fail.
    void close();

private:
    void writeSplitFiles(LeagueEdit& edit, const RecordBook& book);
    std::vector<std::uint8_t> joinedBytes(const RecordBook& book) const;
    void holdBook();
    void release();

    bool open_ = false;
    bool saved_ = false;
    std::string dir_;
    std::string bookPath_;
    RecordFile book_;                    // open only when RECORD.DAT exists
    std::array<RecordFile, 3> split_;
    std::vector<std::string> madeSplit_; // split files this opening made, to delete
};

} // namespace vkr
