#include "frmVKRComm.h"

#include "CommandFamilies.h"
#include "LeaguePage.h"
#include "team/TeamEditor.h"

#include "common/ErrorGuard.h"
#include "common/LeagueSession.h"
#include "common/MainWindowLinks.h"
#include "team/TeamControls.h"
#include "team/TeamForm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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
    connectTeamMenus();
    vkr::ui::installCommandFamilies(session_, {*this, *editor_, *this, *editor_, *editor_, this}, *menus_);
    showRecentMenu();
}

frmVKRComm::~frmVKRComm()
{
    // QWidget's destructor closes and hides the window while the pages still
    // stand, and the box holding the focus loses it (Alt+F4 can end the
    // program before the system has taken the focus away): its hook must not
    // run into a window that is already half gone.
    leaguePage_->dropLeaveHooks();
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

    // One row of tabs: League Data first, then the team editor's pages.
    editor_ = new vkr::ui::TeamEditor(session_, *this, *this, central);
    leaguePage_ = new vkr::ui::LeaguePage(editor_);
    editor_->addTab(leaguePage_, "&League Data");
    editor_->addTeamPages();
    outer->addWidget(editor_, 1);
    setCentralWidget(central);

    connect(leaguePage_, &vkr::ui::LeaguePage::changed, this, [this] {
        if (session_.isOpen())
            session_.setLeagueDirty(true);
    });
    leaguePage_->setEnabled(false);  // until a league is open
    connect(editor_, &QTabWidget::currentChanged, this, &frmVKRComm::tabVESK_Switch);
    ResetTabs();
    tabVESK_Switch(editor_->currentIndex());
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
}

// The team pages' pop-up menus are items of the main menus.
void frmVKRComm::connectTeamMenus()
{
    connect(editor_, &vkr::ui::TeamEditor::playerMenuRequested, this,
            [this](const QString& activeCaption, const QPoint& pos) {
                menus_->action(vkr::CommandId::PlyrActive)->setText(activeCaption);
                menus_->menu(vkr::CommandId::Plyr)->popup(pos);
            });
    connect(editor_, &vkr::ui::TeamEditor::linesMenuRequested, this,
            [this](const QPoint& pos) { menus_->menu(vkr::CommandId::Lines)->popup(pos); });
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
    s.teamSelected = editor_->teamSelected();
    s.teamDirty = session_.teamDirty();
    s.leagueDirty = session_.leagueDirty();
    s.functionsLocked = session_.functionsLocked();
    s.autoSave = o.autoSave;
    s.ignoreWarnings = o.ignoreWarnings;
    s.ignoreErrors = o.ignoreErrors;
    s.requirePassword = session_.isOpen() && !session_.league().password().empty();
    s.currentTab = editor_->currentIndex();
    return s;
}

QTabWidget* frmVKRComm::tabVESK() const { return editor_; }

// What other windows read of this one.

QString frmVKRComm::leagueDirectory() const { return session_.isOpen() ? txtPath_->text() : QString(); }

QString frmVKRComm::leagueDirectoryBox() const { return txtPath_->text(); }

QString frmVKRComm::leagueName() const { return leaguePage_->leagueName(); }

vkr::TeamForm frmVKRComm::shownTeamForm() const { return editor_->shownTeamForm(); }

bool frmVKRComm::offerToSave(bool clearTeam)
{
    if (!session_.isOpen() || !session_.isDirty())
        return true;
    return PromptSaveChanges(leagueSaveQuestion(), clearTeam);
}
