// Choosing the shown team: the code list's switch with its save question,
// the Roster / Lines page's chooser, and what the team pages report back
// (edits, focus requests, the grids' pop-up menus, Print Roster).
#include "TeamEditor.h"

#include "StrategiesPage.h"
#include "TeamDataPage.h"
#include "lines/RosterLinesPage.h"
#include "lines/RosterPrinting.h"

#include "common/ErrorGuard.h"
#include "common/LeagueContext.h"
#include "common/LeagueRecord.h"
#include "common/LeagueSession.h"
#include "common/PlayerReader.h"
#include "common/SaveGate.h"

#include <QComboBox>

namespace vkr::ui {

void TeamEditor::connectTeamDisplay()
{
    // Every change of the selection, by the user or by another window
    // setting it (-1, then the entry), is one pass of the switch.
    connect(cmbCode_, &QComboBox::currentIndexChanged, this, [this] { cmbCode_Click(); });
    // The page's chooser raises nothing when the switch sets it, so one
    // choice there makes one switch here.
    connect(rosterPage_, &RosterLinesPage::teamChosen, this,
            [this](int index) { cmbCode_->setCurrentIndex(index); });

    auto markTeam = [this] { session_.setTeamDirty(true); };
    connect(teamDataPage_, &TeamDataPage::changed, this, markTeam);
    connect(strategiesPage_, &StrategiesPage::changed, this, markTeam);
    connect(rosterPage_, &RosterLinesPage::changed, this, markTeam);
    connect(teamDataPage_, &TeamDataPage::teamSelectorFocusRequested, this,
            [this] { cmbCode_->setFocus(Qt::OtherFocusReason); });

    connect(rosterPage_, &RosterLinesPage::rosterMenuRequested, this, [this](int row, const QPoint& pos) {
        emit playerMenuRequested(rosterPage_->activeMenuCaption(row), pos);
    });
    connect(rosterPage_, &RosterLinesPage::linesMenuRequested, this,
            [this](int, int, const QPoint& pos) { emit linesMenuRequested(pos); });
    connect(rosterPage_, &RosterLinesPage::printRosterRequested, this, [this] {
        guarded(window(), QStringLiteral("\"Print Roster\" could not be completed."), [this] {
            PrintRoster(window(), session_, league_.leagueRecord().LeagueName(), *rosterPage_->rosterGrid());
        });
    });

    rosterPage_->setPlayerReader(vkr::playerReader(session_.league()));
}

void TeamEditor::cmbCode_Click()
{
    if (cmbCode_->currentText().isEmpty())
        session_.setTeamDirty(false);  // a cleared selection never asks

    if (session_.teamDirty() && !RestoringTeam) {
        // Yes saves the whole league (the team first); Cancel or a failed save keeps this team.
        if (!saving_.promptSaveChanges("Save changes first?", false)) {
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
void TeamEditor::restorePreviousTeam()
{
    RestoringTeam = true;
    cmbCode_->setCurrentIndex(PrevTeamIndex);
    rosterPage_->setTeamIndex(PrevTeamIndex);
    if (RestoringTeam)
        endTeamSwitch();
}

void TeamEditor::endTeamSwitch()
{
    RestoringTeam = false;
    PrevTeamIndex = cmbCode_->currentIndex();
    rosterPage_->setTeamIndex(PrevTeamIndex);
}

} // namespace vkr::ui
