#include "ZipRestore.h"

#include "common/Cp1252.h"
#include "common/FileIo.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cctype>
#include <map>
#include <sys/stat.h>
#include <zip.h>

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

// Files written under temporary names, waiting for their rename; any
// temporary file still listed when this goes is removed.
struct StagedFile {
    std::string entry;
    std::string temp;  // emptied once the rename took it
    std::string target;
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

// Writes one file entry into a temporary file beside the target, staged for
// its rename; the reason on failure, and the temporary file gone. An entry
// that inflates past the size the archive declares for it is stopped there:
// a small archive must not fill the disk.
std::string stageEntry(zip_t* za, zip_uint64_t i, std::uint64_t declared, const std::string& entry,
                       const QString& target, StagedFiles& staged)
{
    zip_file_t* zf = zip_fopen_index(za, i, 0);
    if (!zf)
        return std::string("it cannot be read from the archive: ") + zip_strerror(za);
    const std::string targetPath = QFile::encodeName(target).toStdString();
    std::string tempPath;
    std::string reason;
    try {
        std::string pattern =
            QFile::encodeName(QFileInfo(target).dir().filePath(QStringLiteral(".restore-XXXXXX"))).toStdString();
        FileHandle out = FileHandle::createUnique(pattern);
        tempPath = pattern;
        std::uint8_t buf[64 * 1024];
        std::uint64_t total = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(zf, buf, sizeof buf);
            if (n < 0) {
                reason = std::string("it cannot be read from the archive: ") + zip_file_strerror(zf);
                break;
            }
            if (n == 0)
                break;
            total += static_cast<std::uint64_t>(n);
            if (total > declared) {
                reason = "refused: it holds more than the " + std::to_string(declared)
                         + " bytes the archive declares for it";
                break;
            }
            out.writeAll(std::span<const std::uint8_t>(buf, static_cast<std::size_t>(n)));
        }
        if (reason.empty()) {
            // A replaced file keeps its permissions; a new one gets the usual ones.
            out.setPermissions(permissionsOf(targetPath, 0644));
            out.close();
            staged.files.push_back({entry, tempPath, targetPath});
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

// Every staged file on the disk with one flush, then each renamed over its
// target, so that a crash leaves the old file or the whole new one. When the
// flush fails nothing is renamed: every entry fails and its old file stays.
void putInPlace(BatchFlush& flusher, StagedFiles& staged, RestoreResult& result)
{
    std::vector<std::string> temps;
    temps.reserve(staged.files.size());
    for (const StagedFile& f : staged.files)
        temps.push_back(f.temp);
    try {
        flusher.flush(temps);
    } catch (const FileError& e) {
        for (const StagedFile& f : staged.files)
            result.failures.push_back({f.entry, cannotWrite(errorNumber(e))});
        return;  // the temporary files go with staged
    }
    for (StagedFile& f : staged.files) {
        try {
            renameFile(f.temp, f.target);
            f.temp.clear();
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

// What the file entries declare they hold, in bytes; nothing when the
// archive does not say for some entry.
std::optional<std::uint64_t> declaredTotal(zip_t* za, zip_int64_t count)
{
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        if (zip_stat_index(za, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return std::nullopt;
        total += st.size;
    }
    return total;
}

std::string megabytes(std::uint64_t bytes) { return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB"; }

} // namespace

std::uint64_t spaceNeeded(std::uint64_t declared) { return declared + declared / 10 + RestoreSpareBytes; }

RestoreResult restoreArchive(const std::string& archive, const std::string& folder, const FreeSpaceQuery& freeSpaceOf)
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
    const zip_int64_t count = zip_get_num_entries(za, 0);
    // Refused before anything is written when the files would not fit.
    const std::optional<std::uint64_t> declared = declaredTotal(za, count);
    const std::optional<std::uint64_t> available = freeSpaceOf(root.toStdString());
    if (!declared || (available && spaceNeeded(*declared) > *available)) {
        result.archiveError = !declared ? "The archive " + archive + " does not say how large its files are."
                                        : "The archive's files need " + megabytes(spaceNeeded(*declared))
                                              + " with room to spare, but only " + megabytes(*available)
                                              + " are free where " + folder + " lies.";
        zip_discard(za);
        return result;
    }
    std::optional<BatchFlush> flusher;
    try {
        flusher.emplace(root.toStdString());
    } catch (const FileError& e) {
        result.archiveError = "The folder " + folder + " cannot be used: " + errorDescription(errorNumber(e));
        zip_discard(za);
        return result;
    }
    // Every entry is written under a temporary name first, then all are
    // flushed at once and renamed: one wait for the disk instead of one per file.
    StagedFiles staged;
    std::map<QString, QStringList> listings;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        const char* raw = zip_get_name(za, i, ZIP_FL_ENC_GUESS);
        const std::string name = raw ? raw : "(entry " + std::to_string(i + 1) + ")";
        auto fail = [&](const std::string& why) { result.failures.push_back({name, why}); };
        const std::optional<EntryPath> place = raw ? safeEntryPath(name) : std::nullopt;
        if (!place) {
            fail("refused: its name leads outside the folder");
            continue;
        }
        if (isSymlinkEntry(za, i)) {
            fail("refused: it is a symbolic link");
            continue;
        }
        const QString target = placeBelow(root, place->relative, listings);
        const QString parent = place->directory ? target : QFileInfo(target).path();
        // A folder or file already there may be a link leading elsewhere:
        // checked before any folder is made, and again for the file itself.
        if (!isInside(root, canonicalOfNearest(parent))) {
            fail("refused: a link in the folder leads outside it");
            continue;
        }
        if (!QDir().mkpath(parent)) {
            fail("its folder cannot be created");
            continue;
        }
        const QFileInfo existing(target);
        if (existing.exists() && !isInside(root, existing.canonicalFilePath())) {
            fail("refused: a link in the folder leads outside it");
            continue;
        }
        if (place->directory)
            continue;
        if (existing.isDir()) {
            fail("refused: a folder of that name is there");
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat_index(za, i, 0, &st);
        if (const std::string why = stageEntry(za, i, st.size, name, target, staged); !why.empty())
            fail(why);
    }
    zip_discard(za); // opened read-only: nothing to write back
    if (!staged.files.empty())
        putInPlace(*flusher, staged, result);
    if (result.written > 0)
        if (const std::string why = syncRestored(root); !why.empty())
            result.syncError = "The restored files could not be flushed to the disk: " + why;
    return result;
}

MessageText restoreMessage(const RestoreResult& r)
{
    if (r.complete())
        return {"Finished", {}, MessageIcon::None, MessageButtons::OK};
    if (!r.syncError.empty() && r.failures.empty())
        return {toCp1252(QString::fromStdString("Every file was written, but the restore is not safe on the disk.\n"
                                                + r.syncError)),
                {}, MessageIcon::Exclamation, MessageButtons::OK};
    if (!r.archiveError.empty())
        return {toCp1252(QString::fromStdString("Nothing was restored.\n" + r.archiveError)), {},
                MessageIcon::Exclamation, MessageButtons::OK};
    constexpr std::size_t Shown = 15; // a longer list would not fit the screen
    std::string text = "Not every file was restored (" + std::to_string(r.written) + " written, " +
                       std::to_string(r.failures.size()) + " not):\n";
    for (std::size_t k = 0; k < r.failures.size() && k < Shown; ++k)
        text += "\n" + r.failures[k].entry + ": " + r.failures[k].reason;
    if (r.failures.size() > Shown)
        text += "\n... and " + std::to_string(r.failures.size() - Shown) + " more";
    return {toCp1252(QString::fromStdString(text)), {}, MessageIcon::Exclamation, MessageButtons::OK};
}

} // namespace vkr
