#include "SavePlan.h"

#include <QDir>
#include <QFileInfo>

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

SaveTarget namedTargetIn(const SaveNaming& naming, const QString& matchupOrClassName, const QString& resolved)
{
    const QString stem = gameFileStem(naming, matchupOrClassName);
    SaveTarget t;
    QString folder = naming.folder;
    if (!folder.endsWith('/'))
        folder += '/';
    t.path = folder + stem + "." + cleanNamePart(naming.extension);
    t.refused = stem.isEmpty() || stem == "." || stem == ".." || !liesIn(t.path, resolved);
    return t;
}

} // namespace

SaveTarget namedTarget(const SaveNaming& naming, const QString& matchupOrClassName)
{
    return namedTargetIn(naming, matchupOrClassName, resolvedFolder(naming.folder));
}

SavePlanner::SavePlanner(SaveNaming naming, bool append)
    : naming_(std::move(naming)), append_(append),
      resolvedFolder_(naming_.mode == SaveFileMode::OneFile ? QString() : resolvedFolder(naming_.folder))
{
}

SaveTarget SavePlanner::next(const QString& matchupOrClassName)
{
    SaveTarget t = naming_.mode == SaveFileMode::OneFile ? SaveTarget{naming_.singleFile, false, false, true}
                                                         : namedTargetIn(naming_, matchupOrClassName, resolvedFolder_);
    if (!t.refused && !append_)
        t.emptyFirst = written_.insert(QFileInfo(t.path).absoluteFilePath()).second;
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
