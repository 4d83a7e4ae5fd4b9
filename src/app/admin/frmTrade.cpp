// The roster manager's window: its layout, opening and closing, the two
// sides and their lists.
#include "frmTrade.h"

#include "admin/RosterListView.h"
#include "admin/RosterManagerRules.h"
#include "admin/RosterManagerTexts.h"
#include "admin/RosterMoves.h"
#include "admin/SideIndicator.h"
#include "admin/frmTrans.h"
#include "common/Cp1252.h"
#include "common/CoreMessage.h"
#include "common/ErrorGuard.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/TeamSelection.h"
#include "common/WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace vkr::ui;

namespace {

QString NoTeamSelectedText() { return QString::fromLatin1(vkr::NoTeamSelected); }

} // namespace

// Only builds the widgets; the selectors stay empty until Form_Load fills them.
frmTrade::frmTrade(LeagueSession& session, LeagueContext& league, TeamSelection& teams, QWidget* parent)
    : QDialog(parent), session_(session), league_(league), teams_(teams)
{
    setObjectName("frmTrade");
    setWindowTitle("VKRComm - Roster Manager");
    setModal(true);
    buildWindow();
    trans_ = new frmTrans(this);
}

frmTrade::~frmTrade() = default;

// Makes one side's widgets, stores them at index side - 1 and returns their box for buildWindow to
// place. The other methods reach the widgets through those arrays, so both sides must be built
// before any of them runs.
QWidget* frmTrade::buildSide(int side)
{
    const int i = side - 1;
    auto* box = new QWidget(this);
    auto* cmb = new QComboBox(box);
    cmb->setObjectName(QStringLiteral("cmbTeam_%1").arg(side));
    auto* lbl = new QLabel(NoTeamSelectedText(), box);
    lbl->setObjectName(QStringLiteral("lblTeam_%1").arg(side));
    auto* lst = new RosterListView(box);
    lst->setObjectName(QStringLiteral("lstTeam_%1").arg(side));
    auto* shp = new SideIndicator(box);
    shp->setObjectName(QStringLiteral("shpIndicator_%1").arg(side));

    auto* top = new QHBoxLayout;
    top->addWidget(cmb);
    top->addWidget(shp);
    top->addStretch(1);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addWidget(lbl);
    column->addWidget(lst, 1);

    // Fires for changes made by code as well as by the user, so setting the index is enough to
    // load a roster. Setting the index it already has fires nothing.
    connect(cmb, &QComboBox::currentIndexChanged, this, [this, side] { cmbTeam_Click(side); });
    // Moving players changes selection and current row many times over; moving_ is tested when the
    // signal arrives and keeps these steps from counting as clicks.
    connect(lst, &QListWidget::itemSelectionChanged, this, [this, side] {
        if (!moving_)
            lstTeam_Click(side);
    });
    // The current row can change while the selection does not, so the text at the bottom needs
    // this signal as well.
    connect(lst, &QListWidget::currentRowChanged, this, [this, side] {
        if (!moving_)
            showCurrentText(side);
    });
    connect(lst, &QListWidget::itemDoubleClicked, this, [this, side] { lstTeam_DblClick(side); });
    connect(lst, &RosterListView::focusEntered, this, [this, side] { lstTeam_GotFocus(side); });
    connect(lst, &RosterListView::rowMenuRequested, this,
            [this, side](int row, const QPoint& pos) { lstTeam_RightClick(side, row, pos); });

    cmbTeam_[i] = cmb;
    lblTeam_[i] = lbl;
    lstTeam_[i] = lst;
    shpIndicator_[i] = shp;
    return box;
}

