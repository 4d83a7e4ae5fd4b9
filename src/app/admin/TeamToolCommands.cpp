/*
 * Runs the menu commands that zero statistics, change a team's code, and delete or add teams. A
 * handler first checks for an open league or a selected team, then asks its questions, and only
 * then calls the core function that writes, so a Cancel on the way skips that write. Afterwards
 * the team lists or the shown team are refreshed to match the files. Long steps run under a wait
 * cursor, and failures there are caught by the guarding wrappers.
 */
#include "TeamToolCommands.h"

#include "TypedTeamCode.h"
#include "admin/LeagueToolTexts.h"
#include "admin/PlayerStatsTools.h"
#include "admin/TeamTools.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/RosterQueries.h"
#include "common/SaveGate.h"
#include "common/TeamSelection.h"
#include "common/WaitCursor.h"

namespace vkr::ui {

TeamToolCommands::TeamToolCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    // Commands that differ only in scope share one handler, and the flag tells them apart.
    onAction(CommandId::ToolClearTeam, [this] { zeroTeamStats(false); });
    onAction(CommandId::ToolClearLeague, [this] { zeroTeamStats(true); });
    onAction(CommandId::EditCode, [this] { mnuEditCode_Click(); });
    onAction(CommandId::ToolDelTeamRel, [this] { deleteTeam(false); });
    onAction(CommandId::ToolDelTeamDel, [this] { deleteTeam(true); });
    onAction(CommandId::ToolDelLeague, [this] { mnuToolDelLeague_Click(); });
    onAction(CommandId::ToolNew, [this] { mnuToolNew_Click(); });
}

void TeamToolCommands::zeroTeamStats(bool wholeLeague)
{
    const int teamRecNo = teams_.selectedTeamRecNo();
    // Record number 0 means that no team is selected; zeroing the whole league does not need one.
    if (!session_.isOpen() || (!wholeLeague && teamRecNo == 0))
        return;
    if (session_.teamDirty() && !saving_.promptSaveChanges(texts::SaveBeforeTeamDataLost, true))
        return;
    // Only Cancel ends the tool. Yes and No are both carried on as flags, so No here and Yes to
    // the next question zeroes the players and leaves the lines alone.
    const Answer lines = showMessage(window(), texts::askClearLines(!wholeLeague));
    if (lines == Answer::Cancel)
        return;
    const Answer players = showMessage(window(), texts::askZeroPlayersToo());
    if (players == Answer::Cancel)
        return;
    WaitCursor wait;
    League& league = session_.league();
    const char* const what = "Unable to zero the statistics.";
    if (wholeLeague) {
        rewriteWholeFiles(what, [&] { zeroAllTeamStats(league, lines == Answer::Yes, players == Answer::Yes); });
        // The league can be closed once the rewrite returns, and then there is no team to show
        // again.
        if (!session_.isOpen())
            return;
    } else {
        guarded(window(), what, [&] {
            // After a No the list stays empty, so the call below gets no player records to zero.
            const std::vector<int> roster =
                players == Answer::Yes ? roster_.rosterRecNos() : std::vector<int>();
            zeroTeamAndPlayers(league, teamRecNo, roster, lines == Answer::Yes);
        });
    }
    teams_.showTeamAgain();
}

void TeamToolCommands::mnuEditCode_Click()
{
    const int teamRecNo = teams_.selectedTeamRecNo();
    if (teamRecNo == 0 || showMessage(window(), texts::confirmCodeChange()) != Answer::Yes)
        return;
    if (session_.teamDirty() && !saving_.promptSaveChanges(texts::SaveBeforeCodeChange, false))
        return;
    QString current;
    // The prompt starts with the team's present code; it starts empty if no list entry has this
    // record number.
    for (const TeamEntry& t : teams_.teamList())
        if (t.recNo == teamRecNo)
            current = t.code.trimmed();
    const auto answer = dialogs().input(window(), texts::CodeChangePrompt, texts::CodeChangeTitle, current);
    if (!answer || answer->isEmpty())
        return;
    // Passing the team's own record number exempts it from the duplicate check, so typing its
    // present code again is not refused as taken.
    const auto code = acceptTeamCode(window(), *answer, &session_.league(), teamRecNo);
    if (!code)
        return;
    changeTeamCode(session_.league(), teamRecNo, *code, roster_.rosterRecNos());
    // Cleared before the team is selected again, so that the selection does not find edits still
    // marked as unsaved.
    session_.setTeamDirty(false);
    teams_.refillTeamLists();
    teams_.selectTeam(teamRecNo);
}

void TeamToolCommands::deleteTeam(bool deletePlayers)
{
    const int teamRecNo = teams_.selectedTeamRecNo();
    if (teamRecNo == 0)
        return;
    // Read before the delete, because the closing message needs the city after the team has left
    // the window.
    const std::string city = toCp1252(roster_.shownCity());
    if (showMessage(window(), texts::confirmDeleteTeam(city, deletePlayers)) != Answer::Yes)
        return;
    WaitCursor wait;
    const bool done = guarded(window(), "Unable to delete the team.", [&] {
        vkr::deleteTeam(session_.league(), teamRecNo, roster_.rosterRecNos(), deletePlayers);
    });
    // Runs after a failed delete too, so the lists are rebuilt from whatever the league now holds.
    showNoTeam();
    // The usual pointer must be back before the message box waits for the user.
    wait.restore();
    if (done)
        showMessage(window(), texts::teamDeleted(city, deletePlayers));
}

void TeamToolCommands::mnuToolDelLeague_Click()
{
    if (!session_.isOpen() || showMessage(window(), texts::confirmDeleteAllTeams()) != Answer::Yes)
        return;
    WaitCursor wait;
    const bool done = rewriteWholeFiles("Unable to delete the teams.", [&] { deleteAllTeams(session_.league()); });
    // Without an open league the lists cannot be refilled, so nothing more is done or said.
    if (!session_.isOpen())
        return;
    showNoTeam();
    wait.restore();
    if (done)
        showMessage(window(), texts::allTeamsDeleted());
}

void TeamToolCommands::showNoTeam()
{
    teams_.refillTeamLists();
    teams_.showTeamDataTab();
}

void TeamToolCommands::mnuToolNew_Click()
{
    if (!session_.isOpen())
        return;
    const int teams = session_.league().numTeams();
    // The question comes once the count has reached the limit, since one more team would exceed
    // it; Yes lets it.
    if (teams >= texts::GameTeamLimit && showMessage(window(), texts::confirmTeamOverLimit(teams)) != Answer::Yes)
        return;
    const auto answer = dialogs().input(window(), texts::NewTeamPrompt, texts::NewTeamTitle);
    // Trimming serves only this test. The answer goes on as typed, so a leading blank counts among
    // the three characters kept: "ABCD" gives "ABC", " ABC" gives " AB".
    if (!answer || answer->trimmed().isEmpty())
        return;
    const auto code = acceptTeamCode(window(), *answer, &session_.league());
    if (!code)
        return;
    const int recNo = addNewTeam(session_.league(), *code);
    // The new team joins the lists; choosing it runs the team switch, whose
    // Cancel keeps the team shown before (the new team stays added).
    teams_.refillTeamListsKeepingTeam();
    teams_.selectTeam(recNo);
    // Another team is still shown if the switch was cancelled, and the unsaved mark below must not
    // fall on that one.
    if (teams_.selectedTeamRecNo() != recNo)
        return;
    teams_.showTeamDataTab();
    // Its city, nickname and the rest are saved with the next save.
    session_.setTeamDirty(true);
}

} // namespace vkr::ui
