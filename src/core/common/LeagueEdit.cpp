#include "LeagueEdit.h"

#include "Password.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace vkr {

namespace {

// A put back that failed: what failed, and the journal kept for the next open
// (empty when there is none).
struct PutBackFailed : std::runtime_error {
    PutBackFailed(const std::exception& failure, std::string journalPath)
        : std::runtime_error(errorText(failure)), journal(std::move(journalPath))
    {
        if (const auto* f = dynamic_cast<const FileError*>(&failure)) {
            kind = f->kind();
            path = f->path();
            sysError = f->sysError();
        }
    }
    std::string journal;
    FileError::Kind kind = FileError::Kind::Io;
    std::string path;
    int sysError = 0;
};

void requireDataRecord(const RecordFile& f, int n)
{
    if (n < 2)
        throw FileError(FileError::Kind::PastEnd, f.path(), "Bad record number " + std::to_string(n) + ".");
}

// The words added to a failure when what was written before it could not all
// be put back: the league may now be inconsistent, and the user must know
// how it is mended.
std::string notPutBack(const std::string& putBackFailure, const std::string& journal)
{
    std::string words = "\r\nThe records written before this failure could not all be put back (" + putBackFailure
                        + "). The league's files may no longer agree.";
    if (!journal.empty())
        words += " What they held is kept in " + journal
                 + ", which puts them back when the league is next opened: close the league, free some disk space "
                   "or make its files writable, and open it again. If it still does not open, restore the league "
                   "from a backup.";
    else
        words += " Restore the league from a backup.";
    return words;
}

// The file holds bytes at offset (false when it cannot be read).
bool holds(const RecordFile& file, std::int64_t offset, const std::vector<std::uint8_t>& bytes)
{
    try {
        std::vector<std::uint8_t> now(bytes.size());
        return file.readBytes(offset, now) == now.size() && now == bytes;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

LeagueEdit::LeagueEdit(League& league)
    : league_(&league), numTeams_(league.numTeams()), numPlayers_(league.numPlayers())
{
}

LeagueEdit::LeagueEdit() = default;

LeagueEdit::~LeagueEdit()
{
    if (touched_.empty() && temporaries_.empty() && !journal_)
        return;
    try {
        putBack();
    } catch (...) {
        // Whatever could not be put back stays in the journal for the next open.
    }
}

League& LeagueEdit::league()
{
    if (!league_)
        throw std::logic_error("a batch over files of no league has no league");
    return *league_;
}

ChangeJournal& LeagueEdit::journalFor(const std::string& path)
{
    const std::string folder = folderOf(path);
    if (!journal_) {
        journal_.emplace(folder);
        if (overHeld_)
            journal_->allowOverHeldJournals();
    }
    // One journal undoes the whole change only when every file is beside it.
    if (folder != journal_->folder() && !sameFile(folder, journal_->folder()))
        throw std::logic_error("a batch writes the files of one folder: " + path);
    return *journal_;
}

LeagueEdit::Touched& LeagueEdit::touch(RecordFile& file)
{
    for (Touched& t : touched_)
        if (t.file == &file)
            return t;
    // Refused before the journal is made and before anything of the change
    // is written: beside a file that is no longer the one open, the journal
    // would go into whatever folder now has the name (a league put where
    // this one was) and bind that folder to this one's files. A file not
    // open at all fails on its own below.
    if (file.isOpen())
        requireStillOpened(file.path(), &file);
    journalFor(file.path());
    const std::int64_t length = file.length();
    pending_.push_back(JournalEntry::file(fileNameOf(file.path()), length, file.inode()));
    touched_.push_back({&file, length, {}, false});
    return touched_.back();
}

void LeagueEdit::keep(RecordFile& file, std::vector<std::int64_t> recNos)
{
    Touched& t = touch(file);
    std::erase_if(recNos, [&](std::int64_t n) { return n < 1 || t.kept.contains(n); });
    std::sort(recNos.begin(), recNos.end());
    recNos.erase(std::unique(recNos.begin(), recNos.end()), recNos.end());
    const auto recLen = static_cast<std::int64_t>(file.recordLength());
    for (std::size_t i = 0; i < recNos.size();) {
        std::size_t j = i + 1;
        while (j < recNos.size() && recNos[j] == recNos[j - 1] + 1)
            ++j;
        const std::int64_t first = recNos[i], count = static_cast<std::int64_t>(j - i);
        i = j;
        // Only what lies inside the file: a record beyond its end is undone
        // by cutting the file to its old length, and a cut-off last record
        // keeps the bytes it had.
        const std::int64_t offset = (first - 1) * recLen;
        std::vector<std::uint8_t> before;
        if (offset < t.length) {
            before.resize(static_cast<std::size_t>(std::min(count * recLen, t.length - offset)));
            if (file.readBytes(offset, before) != before.size())
                throw FileError(FileError::Kind::PastEnd, file.path(), "The file ended while it was read.");
            pending_.push_back(JournalEntry::oldBytes(fileNameOf(file.path()), offset, before));
        }
        for (std::int64_t n = first; n < first + count; ++n)
            t.kept.emplace(n, kept_.size());
        kept_.push_back({&file, first, count, std::move(before), false});
    }
}

void LeagueEdit::journalPending()
{
    if (pending_.empty())
        return;
    if (journal_->committed())
        throw std::logic_error("a batch writes nothing after its commit");
    // Cleared first: after a failed append the change stops, and what it
    // held was never written.
    const std::vector<JournalEntry> entries = std::exchange(pending_, {});
    journal_->append(entries);
}

void LeagueEdit::keepRange(RecordFile& file, std::int64_t first, std::int64_t count)
{
    std::vector<std::int64_t> recNos;
    recNos.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    for (std::int64_t n = first; n < first + count; ++n)
        recNos.push_back(n);
    keep(file, std::move(recNos));
}

void LeagueEdit::willWrite(RecordFile& file, std::span<const int> recNos)
{
    keep(file, std::vector<std::int64_t>(recNos.begin(), recNos.end()));
}

void LeagueEdit::willWrite(RecordFile& file, std::int64_t first, std::int64_t count)
{
    keepRange(file, first, count);
}

namespace {

// A file open for reading only is refused before anything is kept or marked
// as written, so that its refusal is never taken for a put back to make.
void requireWritable(const RecordFile& file)
{
    if (file.isReadOnly())
        throw FileError(FileError::Kind::NoAccess, file.path(), "The file is open for reading only.", EBADF);
}

} // namespace

void LeagueEdit::markWritten(RecordFile& file, std::int64_t first, std::int64_t count)
{
    for (Touched& t : touched_) {
        if (t.file != &file)
            continue;
        t.written = true;
        for (std::int64_t n = first; n < first + count; ++n)
            kept_[t.kept.at(n)].written = true;
    }
}

void LeagueEdit::write(RecordFile& file, std::int64_t n, std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != file.recordLength())
        throw FileError(FileError::Kind::PastEnd, file.path(), "Bad record number " + std::to_string(n) + ".");
    requireWritable(file);
    keep(file, {n});
    journalPending();
    // The journal's name lasts before the first write it guards.
    journal_->makeNameLast();
    // Marked before the write: a write that fails part way is put back too.
    markWritten(file, n, 1);
    ++writes_;
    file.write(n, bytes);
}

void LeagueEdit::writeRange(RecordFile& file, std::int64_t first, std::span<const std::uint8_t> bytes)
{
    const std::size_t recLen = file.recordLength();
    if (recLen == 0 || bytes.size() % recLen != 0 || first < 1)
        throw FileError(FileError::Kind::PastEnd, file.path(), "Bad record number " + std::to_string(first) + ".");
    const auto count = static_cast<std::int64_t>(bytes.size() / recLen);
    if (count == 0)
        return;
    requireWritable(file);
    keepRange(file, first, count);
    journalPending();
    journal_->makeNameLast();
    markWritten(file, first, count);
    ++writes_;
    file.writeRange(first, bytes);
}

void LeagueEdit::writeLeague(const LeagueRecord& r) { write(league().leagueFile(), 1, r); }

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

void LeagueEdit::setPassword(const std::string& pw)
{
    League& l = league();
    PlayerFileHeader h = l.readPlayerHeader();
    encodePassword(h, pw);
    writePlayerHeader(h);
    l.password_ = decodePassword(h);
}

void LeagueEdit::writePlayerHeader(const PlayerFileHeader& h) { write(league().playerFile(), 1, h); }

void LeagueEdit::requireStillOpened(const std::string& target, const RecordFile* opened) const
{
    // The file the program opened must still be the one at that name, in
    // the same folder: one another program deleted, moved or replaced (or a
    // league folder renamed with another put in its place) is never written
    // over with what the program read from the old one.
    if (opened && !opened->isStillAtPath())
        throw replacedUnderProgram(target);
}

void LeagueEdit::declareTemporaries(const std::vector<std::string>& tempNames, const std::string& folder)
{
    std::vector<JournalEntry> entries;
    for (const std::string& name : tempNames) {
        if (!isTemporaryName(name))
            throw std::invalid_argument("not a temporary file's name: " + name);
        entries.push_back(JournalEntry::temp(name));
    }
    journalFor(folder + "/" + JournalName);
    journalPending();
    // Named before they are made: a change cut short leaves no temporary
    // file that no journal names.
    journal_->append(entries);
    temporaries_.insert(temporaries_.end(), tempNames.begin(), tempNames.end());
}

namespace {

// The folder every file of a set lies in: one journal covers one folder.
template <class Files>
std::string folderOfSet(const Files& files)
{
    const std::string folder = folderOf(files.front().target);
    for (const auto& f : files)
        if (folderOf(f.target) != folder)
            throw std::invalid_argument("a replacement must stay in its folder: " + f.target);
    return folder;
}

} // namespace

void LeagueEdit::replaceWhole(std::span<const FileReplacement> files)
{
    if (files.empty())
        return;
    const std::string folder = folderOfSet(files);
    std::vector<std::string> names;
    for (const FileReplacement& f : files) {
        requireStillOpened(f.target, f.opened);
        names.push_back(f.tempName);
    }
    declareTemporaries(names, folder);
    const bool mayNeedRename = setMayNeedRenames(files.size());
    for (const FileReplacement& f : files) {
        const std::string temp = folder + "/" + f.tempName;
        removeFile(temp);
        FileHandle h = FileHandle::open(temp, FileHandle::Write | FileHandle::Create | FileHandle::Exclusive,
                                        permissionsOf(f.target, 0666));
        made_.push_back(f.tempName);
        h.writeAll(f.bytes);
        h.sync();
        h.close();
        Staged staged{f.target, f.tempName, f.opened, {}, {}};
        if (mayNeedRename) {
            staged.length = static_cast<std::int64_t>(f.bytes.size());
            staged.checksum = contentChecksum(f.bytes);
        }
        staged_.push_back(std::move(staged));
    }
}

std::string LeagueEdit::makeTemporary(const std::string& target, const std::string& tempName,
                                      const RecordFile* opened)
{
    const std::string folder = folderOf(target);
    // Before the journal and the temporary file are made in the folder.
    requireStillOpened(target, opened);
    declareTemporaries({tempName}, folder);
    const std::string temp = folder + "/" + tempName;
    removeFile(temp);
    made_.push_back(tempName);
    return temp;
}

void LeagueEdit::adoptStaged(std::span<const StagedReplacement> files)
{
    if (files.empty())
        return;
    const std::string folder = folderOfSet(files);
    std::vector<std::string> undeclared;
    for (const StagedReplacement& f : files) {
        if (std::find(temporaries_.begin(), temporaries_.end(), f.tempName) == temporaries_.end())
            undeclared.push_back(f.tempName);
    }
    if (!undeclared.empty())
        declareTemporaries(undeclared, folder);
    for (const StagedReplacement& f : files)
        if (std::find(made_.begin(), made_.end(), f.tempName) == made_.end())
            made_.push_back(f.tempName);
    const bool mayNeedRename = setMayNeedRenames(files.size());
    for (const StagedReplacement& f : files)
        staged_.push_back(mayNeedRename ? staged(f, folder) : Staged{f.target, f.tempName, f.opened, {}, {}});
}

// A lone new file is put in place by its rename alone (commitOneRename),
// which needs neither its length nor its checksum; should the change grow
// past one file, the commit reads them from the file.
bool LeagueEdit::setMayNeedRenames(std::size_t adding) const { return adding > 1 || !staged_.empty(); }

LeagueEdit::Staged LeagueEdit::staged(const StagedReplacement& f, const std::string& folder)
{
    std::int64_t length = 0;
    const std::uint32_t checksum = fileChecksum(folder + "/" + f.tempName, length);
    return {f.target, f.tempName, f.opened, length, checksum};
}

void ReplaceSteps::rename(const std::string& from, const std::string& to) { renameFile(from, to); }

ReplaceSteps& systemReplaceSteps()
{
    static ReplaceSteps steps;
    return steps;
}

void LeagueEdit::commit()
{
    if (!journal_ || !journal_->created()) {
        reset();
        return;
    }
    // Every write on the disk before the journal that could undo them goes,
    // or before the commit mark that keeps them.
    for (Touched& t : touched_)
        if (t.written)
            t.file->sync();
    if (staged_.empty()) {
        // Once the journal is gone the change is made; a folder flush that
        // fails then is told, but nothing is put back.
        journal_->removeUnflushed();
        const std::string folder = journal_->folder();
        reset();
        syncFolder(folder);
        return;
    }
    const std::string folder = journal_->folder();
    for (const Staged& s : staged_)
        requireStillOpened(s.target, s.opened);
    const bool writtenInPlace =
        std::any_of(touched_.begin(), touched_.end(), [](const Touched& t) { return t.written; });
    // Journals held aside go with the commit mark, never with a lone rename.
    if (staged_.size() == 1 && !writtenInPlace && !overHeld_) {
        commitOneRename(folder);
        return;
    }
    std::vector<JournalEntry> renames;
    for (Staged& s : staged_) {
        if (!s.checksum) {
            std::int64_t length = 0;
            s.checksum = fileChecksum(folder + "/" + s.tempName, length);
            s.length = length;
        }
        renames.push_back(JournalEntry::rename(fileNameOf(s.target), s.tempName, *s.length, *s.checksum));
    }
    // The new files' names (and the journal's) last before the commit mark
    // that renames them.
    syncFolder(folder);
    journal_->commit(renames);
    // The change is made: from here on a failure is finished by the next
    // recovery, never put back.
    std::size_t renamed = 0;
    try {
        for (const Staged& s : staged_) {
            steps_->rename(folder + "/" + s.tempName, s.target);
            ++renamed;
        }
        // Aside only once the set is in place, and before the journal goes:
        // until then a recovery puts them back or sets them aside itself.
        if (overHeld_)
            moveHeldJournalsAside(folder);
        syncFolder(folder);
        journal_->remove();
    } catch (const std::exception& e) {
        // A journal that could not go is committed: the recovery finds every
        // new file in place and only removes it.
        bool wentBack = false;
        if (renamed == 0 && touched_.empty()) {
            // Nothing is in place yet and nothing was written in place: the
            // journal goes first, so that the old set stands whatever stops
            // the cleaning up.
            try {
                journal_->remove();
                for (const Staged& s : staged_)
                    discardFile(folder + "/" + s.tempName);
                wentBack = true;
            } catch (const std::exception&) {
            }
        }
        const std::string message = errorText(e);
        reset();
        throw ReplaceError(message, !wentBack);
    }
    reset();
}

// One file replaced and nothing written in place: the rename is atomic by
// itself, so it is the commit point and needs no commit mark. A journal left
// behind either way is undone, and its undo only removes the temporary file:
// before the rename that leaves the old file, after it the new one. So no
// name needs to last before the rename (the new file's bytes do, and were
// flushed when it was written); the folder flush after the journal's removal
// makes the rename and the removal last before the command returns.
void LeagueEdit::commitOneRename(const std::string& folder)
{
    const Staged& s = staged_.front();
    try {
        steps_->rename(folder + "/" + s.tempName, s.target);
    } catch (const std::exception& e) {
        // Nothing is in place. The journal goes first, so that the old file
        // stands whatever stops the cleaning up; a journal that cannot go is
        // undone by the next recovery, which removes the temporary file.
        try {
            journal_->remove();
            discardFile(folder + "/" + s.tempName);
        } catch (const std::exception&) {
        }
        const std::string message = errorText(e);
        reset();
        throw ReplaceError(message, false);
    }
    try {
        journal_->remove();
    } catch (const std::exception& e) {
        // The new file is in place; a journal that stays is undone at the next
        // recovery, which finds no temporary file left to remove.
        const std::string message = errorText(e);
        reset();
        throw ReplaceError(message, true);
    }
    reset();
}

void LeagueEdit::reset()
{
    pending_.clear();
    kept_.clear();
    touched_.clear();
    temporaries_.clear();
    made_.clear();
    staged_.clear();
    journal_.reset();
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
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
        if (it->written && !it->before.empty())
            attempt([&] {
                const auto recLen = static_cast<std::int64_t>(it->file->recordLength());
                const std::int64_t offset = (it->first - 1) * recLen;
                try {
                    it->file->writeBytes(offset, it->before);
                } catch (const FileError&) {
                    // A write refused before it changed anything (a file
                    // that cannot be written) leaves nothing to put back.
                    if (!holds(*it->file, offset, it->before))
                        throw;
                }
            });
    for (auto it = touched_.rbegin(); it != touched_.rend(); ++it)
        if (it->written)
            attempt([&] {
                if (it->file->length() > it->length)
                    it->file->truncateBytes(it->length);
            });
    if (league_) {
        league_->numTeams_ = numTeams_;
        league_->numPlayers_ = numPlayers_;
    }
    if (journal_ && journal_->created()) {
        for (Touched& t : touched_)
            if (t.written)
                attempt([&] { t.file->sync(); });
        // Kept while anything may not be back: the next open puts it back.
        if (!firstFailure) {
            // The temporary files go before the journal that names them; one
            // that cannot go is harmless, the league's files being back.
            for (const std::string& name : made_)
                discardFile(journal_->folder() + "/" + name);
            attempt([&] { journal_->remove(); });
        }
    }
    const bool journalKept = journal_ && journal_->created();
    const std::string journalPath = journalKept ? journal_->path() : std::string();
    reset();
    if (firstFailure) {
        try {
            std::rethrow_exception(firstFailure);
        } catch (const std::exception& e) {
            throw PutBackFailed(e, journalPath);
        }
    }
}

void LeagueEdit::putBackAndThrow(std::exception_ptr failure)
{
    try {
        putBack();
    } catch (const PutBackFailed& back) {
        try {
            std::rethrow_exception(failure);
        } catch (const FileError& e) {
            throw FileError(e.kind(), e.path(), e.what() + notPutBack(back.what(), back.journal), e.sysError());
        } catch (const std::exception& e) {
            throw FileError(back.kind, back.path, e.what() + notPutBack(back.what(), back.journal), back.sysError);
        }
    }
    std::rethrow_exception(failure);
}

} // namespace vkr
