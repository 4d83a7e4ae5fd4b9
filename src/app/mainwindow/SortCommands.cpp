/*
 * Rewrites the player files or the team file in a chosen order, one menu command per order. A sort
 * must first pass mayGoOn, then runs through rewrite, which reports a failure as a count of -1,
 * and refreshes the display if the league is still open. The count is shown last, once the wait
 * cursor has been restored.
 */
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
    onAction(CommandId::FileSortPlyrAlphaLg, [this] { sortPlayers(PlayerSort::AlphaLeague); });
    onAction(CommandId::FileSortPlyrAlphaTm, [this] { sortPlayers(PlayerSort::AlphaTeam); });
    onAction(CommandId::FileSortPlyrPosLg, [this] { sortPlayers(PlayerSort::PosLeague); });
    onAction(CommandId::FileSortPlyrPosTm, [this] { sortPlayers(PlayerSort::PosTeam); });
    onAction(CommandId::FileSortPlyrPtsReal, [this] { sortPlayers(PlayerSort::StatsReal); });
    onAction(CommandId::FileSortPlyrPtsVESK, [this] { sortPlayers(PlayerSort::StatsGame); });
    onAction(CommandId::FileSortTeamCity, [this] { sortTeams(TeamSort::City); });
    onAction(CommandId::FileSortTeamDiv, [this] { sortTeams(TeamSort::DivisionCity); });
}

// A closed league or locked functions end the command without a message. The save question comes
// last, so it is asked only after the warning was accepted and only when the team holds unsaved
// edits.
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
    // Stays -1 when the sort does not finish; 0 is a valid count, so callers test for >= 0.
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
    // A failed rewrite can leave the league closed, and then there is no team to show again.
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
    // Runs even when count is -1, as long as the league is open; only the closing message is
    // skipped then.
    teams_.refillTeamLists();
    teams_.showTeamDataTab();
    wait.restore();
    if (count >= 0)
        showMessage(window(), texts::sorted(count, false));
}

} // namespace vkr::ui
