/*
 * Finds league files whatever the letter case of their names, by comparing every entry of the
 * folder and not by asking for one name. This makes two names that differ only in case visible,
 * which a plain lookup would miss.
 */
#include "LeagueDir.h"

#include <QDir>
#include <QFileInfo>

namespace vkr {

FoundFile findLeagueFile(const std::string& dir, const std::string& name)
{
    FoundFile f;
    const QString qdir = QString::fromStdString(dir);
    // Set before the search, so a missing file still has a path for messages or for creating it.
    f.path = (QDir(qdir).filePath(QString::fromStdString(name))).toStdString();
    if (dir.empty())
        return f;
    QDir d(qdir);
    if (!d.exists())
        return f;
    const QString want = QString::fromStdString(name);
    for (const QString& entry : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.compare(want, Qt::CaseInsensitive) == 0)
            f.matches.push_back(d.filePath(entry).toStdString());
    }
    if (f.matches.size() == 1) {
        f.status = FoundFile::Status::Found;
        f.path = f.matches.front();
    } else if (f.matches.size() > 1) {
        f.status = FoundFile::Status::Ambiguous;
    }
    return f;
}

bool LeagueFilesExist(const std::string& dir)
{
    bool all = true;
    for (const char* name : {leaguefile::League, leaguefile::Teams, leaguefile::Players, leaguefile::Index})
        if (findLeagueFile(dir, name).status == FoundFile::Status::Missing)
            all = false;
    return all;
}

} // namespace vkr
