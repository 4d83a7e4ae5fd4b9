#include "SaveTargetGuard.h"

#include "Dialogs.h"
#include "SaveFileName.h"
#include "common/FileIdentity.h"
#include "common/League.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vkr::ui {

namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// What the dialog shows again when it asks again: the file type the user
// chose, so that the next name typed gets that type's extension. A plain
// save dialog hands back no type.
void keepChoice(FileDialogRequest&, const QString&) {}
void keepChoice(FileDialogRequest& request, const SaveChoice& choice) { request.filterIndex = choice.filterIndex; }

// Asks until the answer is a name that may be written or the user cancels.
// Each answer gets its final name first (the default suffix on), so the
// checks and the replace question see the name that is written.
template <class Choice, class Ask, class PathOf, class SuffixOf>
std::optional<Choice> askForSaveTarget(Dialogs& d, QWidget* parent, FileDialogRequest request,
                                       const GuardedLeague& guarded, Ask ask, PathOf pathOf, SuffixOf suffixOf)
{
    for (;;) {
        std::optional<Choice> answer = ask(request);
        if (!answer)
            return answer;
        QString& path = pathOf(*answer);
        std::optional<QString> refusal = saveNameRefusal(path);
        if (!refusal) {
            path = finalSaveName(path, suffixOf(*answer));
            refusal = saveTargetRefusal(path, guarded);
        }
        keepChoice(request, *answer);
        if (refusal) {
            d.message(parent, *refusal, Buttons::OK, Icon::Exclamation);
            continue;
        }
        // A folder is never replaced: writing to it fails and says so.
        const QFileInfo existing(path);
        if (!existing.exists() || existing.isDir())
            return answer;
        const QString question =
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path));
        if (d.message(parent, question, Buttons::YesNo, Icon::Exclamation, request.title) == Answer::Yes)
            return answer;
    }
}

} // namespace

GuardedLeague::GuardedLeague(const League& league) : league_(&league) {}

std::string GuardedLeague::directory() const
{
    if (league_)
        return league_->isOpen() ? league_->directory() : std::string();
    return dir_;
}

std::optional<QString> saveTargetRefusal(const QString& path, const GuardedLeague& guarded)
{
    const std::string target = localPath(path);
    const QString shown = QDir::toNativeSeparators(path);
    const bool leagueFile = guarded.league() ? guarded.league()->isLeagueFile(target)
                                             : isLeagueFileIn(guarded.directory(), target);
    if (leagueFile)
        return QStringLiteral("%1 is a file of the open league and cannot be replaced.\n\n"
                              "Choose another file name.")
            .arg(shown);
    if (isHeldOpen(target))
        return QStringLiteral("%1 is open in this program and cannot be replaced.\n\n"
                              "Choose another file name.")
            .arg(shown);
    return std::nullopt;
}

std::optional<QString> Dialogs::saveFile(QWidget* parent, const FileDialogRequest& request,
                                         const GuardedLeague& guarded)
{
    return askForSaveTarget<QString>(
        *this, parent, request, guarded, [&](const FileDialogRequest& r) { return askSaveFile(parent, r); },
        [](QString& p) -> QString& { return p; }, [&](const QString&) { return request.defaultSuffix; });
}

std::optional<SaveChoice> Dialogs::saveFileWithType(QWidget* parent, const FileDialogRequest& request,
                                                    const GuardedLeague& guarded)
{
    return askForSaveTarget<SaveChoice>(
        *this, parent, request, guarded, [&](const FileDialogRequest& r) { return askSaveFileWithType(parent, r); },
        [](SaveChoice& c) -> QString& { return c.path; },
        [&](const SaveChoice& c) { return typeSuffix(request.filter, c.filterIndex); });
}

} // namespace vkr::ui
