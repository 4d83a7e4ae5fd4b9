#include "ZipRestore.h"

#include "BackupFiles.h"

#include "common/ChangeJournal.h"
#include "common/Cp1252.h"
#include "common/FileIo.h"
#include "common/FileSetReplace.h"
#include "common/LeagueDir.h"
#include "common/LeagueLeftovers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <cctype>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

namespace vkr {

std::optional<EntryPath> safeEntryPath(std::string_view name)
{
    std::string n(name);
    for (char& c : n)
        if (c == '\\')
            c = '/';
    if (n.empty() || n.front() == '/')
        return std::nullopt;
    if (n.size() >= 2 && n[1] == ':' && std::isalpha(static_cast<unsigned char>(n[0])))
        return std::nullopt; // "C:..." names a drive, whatever follows
    EntryPath out;
    out.directory = n.back() == '/';
    std::size_t start = 0;
    while (start <= n.size()) {
        std::size_t end = n.find('/', start);
        if (end == std::string::npos)
            end = n.size();
        const std::string_view part(n.data() + start, end - start);
        if (part == "..")
            return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.relative.empty())
                out.relative += '/';
            out.relative += part;
        }
        start = end + 1;
    }
    if (out.relative.empty())
        return std::nullopt;
    return out;
}

namespace {

// The path below folder for a relative name, each part taking the name of an
// existing entry that differs only in letter case, so that a restored
// league.dat replaces LEAGUE.DAT instead of lying beside it. Where two
// existing names match, the name is used as it stands. Folders are listed
// once per restore (listings maps a folder to its entries as first seen).
QString placeBelow(const QString& folder, const std::string& relative, std::map<QString, QStringList>& listings)
{
    QString path = folder;
    for (const QString& part : QString::fromStdString(relative).split('/')) {
        const QDir d(path);
        QString use = part;
        if (!d.exists(part)) {
            auto [it, fresh] = listings.try_emplace(path);
            if (fresh)
                it->second = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            int matches = 0;
            for (const QString& e : it->second)
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    use = e;
                    ++matches;
                }
            if (matches != 1)
                use = part;
        }
        path = d.filePath(use);
    }
    return path;
}

bool isInside(const QString& canonicalFolder, const QString& canonicalPath)
{
    return canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + '/');
}

// The canonical path of path or of its nearest existing ancestor.
QString canonicalOfNearest(QString path)
{
    while (!QFileInfo::exists(path)) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            break;
        path = up;
    }
    return QFileInfo(path).canonicalFilePath();
}

bool isSymlinkEntry(zip_t* za, zip_uint64_t i)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attr = 0;
    if (zip_file_get_external_attributes(za, i, 0, &opsys, &attr) != 0)
        return false;
    return opsys == ZIP_OPSYS_UNIX && ((attr >> 16) & S_IFMT) == S_IFLNK;
}

std::string cannotWrite(int err) { return "it cannot be written: " + errorDescription(err); }

// The record book the split files are joined into.
constexpr const char* RecordBookFile = "RECORD.DAT";

bool isSplitFile(const QString& fileName)
{
    return std::any_of(RecordBookSplitFiles.begin(), RecordBookSplitFiles.end(), [&](const char* split) {
        return fileName.compare(QLatin1String(split), Qt::CaseInsensitive) == 0;
    });
}

// A league's data files (and the record book's split files beside them)
// are restored as one set: the league must never open with some of them
// from the archive and the rest from before.
bool isLeagueSetFile(const QString& fileName)
{
    return isLeagueDataFile(fileName.toStdString()) || isSplitFile(fileName);
}

// What the restore does with one entry, worked out before anything is written.
struct PlannedEntry {
    zip_uint64_t index = 0;
    std::string name;    // as the archive names it, for messages
    std::string refusal; // set when the entry is refused on its name
    QString target;
    QString parent;      // the folder that receives it
    bool directory = false;
    bool leagueFile = false;
};