void frmTrade::buildWindow()
{
    auto* bar = new QMenuBar(this);
    // The menus register their actions by name here; showRecordingState looks one of them up, so
    // it must not run earlier.
    buildMenus(bar);

    QWidget* side1 = buildSide(1);
    QWidget* side2 = buildSide(2);

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Enter in a list must not press a button (Stop Recording, a move).
        b->setAutoDefault(false);
        return b;
    };
    cmdTrade_ = button("cmdTrade", "<--  &Trade  -->");
    cmdAcquire_ = button("cmdAcquire", "<--  &Acquire    ");
    cmdRelease_ = button("cmdRelease", "  &Release  -->");
    cmdRecord_ = button("cmdRecord", "Record &Trans.");
    cmdStopRecord_ = button("cmdStopRecord", "&Stop Recording");
    connect(cmdTrade_, &QPushButton::clicked, this, &frmTrade::cmdTrade_Click);
    connect(cmdAcquire_, &QPushButton::clicked, this, &frmTrade::cmdAcquire_Click);
    connect(cmdRelease_, &QPushButton::clicked, this, &frmTrade::cmdRelease_Click);
    // The bool result is meant for mnuFileOpen_Click; a click drops it.
    connect(cmdRecord_, &QPushButton::clicked, this, [this] { cmdRecord_Click(); });
    connect(cmdStopRecord_, &QPushButton::clicked, this, &frmTrade::cmdStopRecord_Click);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    for (QPushButton* b : {cmdTrade_, cmdAcquire_, cmdRelease_})
        middle->addWidget(b);
    middle->addSpacing(24);
    middle->addWidget(cmdRecord_);
    middle->addWidget(cmdStopRecord_);
    middle->addStretch(1);

    auto* sides = new QHBoxLayout;
    sides->addWidget(side1, 1);
    sides->addLayout(middle);
    sides->addWidget(side2, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName("stbTrade");
    status->setSizeGripEnabled(false);
    auto* current = new QWidget(status);
    auto* currentRow = new QHBoxLayout(current);
    currentRow->setContentsMargins(0, 0, 0, 0);
    txtCurrent_ = new QLineEdit(current);
    txtCurrent_->setObjectName("txtCurrent");
    txtCurrent_->setReadOnly(true);
    // Without focus the field cannot take it from a list, and the active side stays as it is.
    txtCurrent_->setFocusPolicy(Qt::NoFocus);
    auto* label = new QLabel("Current Selection:", current);
    currentRow->addWidget(label);
    currentRow->addWidget(txtCurrent_, 1);
    status->addWidget(current, 1);

    auto* page = new QVBoxLayout(this);
    page->setMenuBar(bar);
    page->addLayout(sides, 1);
    page->addWidget(status);

    // Side 1's list first, so it has the focus when the window opens.
    setTabOrder(cmbTeam_[0], lstTeam_[0]);
    setTabOrder(lstTeam_[0], cmdTrade_);
    setTabOrder(cmdTrade_, cmdAcquire_);
    setTabOrder(cmdAcquire_, cmdRelease_);
    setTabOrder(cmdRelease_, cmdRecord_);
    setTabOrder(cmdRecord_, cmdStopRecord_);
    setTabOrder(cmdStopRecord_, cmbTeam_[1]);
    setTabOrder(cmbTeam_[1], lstTeam_[1]);
    lstTeam_[0]->setFocus(Qt::OtherFocusReason);
    resize(760, 520);
}

void frmTrade::Form_Load()
{
    // Both selectors get the main window's entries, side 2 the pool as well,
    // and neither chooses one yet: the choices below are selector changes.
    for (QComboBox* cmb : cmbTeam_) {
        // Adding the first entry to an empty selector makes it current, which would load a roster
        // in the middle of filling. The blocker ends with each pass, so the choices after the loop
        // do raise their signals.
        const QSignalBlocker quiet(cmb);
        cmb->clear();
        // Both selectors take the teams in the same order, which lets cmbTeam_Click compare bare
        // indexes. The record number travels as item data, with 0 for the pool.
        for (const TeamEntry& e : teams_.teamList())
            cmb->addItem(e.code, e.recNo);
        if (cmb == cmbTeam_[1])
            cmb->addItem("pool", 0);
        cmb->setCurrentIndex(-1);
    }

    const int shown = teams_.selectedTeamRecNo();
    // No team shown, or one missing from the list, both give -1.
    const int at = shown > 0 ? cmbTeam_[0]->findData(shown) : -1;
    // The index is already -1, so setting it again would raise no signal; the handler is called
    // directly to set heading and buttons.
    if (at < 0)
        cmbTeam_Click(1);
    else
        cmbTeam_[0]->setCurrentIndex(at);
    // The pool was added last, so it has the highest index: with three teams, index 3.
    cmbTeam_[1]->setCurrentIndex(cmbTeam_[1]->count() - 1);
    showRecordingState();
}

int frmTrade::sideRecNo(int side) const
{
    const QComboBox* cmb = cmbTeam_[side - 1];
    return cmb->currentIndex() < 0 ? -1 : cmb->currentData().toInt();
}

std::string frmTrade::sideCode(int side) const { return vkr::toCp1252(cmbTeam_[side - 1]->currentText()); }

