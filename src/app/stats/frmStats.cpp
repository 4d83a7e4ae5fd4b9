/*
 * Runs the statistics window, whose pages are mostly reports: a builder makes a ReportTable from
 * league data and showReport draws it in that page's grid. Printing and saving then work from the
 * grid, not from the league. The schedule page differs, as its cells are edited in place and
 * written back to the schedule file. Switching tabs loads the first four pages, while the Teams
 * page loads when a team or a detail level is chosen. teamStats_ is kept between calls so that
 * header clicks can sort it, and standingsHeader_ so that printing can use it.
 */
#include "frmStats.h"

#include "GridHelpers.h"
#include "ReportGrid.h"
#include "common/ToolBarIcons.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/ItemViewPrint.h"
#include "common/League.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/PrintJobs.h"
#include "common/TextRoutines.h"
#include "common/WaitCursor.h"
#include "stats/LeagueLeaders.h"
#include "stats/Schedule.h"
#include "stats/Standings.h"
#include "stats/TeamLeaders.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace vkr;
using namespace vkr::ui;

namespace {

// Each schedule column takes at most its field's characters.
class ScheduleCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The limit applies while a cell is being typed in. at() throws for a column without an entry,
    // so ScheduleCellLimits must cover each schedule column.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setMaxLength(ScheduleCellLimits.at(static_cast<std::size_t>(index.column())));
        return w;
    }
};

// Makes a read-only grid without Qt's own headers; a report's headings are ordinary cells, such as
// row 0 of the team table, which grdTeamStats_Click relies on.
QTableWidget* reportGrid(const char* name, QWidget* parent)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setVisible(false);
    g->verticalHeader()->setVisible(false);
    return g;
}

// Copies each record along with its number, so the builders work on a snapshot and not on the
// league itself.
std::vector<NumberedTeam> teamsOf(const League& lg)
{
    std::vector<NumberedTeam> teams;
    lg.forEachTeam([&](int n, const TeamRecord& t) { teams.push_back({n, t}); });
    return teams;
}

} // namespace

// Closing the window deletes it. StatsCommands holds it by QPointer, which then becomes null, so
// the next command makes a new window. Qt::Window keeps it a separate window even when it has a
// parent.
frmStats::frmStats(LeagueSession& session, LeagueContext& league, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), league_(league)
{
    setObjectName("frmStats");
    setWindowTitle("VESK League Stats");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 600);
    buildWindow();
    // What the window does when it loads: the kinds with none chosen, "Simple", the team list.
    guarded(this, "Unable to read the teams.", [this] { LoadTeamList(); });
}

void frmStats::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    ctToolBar1_ = new QToolBar(this);
    ctToolBar1_->setObjectName("ctToolBar1");
    // The buttons carry no command of their own in this window.
    for (const char* caption : {"Run", "Print", "Save", "Save Report"}) {
        QAction* a = ctToolBar1_->addAction(caption);
        a->setToolTip(caption);
        a->setEnabled(false);
    }
    ctToolBar1_->addSeparator();
    ctToolBar1_->addSeparator();
    QAction* exit = ctToolBar1_->addAction("Exit");
    exit->setToolTip("Exit");
    exit->setEnabled(false);
    outer->addWidget(ctToolBar1_);

    tabStats_ = new QTabWidget(this);
    tabStats_->setObjectName("tabStats");
    // The order of these calls fixes the tab numbers that tabStats_Switch tests. The print and
    // save buttons use the same numbers.
    tabStats_->addTab(buildStandingsPage(), "&Standings");
    tabStats_->addTab(buildSchedulePage(), "S&chedule");
    tabStats_->addTab(buildTeamLeadersPage(), "T&eam Leaders");
    tabStats_->addTab(buildLeadersPage(), "&Leaders");
    tabStats_->addTab(buildTeamsPage(), "&Teams");
    outer->addWidget(tabStats_, 1);
    // Connected after the pages are in, because adding the first tab already changes the current
    // index and would load the standings at once. The handler is guarded since an exception must
    // not pass out of a slot into Qt's event loop.
    connect(tabStats_, &QTabWidget::currentChanged, this, [this](int tab) {
        guarded(this, {}, [&] { tabStats_Switch(tab); });
    });
}