// Files written under temporary names, waiting for their rename; any
// temporary file still listed when this goes is removed. Each is held open
// and locked until then: another copy's opening, or its restore, removes
// only the .restore-* files no running copy holds.
struct StagedFile {
    std::string entry;
    std::string temp;  // emptied once the rename took it
    std::string target;
    bool leagueFile = false;
    FileHandle held;
    bool cleared = false; // an emptied record-book split file, removed once the set is in place
};
struct StagedFiles {
    std::vector<StagedFile> files;
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles()
    {
        for (const StagedFile& f : files)
            if (!f.temp.empty())
                discardFile(f.temp);
    }
};

// An entry whose bytes are not those the archive recorded for it: a damaged
// or doctored archive, whose file would replace a good one with a wrong one.
const char* const OtherChecksum = "refused: its bytes do not match the checksum the archive records for it";

// A new temporary file beside target, locked before anything is written
// to it. A file system without locks has no copy that could take it.
FileHandle makeRestoreFile(const QString& target, std::string& tempPath)
{
    std::string pattern =
        QFile::encodeName(QFileInfo(target).dir().filePath(QString::fromLatin1(RestoreTempPrefix) + QStringLiteral("XXXXXX")))
            .toStdString();
    FileHandle out = FileHandle::createUnique(pattern);
    tempPath = pattern;
    bool locked = true;
    try {
        locked = out.tryLock(FileHandle::Lock::Exclusive);
    } catch (const FileError&) {
    }
    if (!locked) // another copy is removing it as a leftover
        throw FileError(FileError::Kind::InUse, pattern, "The file is currently in use.", EWOULDBLOCK);
    return out;
}

// Writes one file entry into a temporary file beside the target, staged for
// its rename; the reason on failure, and the temporary file gone. An entry
// that inflates past the size the archive declares for it is stopped there:
// a small archive must not fill the disk. One that ends short of that size,
// or whose bytes do not match the checksum of the central directory, fails
// when its end is read, before anything is put in place.
std::string stageEntry(zip_t* za, const PlannedEntry& p, const zip_stat_t& st, StagedFiles& staged)
{
    const std::uint64_t declared = st.size;
    zip_file_t* zf = zip_fopen_index(za, p.index, 0);
    if (!zf)
        return std::string("it cannot be read from the archive: ") + zip_strerror(za);
    const std::string targetPath = QFile::encodeName(p.target).toStdString();
    std::string tempPath;
    std::string reason;
    try {
        FileHandle out = makeRestoreFile(p.target, tempPath);
        std::uint8_t buf[64 * 1024];
        std::uint64_t total = 0;
        uLong crc = crc32(0L, Z_NULL, 0);
        for (;;) {
            const zip_int64_t n = zip_fread(zf, buf, sizeof buf);
            if (n < 0) {
                // libzip checks the checksum itself at the entry's end.
                reason = zip_error_code_zip(zip_file_get_error(zf)) == ZIP_ER_CRC
                             ? std::string(OtherChecksum)
                             : std::string("it cannot be read from the archive: ") + zip_file_strerror(zf);
                break;
            }
            if (n == 0) {
                if (total < declared)
                    reason = "refused: it holds " + std::to_string(total) + " bytes, not the "
                             + std::to_string(declared) + " the archive declares for it";
                else if ((st.valid & ZIP_STAT_CRC) && crc != st.crc)
                    reason = OtherChecksum;
                break;
            }
            total += static_cast<std::uint64_t>(n);
            if (total > declared) {
                reason = "refused: it holds more than the " + std::to_string(declared)
                         + " bytes the archive declares for it";
                break;
            }
            crc = crc32(crc, buf, static_cast<uInt>(n));
            out.writeAll(std::span<const std::uint8_t>(buf, static_cast<std::size_t>(n)));
        }
        if (reason.empty()) {
            // A replaced file keeps its permissions; a new one gets the usual ones.
            out.setPermissions(permissionsOf(targetPath, 0644));
            staged.files.push_back({p.name, tempPath, targetPath, p.leagueFile, std::move(out)});
            tempPath.clear();
        }
    } catch (const FileError& e) {
        reason = cannotWrite(errorNumber(e));
    }
    if (!tempPath.empty())
        discardFile(tempPath);
    zip_fclose(zf);
    return reason;
}

