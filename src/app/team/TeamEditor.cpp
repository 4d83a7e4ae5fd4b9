// The team editor's pages and what other windows read of the shown team.
#include "TeamEditor.h"

#include "StrategiesPage.h"
#include "TeamDataPage.h"
#include "lines/LinesGridView.h"
#include "lines/RosterGridView.h"
#include "lines/RosterLinesPage.h"

#include "common/Cp1252.h"
#include "common/LeagueSession.h"
#include "common/NumberText.h"
#include "team/TeamControls.h"

#include <QComboBox>

namespace vkr::ui {

TeamEditor::TeamEditor(LeagueSession& session, LeagueContext& league, SaveGate& saving, QWidget* parent)
    : QTabWidget(parent), session_(session), league_(league), saving_(saving)
{
    setObjectName("tabVESK");
}

// Runs before any other method here is used, since cmbCode_ and the three page pointers are null
// until it has set them and the getters below use them unchecked.
void TeamEditor::addTeamPages()
{
    // The team tabs, filled by the team display.
    teamDataPage_ = new TeamDataPage(this);
    teamDataPage_->setObjectName("pgTeam");
    // The team code list stands in the frame "Franchise".
    cmbCode_ = new QComboBox(teamDataPage_);
    cmbCode_->setObjectName("cmbCode");
    cmbCode_->setMinimumContentsLength(6);
    teamDataPage_->placeCodeSelector(cmbCode_);
    // The order of the addTab calls matters, because other methods address these tabs by the fixed
    // vkr::Page indexes, counted with the tab the main window put in first.
    addTab(teamDataPage_, "&Team Data");
    rosterPage_ = new RosterLinesPage(this);
    rosterPage_->setObjectName("pgRoster");
    addTab(rosterPage_, "&Roster / Lines");
    strategiesPage_ = new StrategiesPage(this);
    strategiesPage_->setObjectName("pgStrategies");
    addTab(strategiesPage_, "&Strategies");

    // DisplayTeam hands over the same option with every team; this connection covers a change made
    // while a team is already shown.
    connect(&session_, &LeagueSession::optionsChanged, this,
            [this] { rosterPage_->setIgnoreErrors(session_.options().ignoreErrors); });
    // Comes last because it connects signals of the code list and all three pages, so each of them
    // must exist by now.
    connectTeamDisplay();
}

void TeamEditor::setFramesFor(int newTab)
{
    // At most one of the two pages has its frames enabled; for any other tab, Roster / Lines
    // included, both are disabled.
    teamDataPage_->setFramesEnabled(newTab == vkr::PageTeamData);
    strategiesPage_->setFramesEnabled(newTab == vkr::PageStrategies);
}

bool TeamEditor::teamSelected() const { return cmbCode_->currentIndex() != -1; }

std::vector<TeamEntry> TeamEditor::teamList() const
{
    std::vector<TeamEntry> out;
    for (int i = 0; i < cmbCode_->count(); ++i)
        out.push_back({cmbCode_->itemText(i), cmbCode_->itemData(i).toInt()});
    return out;
}

// 0 stands for no team, and refillTeamListsKeepingTeam relies on that to leave the list
// unselected.
int TeamEditor::selectedTeamRecNo() const { return teamSelected() ? cmbCode_->currentData().toInt() : 0; }

// A record number missing from the list makes findData return -1, which unselects the team and
// lets the switch empty the pages. Naming the team already selected changes no index, so the
// switch does not run.
void TeamEditor::selectTeam(int recNo) { cmbCode_->setCurrentIndex(cmbCode_->findData(recNo)); }

void TeamEditor::showTeamAgain()
{
    // Calls DisplayTeam directly instead of the switch, so no save question comes up and the
    // stored record replaces what the boxes held.
    if (teamSelected())
        DisplayTeam(cmbCode_->currentData().toInt());
    // Filling the boxes raises changed(), which marks the team dirty, so the mark is cleared after
    // the display and not before it.
    session_.setTeamDirty(false);
}

QString TeamEditor::shownCity() const { return teamDataPage_->cityText(); }

QString TeamEditor::teamLeagueGames() const { return teamDataPage_->leagueGamesText(); }

std::vector<RosterEntry> TeamEditor::rosterRows() const
{
    std::vector<RosterEntry> out;
    for (const vkr::RosterRow& row : rosterPage_->roster().rows)
        out.push_back({row.recNo(), vkr::fromCp1252(row.name)});
    return out;
}

std::vector<int> TeamEditor::rosterRecNos() const { return rosterPage_->rosterRecNos(); }

Roster TeamEditor::roster() const { return rosterPage_->roster(); }

LinesGrid TeamEditor::shownLines() const { return rosterPage_->shownLines(); }

LineSlots TeamEditor::lineSlots() const { return rosterPage_->lineSlots(); }

std::vector<GoalieEntry> TeamEditor::goalieList() const { return rosterPage_->goalieList(); }

int TeamEditor::currentPlayerRow() const { return rosterPage_->currentPlayerRow(); }

int TeamEditor::currentLinesRecNo() const { return rosterPage_->currentLinesRecNo(); }

int TeamEditor::rosterPlayerRecNo() const
{
    const RosterGridView* grid = rosterPage_->rosterGrid();
    const int row = grid->currentGridRow();
    // Rows 0 and 1, and a current row of -1, give 0 without reading the grid. From row 2 on, the
    // number is read from the text in column 0, so "37" gives 37.
    return row < 2 ? 0 : static_cast<int>(vkr::roundHalfEven(vkr::readNumber(grid->text(row, 0).toStdString())));
}

int TeamEditor::linesPlayerRecNo() const
{
    const LinesGridView* grid = rosterPage_->linesGrid();
    // A current cell for which slotPlayer returns no value also gives 0, so callers have one value
    // to test for no player.
    return vkr::slotPlayer(rosterPage_->shownLines(), grid->currentLine(), grid->currentSlot()).value_or(0);
}

void TeamEditor::showPlayerSummary(int recNo) { rosterPage_->showPlayerSummary(recNo); }

void TeamEditor::ToggleRosterPlayerActive() { rosterPage_->ToggleRosterPlayerActive(); }

void TeamEditor::ClearLinesCell() { rosterPage_->ClearLinesCell(); }

void TeamEditor::RemoveReleasedRow(int row) { rosterPage_->RemoveReleasedRow(row); }

void TeamEditor::UntickActive(int row) { rosterPage_->UntickActive(row); }

} // namespace vkr::ui
