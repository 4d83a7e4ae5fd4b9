/*
 * Turns the roster grid on screen into a print job titled with the league and team, and sends it
 * to the session's printer.
 */
#include "RosterPrinting.h"

#include "RosterGridView.h"
#include "common/Cp1252.h"
#include "common/ItemViewPrint.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/PrintJobs.h"
#include "common/TextRoutines.h"
#include "lines/RosterPrint.h"

namespace vkr::ui {

void PrintRoster(QWidget* parent, LeagueSession& session, const std::string& leagueName, const RosterGridView& grid)
{
    // Team record number 0 means that no team is shown, so it must be caught before readTeam is
    // called.
    if (!session.isOpen() || session.currentTeamRecNo() == 0)
        return;
    const TeamRecord team = session.league().readTeam(session.currentTeamRecNo());
    const std::string header = rosterPrintHeader(leagueName, team.City(), team.Nickname());
    const GridPrintJob job = itemViewPrintJob(
        grid, {0, -1, RosterPrintFirstCol, RosterPrintLastCol, true, {RosterPrintLeftOut}}, fromCp1252(header));
    const QString name = fromCp1252(RemoveNulls(team.City()) + " " + RemoveNulls(team.Nickname())) + " Roster";
    // The callback borrows job by reference, so it must run before this function returns.
    printDocument(parent, session.printer(), session.league(), name, [&job](vkr::Printer& p) { printGrid(p, job); });
}

} // namespace vkr::ui