// Puts the journals holdJournalsAside held back under their names, when the
// set they were held for was not put in place: the old files stand, and
// without their journal they would open as if whole. What cannot go back
// now goes back at the next opening, which never goes on without them.
void putJournalsBack(const std::string& dir, const std::vector<JournalSetAside>& held, RestoreResult& result)
{
    try {
        putHeldJournalsBack(dir);
    } catch (const FileError& e) {
        for (const JournalSetAside& m : held)
            if (!nameExists(m.journal))
                result.journalsNotPutBack.push_back({m, errorText(e)});
    }
}

// The league files of each folder put in place as one set, through the
// folder's journal (a crash among the renames is finished when the league
// is next opened), a lone league file too; then the other files one by
// one. Where the folder's journal could not be recovered and the user
// agreed, it is held aside first and goes aside with the set's commit: it
// must never play back over the restored files, nor be gone while the old
// files stand. Every staged file was flushed before this.
void putInPlace(StagedFiles& staged, const std::vector<std::string>& asideFolders, RestoreResult& result)
{
    std::map<std::string, std::vector<StagedFile*>> sets;
    for (StagedFile& f : staged.files)
        if (f.leagueFile)
            sets[folderOf(f.target)].push_back(&f);
    for (auto& [dir, files] : sets) {
        HeldJournals held; // locked until the set is in place or given up
        if (std::find(asideFolders.begin(), asideFolders.end(), dir) != asideFolders.end()) {
            try {
                held = holdJournalsAside(dir);
            } catch (const FileError& e) {
                for (StagedFile* f : files)
                    result.failures.push_back(
                        {f->entry, "not replaced: the waiting journal could not be set aside: " + errorText(e)});
                result.leagueKept = true;
                continue; // the temporary files go with staged
            }
        }
        std::vector<StagedReplacement> set;
        for (const StagedFile* f : files)
            set.push_back({f->target, fileNameOf(f->temp)});
        try {
            if (held.journals.empty())
                commitStagedFiles(dir, set);
            else
                commitStagedFilesOverHeldJournals(dir, set);
            for (StagedFile* f : files) {
                f->temp.clear();
                f->held = FileHandle();
                if (f->cleared) {
                    // Emptied with the set; nothing is left in it to keep.
                    discardFile(f->target);
                    result.splitFilesRemoved.push_back(f->target);
                } else {
                    ++result.written;
                }
            }
            std::ranges::copy(held.journals, std::back_inserter(result.journalsSetAside));
        } catch (const ReplaceError& e) {
            for (StagedFile* f : files) {
                if (e.committed())
                    f->temp.clear(); // the journal still needs it
                f->held = FileHandle();
                result.failures.push_back({f->entry, std::string(e.committed() ? "not yet in place: " : "not replaced: ")
                                                          + e.what()});
            }
            if (e.committed()) {
                result.leagueFinishedAtOpen = true;
                std::ranges::copy(held.journals, std::back_inserter(result.journalsSetAside));
            } else {
                result.leagueKept = true;
                held.locks.clear();
                putJournalsBack(dir, held.journals, result);
            }
        }
    }
    for (StagedFile& f : staged.files) {
        if (f.leagueFile)
            continue;
        try {
            renameFile(f.temp, f.target);
            f.temp.clear();
            f.held = FileHandle();
            ++result.written;
        } catch (const FileError& e) {
            result.failures.push_back({f.entry, cannotWrite(errorNumber(e))});
        }
    }
}

