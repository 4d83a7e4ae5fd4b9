#include "LeagueLeftovers.h"

#include "ChangeJournal.h"
#include "FileIo.h"

#include <QDir>

namespace vkr {

namespace {

bool isRestoreFileName(const QString& entry)
{
    return entry.startsWith(QStringLiteral(".restore-")) && entry.size() > 9;
}

bool isLeftoverName(const QString& entry)
{
    for (const char* name : {JournalTemp, OldUndoJournalTemp})
        if (entry.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
            return true;
    return isRestoreFileName(entry);
}

// Removes every plain file of dir whose name passes wanted, but not one
// another running copy holds locked: a restore still writing it.
template <class Wanted>
void removeUnheld(const std::string& dir, Wanted&& wanted)
{
    const QDir folder(QString::fromStdString(dir));
    if (dir.empty() || !folder.exists())
        return;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!wanted(entry))
            continue;
        const std::string path = folder.filePath(entry).toStdString();
        int err = 0;
        FileHandle f = FileHandle::tryOpen(path, FileHandle::Read | FileHandle::NoFollow, err);
        try {
            // A restore another running copy is making holds its files locked.
            if (err != 0 || !f.isRegularFile() || !f.tryLock(FileHandle::Lock::Exclusive))
                continue;
        } catch (const FileError&) {
            continue;
        }
        discardFile(path);
    }
}

} // namespace

void removeLeftovers(const std::string& dir) { removeUnheld(dir, isLeftoverName); }

void removeUnheldRestoreFiles(const std::string& dir) { removeUnheld(dir, isRestoreFileName); }

} // namespace vkr