// The index is captured by value; it picks the grid in gridOf and also ends the button's object
// name. Pages 0, 2, 3 and 4 have such a button, the schedule has none.
QPushButton* frmStats::printButton(int index, QWidget* page)
{
    auto* b = new QPushButton(page);
    b->setObjectName(QStringLiteral("cmdPrintStats_%1").arg(index));
    b->setIcon(toolBarIcon(vkr::ui::ToolButtonId::Print, style()));  // the main toolbar's printer
    b->setToolTip("Print");
    connect(b, &QPushButton::clicked, this, [this, index] { cmdPrintStats_Click(index); });
    return b;
}

QPushButton* frmStats::saveButton(int index, QWidget* page)
{
    auto* b = new QPushButton(page);
    b->setObjectName(QStringLiteral("cmdSaveStats_%1").arg(index));
    b->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    b->setToolTip("Save");
    connect(b, &QPushButton::clicked, this, [this, index] { cmdSaveStats_Click(index); });
    return b;
}

QWidget* frmStats::buildStandingsPage()
{
    auto* page = new QWidget;
    page->setObjectName("pnlStats_0");
    auto* l = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    cboStandings_ = new QComboBox(page);
    cboStandings_->setObjectName("cboStandings");
    for (const char* kind : StandingsKindNames)
        cboStandings_->addItem(kind);
    // Adding the first entry to an empty list selects it; -1 takes that back, so no kind is chosen
    // at the start.
    cboStandings_->setCurrentIndex(-1);
    // activated reports the user's choice only, even when the same kind is picked again, which
    // then reloads it. Setting the index in code does not fire it.
    connect(cboStandings_, &QComboBox::activated, this, [this] { guarded(this, {}, [this] { ShowStandings(); }); });
    top->addWidget(cboStandings_);
    top->addStretch();
    top->addWidget(printButton(0, page));
    top->addWidget(saveButton(0, page));
    l->addLayout(top);
    grdStandings_ = reportGrid("grdStandings", page);
    l->addWidget(grdStandings_, 1);
    return page;
}

QWidget* frmStats::buildSchedulePage()
{
    auto* page = new QWidget;
    page->setObjectName("pnlStats_1");
    auto* l = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* frame = new QGroupBox("Set Selected Games to:", page);
    frame->setObjectName("SSFrame1");
    auto* fl = new QHBoxLayout(frame);
    txtSetGames_ = new QLineEdit(frame);
    txtSetGames_->setObjectName("txtSetGames");
    auto* go = new QPushButton("Go", frame);
    go->setObjectName("cmdSetGames");
    connect(go, &QPushButton::clicked, this, &frmStats::cmdSetGames_Click);
    fl->addWidget(txtSetGames_);
    fl->addWidget(go);
    top->addWidget(frame);
    top->addStretch();
    auto* save = new QPushButton(page);
    save->setObjectName("cmdSave");
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    save->setToolTip("Save the schedule");
    // Writes back to the league's schedule file, unlike the save buttons of the report pages,
    // which export a grid through cmdSaveStats_Click.
    connect(save, &QPushButton::clicked, this, [this] { SaveSchedule(); });
    top->addWidget(save);
    l->addLayout(top);
    grdSchedule_ = new QTableWidget(page);
    grdSchedule_->setObjectName("grdSchedule");
    // The grid is the delegate's parent because a view does not take ownership of its delegate.
    grdSchedule_->setItemDelegate(new ScheduleCellDelegate(grdSchedule_));
    l->addWidget(grdSchedule_, 1);
    return page;
}