// Everything written, renames included, reaches the disk before the restore
// says it finished; the reason when it did not.
std::string syncRestored(const QString& folder)
{
    try {
        syncFileSystem(QFile::encodeName(folder).toStdString());
    } catch (const FileError& e) {
        return errorDescription(errorNumber(e));
    }
    return {};
}

// What the file entries declare they hold, in bytes, at most the largest
// number there is (a sum that wrapped would let any archive pass); nothing
// when the archive does not say for some entry.
std::optional<std::uint64_t> declaredTotal(zip_t* za, zip_int64_t count)
{
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return std::nullopt;
        total = st.size > UINT64_MAX - total ? UINT64_MAX : total + st.size;
    }
    return total;
}

std::string megabytes(std::uint64_t bytes)
{
    return std::to_string(bytes / (1u << 20) + (bytes % (1u << 20) != 0)) + " MB";
}

// Works out each entry's place; refuses the whole archive (the reason)
// when two file entries would land on one file, since only one of them could
// be restored and nothing would say which.
std::string planEntries(zip_t* za, zip_int64_t count, const QString& root, std::vector<PlannedEntry>& plan)
{
    std::map<QString, QStringList> listings;
    std::map<QString, std::string> seen; // target, case-folded, to the entry that names it
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        PlannedEntry p;
        p.index = i;
        const char* raw = zip_get_name(za, i, ZIP_FL_ENC_GUESS);
        p.name = raw ? raw : "(entry " + std::to_string(i + 1) + ")";
        const std::optional<EntryPath> place = raw ? safeEntryPath(p.name) : std::nullopt;
        if (!place) {
            p.refusal = "refused: its name leads outside the folder";
        } else if (isSymlinkEntry(za, i)) {
            p.refusal = "refused: it is a symbolic link";
        } else {
            p.directory = place->directory;
            p.target = placeBelow(root, place->relative, listings);
            p.parent = p.directory ? p.target : QFileInfo(p.target).path();
            // A folder or file already there may be a link leading elsewhere:
            // checked before any folder is made, and again for the file itself.
            if (!isInside(root, canonicalOfNearest(p.parent)))
                p.refusal = "refused: a link in the folder leads outside it";
            p.leagueFile = !p.directory && isLeagueSetFile(QFileInfo(p.target).fileName());
            if (!p.directory && isJournalName(QFileInfo(p.target).fileName().toStdString()))
                return "The archive holds " + p.name
                       + ", the journal of a change of the league's files that was cut short: it was made while "
                         "that change waited, so the league's files in it may be half-changed. Restore an older "
                         "backup.";
            if (!p.directory) {
                const auto [it, fresh] = seen.try_emplace(p.target.toCaseFolded(), p.name);
                if (!fresh)
                    return "The archive holds two files for " + p.name + " (\"" + it->second + "\" and \"" + p.name
                           + "\"); only one of them could be restored.";
            }
        }
        if (!p.refusal.empty() && raw)
            p.leagueFile = isLeagueSetFile(QFileInfo(QString::fromStdString(p.name).replace('\\', '/')).fileName());
        plan.push_back(std::move(p));
    }
    return {};
}

// Whether another running copy of the program holds the file open: it locks
// its league files while they are open (as the zip finds), and a file
// replaced under it would take that copy's later saves into a removed file.
// A link is probed at the file it leads to (planEntries keeps those in the
// folder). Only a regular file is opened, and without waiting: opening a
// pipe to read waits until something writes to it, and a device may act on
// being opened.
bool heldByAnotherCopy(const QString& path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    const std::string file = QFile::encodeName(real).toStdString();
    if (real.isEmpty() || fileKind(file) != FileKind::Regular)
        return false;
    int err = 0;
    FileHandle f = FileHandle::tryOpen(file, FileHandle::Read | FileHandle::NoFollow | FileHandle::NonBlocking, err);
    if (!f.isOpen() || !f.isRegularFile())
        return false;
    try {
        return !f.tryLock(FileHandle::Lock::Shared); // closing drops the probe's lock
    } catch (const FileError&) {
        return false; // a file system without locks: no copy can hold it
    }
}

