#include "LeagueLeftovers.h"

#include "FileIo.h"
#include "FileSetReplace.h"
#include "LeagueDir.h"
#include "RollbackJournal.h"

#include <QDir>

#include <vector>

namespace vkr {

namespace {

// NAME.NEW for each of the league's data files and the record book's split
// files: the names whole-file replacements write their new files under.
std::vector<QString> replacementNames()
{
    std::vector<QString> names;
    auto add = [&](const char* file) {
        const QString name = QString::fromLatin1(file);
        names.push_back(name.left(name.lastIndexOf('.')) + ".NEW");
    };
    for (const char* file : LeagueDataFiles)
        add(file);
    for (const char* file : RecordBookSplitFiles)
        add(file);
    return names;
}

bool isAnyOf(const QString& entry, const std::vector<QString>& names)
{
    for (const QString& n : names)
        if (entry.compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void removeLeftovers(const std::string& dir)
{
    const QDir folder(QString::fromStdString(dir));
    if (dir.empty() || !folder.exists())
        return;
    std::vector<QString> names = {QString::fromLatin1(RollbackJournalTemp), QString::fromLatin1(ReplaceJournalTemp),
                                  QString::fromLatin1(leaguefile::GameRebuildTemp)};
    // A replacement's journal in the folder may still need its new files.
    if (!fileExists(dir + "/" + ReplaceJournalName)) {
        const std::vector<QString> news = replacementNames();
        names.insert(names.end(), news.begin(), news.end());
    }
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isAnyOf(entry, names))
            continue;
        const std::string path = folder.filePath(entry).toStdString();
        int err = 0;
        FileHandle f = FileHandle::tryOpen(path, FileHandle::Read | FileHandle::NoFollow, err);
        try {
            // A rebuild another running copy is making holds its file locked.
            if (err != 0 || !f.tryLock(FileHandle::Lock::Exclusive))
                continue;
        } catch (const FileError&) {
            continue;
        }
        discardFile(path);
    }
}

} // namespace vkr
