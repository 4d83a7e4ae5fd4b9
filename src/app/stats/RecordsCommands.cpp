#include "RecordsCommands.h"

#include "common/Dialogs.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/WaitCursor.h"
#include "stats/frmRecords.h"

namespace vkr::ui {

RecordsCommands::RecordsCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::EditRecords, [this] { mnuEditRecords_Click(); });
}

void RecordsCommands::mnuEditRecords_Click()
{
    // The book lives in the league's directory; without one there is none.
    if (!session_.isOpen()) {
        inform(window(), "Open a league first: the league records belong to the league's directory.");
        return;
    }
    WaitCursor wait;
    frmRecords w(session_, window());
    // A window that closed itself while opening has told the user why.
    if (!w.opened())
        return;
    w.setWindowTitle(league_.leagueName().trimmed() + " - League Records");
    wait.restore();
    w.exec();
}

} // namespace vkr::ui
