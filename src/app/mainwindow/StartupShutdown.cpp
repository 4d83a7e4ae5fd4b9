// Start-up and shut-down: the options and the recent list come from the
// settings store and go back to it when the program ends.
#include "frmVKRComm.h"
#include "common/SettingsWrite.h"

#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/LeagueSession.h"
#include "common/ProgramEnd.h"
#include "common/Settings.h"
#include "mainwindow/MainOptions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>

bool frmVKRComm::Form_Load()
{
    ResetTabs();
    // This runs before the event loop, where no command's guard is around it:
    // a failure while the most recent league is opened and its lists filled
    // is told like a command's, and the program starts with no league.
    const bool started = vkr::ui::guarded(this, QStringLiteral("The league could not be opened."), [&] {
        vkr::Settings settings;
        // The options come first, so that a start-up that ends in the Open
        // dialog's Cancel writes back what was stored rather than the defaults.
        session_.setOptions(vkr::MainOptions::read(settings));
        recent_.load(settings);
        showRecentMenu();
        OpenLeague(1);
    });
    if (!started && !unloaded_) {
        session_.close();
        showNoLeague();
    }
    return !unloaded_;
}

void frmVKRComm::Form_Unload(bool& Cancel)
{
    if (session_.isOpen() && session_.isDirty()) {
        const vkr::ui::Answer a
            = session_.askToSave(this, "Do you want to save your changes to " + txtPath_->text() + "?");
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
    // A store that cannot be written is told; the program still ends.
    vkr::ui::writeSettings(this, [&] {
        vkr::Settings settings;
        session_.options().write(settings);
        recent_.save(settings);
        settings.sync();
    });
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
    // Told before the quit below closes the other windows, so that they know
    // it is the program ending rather than the user closing them.
    vkr::ui::programEnd().announce();
    session_.close();
    // The program ends here, whatever other windows are still open.
    QCoreApplication::quit();
}
