#include "LeagueZip.h"

#include "BackupFiles.h"

#include "common/ChangeJournal.h"
#include "common/FileIo.h"

#include <QDir>
#include <QFileInfo>
#include <zip.h>

namespace vkr {

namespace {

struct Item {
    std::string entry; // name in the archive
    std::string path;  // file on disk
};

// Why a file cannot go into the archive, or 0 when it can. A league file
// held by another running copy of the program carries that copy's lock; its
// bytes may change under the zip, so it is left out and named.
int probe(const std::string& path)
{
    try {
        FileHandle f = FileHandle::open(path, FileHandle::Read);
        if (!f.isRegularFile())
            return zipcode::Unreadable;
        try {
            // Closing drops the probe's shared lock.
            return f.tryLock(FileHandle::Lock::Shared) ? 0 : zipcode::InUse;
        } catch (const FileError&) {
            return 0; // a file system without locks: no copy can hold it
        }
    } catch (const FileError& e) {
        return e.kind() == FileError::Kind::NotFound ? zipcode::NotFound : zipcode::Unreadable;
    }
}

// The same file on disk, whatever way it is named; a name not there yet is
// compared as a path.
bool sameZipFile(const std::string& a, const std::string& b)
{
    if (sameFile(a, b))
        return true;
    const QFileInfo fa(QString::fromStdString(a)), fb(QString::fromStdString(b));
    return (!fa.exists() || !fb.exists()) && fa.absoluteFilePath() == fb.absoluteFilePath();
}

std::string zipErrorText(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

} // namespace

ZipResult zipFiles(const ZipRequest& req, const ZipEventHandler& onEvent)
{
    bool skipped = false, warned = false;
    auto report = [&](ZipEvent::Kind kind, const std::string& file, int code) {
        (kind == ZipEvent::Kind::Skipped ? skipped : warned) = true;
        if (onEvent)
            onEvent(ZipEvent{kind, file, code});
    };

    const QDir base(QString::fromStdString(req.baseDir));
    if (req.baseDir.empty() || !base.exists() || !base.isReadable())
        return {zipcode::FolderUnreadable, "The folder " + req.baseDir + " cannot be read."};
    if (req.files.empty() && !req.boxscores)
        return {zipcode::NothingToZip, "No files were chosen to zip."};
    try {
        recoverFolder(req.baseDir);
    } catch (const std::exception& e) {
        const std::string why = errorText(e);
        return {zipcode::ChangeWaiting,
                "A change of the league's files in " + req.baseDir + " waits to be undone or finished, and could not be: "
                    + why.substr(0, why.find('\n'))
                    + "\nNothing was zipped: the backup would hold the half-made change. Open the league to see what "
                      "to do, or restore it from an earlier backup."};
    }

    std::vector<Item> items;
    for (const std::string& name : req.files)
        items.push_back({name, base.filePath(QString::fromStdString(name)).toStdString()});
    if (req.boxscores) {
        const std::vector<std::string> folders = findBoxscoreFolders(req.baseDir);
        if (folders.empty())
            report(ZipEvent::Kind::Skipped, BoxscoresFolder, zipcode::NotFound);
        for (const std::string& folder : folders) {
            const QDir d(base.filePath(QString::fromStdString(folder)));
            const auto entries =
                d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
            for (const QFileInfo& fi : entries) {
                const std::string entry = folder + "/" + fi.fileName().toStdString();
                if (fi.isDir())
                    report(ZipEvent::Kind::Warning, entry, zipcode::Ignored); // the folder only, not below it
                else
                    items.push_back({entry, fi.filePath().toStdString()});
            }
        }
    }

    int err = 0;
    // Truncating reads nothing of an old file of that name; it stays whole
    // until the new archive replaces it.
    zip_t* za = zip_open(req.archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        return {zipcode::ArchiveNotCreated, "The archive " + req.archive + " cannot be created: " + zipErrorText(err)};

    int added = 0;
    for (const Item& item : items) {
        if (sameZipFile(item.path, req.archive)) {
            report(ZipEvent::Kind::Warning, item.entry, zipcode::Ignored); // not into itself
            continue;
        }
        if (const int reason = probe(item.path)) {
            report(ZipEvent::Kind::Skipped, item.entry, reason);
            continue;
        }
        zip_source_t* src = zip_source_file(za, item.path.c_str(), 0, -1);
        zip_int64_t index = -1;
        if (src)
            index = zip_file_add(za, item.entry.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            const std::string why = zip_strerror(za);
            if (src)
                zip_source_free(src);
            zip_discard(za);
            return {zipcode::ArchiveNotWritten, item.entry + " cannot be added to the archive: " + why};
        }
        // The fastest deflate: the league's records shrink nearly as well,
        // and a backup should take no longer than copying the files.
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
        ++added;
    }
    if (added == 0) {
        // Nothing went in: an older archive of that name is left as it was.
        zip_discard(za);
    } else if (zip_close(za) != 0) {
        const std::string why = zip_strerror(za);
        zip_discard(za);
        return {zipcode::ArchiveNotWritten, "The archive " + req.archive + " cannot be written: " + why};
    }
    if (skipped)
        return {zipcode::FinishedWithSkips, {}};
    return {warned ? zipcode::FinishedWithWarnings : zipcode::Success, {}};
}

} // namespace vkr
