#include "ZipRestore.h"

#include "common/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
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

// Writes one file entry through a temporary file beside the target, renamed
// over it when complete; the reason on failure. The file is not synced on
// its own: one sync of the file system follows the whole restore.
std::string writeEntry(zip_t* za, zip_uint64_t i, const QString& target)
{
    zip_file_t* zf = zip_fopen_index(za, i, 0);
    if (!zf)
        return std::string("it cannot be read from the archive: ") + zip_strerror(za);
    QTemporaryFile out(QFileInfo(target).dir().filePath(QStringLiteral(".restore-XXXXXX")));
    if (!out.open()) {
        zip_fclose(zf);
        return "it cannot be written: " + out.errorString().toStdString();
    }
    char buf[64 * 1024];
    zip_int64_t n;
    bool written = true;
    while (written && (n = zip_fread(zf, buf, sizeof buf)) > 0)
        written = out.write(buf, n) == n;
    std::string reason;
    if (written && n < 0)
        reason = std::string("it cannot be read from the archive: ") + zip_file_strerror(zf);
    zip_fclose(zf);
    if (!written || !out.flush())
        reason = "it cannot be written: " + out.errorString().toStdString();
    if (!reason.empty())
        return reason; // the temporary file goes with out
    // A replaced file keeps its permissions; a new one gets the usual ones.
    const QFileInfo old(target);
    out.setPermissions(old.exists() ? old.permissions()
                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return std::string("it cannot be written: ") + std::strerror(errno);
    out.setAutoRemove(false); // it has become the target
    return {};
}

// Everything written reaches the disk before the restore says it finished.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

} // namespace

RestoreResult restoreArchive(const std::string& archive, const std::string& folder)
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
        if (const std::string why = writeEntry(za, i, target); !why.empty())
            fail(why);
        else
            ++result.written;
    }
    zip_discard(za); // opened read-only: nothing to write back
    if (result.written > 0)
        syncFolder(root);
    return result;
}

MessageText restoreMessage(const RestoreResult& r)
{
    if (r.complete())
        return {"Finished", {}, MessageIcon::None, MessageButtons::OK};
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
