/*
 * Runs the menu tools that change many players at once, for the shown team or the whole league.
 * The constructor binds each command to a handler, which checks that there is a team or league to
 * work on; the release and zero tools then ask for confirmation. Whole-league releases, zeroing
 * and name fixing go through rewriteWholeFiles, while team releases and the code mending run under
 * guarded. Both releases share one path, which settles unsaved team edits first and shows the team
 * again afterwards.
 */
#include "PlayerToolCommands.h"

#include "TypedTeamCode.h"
#include "admin/FixNames.h"
#include "admin/LeagueToolTexts.h"
#include "admin/PlayerRelease.h"
#include "admin/PlayerStatsTools.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/RosterQueries.h"
#include "common/SaveGate.h"
#include "common/TeamSelection.h"
#include "common/WaitCursor.h"
#include "lines/PlayerDeleting.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>

namespace vkr::ui {

namespace {

// Command1 sits just beyond the right edge of the window, out of sight.
class BeyondRightEdge : public QObject {
public:
    BeyondRightEdge(QWidget* button, QObject* parent) : QObject(parent), button_(button) {}
    // Runs before the window handles its own events. On a resize the button moves to two pixels
    // past the new width, so a window 800 wide puts it at x = 802. Returning false lets the window
    // go on to process the event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            button_->move(static_cast<QWidget*>(watched)->width() + 2, button_->y());
        return false;
    }

private:
    QWidget* button_;
};

} // namespace

PlayerToolCommands::PlayerToolCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::ToolRelTeam, [this] { mnuToolRelTeam_Click(); });
    onAction(CommandId::ToolRelLeague, [this] { mnuToolRelLeague_Click(); });
    onAction(CommandId::ToolZeroTeam, [this] { mnuToolZeroTeam_Click(); });
    onAction(CommandId::ToolZeroLeague, [this] { mnuToolZeroLeague_Click(); });
    onAction(CommandId::ToolPool, [this] { mnuToolPool_Click(); });
    onAction(CommandId::ImportBatch, [this] { mnuImportBatch_Click(); });
    onAction(CommandId::ToolPDel, [this] { ConfirmDeletePlayer(session_, window(), roster_, saving_, teams_); });
    placeCommand1();
}

void PlayerToolCommands::placeCommand1()
{
    // Without a window no button is made and command1_ stays null.
    QWidget* w = window();
    if (!w)
        return;
    command1_ = new QPushButton("Command1", w);
    command1_->setObjectName("Command1");
    command1_->setGeometry(w->width() + 2, 40, 25, 25);
    // Out of sight, so out of the Tab order too.
    command1_->setFocusPolicy(Qt::NoFocus);
    // The filter is a child of this object, so it is destroyed along with it, and Qt then stops
    // calling it.
    w->installEventFilter(new BeyondRightEdge(command1_, this));
    connect(command1_, &QPushButton::clicked, this,
            [this] { guarded(window(), "The team codes could not be mended.", [this] { Command1_Click(); }); });
}

void PlayerToolCommands::mnuToolRelTeam_Click()
{
    if (teams_.selectedTeamRecNo() == 0)
        return;
    if (showMessage(window(), texts::confirmReleaseTeam(toCp1252(roster_.shownCity()))) == Answer::Yes)
        releasePlayers(false);
}

void PlayerToolCommands::mnuToolRelLeague_Click()
{
    if (session_.isOpen() && showMessage(window(), texts::confirmReleaseLeague()) == Answer::Yes)
        releasePlayers(true);
}

void PlayerToolCommands::releasePlayers(bool wholeLeague)
{
    // The team switch's question: its Cancel stops the release.
    if (session_.teamDirty() && !saving_.promptSaveChanges("Save changes first?", true))
        return;
    // The roster is taken only after the team is shown again, so the list reflects the refreshed
    // team, not what was on screen before the save question.
    teams_.showTeamAgain();
    const std::vector<int> roster = roster_.rosterRecNos();
    WaitCursor wait;
    if (wholeLeague) {
        rewriteWholeFiles("Unable to release the players.", [&] { releaseAllPlayers(session_.league()); });
        // The rewrite may end with no league open, and then there is no team to show again.
        if (!session_.isOpen())
            return;
    } else {
        // The vkr:: prefix is needed: inside this class the plain name finds the member taking a
        // bool, which hides the free function.
        guarded(window(), "Unable to release the players.", [&] { vkr::releasePlayers(session_.league(), roster); });
    }
    teams_.showTeamAgain();
}

void PlayerToolCommands::mnuToolZeroTeam_Click()
{
    if (teams_.selectedTeamRecNo() == 0)
        return;
    if (showMessage(window(), texts::confirmZeroTeam(toCp1252(roster_.shownCity()))) != Answer::Yes)
        return;
    WaitCursor wait;
    clearPlayersStats(session_.league(), roster_.rosterRecNos());
}

void PlayerToolCommands::mnuToolZeroLeague_Click()
{
    if (!session_.isOpen() || showMessage(window(), texts::confirmZeroLeague()) != Answer::Yes)
        return;
    WaitCursor wait;
    rewriteWholeFiles("Unable to zero the statistics.", [&] { clearAllPlayerStats(session_.league()); });
}

void PlayerToolCommands::mnuToolPool_Click()
{
    if (!session_.isOpen())
        return;
    WaitCursor wait;
    const int count = createPlayerPool(session_.league());
    // The normal cursor comes back before the message, which waits for the user; otherwise the
    // wait cursor would last until it is answered.
    wait.restore();
    showMessage(window(), texts::playersReturnedToPool(count));
}

void PlayerToolCommands::mnuImportBatch_Click()
{
    if (!session_.isOpen())
        return;
    WaitCursor wait;
    // A rewrite that reports failure ends the command here, so the finished message follows only a
    // successful one.
    if (!rewriteWholeFiles("Unable to fix the names.", [&] { fixNamesForStatReports(session_.league()); }))
        return;
    wait.restore();
    showMessage(window(), texts::finished());
}

void PlayerToolCommands::Command1_Click()
{
    if (!session_.isOpen())
        return;
    for (const PlayerCode& p : playersWithUnderscoreCodes(session_.league())) {
        const auto answer = dialogs().input(window(), texts::NewCodePrompt, {}, fromCp1252(p.code));
        // Cancel passes this player by instead of giving him three blanks.
        if (!answer || answer->isEmpty())
            continue;
        // A player's new code names the team he joins, so it may be any team's.
        const auto code = acceptTeamCode(window(), *answer);
        // An entry that is not accepted leaves this player's code as it was, and the loop goes on
        // to the next player.
        if (!code)
            continue;
        // Each code is set as soon as it is accepted, so passing a later player by does not undo
        // the earlier ones.
        setPlayerTeamCode(session_.league(), p.recNo, *code);
    }
    showMessage(window(), texts::finished());
}

} // namespace vkr::ui
