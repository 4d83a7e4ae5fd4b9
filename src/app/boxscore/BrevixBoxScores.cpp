// The box-score window's box scores: building one for a game of the list,
// the preview, printing the selected games and the drag of a game as text.
#include "frmBrevix.h"
#include "frmPreview.h"

#include "boxscore/BoxScorePrint.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/LeagueSession.h"
#include "common/PrintJobs.h"
#include "common/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QDrag>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>

using namespace vkr::ui;

vkr::BoxScoreOptions frmBrevix::boxScoreOptions() const
{
    vkr::BoxScoreOptions o;
    o.detailed = optType_[1]->isChecked();
    o.oneGoalPerLine = findChild<QAction*>("mnuOptGoal")->isChecked();
    o.expandedStats = findChild<QAction*>("mnuOptExpand")->isChecked();
    return o;
}

vkr::GameRecord frmBrevix::readGame(int gameIndex) const
{
    // Commands may outlive the list they were enabled for: never read a game
    // that is not in the file.
    if (!gameFile_.isOpen() || gameIndex < 0 || gameIndex >= gameFile_.count())
        throw vkr::FileError(vkr::FileError::Kind::Io, gameFile_.path(), "The game is no longer in the game file.");
    return gameFile_.read(gameIndex + 1);
}

vkr::BuiltBoxScore frmBrevix::CreateBoxScore(int gameIndex)
{
    vkr::BuiltBoxScore b = vkr::CreateBoxScore(readGame(gameIndex), boxScoreOptions());
    gameMatchup_ = vkr::fromCp1252(b.matchup);
    return b;
}

vkr::BuiltBoxScore frmBrevix::CreateNewspaperSummary(int gameIndex)
{
    vkr::BuiltBoxScore b = vkr::CreateNewspaperSummary(readGame(gameIndex), boxScoreOptions());
    gameMatchup_ = vkr::fromCp1252(b.matchup);
    return b;
}

vkr::BuiltBoxScore frmBrevix::buildChosenKind(int gameIndex)
{
    return optType_[2]->isChecked() ? CreateNewspaperSummary(gameIndex) : CreateBoxScore(gameIndex);
}

void frmBrevix::PrintPreview(int gameIndex)
{
    if (gameIndex < 0 || gameIndex >= lstGames_->count())
        return;
    WaitCursor wait;
    const char* suffix = optType_[0]->isChecked()   ? " (Summary)"
                         : optType_[1]->isChecked() ? " (Detailed)"
                                                    : " (Newspaper Style)";
    frmPreview preview(session_, this);
    // The list line is padded to its column; the title takes its words only.
    preview.setWindowTitle(lstGames_->item(gameIndex)->text().trimmed() + suffix);
    preview.setBoxScore(buildChosenKind(gameIndex).text);
    preview.setGame(gameMatchup_);
    // The path box shows the path lower-cased; the dialog needs the real one.
    preview.setGameFileFolder(QFileInfo(QString::fromStdString(gameFile_.path())).absolutePath());
    wait.restore();
    preview.exec();
}

namespace {

void reportPrintFailure(QWidget* parent, const std::string& description)
{
    warn(parent, vkr::fromCp1252(vkr::boxScorePrintError(description)));
}

} // namespace

bool frmBrevix::PrintGame(int gameIndex, PrintBatch& batch)
{
    const std::string text = buildChosenKind(gameIndex).text;
    bool ok = true;
    auto report = [this, &ok](const std::string& description) {
        ok = false;
        reportPrintFailure(this, description);
    };
    try {
        const bool ran = batch.run(gameMatchup_, [&](vkr::Printer& page) {
            if (!vkr::printGameText(page, text, report))
                ok = false;
        });
        // A cancelled file choice prints nothing and goes no further.
        return ran && ok;
    } catch (const vkr::PrintError& e) {
        report(e.what());
        return false;
    }
}

void frmBrevix::DoPrint()
{
    WaitCursor wait;
    const std::unique_ptr<PrintBatch> batch = printJobs().batch(this, session_.printer(), session_.league());
    for (int i = 0; i < lstGames_->count(); ++i)
        if (lstGames_->item(i)->isSelected() && !PrintGame(i, *batch))
            break;
    try {
        batch->finish();
    } catch (const vkr::PrintError& e) {
        reportPrintFailure(this, e.what());
    }
}

void frmBrevix::lstGames_DblClick()
{
    const int row = lstGames_->currentRow();
    if (row < 0)
        return;
    PrintPreview(row);
    if (QListWidgetItem* item = lstGames_->item(row))
        item->setSelected(!item->isSelected());
}

QMimeData* frmBrevix::dragData()
{
    const int row = lstGames_->currentRow();
    if (row < 0)
        return nullptr;
    // The text box score: detailed when Detailed is chosen, else the summary,
    // also with Newspaper chosen.
    auto* data = new QMimeData;
    data->setText(vkr::fromCp1252(CreateBoxScore(row).text));
    return data;
}

bool frmBrevix::dragFilter(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        dragStart_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        dragArmed_ = true;
        return false;
    case QEvent::MouseButtonRelease:
        dragArmed_ = false;
        return false;
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (!dragArmed_ || m->buttons() == Qt::NoButton
            || (m->position().toPoint() - dragStart_).manhattanLength() < QApplication::startDragDistance())
            return false;
        dragArmed_ = false;
        QMimeData* data = nullptr;
        guardedCommand("Drag", [&] { data = dragData(); });
        if (!data)
            return true;
        auto* drag = new QDrag(lstGames_);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction, Qt::CopyAction);
        return true;
    }
    default:
        return false;
    }
}
