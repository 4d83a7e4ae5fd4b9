#include "AlignmentCommands.h"

#include "admin/frmAlign.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueEdit.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/SaveGate.h"
#include "common/TeamSelection.h"

namespace vkr::ui {

AlignmentCommands::AlignmentCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::EditAlign, [this] { mnuEditAlign_Click(); });
}

void AlignmentCommands::mnuEditAlign_Click()
{
    if (!session_.isOpen())
        return;
    // The window writes team records itself: unsaved team or league edits
    // are offered for saving first, so that none is lost or written over it.
    if (!saving_.offerToSave(true))
        return;
    showAlignmentWindow();
    // Written whatever happened in the window, then read back into the tab.
    if (guarded(window(), "Error saving league data.",
                [this] {
                    editLeague(session_.league(),
                               [&](LeagueEdit& edit) { edit.writeLeague(league_.leagueRecord()); });
                }))
        league_.reloadLeagueRecord();
    // The shown team is read again: its old division must not be saved back.
    teams_.showTeamAgain();
}

// The alignment window, modal, working on the league record.
void AlignmentCommands::showAlignmentWindow()
{
    frmAlign align(session_, league_, window());
    align.exec();
}

} // namespace vkr::ui