// The pool is known by its place as side 2's last entry. The first test matters while the selector
// is empty: index -1 would equal count 0 minus 1 and pass for the pool.
bool frmTrade::side2IsPool() const
{
    return cmbTeam_[1]->currentIndex() >= 0 && cmbTeam_[1]->currentIndex() == cmbTeam_[1]->count() - 1;
}

void frmTrade::cmbTeam_Click(int side)
{
    WaitCursor wait;
    if (cmbTeam_[side - 1]->currentIndex() < 0)
        lblTeam_[side - 1]->setText(NoTeamSelectedText());
    else
        LoadRosterList(side);
    // Equal indexes mean the same team. The pool never matches, as its index lies one past side
    // 1's last. The choice stands after the message; nothing is set back.
    if (cmbTeam_[0]->currentIndex() >= 0 && cmbTeam_[0]->currentIndex() == cmbTeam_[1]->currentIndex()) {
        // The normal cursor comes back before the message waits for an answer.
        wait.restore();
        showMessage(this, vkr::texts::bothTeamsSame());
    }
    SetTradeButtons();
}

void frmTrade::LoadRosterList(int side)
{
    RosterListView* lst = lstTeam_[side - 1];
    // Refilling the list is no click on it.
    const QSignalBlocker quiet(lst);
    lst->clear();
    const int recNo = sideRecNo(side);
    // Nothing chosen leaves the list empty. The pool's 0 passes and is read like a team.
    if (recNo < 0)
        return;
    guarded(this, "Error reading the rosters.", [&] {
        const vkr::RosterSide s = vkr::loadRosterSide(session_.league(), recNo);
        lblTeam_[side - 1]->setText(vkr::fromCp1252(s.heading));
        lst->setRows(s.rows);
    });
}

// Unlike a selector change this gives no message about equal teams. Refilling drops the
// selections, so the buttons are worked out again at the end.
void frmTrade::reloadSides()
{
    for (int side : {1, 2})
        if (sideRecNo(side) >= 0)
            LoadRosterList(side);
    SetTradeButtons();
}

// Depends on the selectors and both selections, so it must run after any change to either.
void frmTrade::SetTradeButtons()
{
    const vkr::TradeButtons b = vkr::tradeButtons(cmbTeam_[0]->currentIndex() >= 0, side2IsPool(),
                                                  lstTeam_[0]->selectedCount(), lstTeam_[1]->selectedCount());
    cmdTrade_->setEnabled(b.trade);
    cmdAcquire_->setEnabled(b.acquire);
    cmdRelease_->setEnabled(b.release);
}

void frmTrade::showCurrentText(int side)
{
    // With no current row the field keeps its last text.
    if (const QListWidgetItem* item = lstTeam_[side - 1]->currentItem())
        txtCurrent_->setText(item->text());
}

void frmTrade::lstTeam_Click(int side)
{
    SetTradeButtons();
    showCurrentText(side);
}

// ActiveSide is not reset when the focus leaves, so menu commands act on the list last entered. It
// is 0 until a list first gets the focus.
void frmTrade::lstTeam_GotFocus(int side)
{
    ActiveSide = side;
    shpIndicator_[0]->setFilled(side == 1);
    shpIndicator_[1]->setFilled(side == 2);
    showCurrentText(side);
}

void frmTrade::lstTeam_DblClick(int side)
{
    RosterListView* lst = lstTeam_[side - 1];
    QListWidgetItem* item = lst->currentItem();
    if (!item)
        return;
    // The flip raises itemSelectionChanged, so buttons and text are up to date before the summary
    // appears.
    item->setSelected(!item->isSelected());
    showSummary(side, lst->row(item));
}

// The closing steps run once, guarded by closed_; a further call goes straight to QDialog::done.
void frmTrade::done(int result)
{
    if (!closed_) {
        closed_ = true;
        // The log keeps what it holds; an empty one goes, and a draft ends.
        if (log_.isRecording())
            cmdStopRecord_Click();
        // Re-selecting side 1's team, cleared first when the main window
        // already shows it, makes the main window read it again.
        const int side1 = sideRecNo(1);
        // With team 5 on side 1 and in the main window, the calls are selectTeam(-1), then
        // selectTeam(5); with team 3 in the main window, just selectTeam(5).
        const int shown = teams_.selectedTeamRecNo();
        if (shown == side1 || (shown == 0 && side1 < 0))
            teams_.selectTeam(-1);
        teams_.selectTeam(side1 < 0 ? -1 : side1);
        trans_->close();
    }
    QDialog::done(result);
}
