// The small commands of the menus and toolbar that live in the main window:
// backup frame, alignment frame, Undo, printer set-up and the option switches.
#include "frmVKRComm.h"

#include "common/Dialogs.h"
#include "common/League.h"
#include "common/SharedState.h"
#include "lines/RosterLinesPage.h"
#include "mainwindow/MainOptions.h"

#include <QComboBox>
#include <QLineEdit>

using vkr::ui::currentLeague;
using vkr::ui::shared;

void frmVKRComm::RunBackupUtility()
{
    // Unsaved edits are offered for saving before the files are closed.
    if (currentLeague().isOpen() && (TeamDirty || LeagueDirty) && !PromptSaveChanges(leagueSaveQuestion(), true))
        return;
    CloseAllFiles();
    if (backupWindowHook)
        backupWindowHook();
    OpenLeague(1);
}

void frmVKRComm::mnuEditAlign_Click()
{
    vkr::League& lg = currentLeague();
    if (!lg.isOpen())
        return;
    if (alignWindowHook)
        alignWindowHook();
    // The window changes the divisions' conferences in LeagueRec; they are
    // written whatever happened there and read back into the tab.
    try {
        lg.writeLeague(LeagueRec);
    } catch (const std::exception& e) {
        vkr::ui::warn(this, "Error saving league data.\n" + QString::fromStdString(e.what()));
        return;
    }
    OpenLeagueFiles(false);
}

void frmVKRComm::mnuEditUndo_Click()
{
    if (LeagueDirty) {
        OpenLeagueFiles(false);
        LeagueDirty = false;
    }
    if (TeamDirty) {
        if (teamSelected() && displayTeamHook)
            displayTeamHook(cmbCode_->currentData().toInt());
        TeamDirty = false;
    }
}

void frmVKRComm::mnuFilePrtset_Click()
{
    // Cancel leaves the printer as it was.
    vkr::ui::dialogs().pageSetup(this, printer());
}

void frmVKRComm::mnuOptAutosave_Click() { shared().AutoSaveOn = !shared().AutoSaveOn; }

void frmVKRComm::mnuOptIgnore_Click()
{
    vkr::MainOptions o{shared().AutoSaveOn, IgnoreWarnings, IgnoreErrors};
    o.toggleIgnoreWarnings();
    IgnoreWarnings = o.ignoreWarnings;
    IgnoreErrors = o.ignoreErrors;
    rosterPage_->setIgnoreErrors(IgnoreErrors);
}

void frmVKRComm::mnuOptIgnoreErr_Click()
{
    vkr::MainOptions o{shared().AutoSaveOn, IgnoreWarnings, IgnoreErrors};
    o.toggleIgnoreErrors();
    IgnoreWarnings = o.ignoreWarnings;
    IgnoreErrors = o.ignoreErrors;
    rosterPage_->setIgnoreErrors(IgnoreErrors);
}
