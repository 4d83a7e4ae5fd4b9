// Start-up and shut-down: the options and the recent list come from the
// settings store and go back to it when the program ends.
#include "frmVKRComm.h"

#include "common/Dialogs.h"
#include "common/League.h"
#include "common/Settings.h"
#include "common/SharedState.h"
#include "mainwindow/MainOptions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

using vkr::ui::currentLeague;
using vkr::ui::shared;

bool frmVKRComm::Form_Load()
{
    ResetTabs();
    vkr::Settings settings;
    // The options come first, so that a start-up that ends in the Open
    // dialog's Cancel writes back what was stored rather than the defaults.
    const vkr::MainOptions o = vkr::MainOptions::read(settings);
    shared().AutoSaveOn = o.autoSave;
    IgnoreWarnings = o.ignoreWarnings;
    IgnoreErrors = o.ignoreErrors;
    recent_.load(settings);
    showRecentMenu();
    OpenLeague(1);
    return !unloaded_;
}

void frmVKRComm::Form_Unload(bool& Cancel)
{
    vkr::League& lg = currentLeague();
    if (lg.isOpen() && (TeamDirty || LeagueDirty)) {
        const vkr::ui::Answer a = shared().AutoSaveOn
                                      ? vkr::ui::Answer::Yes
                                      : vkr::ui::dialogs().message(
                                            this, "Do you want to save your changes to " + txtPath_->text() + "?",
                                            vkr::ui::Buttons::YesNoCancel, vkr::ui::Icon::Question);
        if (a == vkr::ui::Answer::Yes) {
            if (!SaveLeague(true)) {
                Cancel = true;
                return;
            }
        } else if (a == vkr::ui::Answer::No) {
            CloseAllFiles();
        } else {
            Cancel = true;
            return;
        }
    }
    vkr::Settings settings;
    vkr::MainOptions o;
    o.autoSave = shared().AutoSaveOn;
    o.ignoreWarnings = IgnoreWarnings;
    o.ignoreErrors = IgnoreErrors;
    o.write(settings);
    recent_.save(settings);
    settings.sync();
}

void frmVKRComm::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    unloaded_ = true;
    currentLeague().close();
    // The program ends here, whatever other windows are still open.
    QCoreApplication::quit();
}

void frmVKRComm::unloadWindow() { close(); }

void frmVKRComm::mnuFileExit_Click() { unloadWindow(); }
