#include "BackupFiles.h"

#include <QDir>
#include <algorithm>

namespace vkr {

bool isLeagueDataFile(std::string_view fileName)
{
    std::string upper(fileName);
    // ASCII only: the game's names are plain letters, and a byte of another
    // code page must not turn into one of them.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return std::any_of(LeagueDataFiles.begin(), LeagueDataFiles.end(),
                       [&](const char* name) { return upper == name; });
}

std::vector<std::string> findBoxscoreFolders(const std::string& dir)
{
    std::vector<std::string> found;
    const QDir d(QString::fromStdString(dir));
    for (const QString& entry : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (entry.compare(QLatin1String(BoxscoresFolder), Qt::CaseInsensitive) == 0)
            found.push_back(entry.toStdString());
    return found;
}

} // namespace vkr