QWidget* frmStats::buildTeamLeadersPage()
{
    auto* page = new QWidget;
    page->setObjectName("pnlStats_2");
    auto* l = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(printButton(2, page));
    top->addWidget(saveButton(2, page));
    l->addLayout(top);
    grdTeamLeaders_ = reportGrid("grdTeamLeaders", page);
    l->addWidget(grdTeamLeaders_, 1);
    return page;
}

QWidget* frmStats::buildLeadersPage()
{
    auto* page = new QWidget;
    page->setObjectName("pnlStats_3");
    auto* l = new QHBoxLayout(page);
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel("Coming Soon", page));
    lstLeaders_ = new QListWidget(page);
    lstLeaders_->setObjectName("lstLeaders");
    side->addWidget(lstLeaders_, 1);
    auto* run = new QPushButton("Run", page);
    run->setObjectName("cmdRunLeaders");
    connect(run, &QPushButton::clicked, this, &frmStats::RunLeagueLeaders);
    side->addWidget(run);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printButton(3, page));
    QPushButton* save = saveButton(3, page);
    save->setEnabled(false);  // the leaders table has nothing to save
    buttons->addWidget(save);
    side->addLayout(buttons);
    l->addLayout(side);
    grdLeaders_ = reportGrid("grdLeaders", page);
    l->addWidget(grdLeaders_, 1);
    return page;
}

QWidget* frmStats::buildTeamsPage()
{
    auto* page = new QWidget;
    page->setObjectName("pnlStats_4");
    auto* l = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* lbl = new QLabel("Team:", page);
    lbl->setObjectName("lbl");
    cboTeams_ = new QComboBox(page);
    cboTeams_->setObjectName("cboTeams");
    // The list is empty while the page is built, so a minimum of 16 characters keeps it wide
    // enough for the names that follow.
    cboTeams_->setMinimumContentsLength(16);
    lbl->setBuddy(cboTeams_);
    connect(cboTeams_, &QComboBox::activated, this, [this] { reloadChosenTeam(); });
    top->addWidget(lbl);
    top->addWidget(cboTeams_);
    const char* captions[] = {"Simple", "Detailed"};
    // Index 0 is Simple and index 1 Detailed; LoadTeamStats tests only the second. clicked does
    // not fire for setChecked, so ticking Simple below loads nothing.
    for (int i = 0; i < 2; ++i) {
        optType_[static_cast<std::size_t>(i)] = new QRadioButton(captions[i], page);
        optType_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optType_%1").arg(i));
        connect(optType_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this] { reloadChosenTeam(); });
        top->addWidget(optType_[static_cast<std::size_t>(i)]);
    }
    optType_[0]->setChecked(true);
    top->addStretch();
    top->addWidget(printButton(4, page));
    top->addWidget(saveButton(4, page));
    l->addLayout(top);
    grdTeamStats_ = reportGrid("grdTeamStats", page);
    connect(grdTeamStats_, &QTableWidget::cellClicked, this, &frmStats::grdTeamStats_Click);
    l->addWidget(grdTeamStats_, 1);
    return page;
}

// Fills the chosen page anew at each switch, apart from the Teams page.
void frmStats::tabStats_Switch(int newTab)
{
    switch (newTab) {
    case 0:
        // Picks the first kind when none is chosen yet. This does not fire activated, so
        // ShowStandings has to be called here.
        if (cboStandings_->currentIndex() < 0)
            cboStandings_->setCurrentIndex(0);
        ShowStandings();
        break;
    case 1: LoadSchedule(); break;
    case 2: LoadTeamLeadersByGroup(); break;
    case 3: LoadLeaderCategories(); break;
    default: break;  // the Teams page keeps what it shows
    }
}

