/*
 * Builds the box-score window, wires its commands and carries its options from load to unload. The
 * constructor's order matters: controls and menus come first, because connecting and loading find
 * the actions by object name and use the widgets. Loading restores the options and opens the
 * league's game file when there is a league. From then on the list's selection decides which
 * commands are enabled, and menu and button commands run through one error guard. Unloading
 * happens at close or in the destructor, whichever comes first.
 */
#include "frmBrevix.h"

#include "ButtonTips.h"
#include "boxscore/BrevixOptions.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/Help.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/OptionGroupKeys.h"
#include "common/ProgramEnd.h"
#include "common/Settings.h"
#include "common/SettingsWrite.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vkr::ui;

namespace {

// The help page the window puts in place while it is open.
const QString BoxScoreHelpPage = QStringLiteral("boxscore.html");
// 400 twips below the mouse, at 96 dots an inch.
constexpr int ToolTipDrop = 27;

} // namespace

frmBrevix::frmBrevix(LeagueSession& session, LeagueContext& league, QWidget* parent)
    : QMainWindow(parent), session_(session), league_(league)
{
    setObjectName("frmBrevix");
    setWindowTitle("Box Score Generator");
    buildControls();
    buildMenus();
    connectCommands();
    // The program ends at once from the main window: no unload, no settings
    // (the quit that follows closes this window all the same).
    connect(&programEnd(), &ProgramEnd::ending, this, &frmBrevix::endWithProgram);
    resize(620, 460);
    Form_Load();
}

// Covers a window destroyed without being closed. The radio buttons and actions are still alive
// here, as the base class deletes child widgets later, so the options can still be read.
frmBrevix::~frmBrevix() { Form_Unload(); }

void frmBrevix::buildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName("frmBrevixSurface");
    central->setMouseTracking(true);
    // The surface reports its mouse moves to eventFilter, which is how the tip gets hidden once
    // the mouse leaves a button.
    central->installEventFilter(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    QStyle* st = style();
    cmdOpen_ = pictureButton(central, "cmdOpen", st->standardIcon(QStyle::SP_DialogOpenButton), "Open", 24);
    cmdSave_ = pictureButton(central, "cmdSave", st->standardIcon(QStyle::SP_DialogSaveButton), "Save", 24);
    cmdPrint_ = pictureButton(central, "cmdPrint",
                              QIcon::fromTheme("document-print", st->standardIcon(QStyle::SP_FileDialogDetailedView)),
                              "Print", 24);
    cmdPreview_ = pictureButton(central, "cmdPreview", st->standardIcon(QStyle::SP_FileDialogContentsView),
                                "Print Preview", 24);
    for (QToolButton* b : {cmdOpen_, cmdSave_, cmdPrint_, cmdPreview_}) {
        b->installEventFilter(this);
        top->addWidget(b, 0, Qt::AlignTop);
    }
    // Nothing is selected yet; applyStates enables these three when a selection allows it.
    cmdSave_->setEnabled(false);
    cmdPrint_->setEnabled(false);
    cmdPreview_->setEnabled(false);

    fraBoxScore_ = new QGroupBox("Box Score Type", central);
    fraBoxScore_->setObjectName("fraBoxScore");
    auto* types = new QHBoxLayout(fraBoxScore_);
    const char* captions[3] = {"Summary", "Detailed", "Newspaper"};
    for (int i = 0; i < 3; ++i) {
        // The index is also the option value: Form_Load checks the button at the stored type and
        // Form_Unload turns the checked one back into 0, 1 or 2, so the order of the captions must
        // stay.
        optType_[i] = new QRadioButton(captions[i], fraBoxScore_);
        optType_[i]->setObjectName(QStringLiteral("optType_%1").arg(i));
        types->addWidget(optType_[i]);
    }
    new OptionGroupKeys({optType_[0], optType_[1], optType_[2]});
    top->addSpacing(12);
    top->addWidget(fraBoxScore_);
    top->addStretch();
    outer->addLayout(top);

    lstGames_ = new QListWidget(central);
    lstGames_->setObjectName("lstGames");
    // Each click toggles one row, so the current row can be an unselected one. Commands on the
    // selection and commands on the current row may therefore concern different games.
    lstGames_->setSelectionMode(QAbstractItemView::MultiSelection);
    lstGames_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstGames_->setMouseTracking(true);
    lstGames_->viewport()->setMouseTracking(true);
    // A list's mouse events go to its viewport, not to the list itself, so both the tip and the
    // drag handling have to watch the viewport.
    lstGames_->viewport()->installEventFilter(this);
    outer->addWidget(lstGames_, 1);

    auto* pathRow = new QHBoxLayout;
    auto* lbl = new QLabel("Game File Path:", central);
    lbl->setObjectName("lbl");
    txtPath_ = new QLineEdit(central);
    txtPath_->setObjectName("txtPath");
    txtPath_->setReadOnly(true);
    // The box is read-only, so its background takes the button colour to look unlike an editable
    // field.
    QPalette pal = txtPath_->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    txtPath_->setPalette(pal);
    lbl->setBuddy(txtPath_);
    pathRow->addWidget(lbl);
    pathRow->addWidget(txtPath_, 1);
    outer->addLayout(pathRow);

    // Above everything else, shown only while the mouse is on a button.
    pnlToolTips_ = toolTipPanel(central);

    // Each call places the second widget right after the first, so the pairs must follow one
    // another as a chain.
    setTabOrder(cmdOpen_, cmdSave_);
    setTabOrder(cmdSave_, cmdPrint_);
    setTabOrder(cmdPrint_, cmdPreview_);
    setTabOrder(cmdPreview_, optType_[0]);
    setTabOrder(optType_[0], optType_[1]);
    setTabOrder(optType_[1], optType_[2]);
    setTabOrder(optType_[2], lstGames_);
    setTabOrder(lstGames_, txtPath_);
}

