// Showing a team on the Team Data, Roster / Lines and Strategies tabs, the
// two team lists, and the empty display while no team is chosen.
#include "frmVKRComm.h"

#include "lines/RosterLinesPage.h"
#include "team/StrategiesPage.h"
#include "team/TeamDataPage.h"

#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/WaitCursor.h"
#include "lines/RosterBuild.h"
#include "team/TeamControls.h"
#include "team/TeamDisplay.h"
#include "team/TeamList.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>

bool frmVKRComm::DisplayTeam(int recNo)
{
    vkr::ui::WaitCursor wait;
    const vkr::League& lg = session_.league();
    vkr::TeamRecord team;
    vkr::TeamRoster roster;
    // Everything is read before any box changes, so a failed read leaves
    // the display as it was.
    const bool read = vkr::ui::guarded(this, "Unable to show the team.", [&] {
        team = lg.readTeam(recNo);
        roster = vkr::buildTeamRoster(lg, vkr::toCp1252(cmbCode_->currentText()));
    });
    if (!read)
        return false;

    // A background colour the list cannot show is shown as none; the
    // record is left as stored.
    const vkr::TeamDisplay shown
        = vkr::teamFormFromRecord(team, teamDataPage_->divisionItemData(), roster.goalies);
    teamDataPage_->fill(shown.form);
    rosterPage_->setIgnoreErrors(session_.options().ignoreErrors);
    rosterPage_->showShiftsAndForecheck(shown.form);
    rosterPage_->showTeam(roster, team);
    strategiesPage_->fill(shown.form);
    teamDataPage_->setTeamSelected(true);

    tabVESK_->setTabEnabled(vkr::PageRosterLines, true);
    tabVESK_->setTabEnabled(vkr::PageStrategies, true);
    session_.setCurrentTeamRecNo(recNo);
    return true;
}

void frmVKRComm::FillTeamLists()
{
    fillTeamListEntries();
    ClearTeamDisplay();
}

// Both lists from the team file, with nothing selected and the switch not run.
void frmVKRComm::fillTeamListEntries()
{
    std::vector<vkr::TeamListItem> items;
    if (session_.isOpen())
        items = vkr::teamListItems(session_.league());
    std::vector<vkr::ui::TeamListEntry> rows;
    {
        // Filling an empty list selects its first entry; the switch hears
        // nothing until ClearTeamDisplay leaves no team chosen.
        const QSignalBlocker quiet(cmbCode_);
        cmbCode_->clear();
        for (const vkr::TeamListItem& t : items) {
            cmbCode_->addItem(vkr::fromCp1252(t.code), t.recNo);
            rows.push_back({vkr::fromCp1252(t.city), vkr::fromCp1252(t.code)});
        }
    }
    rosterPage_->setTeamList(rows);
}

void frmVKRComm::refillTeamListsKeepingTeam()
{
    const int shown = selectedTeamRecNo();
    fillTeamListEntries();
    {
        // The team stays shown as it is: the switch does not run.
        const QSignalBlocker quiet(cmbCode_);
        cmbCode_->setCurrentIndex(shown ? cmbCode_->findData(shown) : -1);
    }
    endTeamSwitch();
}

void frmVKRComm::ClearTeamDisplay()
{
    // Unselecting runs the switch, which empties the pages; when nothing was
    // selected it does not run, so they are emptied here in any case.
    cmbCode_->setCurrentIndex(-1);
    clearTeamPages();
    // No later command may act on the rows of a team that is not shown.
    tabVESK_->setTabEnabled(vkr::PageRosterLines, false);
    tabVESK_->setTabEnabled(vkr::PageStrategies, false);
    session_.setTeamDirty(false);
}

// No team shown: every box, list and grid of the three pages is empty and
// every line slot 0.
void frmVKRComm::clearTeamPages()
{
    teamDataPage_->clear();
    teamDataPage_->setTeamSelected(false);
    strategiesPage_->clear();
    rosterPage_->clear();
    session_.setCurrentTeamRecNo(0);
}

QString frmVKRComm::shownCity() const { return teamDataPage_->cityText(); }

void frmVKRComm::showTeamDataTab() { tabVESK_->setCurrentIndex(vkr::PageTeamData); }
