/*
 * With a league open, both commands run the same window, built afresh each time; the flag, true
 * for FileTmStats, sets its mode before it is shown.
 */
#include "ExportCommands.h"

#include "common/LeagueSession.h"
#include "stats/frmExport.h"

namespace vkr::ui {

ExportCommands::ExportCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::FileStats, [this] { showExportWindow(false); });
    onAction(CommandId::FileTmStats, [this] { showExportWindow(true); });
}

void ExportCommands::showExportWindow(bool teamMode)
{
    if (!session_.isOpen())
        return;
    frmExport w(session_, teams_, window());
    w.setTeamMode(teamMode);
    w.exec();
}

} // namespace vkr::ui