// The object name is the key by which findChild later fetches the action, so a name changed here
// must change in every lookup too. An empty key leaves the item without a shortcut.
QAction* frmBrevix::addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

void frmBrevix::buildMenus()
{
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    addItem(file, "mnuFileOpen", "&Open...", QKeySequence("Ctrl+O"));
    // Items that need a selected or current game start disabled, like the buttons, and wait for
    // applyStates.
    addItem(file, "mnuFileSave", "&Save box scores...", QKeySequence("Ctrl+S"))->setEnabled(false);
    addItem(file, "mnuFixNames", "FIx GameFileNames");
    file->addSeparator();
    addItem(file, "mnuFilePreview", "Print pre&view")->setEnabled(false);
    addItem(file, "mnuFilePrint", "&Print", QKeySequence("Ctrl+P"))->setEnabled(false);
    addItem(file, "mnuFilePrtset", "Print se&tup...");
    file->addSeparator();
    addItem(file, "mnuFileExit", "E&xit");

    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    addItem(edit, "mnuEditCaption", "&Change caption...")->setEnabled(false);
    edit->addSeparator();
    addItem(edit, "mnuEditCopy", "Cop&y to different game file...")->setEnabled(false);
    addItem(edit, "mnuEditMove", "&Move to different game file...")->setEnabled(false);
    addItem(edit, "mnuEditDel", "&Delete from game file", QKeySequence(Qt::Key_Delete))->setEnabled(false);
    edit->addSeparator();
    addItem(edit, "mnuEditSelect", "Select &all", QKeySequence("Ctrl+A"));
    addItem(edit, "mnuEditUnselect", "&Unselect all")->setEnabled(false);

    QMenu* opt = menuBar()->addMenu("&Options");
    opt->setObjectName("mnuOpt");
    addItem(opt, "mnuOptGoal", "One &goal per line")->setCheckable(true);
    addItem(opt, "mnuOptExpand", "&Expanded team stats")->setCheckable(true);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    addItem(help, "mnuHelpCont", "&Contents", QKeySequence(Qt::Key_F1));
}