// The standings of the chosen kind; the names cleaned of NULs are written back once.
void frmStats::ShowStandings()
{
    // The list position is cast straight to StandingsKind, so StandingsKindNames must keep the
    // order of that enum.
    const int kind = cboStandings_->currentIndex();
    if (kind < 0)
        return;
    WaitCursor wait;
    if (!session_.isOpen()) {
        // An empty table clears what an earlier league left in the grid.
        showReport(*grdStandings_, {});
        return;
    }
    League& lg = session_.league();
    const StandingsBuild b = buildStandings(static_cast<StandingsKind>(kind), league_.leagueRecord(), teamsOf(lg));
    // Shown before the cleaned names are written, so a failed write is reported while the
    // standings stay on screen.
    showReport(*grdStandings_, b.table);
    standingsHeader_ = b.table.printHeader;
    guarded(this, "Unable to write the cleaned team names.", [&] { writeCleanedTeams(lg, b.cleaned); });
}

void frmStats::LoadSchedule()
{
    // clear() removes the headings too, so they are set again at each load. The rows go before the
    // league is checked: with no league open, or when reading fails, the grid shows headings and
    // no games.
    grdSchedule_->clear();
    grdSchedule_->setColumnCount(ScheduleColumns);
    grdSchedule_->setRowCount(0);
    QStringList headers;
    for (const char* h : ScheduleHeaders)
        headers << h;
    grdSchedule_->setHorizontalHeaderLabels(headers);
    if (!session_.isOpen())
        return;
    const std::vector<ScheduleRow> rows = loadSchedule(session_.league().scheduleFile());
    grdSchedule_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < ScheduleColumns; ++c)
            grdSchedule_->setItem(static_cast<int>(r), c,
                                  new QTableWidgetItem(fromCp1252(rows[r][static_cast<std::size_t>(c)])));
    // Comes last because the widths depend on the texts now in the cells.
    AutoSizeGridColumns(*grdSchedule_);
}

void frmStats::SaveSchedule()
{
    if (!session_.isOpen())
        return;
    // One row for each grid row, blank ones included. A cell that has no item leaves its field as
    // the new row started it.
    std::vector<ScheduleRow> rows(static_cast<std::size_t>(grdSchedule_->rowCount()));
    for (int r = 0; r < grdSchedule_->rowCount(); ++r)
        for (int c = 0; c < ScheduleColumns; ++c)
            if (const QTableWidgetItem* item = grdSchedule_->item(r, c))
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = toCp1252(item->text());
    // A failed write leaves the grid alone, so the edits are still there for another try.
    guarded(this, "The schedule was not saved.", [&] { saveSchedule(session_.league().scheduleFile(), rows); });
}

void frmStats::cmdSetGames_Click()
{
    // The question comes before the selection is looked at, so it is asked even when no cells are
    // selected.
    if (dialogs().message(this, "Are You Sure?", Buttons::YesNo, Icon::None) != Answer::Yes)
        return;
    const QList<QTableWidgetSelectionRange> ranges = grdSchedule_->selectedRanges();
    if (ranges.isEmpty())
        return;
    // Merges the selected ranges into one span from the topmost to the lowest row: rows 2 to 4 and
    // 8 to 9 give first = 2 and last = 9, so rows 5 to 7 are set as well.
    int first = ranges.front().topRow(), last = ranges.front().bottomRow();
    for (const QTableWidgetSelectionRange& r : ranges) {
        first = std::min(first, r.topRow());
        last = std::max(last, r.bottomRow());
    }
    // Column 0 is written whichever columns were selected. setItem deletes the item it replaces.
    for (int r = first; r <= last; ++r)
        grdSchedule_->setItem(r, 0, new QTableWidgetItem(txtSetGames_->text()));
}

void frmStats::LoadTeamLeadersByGroup()
{
    WaitCursor wait;
    // Without an open league the empty table clears the grid.
    showReport(*grdTeamLeaders_, session_.isOpen() ? buildTeamLeaders(teamsOf(session_.league())) : ReportTable{});
}

void frmStats::LoadLeaderCategories()
{
    // Each switch to the tab fills the list again, so without this the categories would be listed
    // twice.
    lstLeaders_->clear();
    for (const char* c : LeaderCategories)
        lstLeaders_->addItem(c);
}

void frmStats::RunLeagueLeaders() { showReport(*grdLeaders_, leagueLeadersLayout()); }

