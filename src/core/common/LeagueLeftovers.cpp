#include "LeagueLeftovers.h"

#include "ChangeJournal.h"
#include "FileIo.h"

#include <QDir>

namespace vkr {

namespace {

bool isLeftoverName(const QString& entry)
{
    for (const char* name : {JournalTemp, OldUndoJournalTemp})
        if (entry.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
            return true;
    return entry.startsWith(QStringLiteral(".restore-")) && entry.size() > 9;
}

} // namespace

void removeLeftovers(const std::string& dir)
{
    const QDir folder(QString::fromStdString(dir));
    if (dir.empty() || !folder.exists())
        return;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isLeftoverName(entry))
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

} // namespace vkr
