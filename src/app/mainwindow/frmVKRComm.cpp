#include "frmVKRComm.h"

#include "lines/RosterLinesPage.h"
#include "team/StrategiesPage.h"
#include "team/TeamDataPage.h"

#include "common/Help.h"
#include "common/League.h"
#include "common/SharedState.h"
#include "mainwindow/frmAbout.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using vkr::ui::currentLeague;
using vkr::ui::shared;

frmVKRComm::frmVKRComm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmVKRComm");
    setWindowTitle("VKRComm");
    resize(960, 680);
    buildWindow();
    menus_ = new MainMenus(this, [this] { return menuState(); });
    connectCommands();
    connectTeamDisplay();
    connectTeamSave();
    showRecentMenu();
}

frmVKRComm::~frmVKRComm()
{
    // The league's files are this window's; nobody else's are touched.
    currentLeague().close();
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
    tabVESK_->addTab(buildLeagueTab(), "&League Data");
    // The team tabs, filled by the team display.
    teamDataPage_ = new TeamDataPage(tabVESK_);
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
    strategiesPage_ = new StrategiesPage(tabVESK_);
    strategiesPage_->setObjectName("pgStrategies");
    tabVESK_->addTab(strategiesPage_, "&Strategies");
    outer->addWidget(tabVESK_, 1);
    setCentralWidget(central);

    connect(tabVESK_, &QTabWidget::currentChanged, this, &frmVKRComm::tabVESK_Switch);
    ResetTabs();
    tabVESK_Switch(tabVESK_->currentIndex());
}

template <class F>
void frmVKRComm::onAction(const QString& name, F handler)
{
    if (QAction* a = menus_->action(name))
        connect(a, &QAction::triggered, this, handler);
}

void frmVKRComm::connectCommands()
{
    onAction("mnuFileOpen", [this] { OpenLeague(0); });
    onAction("mnuFileSave", [this] { SaveChanges(); });
    onAction("mnuBackup", [this] { RunBackupUtility(); });
    onAction("mnuFileProtect", [this] { mnuFileProtect_Click(); });
    onAction("mnuFileEnable", [this] { mnuFileEnable_Click(); });
    onAction("mnuFilePrtset", [this] { mnuFilePrtset_Click(); });
    for (int n = 1; n <= vkr::RecentLeagues::MaxEntries; ++n)
        onAction(QStringLiteral("mnuFilePath_%1").arg(n), [this, n] { mnuFilePath_Click(n); });
    onAction("mnuFileExit", [this] { mnuFileExit_Click(); });
    onAction("mnuEditAlign", [this] { mnuEditAlign_Click(); });
    onAction("mnuEditUndo", [this] { mnuEditUndo_Click(); });
    onAction("mnuOptAutosave", [this] { mnuOptAutosave_Click(); });
    onAction("mnuOptIgnore", [this] { mnuOptIgnore_Click(); });
    onAction("mnuOptIgnoreErr", [this] { mnuOptIgnoreErr_Click(); });
    // The forum item has no command of its own; it opens the forum page like the toolbar's Help.
    onAction("mnuWebHelp", [this] { vkr::ui::OpenWebTopic(vkr::ui::ForumTopic, this); });
    onAction("mnuHelpAbout", [this] { mnuHelpAbout_Click(); });
    connect(menus_, &MainMenus::toolButtonClicked, this, &frmVKRComm::tbMain_ButtonClick);
}

// The toolbar's buttons are never disabled: each runs its command whatever the menus say.
void frmVKRComm::tbMain_ButtonClick(int id)
{
    switch (id) {
    case 1: OpenLeague(0); break;
    case 2: SaveChanges(); break;
    case 3: RunBackupUtility(); break;
    case 9: vkr::ui::OpenWebTopic(vkr::ui::ForumTopic, this); break;
    case 10: mnuFileExit_Click(); break;
    default: break;  // the commands of the other buttons come with their windows
    }
}

void frmVKRComm::mnuHelpAbout_Click()
{
    auto* about = new frmAbout(this);
    about->show();
}

// Captions and visibility of the recent entries follow the list.
void frmVKRComm::showRecentMenu()
{
    for (int n = 1; n <= vkr::RecentLeagues::MaxEntries; ++n) {
        QAction* a = menus_->action(QStringLiteral("mnuFilePath_%1").arg(n));
        if (!a)
            continue;
        const QString& dir = recent_.entry(n);
        a->setText(vkr::RecentLeagues::caption(n, dir));
        a->setVisible(!dir.isEmpty());
    }
    if (QAction* sep = menus_->action("mnuFileSep5"))
        sep->setVisible(!recent_.entry(1).isEmpty());
}

MenuState frmVKRComm::menuState() const
{
    const vkr::League& lg = currentLeague();
    MenuState s;
    s.leagueOpen = lg.isOpen();
    s.teamSelected = teamSelected();
    s.teamDirty = TeamDirty;
    s.leagueDirty = LeagueDirty;
    s.functionsLocked = shared().FunctionsLocked;
    s.autoSave = shared().AutoSaveOn;
    s.ignoreWarnings = IgnoreWarnings;
    s.ignoreErrors = IgnoreErrors;
    s.requirePassword = lg.isOpen() && !lg.password().empty();
    s.currentTab = tabVESK_->currentIndex();
    return s;
}

bool frmVKRComm::teamSelected() const { return cmbCode_->currentIndex() != -1; }

QPrinter& frmVKRComm::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    return *printer_;
}