void frmBrevix::guardedCommand(const QString& what, const std::function<void()>& fn)
{
    // Menu texts carry a mnemonic mark, which is removed for the message: "&Save box scores..." is
    // told as "Save box scores...". The removal works on a copy because remove() edits in place.
    guarded(this, "\"" + QString(what).remove('&') + "\" could not be completed.", fn);
}

void frmBrevix::connectCommands()
{
    // The name must be one given in buildMenus. The action's text is read when it is triggered, so
    // the failure message follows the current caption.
    auto on = [this](const QString& name, std::function<void()> fn) {
        QAction* a = findChild<QAction*>(name);
        connect(a, &QAction::triggered, this, [this, a, fn = std::move(fn)] { guardedCommand(a->text(), fn); });
    };
    auto button = [this](QToolButton* b, const QString& what, std::function<void()> fn) {
        connect(b, &QToolButton::clicked, this, [this, what, fn = std::move(fn)] {
            // Hidden before the command runs, since a dialog opened by it could keep further mouse
            // moves from this window and leave the tip standing.
            pnlToolTips_->hide();
            guardedCommand(what, fn);
        });
    };
    button(cmdOpen_, "Open", [this] { DoOpenFile(); });
    button(cmdSave_, "Save", [this] { DoSave(); });
    button(cmdPrint_, "Print", [this] { DoPrint(); });
    // The row is read at the click, not when connecting; it is -1 when the list has no current
    // row.
    button(cmdPreview_, "Print Preview", [this] { PrintPreview(lstGames_->currentRow()); });
    on("mnuFileOpen", [this] { DoOpenFile(); });
    on("mnuFileSave", [this] { DoSave(); });
    on("mnuFilePrint", [this] { DoPrint(); });
    on("mnuFilePreview", [this] { PrintPreview(lstGames_->currentRow()); });
    on("mnuFixNames", [this] { FixGameFileNames(); });
    // Cancel leaves the printer as it was.
    on("mnuFilePrtset", [this] { dialogs().pageSetup(this, session_.printer()); });
    on("mnuFileExit", [this] { close(); });
    on("mnuEditCaption", [this] { ChangeCaption(); });
    on("mnuEditCopy", [this] { CopyMoveGames(0); });
    on("mnuEditMove", [this] { CopyMoveGames(1); });
    on("mnuEditDel", [this] { DeleteGames(2); });
    on("mnuEditSelect", [this] { lstGames_->selectAll(); });
    on("mnuEditUnselect", [this] { lstGames_->clearSelection(); });
    on("mnuHelpCont", [this] { ShowHelpContents(ProgramHelp, this); });
    connect(lstGames_, &QListWidget::itemSelectionChanged, this, &frmBrevix::lstGames_SelectionChanged);
    connect(lstGames_, &QListWidget::itemDoubleClicked, this,
            [this] { guardedCommand("Print Preview", [this] { lstGames_DblClick(); }); });
}

void frmBrevix::Form_Load()
{
    // Taken before anything else because opening the game file below and writing the options at
    // unload both use it.
    leaguePath_ = league_.leagueDirectory();
    vkr::Settings settings(vkr::BrevixOptions::AppKey);
    const vkr::BrevixOptions o = vkr::BrevixOptions::read(settings);
    // The stored type is used directly as an index, so it has to be 0, 1 or 2. Checking one button
    // unchecks the others in the group box.
    optType_[static_cast<std::size_t>(o.type)]->setChecked(true);
    filterIndex_ = o.filter;
    findChild<QAction*>("mnuOptGoal")->setChecked(o.breakOption);
    findChild<QAction*>("mnuOptExpand")->setChecked(o.expandOption);

    gameFileChosen_ = false;
    // Without a league there is no league game file to show (nor to create).
    if (session_.isOpen() && !leaguePath_.isEmpty())
        guardedCommand("Open", [this] {
            OpenGameFile(gameFile_, QString::fromStdString(vkr::leagueGameFilePath(leaguePath_.toStdString())), true);
        });

    // The page in place is remembered before it is replaced; the other way round, unloading would
    // put back this window's own page.
    helpPageBefore_ = programHelpPage();
    setProgramHelpPage(BoxScoreHelpPage);
}