// The refusal when a file the restore would replace is a pipe, a socket or a
// device (no file of a league or of a backup; whatever uses it would lose
// it), or when another copy holds a file the restore would replace, or any
// league file of a folder whose league files it restores.
std::string heldElsewhere(const std::vector<PlannedEntry>& plan)
{
    std::vector<QString> probe, leagueFolders;
    for (const PlannedEntry& p : plan) {
        if (!p.refusal.empty() || p.directory)
            continue;
        if (fileKind(QFile::encodeName(p.target).toStdString()) == FileKind::Other)
            return "The file " + QDir::toNativeSeparators(p.target).toStdString()
                   + " is not a regular file but a pipe, a socket or a device; the restore does not replace it. "
                     "Remove it, then restore again.";
        probe.push_back(p.target);
        if (p.leagueFile && std::find(leagueFolders.begin(), leagueFolders.end(), p.parent) == leagueFolders.end())
            leagueFolders.push_back(p.parent);
    }
    for (const QString& folder : leagueFolders)
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (isLeagueSetFile(name))
                probe.push_back(QDir(folder).filePath(name));
    for (const QString& path : probe)
        if (heldByAnotherCopy(path))
            return "The file " + QDir::toNativeSeparators(path).toStdString()
                   + " is open in another running copy of the program. Close the league there, then restore again.";
    return {};
}

// Before the restore writes into a folder: a change a crash or a failure
// cut short there is undone or finished (it may need files of an earlier
// restore), then the temporary files no journal needs and no running copy
// holds are removed. The reason when the folder's journal could not be
// recovered; it then still waits.
std::string tidyFolder(const QString& folder)
{
    const std::string dir = QFile::encodeName(folder).toStdString();
    try {
        recoverFolder(dir);
    } catch (const std::exception& e) {
        const std::string why = errorText(e);
        return why.substr(0, why.find('\n')); // the advice after it is this restore's to give
    }
    removeUnheldRestoreFiles(dir);
    return {};
}

std::string nativePath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// "a, b and c"
std::string listed(const QStringList& names)
{
    std::string s;
    for (qsizetype i = 0; i < names.size(); ++i)
        s += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i].toStdString();
    return s;
}

// The names (case-folded) of the league files the restore puts in folder.
QStringList leagueFilesInto(const QString& folder, const std::vector<PlannedEntry>& plan)
{
    QStringList names;
    for (const PlannedEntry& p : plan)
        if (p.refusal.empty() && p.leagueFile && p.parent == folder)
            names << QFileInfo(p.target).fileName().toCaseFolded();
    return names;
}

// The record book's split files in folder that a restored RECORD.DAT
// leaves behind: whole ones would be taken for saved edits newer than the
// book and joined over it when the records are next opened. They are
// emptied in the set and removed after it.
QStringList staleSplitFiles(const QString& folder, const std::vector<PlannedEntry>& plan)
{
    const QStringList restored = leagueFilesInto(folder, plan);
    QStringList stale;
    if (!restored.contains(QString::fromLatin1(RecordBookFile).toCaseFolded()))
        return stale;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isSplitFile(name) && !restored.contains(name.toCaseFolded()))
            stale << name;
    return stale;
}

std::string cutShortText(const QString& folder, const std::string& why)
{
    return "A change of the league's files in " + nativePath(folder)
           + " was cut short and cannot be undone or finished:\n" + why;
}

