/*
 * Shows one modeless new-season window: WA_DeleteOnClose destroys it on closing, which empties the
 * QPointer, so the next command builds another instead of raising the old one.
 */
#include "NewSeasonCommands.h"

#include "admin/frmNewSeason.h"

namespace vkr::ui {

NewSeasonCommands::NewSeasonCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::NewSeason, [this] { mnuNewSeason_Click(); });
}

void NewSeasonCommands::mnuNewSeason_Click()
{
    if (!window_) {
        window_ = new frmNewSeason(window());
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vkr::ui