void frmBrevix::Form_Unload()
{
    // Closing runs the unload and the destructor calls it again; the second call must not write
    // the options or reset the help page once more.
    if (unloaded_)
        return;
    // Set before the work, so a call arriving while the settings are being written also returns at
    // once.
    unloaded_ = true;
    // endWithProgram clears this flag. Only the options are skipped then; the file is closed and
    // the help page restored either way.
    if (writeOptionsAtUnload_) {
        vkr::BrevixOptions o;
        // With Summary and Detailed both unchecked the type is 2, Newspaper.
        o.type = optType_[0]->isChecked() ? 0 : optType_[1]->isChecked() ? 1 : 2;
        o.filter = filterIndex_;
        o.breakOption = findChild<QAction*>("mnuOptGoal")->isChecked();
        o.expandOption = findChild<QAction*>("mnuOptExpand")->isChecked();
        writeSettings(this, [&] {
            vkr::Settings settings(vkr::BrevixOptions::AppKey);
            o.write(settings, leaguePath_);
        });
    }
    gameFile_.close();
    setProgramHelpPage(helpPageBefore_);
}

// The close is never refused, whatever becomes of the options.
void frmBrevix::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmBrevix::lstGames_SelectionChanged()
{
    // Emptying and refilling the list can change the selection too. Those changes are ignored, so
    // the commands keep their states until the selection next changes outside a refill.
    if (refilling_)
        return;
    // One flag per row in list order: three games with only the middle one selected give false,
    // true, false. The current row is passed separately because it need not be selected.
    std::vector<bool> selected(static_cast<std::size_t>(lstGames_->count()));
    for (int i = 0; i < lstGames_->count(); ++i)
        selected[static_cast<std::size_t>(i)] = lstGames_->item(i)->isSelected();
    applyStates(vkr::commandStatesFor(selected, lstGames_->currentRow()));
}

// A button and its menu item take the same flag, so they cannot drift apart. "Select all" is not
// set here and stays enabled.
void frmBrevix::applyStates(const vkr::BrevixCommandStates& s)
{
    auto set = [this](const char* name, bool on) { findChild<QAction*>(name)->setEnabled(on); };
    cmdPreview_->setEnabled(s.preview);
    set("mnuFilePreview", s.preview);
    set("mnuEditCaption", s.changeCaption);
    cmdSave_->setEnabled(s.save);
    set("mnuFileSave", s.save);
    cmdPrint_->setEnabled(s.print);
    set("mnuFilePrint", s.print);
    set("mnuEditCopy", s.copy);
    set("mnuEditUnselect", s.unselectAll);
    set("mnuEditMove", s.move);
    set("mnuEditDel", s.remove);
}

// With the mouse 10 pixels down the button, the panel's top lands 37 pixels below the button's
// top: 10 plus the drop of 27.
void frmBrevix::showToolTip(QToolButton* button, int y) { showButtonTip(pnlToolTips_, button, y, ToolTipDrop); }

bool frmBrevix::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the surface and the buttons before the list exists, hence the
    // null test. An event that dragFilter takes goes no further, so the list does not see it.
    if (lstGames_ && watched == lstGames_->viewport() && dragFilter(event))
        return true;
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        for (QToolButton* b : {cmdOpen_, cmdSave_, cmdPrint_, cmdPreview_})
            if (watched == b) {
                showToolTip(b, static_cast<int>(move->position().y()));
                // False lets the button handle the move as well; the filter only watches.
                return false;
            }
        // A move over a button can arrive a second time through the surface. Without the position
        // test, that second arrival would hide the tip the first had just shown.
        if ((watched == centralWidget() || watched == lstGames_->viewport())
            && !overAnyButton(move, {cmdOpen_, cmdSave_, cmdPrint_, cmdPreview_}))
            pnlToolTips_->hide();
    }
    return QMainWindow::eventFilter(watched, event);
}
