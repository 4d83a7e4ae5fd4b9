/*
 * Ties the pop-up menu commands to their actions. Commands on the roster grid look up the current
 * player's record number and change the league directly or through the roster edits; those on the
 * lines grid take their player or cell from there. A record number of 0 means no player, and the
 * handlers here stop on it.
 */
#include "PopupCommands.h"

#include "common/RosterEdits.h"
#include "common/RosterQueries.h"
#include "PlayerDeleting.h"
#include "admin/LeagueToolTexts.h"
#include "admin/PlayerRelease.h"
#include "admin/PlayerStatsTools.h"
#include "common/CoreMessage.h"
#include "common/League.h"
#include "common/LeagueSession.h"

namespace vkr::ui {

PopupCommands::PopupCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::PlyrStats, [this] {
        if (const int recNo = currentRecNo())
            rosterEdits_.showPlayerSummary(recNo);
    });
    onAction(CommandId::PlyrActive, [this] { rosterEdits_.ToggleRosterPlayerActive(); });
    onAction(CommandId::Maxed, [this] { mnuMaxed_Click(); });
    onAction(CommandId::PlyrZero, [this] { mnuPlyrZero_Click(); });
    onAction(CommandId::PlyrRelease, [this] { mnuPlyrRelease_Click(); });
    onAction(CommandId::PlyrDelete, [this] { ConfirmDeletePlayer(session_, window(), roster_, saving_, teams_); });
    onAction(CommandId::LinesStats, [this] { mnuLinesStats_Click(); });
    onAction(CommandId::LinesClear, [this] { rosterEdits_.ClearLinesCell(); });
}

int PopupCommands::currentRecNo() const
{
    const int row = roster_.currentPlayerRow();
    // Row 0 means no current row, so it is tested before the roster is indexed.
    return row && session_.isOpen() ? roster_.roster().row(row).recNo() : 0;
}

void PopupCommands::mnuMaxed_Click()
{
    const int recNo = currentRecNo();
    if (!recNo)
        return;
    markAsMaxed(session_.league(), recNo);
    // A later team save writes the Active boxes back: unticked, his mark stays.
    rosterEdits_.UntickActive(roster_.currentPlayerRow());
}

void PopupCommands::mnuPlyrZero_Click()
{
    const int recNo = currentRecNo();
    if (!recNo)
        return;
    // Kept as an own string, since the message is built from it after the roster call has
    // returned.
    const std::string name = roster_.roster().row(roster_.currentPlayerRow()).name;
    if (showMessage(window(), texts::confirmZeroPlayer(name)) != Answer::Yes)
        return;
    // The stats routine takes a list of record numbers, so a single player goes in as an array of
    // one.
    const int one[] = {recNo};
    clearPlayersStats(session_.league(), one);
}

void PopupCommands::mnuPlyrRelease_Click()
{
    const int recNo = currentRecNo();
    if (!recNo)
        return;
    const int one[] = {recNo};
    vkr::releasePlayers(session_.league(), one);
    // The league is changed first and the grid row removed afterwards, because the record number
    // was looked up through that row.
    rosterEdits_.RemoveReleasedRow(roster_.currentPlayerRow());
}

void PopupCommands::mnuLinesStats_Click()
{
    // This number comes from the lines grid, so the roster grid's current row plays no part.
    if (const int recNo = roster_.currentLinesRecNo())
        rosterEdits_.showPlayerSummary(recNo);
}

} // namespace vkr::ui
