/*
 * Builds the page and moves a team's data between the core's objects and the widgets. roster_ and
 * lines_ hold the shown team; showRosterState() and showLinesCells() copy them to the grids, so a
 * change to either must be followed by the matching call. showTeam() and clear() replace both,
 * while the readers, such as startingGoalie() and collectValues(), take the goalie and box values
 * straight from the widgets. Filling by code must not look like a user's choice, so signals are
 * blocked or a flag is set around it.
 */
#include "RosterLinesPage.h"

#include "LinesGridView.h"
#include "LinesLayout.h"
#include "RosterCountsPanel.h"
#include "RosterGridView.h"
#include "ShiftForecheckBoxes.h"
#include "common/Cp1252.h"
#include "lines/RosterBuild.h"
#include "lines/RosterCounts.h"
#include "lines/RosterMarks.h"
#include "team/TeamForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace vkr::ui {

RosterLinesPage::RosterLinesPage(QWidget* parent) : QWidget(parent)
{
    // Installs the stand-by reader first, so read_ can be called before the window supplies a real
    // one.
    setPlayerReader({});
    grdRoster_ = new RosterGridView(this);
    grdLines_ = new LinesGridView(this);
    // The lines grid gets the same token that this page's drags carry, which lets it tell them
    // from those of another page.
    grdLines_->setDragToken(dragToken());
    counts_ = new RosterCountsPanel(this);
    boxes_ = new ShiftForecheckBoxes(this);

    // Two columns, "Name" and "Code"; the box shows the name.
    cboTeamLines_ = new QComboBox(this);
    cboTeamLines_->setObjectName("cboTeamLines");
    auto* teams = new QStandardItemModel(0, 2, cboTeamLines_);
    teams->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Code")});
    auto* teamView = new QTreeView(cboTeamLines_);
    teamView->setRootIsDecorated(false);
    teamView->setItemsExpandable(false);
    teamView->setAllColumnsShowFocus(true);
    teamView->setMinimumWidth(220);
    cboTeamLines_->setModel(teams);
    cboTeamLines_->setView(teamView);
    teamView->header()->setStretchLastSection(false);
    teamView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    cboTeamLines_->setModelColumn(0);
    cboTeamLines_->setMinimumContentsLength(18);
    cboTeamLines_->setCurrentIndex(-1);
    // currentIndexChanged also fires when code sets the index, so settingTeam_ separates
    // setTeamIndex() from a choice by the user.
    connect(cboTeamLines_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!settingTeam_)
            emit teamChosen(index);
    });

    cmbGoalie_ = new QComboBox(this);
    cmbGoalie_->setObjectName("cmbGoalie_0");
    cmbGoalie_->setMinimumContentsLength(14);
    // activated is raised only by the user's choice, so filling the list or setting its index does
    // not mark the team changed.
    connect(cmbGoalie_, &QComboBox::activated, this, &RosterLinesPage::changed);
    connect(boxes_, &ShiftForecheckBoxes::changed, this, &RosterLinesPage::changed);
    cmdPrintRoster_ = new QPushButton(tr("Print Roster"), this);
    cmdPrintRoster_->setObjectName("cmdPrintRoster");
    connect(cmdPrintRoster_, &QPushButton::clicked, this, &RosterLinesPage::printRosterRequested);

    connectRoster();
    connectLines();
    buildLayout();
    // Comes last because it writes to the grids, the counts, the goalie list and the boxes, which
    // must all exist by now.
    clear();
}

void RosterLinesPage::buildLayout()
{
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addWidget(new QLabel(tr("Team:"), this));
    side->addWidget(cboTeamLines_);
    side->addSpacing(8);
    side->addWidget(new QLabel(tr("Starting goalie:"), this));
    side->addWidget(cmbGoalie_);
    side->addSpacing(12);
    side->addWidget(counts_);
    side->addSpacing(12);
    side->addWidget(cmdPrintRoster_, 0, Qt::AlignLeft);
    side->addStretch(1);

    // The lines grid keeps the boxes' caption row free above it, so that
    // every box stands level with its line.
    auto* linesColumn = new QVBoxLayout;
    // No spacing here, as any gap would add to the caption height and shift the lines against
    // their boxes.
    linesColumn->setSpacing(0);
    linesColumn->addSpacing(LinesCaptionHeight);
    linesColumn->addWidget(grdLines_);
    linesColumn->addStretch(1);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addLayout(linesColumn);
    bottom->addWidget(boxes_, 0, Qt::AlignTop);
    bottom->addLayout(side);
    bottom->addStretch(1);

    auto* page = new QVBoxLayout(this);
    // The stretch of 1 gives the roster grid the spare height when the window grows.
    page->addWidget(grdRoster_, 1);
    page->addLayout(bottom);
}

