#include "AlignmentCommands.h"

#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"

namespace vkr::ui {

AlignmentCommands::AlignmentCommands(LeagueSession& session, MainWindowLink& link, MainMenus& menus)
    : CommandFamily(session, link, menus)
{
    onAction("mnuEditAlign", [this] { mnuEditAlign_Click(); });
}

void AlignmentCommands::mnuEditAlign_Click()
{
    if (!session_.isOpen())
        return;
    showAlignmentWindow();
    // Written whatever happened in the window, then read back into the tab.
    if (guarded(window(), "Error saving league data.",
                [this] { session_.league().writeLeague(link_.leagueRecord()); }))
        link_.reloadLeagueRecord();
}

// The alignment window, modal, working on the league record.
void AlignmentCommands::showAlignmentWindow() {}

} // namespace vkr::ui
