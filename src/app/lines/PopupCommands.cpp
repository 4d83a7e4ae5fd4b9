#include "PopupCommands.h"

#include "PlayerDeleting.h"
#include "RosterLinesPage.h"
#include "admin/LeagueToolTexts.h"
#include "admin/PlayerRelease.h"
#include "admin/PlayerStatsTools.h"
#include "common/CoreMessage.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/MainWindowLink.h"

namespace vkr::ui {

PopupCommands::PopupCommands(LeagueSession& session, MainWindowLink& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::PlyrStats, [this] {
        if (const int recNo = currentRecNo())
            page().showPlayerSummary(recNo);
    });
    onAction(CommandId::PlyrActive, [this] { page().ToggleRosterPlayerActive(); });
    onAction(CommandId::Maxed, [this] { mnuMaxed_Click(); });
    onAction(CommandId::PlyrZero, [this] { mnuPlyrZero_Click(); });
    onAction(CommandId::PlyrRelease, [this] { mnuPlyrRelease_Click(); });
    onAction(CommandId::PlyrDelete, [this] { ConfirmDeletePlayer(session_, link_); });
    onAction(CommandId::LinesStats, [this] { mnuLinesStats_Click(); });
    onAction(CommandId::LinesClear, [this] { page().ClearLinesCell(); });
}

RosterLinesPage& PopupCommands::page() const { return link_.rosterLinesPage(); }

int PopupCommands::currentRecNo() const
{
    const int row = page().currentPlayerRow();
    return row && session_.isOpen() ? page().roster().row(row).recNo() : 0;
}

void PopupCommands::mnuMaxed_Click()
{
    const int recNo = currentRecNo();
    if (!recNo)
        return;
    markAsMaxed(session_.league(), recNo);
    // A later team save writes the Active boxes back: unticked, his mark stays.
    page().UntickActive(page().currentPlayerRow());
}

void PopupCommands::mnuPlyrZero_Click()
{
    const int recNo = currentRecNo();
    if (!recNo)
        return;
    const std::string name = page().roster().row(page().currentPlayerRow()).name;
    if (showMessage(window(), texts::confirmZeroPlayer(name)) != Answer::Yes)
        return;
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
    page().RemoveReleasedRow(page().currentPlayerRow());
}

void PopupCommands::mnuLinesStats_Click()
{
    if (const int recNo = page().currentLinesRecNo())
        page().showPlayerSummary(recNo);
}

} // namespace vkr::ui
