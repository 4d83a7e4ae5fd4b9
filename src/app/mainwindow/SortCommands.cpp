#include "SortCommands.h"

#include "admin/LeagueToolTexts.h"
#include "common/CoreMessage.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/SaveGate.h"
#include "common/TeamSelection.h"
#include "common/WaitCursor.h"
#include "mainwindow/FileSort.h"

namespace vkr::ui {

SortCommands::SortCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction("mnuFileSortPlyrAlphaLg", [this] { sortPlayers(PlayerSort::AlphaLeague); });
    onAction("mnuFileSortPlyrAlphaTm", [this] { sortPlayers(PlayerSort::AlphaTeam); });
    onAction("mnuFileSortPlyrPosLg", [this] { sortPlayers(PlayerSort::PosLeague); });
    onAction("mnuFileSortPlyrPosTm", [this] { sortPlayers(PlayerSort::PosTeam); });
    onAction("mnuFileSortPlyrPtsReal", [this] { sortPlayers(PlayerSort::StatsReal); });
    onAction("mnuFileSortPlyrPtsVESK", [this] { sortPlayers(PlayerSort::StatsGame); });
    onAction("mnuFileSortTeamCity", [this] { sortTeams(TeamSort::City); });
    onAction("mnuFileSortTeamDiv", [this] { sortTeams(TeamSort::DivisionCity); });
}

bool SortCommands::mayGoOn(bool players)
{
    if (!session_.isOpen() || session_.functionsLocked())
        return false;
    if (showMessage(window(), texts::sortWarning(players)) != Answer::OK)
        return false;
    // Unsaved edits of the League Data tab are neither asked about nor touched.
    return !session_.teamDirty()
        || saving_.promptSaveChanges(players ? texts::SaveBeforePlayerSort : texts::SaveBeforeTeamSort, true);
}

int SortCommands::rewrite(bool players, const std::function<int()>& sort)
{
    int count = -1;
    rewriteWholeFiles(players ? "Unable to sort the player file." : "Unable to sort the team file.",
                      [&] { count = sort(); });
    return count;
}

void SortCommands::sortPlayers(PlayerSort kind)
{
    WaitCursor wait;
    if (!mayGoOn(true))
        return;
    const int count = rewrite(true, [&] { return sortPlayerFiles(session_.league(), kind); });
    if (!session_.isOpen())
        return;
    // The roster and the lines show the new record numbers.
    teams_.showTeamAgain();
    wait.restore();
    if (count >= 0)
        showMessage(window(), texts::sorted(count, true));
}

void SortCommands::sortTeams(TeamSort kind)
{
    WaitCursor wait;
    if (!mayGoOn(false))
        return;
    const int count = rewrite(false, [&] { return sortTeamFile(session_.league(), kind); });
    if (!session_.isOpen())
        return;
    teams_.refillTeamLists();
    teams_.showTeamDataTab();
    wait.restore();
    if (count >= 0)
        showMessage(window(), texts::sorted(count, false));
}

} // namespace vkr::ui
