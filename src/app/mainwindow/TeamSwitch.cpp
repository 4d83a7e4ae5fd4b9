// Choosing the shown team: the code list's switch with its save question,
// the Roster / Lines page's chooser, and what the team pages report back to
// the window (edits, focus requests, the grids' pop-up menus).
#include "frmVKRComm.h"

#include "lines/RosterLinesPage.h"
#include "team/StrategiesPage.h"
#include "team/TeamDataPage.h"

#include "common/LeagueSession.h"
#include "common/PlayerReader.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

void frmVKRComm::connectTeamDisplay()
{
    // Every change of the selection, by the user or by another window
    // setting it (-1, then the entry), is one pass of the switch.
    connect(cmbCode_, &QComboBox::currentIndexChanged, this, [this] { cmbCode_Click(); });
    // The page's chooser raises nothing when the switch sets it, so one
    // choice there makes one switch here.
    connect(rosterPage_, &vkr::ui::RosterLinesPage::teamChosen, this,
            [this](int index) { cmbCode_->setCurrentIndex(index); });

    auto markTeam = [this] { session_.setTeamDirty(true); };
    connect(teamDataPage_, &vkr::ui::TeamDataPage::changed, this, markTeam);
    connect(strategiesPage_, &vkr::ui::StrategiesPage::changed, this, markTeam);
    connect(rosterPage_, &vkr::ui::RosterLinesPage::changed, this, markTeam);
    connect(teamDataPage_, &vkr::ui::TeamDataPage::teamSelectorFocusRequested, this,
            [this] { cmbCode_->setFocus(Qt::OtherFocusReason); });

    connect(rosterPage_, &vkr::ui::RosterLinesPage::rosterMenuRequested, this, &frmVKRComm::showPlayerMenu);
    connect(rosterPage_, &vkr::ui::RosterLinesPage::linesMenuRequested, this,
            [this](int, int, const QPoint& pos) { menus_->menu(vkr::CommandId::Lines)->popup(pos); });

    rosterPage_->setPlayerReader(vkr::playerReader(session_.league()));
}

void frmVKRComm::cmbCode_Click()
{
    if (cmbCode_->currentText().isEmpty())
        session_.setTeamDirty(false);  // a cleared selection never asks

    if (session_.teamDirty() && !RestoringTeam) {
        const vkr::ui::Answer a = session_.askToSave(this, "Save changes first?");
        if (a == vkr::ui::Answer::Cancel || (a == vkr::ui::Answer::Yes && !SaveLeague(false))) {
            restorePreviousTeam();
            return;
        }
    }

    if (!RestoringTeam) {
        if (cmbCode_->currentIndex() > -1) {
            // A team that cannot be read leaves the one shown, and both lists, as they were.
            if (!DisplayTeam(cmbCode_->currentData().toInt())) {
                restorePreviousTeam();
                return;
            }
        } else {
            clearTeamPages();
        }
        session_.setTeamDirty(false);  // undoes the marks the filling left
    }
    endTeamSwitch();
}

// Both choosers back on the team still shown, its edits kept. Setting the
// list runs the switch once more, which only records the restored entry;
// when the entry was still selected it does not run, and that is done here.
void frmVKRComm::restorePreviousTeam()
{
    RestoringTeam = true;
    cmbCode_->setCurrentIndex(PrevTeamIndex);
    rosterPage_->setTeamIndex(PrevTeamIndex);
    if (RestoringTeam)
        endTeamSwitch();
}

void frmVKRComm::endTeamSwitch()
{
    RestoringTeam = false;
    PrevTeamIndex = cmbCode_->currentIndex();
    rosterPage_->setTeamIndex(PrevTeamIndex);
}

void frmVKRComm::showPlayerMenu(int row, const QPoint& pos)
{
    menus_->action(vkr::CommandId::PlyrActive)->setText(rosterPage_->activeMenuCaption(row));
    menus_->menu(vkr::CommandId::Plyr)->popup(pos);
}