// Why the restore cannot set aside the journal of folder that could not be
// recovered (why), or nothing when it can: it must replace the league there
// as a set, every league file and record-book split file the folder holds,
// so that no file the journal was changing is left as that change left it.
std::string journalRefusal(const QString& folder, const std::vector<PlannedEntry>& plan, const std::string& why)
{
    const QStringList restored = leagueFilesInto(folder, plan);
    const bool clearsSplit = restored.contains(QString::fromLatin1(RecordBookFile).toCaseFolded());
    QStringList left;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isLeagueSetFile(name) && !restored.contains(name.toCaseFolded()) && !(clearsSplit && isSplitFile(name)))
            left << name;
    if (!restored.isEmpty() && left.isEmpty())
        return {};
    return cutShortText(folder, why)
           + "\nA restore sets its journal aside only when it replaces every one of the league's files there"
           + (restored.isEmpty() ? std::string(", and this archive holds none of them.")
                                 : "; this archive does not hold " + listed(left) + ".");
}

MessageText question(const std::string& text)
{
    return {toCp1252(QString::fromStdString(text)), {}, MessageIcon::Question, MessageButtons::YesNo};
}

MessageText journalQuestion(const QString& folder, const std::string& why)
{
    const std::string dir = QFile::encodeName(folder).toStdString();
    QStringList journals;
    for (const char* name : {JournalName, OldUndoJournalName})
        if (nameExists(dir + "/" + name))
            journals << QDir::toNativeSeparators(QDir(folder).filePath(QString::fromLatin1(name)));
    return question(cutShortText(folder, why)
                    + "\n\nThe restore replaces all of the league's files there with the archive's and sets "
                    + listed(journals) + " aside (\".aside\" is added to its name), so that it never plays back over "
                      "the restored files.\n\nRestore the archive?");
}

MessageText splitFilesQuestion(const QString& folder, const QStringList& stale)
{
    return question("The league records' edits saved in " + listed(stale) + " in " + nativePath(folder)
                    + " were never joined into " + RecordBookFile + ". The archive's " + RecordBookFile
                    + " replaces the record book, and these files are removed with it.\n\nRestore the archive?");
}

} // namespace

std::uint64_t spaceNeeded(std::uint64_t declared)
{
    const std::uint64_t extra = declared / 10 + RestoreSpareBytes;
    return declared > UINT64_MAX - extra ? UINT64_MAX : declared + extra;
}

