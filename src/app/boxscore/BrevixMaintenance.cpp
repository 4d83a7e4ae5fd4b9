// The box-score window's upkeep of its game file: the questions and messages
// around the core's copy, rebuild, caption change and name repair.
#include "frmBrevix.h"

#include "boxscore/GameList.h"
#include "boxscore/GameMaintenance.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/WaitCursor.h"

#include <QListWidget>

using namespace vkr::ui;

void frmBrevix::CopyMoveGames(int mode)
{
    const std::vector<int> records = selectedRecords(true);
    if (!gameFile_.isOpen() || records.empty())
        return;
    vkr::GameFile target;
    for (;;) {
        gameFileChosen_ = false;
        const std::optional<QString> path = chooseGameFile(AskCreateFlag, QStringLiteral("Open Target File"));
        if (!path)
            return;
        // Checked before the target is opened: the shown file is held open
        // (and locked), so opening it again would only say it is in use.
        if (vkr::sameGameFile(path->toStdString(), gameFile_.path())) {
            showMessage(this, vkr::sameFileRefusal());
            continue;
        }
        if (OpenGameFile(target, *path, false))
            break;
    }
    WaitCursor wait;
    const vkr::GameOutcome copied = vkr::copyGames(gameFile_, records, target, mode == 1);
    target.close();
    wait.restore();
    if (!copied.ok || mode == 0) {
        showMessage(this, copied.message);
        return;
    }
    if (DeleteGames(1))
        showMessage(this, vkr::moveSuccess());
}

bool frmBrevix::DeleteGames(int mode)
{
    const auto selected = selectedRecords(true);
    if (!gameFile_.isOpen() || selected.empty())
        return false;
    const bool move = mode != 2;
    if (showMessage(this, vkr::removeQuestion(static_cast<int>(selected.size()), move)) != Answer::Yes)
        return false;
    WaitCursor wait;
    const vkr::GameOutcome rebuilt = vkr::rebuildGameFile(gameFile_, selectedRecords(false), move);
    // Rebuilt or not, the list shows what the file now holds, with no selection.
    fillList();
    wait.restore();
    if (!rebuilt.ok)
        showMessage(this, rebuilt.message);
    return rebuilt.ok;
}

void frmBrevix::ChangeCaption()
{
    const int row = lstGames_->currentRow();
    if (!gameFile_.isOpen() || row < 0 || row >= gameFile_.count())
        return;
    const vkr::GameRecord game = gameFile_.read(row + 1);
    const vkr::MessageText prompt = vkr::captionPrompt(game);
    const std::optional<QString> answer = dialogs().input(this, vkr::fromCp1252(prompt.text),
                                                          vkr::fromCp1252(prompt.title),
                                                          vkr::fromCp1252(vkr::captionEditText(game)));
    if (!answer || answer->isEmpty())
        return;
    const vkr::GameOutcome changed = vkr::changeCaption(gameFile_, row + 1, vkr::toCp1252(*answer));
    if (!changed.ok) {
        showMessage(this, changed.message);
        return;
    }
    setListLine(row, vkr::GameListLine(gameFile_.read(row + 1)));
}

void frmBrevix::FixGameFileNames()
{
    const std::string path = leaguePath_.isEmpty() ? std::string() : vkr::leagueGameFilePath(leaguePath_.toStdString());
    WaitCursor wait;
    const vkr::GameOutcome fixed =
        vkr::fixGameFileNames(path, vkr::toCp1252(QString::fromStdString(path)), gameFile_);
    wait.restore();
    showMessage(this, fixed.message);
}
