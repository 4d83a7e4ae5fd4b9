#include "BoxScoreCommands.h"

#include "boxscore/frmBrevix.h"

namespace vkr::ui {

BoxScoreCommands::BoxScoreCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::Brevix, [this] { RunBoxScoreUtility(); });
    onToolButton(ToolButtonId::Brevix, [this] { RunBoxScoreUtility(); });
}

BoxScoreCommands::~BoxScoreCommands()
{
    // The main window goes, so the program ends: the box-score window goes
    // with it without writing its options.
    if (brevix_)
        brevix_->endWithProgram();
    delete brevix_.data();
}

frmBrevix* BoxScoreCommands::boxScoreWindow() const { return brevix_.data(); }

void BoxScoreCommands::RunBoxScoreUtility()
{
    if (!brevix_) {
        // No owner: it runs beside the main window, not on top of it.
        brevix_ = new frmBrevix(session_, league_);
        brevix_->setAttribute(Qt::WA_DeleteOnClose);
    }
    brevix_->show();
    brevix_->raise();
    brevix_->activateWindow();
}

} // namespace vkr::ui