RestoreResult restoreArchive(const std::string& archive, const std::string& folder, const FreeSpaceQuery& freeSpaceOf,
                             const RestoreQuestion& ask)
{
    RestoreResult result;
    const QString root = QFileInfo(QString::fromStdString(folder)).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir()) {
        result.archiveError = "The folder " + folder + " does not exist.";
        return result;
    }
    int err = 0;
    zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &err);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        result.archiveError = "The archive " + archive + " cannot be opened: " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return result;
    }
    // Closed however the restore ends; opened read-only, so nothing to write back.
    const std::unique_ptr<zip_t, void (*)(zip_t*)> closing(za, zip_discard);
    const zip_int64_t count = zip_get_num_entries(za, 0);
    // Refused before anything is written when the files would not fit: a
    // total past what any disk holds never fits, even where the free space
    // cannot be told.
    const std::optional<std::uint64_t> declared = declaredTotal(za, count);
    if (!declared) {
        result.archiveError = "The archive " + archive + " does not say how large its files are.";
        return result;
    }
    const std::uint64_t needed = spaceNeeded(*declared);
    const std::optional<std::uint64_t> available = freeSpaceOf(root.toStdString());
    if (needed == UINT64_MAX || (available && needed > *available)) {
        result.archiveError = "The archive's files need " + megabytes(needed) + " with room to spare, but only "
                              + (available ? megabytes(*available) : std::string("less")) + " are free where "
                              + folder + " lies.";
        return result;
    }
    std::vector<PlannedEntry> plan;
    if (std::string why = planEntries(za, count, root, plan); !why.empty()) {
        result.archiveError = std::move(why);
        return result;
    }
    if (std::string why = heldElsewhere(plan); !why.empty()) {
        result.archiveError = std::move(why);
        return result;
    }
    // What needs the user's word is asked before anything is written; a No
    // (or no one to ask) restores nothing.
    const auto agreed = [&](const MessageText& q, std::string refusal) {
        if (ask && ask(q))
            return true;
        result.declined = true;
        result.archiveError = std::move(refusal);
        return false;
    };
    std::vector<QString> tidied;
    std::vector<std::string> asideFolders;
    for (const PlannedEntry& p : plan) {
        if (!p.refusal.empty() || p.directory || !QFileInfo(p.parent).isDir()
            || std::find(tidied.begin(), tidied.end(), p.parent) != tidied.end())
            continue;
        tidied.push_back(p.parent);
        const std::string why = tidyFolder(p.parent);
        if (why.empty())
            continue;
        // A journal that cannot be recovered keeps the league from opening:
        // a restore of the whole league is the way out, setting it aside.
        if (std::string refusal = journalRefusal(p.parent, plan, why); !refusal.empty()) {
            result.archiveError = std::move(refusal);
            return result;
        }
        if (!agreed(journalQuestion(p.parent, why), cutShortText(p.parent, why) + "\nIts journal was not set aside."))
            return result;
        asideFolders.push_back(QFile::encodeName(p.parent).toStdString());
    }
    std::vector<QString> staleSplit; // paths
    for (const QString& dir : tidied) {
        const QStringList stale = staleSplitFiles(dir, plan);
        if (stale.isEmpty())
            continue;
        if (!agreed(splitFilesQuestion(dir, stale), "The league records' edits saved in " + listed(stale) + " in "
                                                        + nativePath(dir) + " were kept."))
            return result;
        for (const QString& name : stale)
            staleSplit.push_back(QDir(dir).filePath(name));
    }
    std::optional<BatchFlush> flusher;
    try {
        flusher.emplace(root.toStdString());
    } catch (const FileError& e) {
        result.archiveError = "The folder " + folder + " cannot be used: " + errorDescription(errorNumber(e));
        return result;
    }
    // Every entry is written under a temporary name first, then all are
    // flushed at once and renamed: one wait for the disk instead of one per file.
    StagedFiles staged;
    bool leagueFileFailed = false;
    for (const PlannedEntry& p : plan) {
        auto fail = [&](const std::string& why) {
            result.failures.push_back({p.name, why});
            leagueFileFailed = leagueFileFailed || p.leagueFile;
        };
        if (!p.refusal.empty()) {
            fail(p.refusal);
            continue;
        }
        try {
            makeFolder(QFile::encodeName(p.parent).toStdString());
        } catch (const FileError& e) {
            fail("its folder cannot be created: " + errorDescription(errorNumber(e)));
            continue;
        }
        const QFileInfo existing(p.target);
        if (existing.exists() && !isInside(root, existing.canonicalFilePath())) {
            fail("refused: a link in the folder leads outside it");
            continue;
        }
        if (p.directory)
            continue;
        if (existing.isDir()) {
            fail("refused: a folder of that name is there");
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat_index(za, p.index, 0, &st);
        if (const std::string why = stageEntry(za, p, st, staged); !why.empty())
            fail(why);
    }
    // A stale split file is replaced by an empty one in the league's set.
    for (const QString& path : staleSplit) {
        const std::string name = QFileInfo(path).fileName().toStdString();
        const std::string target = QFile::encodeName(path).toStdString();
        std::string temp;
        try {
            FileHandle out = makeRestoreFile(path, temp);
            out.setPermissions(permissionsOf(target, 0644));
            staged.files.push_back({name, temp, target, true, std::move(out), true});
        } catch (const FileError& e) {
            if (!temp.empty())
                discardFile(temp);
            result.failures.push_back({name, cannotWrite(errorNumber(e))});
            leagueFileFailed = true;
        }
    }
    if (leagueFileFailed) {
        // One league file could not be restored: none of them is replaced.
        for (StagedFile& f : staged.files)
            if (f.leagueFile) {
                discardFile(f.temp);
                f.temp.clear();
                result.failures.push_back({f.entry, "not replaced, as not every league file could be restored"});
            }
        std::erase_if(staged.files, [](const StagedFile& f) { return f.temp.empty(); });
        result.leagueKept = true;
    }
    if (!staged.files.empty()) {
        std::vector<std::string> temps;
        temps.reserve(staged.files.size());
        for (const StagedFile& f : staged.files)
            temps.push_back(f.temp);
        try {
            flusher->flush(temps);
        } catch (const FileError& e) {
            // Nothing renamed: every entry fails and its old file stays (the
            // temporary files go with staged).
            for (const StagedFile& f : staged.files) {
                result.failures.push_back({f.entry, cannotWrite(errorNumber(e))});
                result.leagueKept = result.leagueKept || f.leagueFile;
            }
            for (const StagedFile& f : staged.files)
                discardFile(f.temp);
            staged.files.clear();
        }
        putInPlace(staged, asideFolders, result);
    }
    if (result.written > 0)
        if (const std::string why = syncRestored(root); !why.empty())
            result.syncError = "The restored files could not be flushed to the disk: " + why;
    return result;
}

