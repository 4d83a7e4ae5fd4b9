#include "RosterToolCommands.h"

#include "RosterGridView.h"
#include "RosterLinesPage.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/ItemViewPrint.h"
#include "common/LeagueRecord.h"
#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"
#include "common/PrintJobs.h"
#include "common/TextRoutines.h"
#include "lines/FatigueByPosition.h"
#include "lines/RosterPrint.h"

#include <QPushButton>

namespace vkr::ui {

RosterToolCommands::RosterToolCommands(LeagueSession& session, MainWindowLink& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::ToolFatigue, [this] { ShowFatigueByPosition(); });
    connect(link_.rosterLinesPage().printRosterButton(), &QPushButton::clicked, this, [this] {
        guarded(window(), QStringLiteral("\"Print Roster\" could not be completed."), [this] { PrintRoster(); });
    });
}

void RosterToolCommands::PrintRoster()
{
    if (!session_.isOpen() || session_.currentTeamRecNo() == 0)
        return;
    const TeamRecord team = session_.league().readTeam(session_.currentTeamRecNo());
    const std::string header = rosterPrintHeader(link_.leagueRecord().LeagueName(), team.City(), team.Nickname());
    const GridPrintJob job = itemViewPrintJob(
        *link_.rosterLinesPage().rosterGrid(),
        {0, -1, RosterPrintFirstCol, RosterPrintLastCol, true, {RosterPrintLeftOut}}, fromCp1252(header));
    const QString name = fromCp1252(RemoveNulls(team.City()) + " " + RemoveNulls(team.Nickname())) + " Roster";
    printDocument(window(), session_.printer(), name, [&job](vkr::Printer& p) { printGrid(p, job); });
}

void RosterToolCommands::ShowFatigueByPosition()
{
    const LineSlots& lineSlots = link_.rosterLinesPage().lineSlots();
    const FatigueTotals totals = session_.isOpen() ? fatigueByPosition(lineSlots, session_.league())
                                                   : fatigueByPosition(lineSlots, [](int) { return 0; });
    showMessage(window(), fatigueMessage(totals));
}

} // namespace vkr::ui