// The team list: the city shown, the code behind it and its order.
void frmStats::LoadTeamList()
{
    cboTeams_->clear();
    if (!session_.isOpen())
        return;
    // The teams are gathered in full before the list gets its first entry, so a read that fails
    // halfway leaves the list empty rather than partly filled.
    std::vector<std::pair<std::string, std::string>> teams;  // code, city
    session_.league().forEachTeam([&](int, const TeamRecord& t) {
        teams.emplace_back(TrimNull(t.TeamCode()), TrimNull(t.City()));
    });
    // Orders by the code's bytes, before the conversion to QString. Teams with equal codes keep
    // the order in which the league gave them.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [code, city] : teams)
        cboTeams_->addItem(fromCp1252(city), fromCp1252(code));
    cboTeams_->setCurrentIndex(-1);
}

void frmStats::reloadChosenTeam()
{
    // With no team chosen, a click on Simple or Detailed only moves the tick; the level is read
    // when a team is loaded. The code goes back to code page 1252 so that it can be compared with
    // the league's own text.
    if (cboTeams_->currentIndex() >= 0)
        guarded(this, {}, [this] { LoadTeamStats(toCp1252(cboTeams_->currentData().toString())); });
}

void frmStats::LoadTeamStats(const std::string& code)
{
    WaitCursor wait;
    const std::vector<PlayerRecord> players = session_.isOpen() ? teamPlayers(session_.league(), code)
                                                                 : std::vector<PlayerRecord>{};
    // Replaces the whole table, in the order buildTeamStats gives. The sort keys in skaterSort_
    // survive a change of team but take effect only at the next header click.
    teamStats_ = buildTeamStats(players, code, optType_[1]->isChecked());
    showTeamStats();
}

void frmStats::showTeamStats() { showReport(*grdTeamStats_, teamStats_.table); }

// A click on the players' header row sorts them by the rotating keys; the
// keys turn even when the team has no players to sort.
void frmStats::grdTeamStats_Click(int row, int col)
{
    if (row != 0)
        return;
    // The sort keys count columns from 1 and the grid from 0, so a click on grid column 0 passes
    // 1.
    skaterSort_.headerClicked(col + 1);
    // Sorts the kept table and not the grid, which is then drawn again. The range starts past the
    // header and ends at lastSkaterRow, so the header and whatever follows the skaters keep their
    // places.
    sortRows(teamStats_.table, 2, teamStats_.lastSkaterRow, skaterSort_.keys, skaterSort_.orders);
    showTeamStats();
}

// Maps a page number to its report grid. The schedule, page 1, and unknown numbers give null,
// which the print and save handlers take as nothing to do.
QTableWidget* frmStats::gridOf(int index) const
{
    switch (index) {
    case 0: return grdStandings_;
    case 2: return grdTeamLeaders_;
    case 3: return grdLeaders_;
    case 4: return grdTeamStats_;
    default: return nullptr;
    }
}

void frmStats::cmdPrintStats_Click(int index)
{
    QTableWidget* grid = gridOf(index);
    if (!grid)
        return;
    // Only the standings have a print header, kept from their last build; the other pages print
    // with an empty one.
    const QString header = index == 0 ? fromCp1252(standingsHeader_) : QString();
    guarded(this, "Error printing.", [&] {
        // Built from the grid as it stands, so a sorted team table prints in the order shown.
        const GridPrintJob job = itemViewPrintJob(*grid, {0, -1, 0, -1, false, {}}, header);
        printDocument(this, session_.printer(), session_.league(), "VESK League Stats", [&job](Printer& p) { printGrid(p, job); });
    });
}

void frmStats::cmdSaveStats_Click(int index)
{
    QTableWidget* grid = gridOf(index);
    // The leaders page has its save button disabled; testing the index here keeps the rule for a
    // direct call too.
    if (!grid || index == 3)
        return;
    FileDialogRequest r;
    r.title = "Save";
    ExportGrid(*grid, r, session_.league(), this);
}