void RosterLinesPage::setPlayerReader(PlayerReader read)
{
    // An empty reader is replaced by one that finds no record for any number, so callers need not
    // test read_ before use.
    read_ = read ? std::move(read) : PlayerReader([](int) { return std::optional<PlayerRecord>(); });
}

void RosterLinesPage::setTeamList(const std::vector<TeamListEntry>& teams)
{
    // Removing rows can move the current index, which would raise teamChosen() for a team nobody
    // chose. The list is left with no team selected, so setTeamIndex() has to follow.
    const QSignalBlocker quiet(cboTeamLines_);
    auto* model = static_cast<QStandardItemModel*>(cboTeamLines_->model());
    model->removeRows(0, model->rowCount());
    for (const TeamListEntry& t : teams)
        model->appendRow({new QStandardItem(t.city), new QStandardItem(t.code)});
    cboTeamLines_->setCurrentIndex(-1);
}

void RosterLinesPage::setTeamIndex(int index)
{
    // A flag instead of a signal blocker: only teamChosen() is held back, and the box's own signal
    // still goes out.
    settingTeam_ = true;
    cboTeamLines_->setCurrentIndex(index);
    settingTeam_ = false;
}

int RosterLinesPage::teamIndex() const { return cboTeamLines_->currentIndex(); }

// The order matters: the lines are built from the record and the new roster, the marks need both,
// and the grids are drawn last from the finished state.
void RosterLinesPage::showTeam(const TeamRoster& team, const TeamRecord& record)
{
    roster_ = team.roster;
    showTeamLines(lines_, record, roster_);
    MarkUnassignedPlayers(roster_, lines_.lineSlots);

    const QSignalBlocker quiet(cmbGoalie_);
    cmbGoalie_->clear();
    // The record number travels as item data, which startingGoalie() and goalieList() read back.
    for (const GoalieEntry& g : team.goalies)
        cmbGoalie_->addItem(fromCp1252(g.name), g.recNo);
    cmbGoalie_->setCurrentIndex(goalieIndex(team.goalies, record.Lines(1).G()));

    showRosterState();
    showLinesCells();
    grdLines_->SelectLinesCell(1, 1);
}

void RosterLinesPage::showShiftsAndForecheck(const TeamForm& form) { boxes_->showValues(form); }

// The team chooser and sortState_ are left alone, so the next team still finds the user's sort
// order.
void RosterLinesPage::clear()
{
    roster_ = {};
    lines_.clear();
    {
        const QSignalBlocker quiet(cmbGoalie_);
        cmbGoalie_->clear();
    }
    boxes_->clear();
    showRosterState();
    showLinesCells();
}

// Without a selection the item data would be invalid, so the index is tested first and 0 stands
// for no goalie.
int RosterLinesPage::startingGoalie() const
{
    return cmbGoalie_->currentIndex() < 0 ? 0 : cmbGoalie_->currentData().toInt();
}

void RosterLinesPage::collectValues(TeamForm& form) const
{
    boxes_->collectValues(form);
    // The form gets the goalie's record number as decimal text, not his name; with none chosen it
    // is "0".
    form.setText(controlName("cmbGoalie", 0), std::to_string(startingGoalie()));
}

// Grid and counts are drawn from the same roster_ in one go, so they cannot disagree.
void RosterLinesPage::showRosterState()
{
    grdRoster_->showRoster(roster_);
    counts_->showCounts(UpdateRosterCounts(roster_));
}

// Lines and slots count from 1 here, as in LinesGrid; slot 0 is not a cell.
void RosterLinesPage::showLinesCells()
{
    for (int line = 1; line <= NumLines; ++line)
        for (int slot = 1; slot <= NumSlots; ++slot)
            grdLines_->setCellText(line, slot, fromCp1252(lines_.text(line, slot)));
}

} // namespace vkr::ui

namespace vkr::ui {

// Reads the list back from the box, turning each name to Cp1252 again, the reverse of what
// showTeam() did.
std::vector<GoalieEntry> RosterLinesPage::goalieList() const
{
    std::vector<GoalieEntry> goalies;
    for (int i = 0; i < cmbGoalie_->count(); ++i)
        goalies.push_back({toCp1252(cmbGoalie_->itemText(i)), cmbGoalie_->itemData(i).toInt()});
    return goalies;
}

// Takes the player numbers from lines_ but the texts from the grid widget, so the copy holds what
// the user sees in each cell.
LinesGrid RosterLinesPage::shownLines() const
{
    LinesGrid grid;
    for (int line = 1; line <= NumLines; ++line)
        for (int slot = 1; slot <= NumSlots; ++slot)
            grid.setCell(line, slot, lineSlots().at(line, slot), toCp1252(grdLines_->cellText(line, slot)));
    return grid;
}

} // namespace vkr::ui
