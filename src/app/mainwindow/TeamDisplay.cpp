// Showing a team on the Team Data, Roster / Lines and Strategies tabs, the
// two team lists, and the empty display while no team is chosen.
#include "frmVKRComm.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/League.h"
#include "common/SharedState.h"
#include "common/WaitCursor.h"
#include "lines/RosterBuild.h"
#include "lines/RosterLinesPage.h"
#include "team/StrategiesPage.h"
#include "team/TeamDataPage.h"
#include "team/TeamDisplay.h"
#include "team/TeamList.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>

using vkr::ui::currentLeague;
using vkr::ui::shared;

void frmVKRComm::DisplayTeam(int recNo)
{
    vkr::ui::WaitCursor wait;
    const vkr::League& lg = currentLeague();
    vkr::TeamRecord team;
    vkr::TeamRoster roster;
    // Everything is read before any box changes, so a failed read leaves
    // the display as it was.
    try {
        team = lg.readTeam(recNo);
        roster = vkr::buildTeamRoster(lg, vkr::toCp1252(cmbCode_->currentText()));
    } catch (const std::exception& e) {
        wait.restore();
        vkr::ui::warn(this, QString::fromStdString(e.what()));
        return;
    }
    shared().CurrentTeamRecNo = recNo;

    // A background colour the list cannot show is shown as none; the
    // record is left as stored.
    const vkr::TeamDisplay shown = vkr::teamFormFromRecord(team, divisionItemData(), roster.goalies);
    teamDataPage_->fill(shown.form);
    rosterPage_->setIgnoreErrors(IgnoreErrors);
    rosterPage_->showShiftsAndForecheck(shown.form);
    rosterPage_->showTeam(roster, team);
    RosterRowCount = rosterPage_->roster().lastRow();
    strategiesPage_->fill(shown.form);
    teamDataPage_->setTeamSelected(true);

    tabVESK_->setTabEnabled(RosterTab, true);
    tabVESK_->setTabEnabled(StrategyTab, true);
}

// The entries of the Team Data page's division list, as they stand.
std::vector<int> frmVKRComm::divisionItemData() const
{
    std::vector<int> data;
    if (auto* list = qobject_cast<QComboBox*>(teamDataPage_->control("cmbDivision")))
        for (int i = 0; i < list->count(); ++i)
            data.push_back(list->itemData(i).toInt());
    return data;
}

void frmVKRComm::FillTeamLists()
{
    std::vector<vkr::TeamListItem> items;
    if (currentLeague().isOpen())
        items = vkr::teamListItems(currentLeague());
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
    ClearTeamDisplay();
}

void frmVKRComm::ClearTeamDisplay()
{
    // Unselecting runs the switch, which empties the pages; when nothing was
    // selected it does not run, so they are emptied here in any case.
    cmbCode_->setCurrentIndex(-1);
    clearTeamPages();
    // No later command may act on the rows of a team that is not shown.
    tabVESK_->setTabEnabled(RosterTab, false);
    tabVESK_->setTabEnabled(StrategyTab, false);
    TeamDirty = false;
}

// No team shown: every box, list and grid of the three pages is empty and
// every line slot 0.
void frmVKRComm::clearTeamPages()
{
    teamDataPage_->clear();
    teamDataPage_->setTeamSelected(false);
    strategiesPage_->clear();
    rosterPage_->clear();
    RosterRowCount = rosterPage_->roster().lastRow();
    shared().CurrentTeamRecNo = 0;
}
