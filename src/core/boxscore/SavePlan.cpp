#include "SavePlan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace vkr {

QString cleanNamePart(const QString& part)
{
    QString out;
    out.reserve(part.size());
    for (QChar c : part)
        if (c != '/' && c != '\\' && c.category() != QChar::Other_Control)
            out += c;
    return out;
}

QString gameFileStem(const SaveNaming& naming, const QString& matchupOrClassName)
{
    if (naming.mode == SaveFileMode::PerGame && naming.classNames)
        return cleanNamePart(matchupOrClassName);
    const QString m = matchupOrClassName.toLower();
    const qsizetype at = m.indexOf('@');
    const QString visitor = cleanNamePart(at < 0 ? m : m.left(at));
    const QString home = cleanNamePart(at < 0 ? QString() : m.mid(at + 1));
    switch (naming.mode) {
    case SaveFileMode::ByVisitor:
        return visitor;
    case SaveFileMode::ByHome:
        return home;
    default:
        return visitor + home + cleanNamePart(naming.suffix);
    }
}

namespace {

// The folder with links resolved; a folder that does not exist stays as
// written (the write then fails and is reported).
QString resolvedFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

// A target that exists is judged by what it points at; one that does not
// yet exist will be made in the folder itself (its name holds no separator).
bool liesIn(const QString& path, const QString& folder)
{
    const QFileInfo info(path);
    return !info.exists() || QFileInfo(info.canonicalFilePath()).absolutePath() == folder;
}

// The folder with its closing "/", which every target's path starts with.
QString folderPrefix(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

QString extensionPart(const QString& extension) { return "." + cleanNamePart(extension); }

bool refusedStem(const QString& stem) { return stem.isEmpty() || stem == "." || stem == ".."; }

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The guard of the league's files, for a save that names its files itself.
LeagueFileGuard leagueGuard(const SaveNaming& naming)
{
    return LeagueFileGuard(naming.mode == SaveFileMode::OneFile ? std::string() : localPath(naming.leagueFolder));
}

} // namespace

SaveTarget namedTarget(const SaveNaming& naming, const QString& matchupOrClassName)
{
    const QString stem = gameFileStem(naming, matchupOrClassName);
    SaveTarget t;
    t.path = folderPrefix(naming.folder) + stem + extensionPart(naming.extension);
    t.leagueFile = !refusedStem(stem) && leagueGuard(naming).covers(localPath(t.path));
    t.linkOut = !refusedStem(stem) && !t.leagueFile && !liesIn(t.path, resolvedFolder(naming.folder));
    t.refused = refusedStem(stem) || t.leagueFile || t.linkOut;
    return t;
}

SavePlanner::SavePlanner(SaveNaming naming, bool append)
    : naming_(std::move(naming)), append_(append), league_(leagueGuard(naming_))
{
    if (naming_.mode == SaveFileMode::OneFile)
        return;
    resolvedFolder_ = resolvedFolder(naming_.folder);
    folderPrefix_ = folderPrefix(naming_.folder);
    extension_ = extensionPart(naming_.extension);
    // One listing instead of a look-up per new file: a save by game makes
    // hundreds. A name that appears later is a new file the write makes
    // without following a link, or refuses.
    if (QFileInfo(resolvedFolder_).isReadable()) {
        const QStringList names = QDir(resolvedFolder_).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        present_.emplace(names.begin(), names.end());
    }
}

SaveTarget SavePlanner::next(const QString& matchupOrClassName)
{
    if (naming_.mode == SaveFileMode::OneFile) {
        SaveTarget t{naming_.singleFile, false, false, true};
        t.emptyFirst = !append_ && seen_.try_emplace(t.path).second;
        return t;
    }
    auto known = targetOf_.constFind(matchupOrClassName);
    if (known == targetOf_.cend()) {
        const QString stem = gameFileStem(naming_, matchupOrClassName);
        const auto [it, first] = seen_.try_emplace(folderPrefix_ + stem + extension_);
        // The folder is the same for the whole save, so one path is one
        // file: it is judged at the first game it receives only, on disk
        // when the folder held it. A link put in its place later is still
        // refused by the write itself.
        const bool wasThere = !present_ || present_->contains(stem + extension_);
        if (first) {
            // A league file's name is refused whether or not the file is
            // there: a journal of box-score text would keep the league shut.
            it->second.leagueFile = !refusedStem(stem) && league_.covers(localPath(it->first));
            it->second.linkOut =
                !refusedStem(stem) && !it->second.leagueFile && wasThere && !liesIn(it->first, resolvedFolder_);
            it->second.refused = refusedStem(stem) || it->second.leagueFile || it->second.linkOut;
        }
        known = targetOf_.insert(matchupOrClassName, it);
    }
    const auto it = *known;
    SaveTarget t;
    t.path = it->first;
    t.refused = it->second.refused;
    t.linkOut = it->second.linkOut;
    t.leagueFile = it->second.leagueFile;
    t.emptyFirst = !std::exchange(it->second.given, true) && !t.refused && !append_;
    return t;
}

std::vector<SaveTarget> planSave(const SaveNaming& naming, bool append, const std::vector<QString>& names)
{
    SavePlanner planner(naming, append);
    std::vector<SaveTarget> out;
    out.reserve(names.size());
    for (const QString& n : names)
        out.push_back(planner.next(n));
    return out;
}

} // namespace vkr