namespace {

// What the restore did besides writing the archive's files, or could not undo.
std::string restoreNotes(const RestoreResult& r)
{
    std::string notes;
    for (const JournalSetAside& j : r.journalsSetAside)
        notes += "\nThe journal " + j.journal + " of a change that could not be undone or finished was set aside as "
                 + j.aside + "; it no longer plays back over the league's files.";
    for (const RestoreResult::NotPutBack& j : r.journalsNotPutBack)
        notes += "\nThe league's files were not replaced, and the journal held aside for them could not be put back ("
                 + j.reason + "): the next opening of the league puts " + j.journal.journal + JournalHeldSuffix
                 + " back as " + j.journal.journal + ", or restore the league again.";
    if (!r.splitFilesRemoved.empty()) {
        QStringList names;
        for (const std::string& path : r.splitFilesRemoved)
            names << QString::fromStdString(path);
        notes += "\nThe league records' edits saved in " + listed(names) + " and never joined into "
                 + RecordBookFile + " were removed: the restored " + RecordBookFile + " replaces them.";
    }
    return notes;
}

} // namespace

MessageText restoreMessage(const RestoreResult& r)
{
    const std::string notes = restoreNotes(r);
    if (r.complete())
        return {notes.empty() ? "Finished" : toCp1252(QString::fromStdString("Finished\n" + notes)), {},
                MessageIcon::None, MessageButtons::OK};
    if (!r.syncError.empty() && r.failures.empty())
        return {toCp1252(QString::fromStdString("Every file was written, but the restore is not safe on the disk.\n"
                                                + r.syncError + notes)),
                {}, MessageIcon::Exclamation, MessageButtons::OK};
    if (!r.archiveError.empty())
        return {toCp1252(QString::fromStdString("Nothing was restored.\n" + r.archiveError)), {},
                MessageIcon::Exclamation, MessageButtons::OK};
    constexpr std::size_t Shown = 15; // a longer list would not fit the screen
    std::string text;
    if (r.leagueKept)
        text += "None of the league's files was replaced: they are restored together or not at all, and not all "
                "of them could be. The league is as it was.\n";
    if (r.leagueFinishedAtOpen)
        text += "The league's files were not all put in place; the rest are when the league is next opened "
                "or the next restore into its folder starts.\n";
    text += "Not every file was restored (" + std::to_string(r.written) + " written, " +
            std::to_string(r.failures.size()) + " not):\n";
    for (std::size_t k = 0; k < r.failures.size() && k < Shown; ++k)
        text += "\n" + r.failures[k].entry + ": " + r.failures[k].reason;
    if (r.failures.size() > Shown)
        text += "\n... and " + std::to_string(r.failures.size() - Shown) + " more";
    if (!notes.empty())
        text += "\n" + notes;
    return {toCp1252(QString::fromStdString(text)), {}, MessageIcon::Exclamation, MessageButtons::OK};
}

} // namespace vkr
