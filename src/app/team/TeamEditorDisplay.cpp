// Showing a team on the Team Data, Roster / Lines and Strategies tabs, the
// two team lists, and the empty display while no team is chosen.
#include "TeamEditor.h"

#include "StrategiesPage.h"
#include "TeamDataPage.h"
#include "lines/RosterLinesPage.h"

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

namespace vkr::ui {

bool TeamEditor::DisplayTeam(int recNo)
{
    WaitCursor wait;
    const vkr::League& lg = session_.league();
    vkr::TeamRecord team;
    vkr::TeamRoster roster;
    // Everything is read before any box changes, so a failed read leaves
    // the display as it was.
    const bool read = guarded(window(), "Unable to show the team.", [&] {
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

    setTabEnabled(vkr::PageRosterLines, true);
    setTabEnabled(vkr::PageStrategies, true);
    session_.setCurrentTeamRecNo(recNo);
    return true;
}

void TeamEditor::FillTeamLists()
{
    fillTeamListEntries();
    ClearTeamDisplay();
}

// Both lists from the team file, with nothing selected and the switch not run.
void TeamEditor::fillTeamListEntries()
{
    std::vector<vkr::TeamListItem> items;
    if (session_.isOpen())
        items = vkr::teamListItems(session_.league());
    std::vector<TeamListEntry> rows;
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

void TeamEditor::refillTeamListsKeepingTeam()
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

void TeamEditor::ClearTeamDisplay()
{
    // Unselecting runs the switch, which empties the pages; when nothing was
    // selected it does not run, so they are emptied here in any case.
    cmbCode_->setCurrentIndex(-1);
    clearTeamPages();
    // No later command may act on the rows of a team that is not shown.
    setTabEnabled(vkr::PageRosterLines, false);
    setTabEnabled(vkr::PageStrategies, false);
    session_.setTeamDirty(false);
}

// No team shown: every box, list and grid of the three pages is empty and
// every line slot 0.
void TeamEditor::clearTeamPages()
{
    teamDataPage_->clear();
    teamDataPage_->setTeamSelected(false);
    strategiesPage_->clear();
    rosterPage_->clear();
    session_.setCurrentTeamRecNo(0);
}

void TeamEditor::showTeamDataTab() { setCurrentIndex(vkr::PageTeamData); }

void TeamEditor::setDivisions(const QStringList& names) { teamDataPage_->setDivisions(names); }

} // namespace vkr::ui
