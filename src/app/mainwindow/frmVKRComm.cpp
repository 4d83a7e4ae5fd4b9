#include "frmVKRComm.h"

#include "CommandFamilies.h"
#include "LeaguePage.h"
#include "lines/LinesGridView.h"
#include "lines/RosterGridView.h"
#include "lines/RosterLinesPage.h"
#include "team/StrategiesPage.h"
#include "team/TeamDataPage.h"

#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/LeagueSession.h"
#include "common/NumberText.h"
#include "lines/LinesGrid.h"
#include "lines/Roster.h"
#include "team/TeamControls.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using vkr::ui::guarded;

frmVKRComm::frmVKRComm(vkr::ui::LeagueSession& session, QWidget* parent) : QMainWindow(parent), session_(session)
{
    setObjectName("frmVKRComm");
    setWindowTitle("VKRComm");
    resize(960, 680);
    buildWindow();
    menus_ = new vkr::ui::MainMenus(this, [this] { return menuState(); });
    connectCommands();
    connectTeamDisplay();
    vkr::ui::installCommandFamilies(session_, *this, *menus_);
    showRecentMenu();
}

frmVKRComm::~frmVKRComm()
{
    // The league's files are this window's; nobody else's are touched.
    session_.close();
}

void frmVKRComm::buildWindow()
{
    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("League directory:", central));
    txtPath_ = new QLineEdit(central);
    txtPath_->setObjectName("txtPath");
    // Shows the directory the league was opened from; never typed into.
    txtPath_->setReadOnly(true);
    txtPath_->setFocusPolicy(Qt::ClickFocus);
    top->addWidget(txtPath_, 1);
    outer->addLayout(top);

    tabVESK_ = new QTabWidget(central);
    tabVESK_->setObjectName("tabVESK");
    leaguePage_ = new vkr::ui::LeaguePage(tabVESK_);
    tabVESK_->addTab(leaguePage_, "&League Data");
    // The team tabs, filled by the team display.
    teamDataPage_ = new vkr::ui::TeamDataPage(tabVESK_);
    teamDataPage_->setObjectName("pgTeam");
    // The team code list stands in the frame "Franchise".
    cmbCode_ = new QComboBox(teamDataPage_);
    cmbCode_->setObjectName("cmbCode");
    cmbCode_->setMinimumContentsLength(6);
    teamDataPage_->placeCodeSelector(cmbCode_);
    tabVESK_->addTab(teamDataPage_, "&Team Data");
    rosterPage_ = new vkr::ui::RosterLinesPage(tabVESK_);
    rosterPage_->setObjectName("pgRoster");
    tabVESK_->addTab(rosterPage_, "&Roster / Lines");
    strategiesPage_ = new vkr::ui::StrategiesPage(tabVESK_);
    strategiesPage_->setObjectName("pgStrategies");
    tabVESK_->addTab(strategiesPage_, "&Strategies");
    outer->addWidget(tabVESK_, 1);
    setCentralWidget(central);

    connect(leaguePage_, &vkr::ui::LeaguePage::changed, this, [this] {
        if (session_.isOpen())
            session_.setLeagueDirty(true);
    });
    leaguePage_->setEnabled(false);  // until a league is open
    connect(tabVESK_, &QTabWidget::currentChanged, this, &frmVKRComm::tabVESK_Switch);
    ResetTabs();
    tabVESK_Switch(tabVESK_->currentIndex());
}

// The main window's own commands: opening, saving and leaving the league.
void frmVKRComm::connectCommands()
{
    using vkr::CommandId;
    using vkr::ui::ToolButtonId;
    auto onAction = [this](CommandId id, int index, std::function<void()> fn) {
        menus_->connectCommand(id, index, this, [this, fn] { guarded(this, {}, fn); });
    };
    onAction(CommandId::FileOpen, 0, [this] { OpenLeague(0); });
    onAction(CommandId::FileSave, 0, [this] { SaveChanges(); });
    for (int n = 1; n <= vkr::commandArraySize(CommandId::FilePath); ++n)
        onAction(CommandId::FilePath, n, [this, n] { OpenLeague(n); });
    onAction(CommandId::FileExit, 0, [this] { close(); });
    // The toolbar's buttons are never disabled: each runs its command whatever the menus say.
    menus_->connectToolButton(ToolButtonId::OpenLeague, this, [this] { guarded(this, {}, [this] { OpenLeague(0); }); });
    menus_->connectToolButton(ToolButtonId::Save, this, [this] { guarded(this, {}, [this] { SaveChanges(); }); });
    menus_->connectToolButton(ToolButtonId::Exit, this, [this] { close(); });
    connect(&session_, &vkr::ui::LeagueSession::optionsChanged, this,
            [this] { rosterPage_->setIgnoreErrors(session_.options().ignoreErrors); });
}

