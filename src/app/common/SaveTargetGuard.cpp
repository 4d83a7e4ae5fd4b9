#include "SaveTargetGuard.h"

#include "Dialogs.h"
#include "common/FileIdentity.h"
#include "common/League.h"

#include <QDir>
#include <QFile>
#include <utility>

namespace vkr::ui {

namespace {

const League* g_league = nullptr;
std::string g_closedLeagueDir; // set while a ClosedLeagueGuard lives

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Asks until the answer is a file that may be written or the user cancels.
template <class Answer, class Ask, class PathOf>
std::optional<Answer> askOutsideLeague(Dialogs& d, QWidget* parent, Ask ask, PathOf pathOf)
{
    for (;;) {
        std::optional<Answer> answer = ask();
        if (!answer)
            return answer;
        const std::optional<QString> refusal = saveTargetRefusal(pathOf(*answer));
        if (!refusal)
            return answer;
        d.message(parent, *refusal, Buttons::OK, Icon::Exclamation);
    }
}

} // namespace

void guardLeagueFiles(const League* league) { g_league = league; }

const League* guardedLeague() { return g_league; }

ClosedLeagueGuard::ClosedLeagueGuard(const QString& folder)
    : previous_(std::exchange(g_closedLeagueDir, localPath(folder)))
{
}

ClosedLeagueGuard::~ClosedLeagueGuard() { g_closedLeagueDir = std::move(previous_); }

std::optional<QString> saveTargetRefusal(const QString& path)
{
    const std::string target = localPath(path);
    const QString shown = QDir::toNativeSeparators(path);
    if ((g_league && g_league->isLeagueFile(target)) || isLeagueFileIn(g_closedLeagueDir, target))
        return QStringLiteral("%1 is a file of the open league and cannot be replaced.\n\n"
                              "Choose another file name.")
            .arg(shown);
    if (isHeldOpen(target))
        return QStringLiteral("%1 is open in this program and cannot be replaced.\n\n"
                              "Choose another file name.")
            .arg(shown);
    return std::nullopt;
}

std::optional<QString> Dialogs::saveFile(QWidget* parent, const FileDialogRequest& request)
{
    return askOutsideLeague<QString>(
        *this, parent, [&] { return askSaveFile(parent, request); }, [](const QString& p) { return p; });
}

std::optional<SaveChoice> Dialogs::saveFileWithType(QWidget* parent, const FileDialogRequest& request)
{
    return askOutsideLeague<SaveChoice>(
        *this, parent, [&] { return askSaveFileWithType(parent, request); },
        [](const SaveChoice& c) { return c.path; });
}

} // namespace vkr::ui