// Captions and visibility of the recent entries follow the list.
void frmVKRComm::showRecentMenu()
{
    for (int n = 1; n <= vkr::RecentLeagues::MaxEntries; ++n) {
        QAction* a = menus_->action(vkr::CommandId::FilePath, n);
        const QString& dir = recent_.entry(n);
        a->setText(vkr::RecentLeagues::caption(n, dir));
        a->setVisible(!dir.isEmpty());
    }
    menus_->action(vkr::CommandId::FileSep5)->setVisible(!recent_.entry(1).isEmpty());
}

MenuState frmVKRComm::menuState() const
{
    const vkr::MainOptions& o = session_.options();
    MenuState s;
    s.leagueOpen = session_.isOpen();
    s.teamSelected = teamSelected();
    s.teamDirty = session_.teamDirty();
    s.leagueDirty = session_.leagueDirty();
    s.functionsLocked = session_.functionsLocked();
    s.autoSave = o.autoSave;
    s.ignoreWarnings = o.ignoreWarnings;
    s.ignoreErrors = o.ignoreErrors;
    s.requirePassword = session_.isOpen() && !session_.league().password().empty();
    s.currentTab = tabVESK_->currentIndex();
    return s;
}

bool frmVKRComm::teamSelected() const { return cmbCode_->currentIndex() != -1; }

// What other windows read of this one.

QString frmVKRComm::leagueDirectory() const { return session_.isOpen() ? txtPath_->text() : QString(); }

QString frmVKRComm::leagueDirectoryBox() const { return txtPath_->text(); }

QString frmVKRComm::leagueName() const { return leaguePage_->leagueName(); }

std::vector<vkr::ui::TeamEntry> frmVKRComm::teamList() const
{
    std::vector<vkr::ui::TeamEntry> out;
    for (int i = 0; i < cmbCode_->count(); ++i)
        out.push_back({cmbCode_->itemText(i), cmbCode_->itemData(i).toInt()});
    return out;
}

int frmVKRComm::selectedTeamRecNo() const { return teamSelected() ? cmbCode_->currentData().toInt() : 0; }

QString frmVKRComm::teamLeagueGames() const
{
    const auto* box = qobject_cast<QLineEdit*>(teamDataPage_->control("txtLGP"));
    return box ? box->text() : QString();
}

std::vector<vkr::ui::RosterEntry> frmVKRComm::rosterRows() const
{
    std::vector<vkr::ui::RosterEntry> out;
    for (const vkr::RosterRow& row : rosterPage_->roster().rows)
        out.push_back({row.recNo(), vkr::fromCp1252(row.name)});
    return out;
}

void frmVKRComm::selectTeam(int recNo) { cmbCode_->setCurrentIndex(cmbCode_->findData(recNo)); }

void frmVKRComm::showTeamAgain()
{
    if (teamSelected())
        DisplayTeam(cmbCode_->currentData().toInt());
    session_.setTeamDirty(false);
}

int frmVKRComm::rosterPlayerRecNo() const
{
    const vkr::ui::RosterGridView* grid = rosterPage_->rosterGrid();
    const int row = grid->currentGridRow();
    return row < 2 ? 0 : static_cast<int>(vkr::roundHalfEven(vkr::readNumber(grid->text(row, 0).toStdString())));
}

int frmVKRComm::linesPlayerRecNo() const
{
    const vkr::ui::LinesGridView* grid = rosterPage_->linesGrid();
    return vkr::slotPlayer(rosterPage_->shownLines(), grid->currentLine(), grid->currentSlot()).value_or(0);
}

bool frmVKRComm::offerToSave(bool clearTeam)
{
    if (!session_.isOpen() || !session_.isDirty())
        return true;
    return PromptSaveChanges(leagueSaveQuestion(), clearTeam);
}
