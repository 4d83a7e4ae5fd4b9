// The League Data tab: its boxes and their handlers, the one save routine,
// the save question, and the frames enabled per tab.
#include "frmVKRComm.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/FieldRoutines.h"
#include "common/IsFieldBlank.h"
#include "common/League.h"
#include "common/SharedState.h"
#include "common/TypedLength.h"
#include "common/WaitCursor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using vkr::fromCp1252;
using vkr::toCp1252;
using vkr::ui::currentLeague;
using vkr::ui::dialogs;
using vkr::ui::shared;

namespace {

// Runs an action each time the watched box loses the focus.
class FocusOutHook : public QObject {
public:
    // The watched box is passed as parent, so each hook is deleted along with its box.
    FocusOutHook(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            fn_();
        return false;
    }

private:
    std::function<void()> fn_;
};

QString sampleDigits(int chars) { return QString(chars, QChar('0')); }

} // namespace

// Builds the page without a parent, so the caller has to give it one, as adding it to a tab widget
// does. The boxes are kept in members for readLeagueTab and fillLeagueTab, while the frames are
// found again by object name.
QWidget* frmVKRComm::buildLeagueTab()
{
    auto* page = new QWidget;
    page->setObjectName("pgLeague");

    // Every box of the tab: marks the league changed, selects its text on focus.
    auto box = [this](QWidget* parent, const QString& name, int typedMax) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(name);
        vkr::ui::setTypedMaxLength(b, typedMax);
        vkr::ui::selectAllOnFocus(b);
        // textChanged also fires when code sets the text, unlike textEdited, so filling the tab or
        // updating a count marks the league changed as typing does.
        connect(b, &QLineEdit::textChanged, this, [this] { LeagueDirty = true; });
        return b;
    };
    auto shortBox = [&](QWidget* parent, const QString& name, int typedMax, int chars) {
        QLineEdit* b = box(parent, name, typedMax);
        // The width comes from the box's own font: for chars 2 it is that of "00" plus 16 pixels
        // to leave room around the digits.
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(sampleDigits(chars)) + 16);
        return b;
    };
    auto computed = [&](QWidget* parent, const QString& name) {
        // One digit is enough, as the tab has 4 conferences and 8 divisions at most.
        QLineEdit* b = shortBox(parent, name, 1, 1);
        vkr::ui::SetComputedField(b);
        return b;
    };

    auto* fraLeague = new QGroupBox("League Name", page);
    // EnableLeagueFrames looks the frame up by this name, so the two must stay the same; a name
    // that is not found is passed over without a message.
    fraLeague->setObjectName("fraLeague");
    auto* leagueLayout = new QHBoxLayout(fraLeague);
    txtLgName_ = box(fraLeague, "txtLgName", 32);
    leagueLayout->addWidget(txtLgName_);

    auto* fraConf = new QGroupBox("Conferences", page);
    fraConf->setObjectName("fraConf");
    auto* confLayout = new QGridLayout(fraConf);
    for (int i = 1; i <= 4; ++i) {
        txtConfIndex_[i - 1] = computed(fraConf, QStringLiteral("txtConfIndex_%1").arg(i));
        txtConfIndex_[i - 1]->setText(QString::number(i));
        txtConfName_[i - 1] = box(fraConf, QStringLiteral("txtConfName_%1").arg(i), 32);
        // Counting waits until the focus leaves, so the count does not move while a name is half
        // typed.
        txtConfName_[i - 1]->installEventFilter(new FocusOutHook(txtConfName_[i - 1], [this] { recountConferences(); }));
        confLayout->addWidget(txtConfIndex_[i - 1], i - 1, 0);
        confLayout->addWidget(txtConfName_[i - 1], i - 1, 1);
    }
    auto* confCount = new QHBoxLayout;
    confCount->addStretch();
    confCount->addWidget(new QLabel("# Confs:", fraConf));
    txtNumConfs_ = computed(fraConf, "txtNumConfs");
    confCount->addWidget(txtNumConfs_);
    // Rows 0 to 3 hold the conferences, so the count goes in row 4 across both columns.
    confLayout->addLayout(confCount, 4, 0, 1, 2);

    auto* fraDivisions = new QGroupBox("Divisions", page);
    fraDivisions->setObjectName("fraDivisions");
    auto* divLayout = new QGridLayout(fraDivisions);
    divLayout->addWidget(new QLabel("Name", fraDivisions), 0, 0);
    divLayout->addWidget(new QLabel("Conf", fraDivisions), 0, 1);
    for (int i = 1; i <= 8; ++i) {
        txtDivName_[i - 1] = box(fraDivisions, QStringLiteral("txtDivName_%1").arg(i), 25);
        txtDivName_[i - 1]->installEventFilter(new FocusOutHook(txtDivName_[i - 1], [this] { recountDivisions(); }));
        txtConfNum_[i - 1] = shortBox(fraDivisions, QStringLiteral("txtConfNum_%1").arg(i), 1, 1);
        // This limits typing only; whether the number is accepted is decided by checkLeague when
        // saving.
        vkr::ui::setKeyFilter(txtConfNum_[i - 1], vkr::KeyClass::ZeroToFour);
        divLayout->addWidget(txtDivName_[i - 1], i, 0);
        divLayout->addWidget(txtConfNum_[i - 1], i, 1);
    }
    auto* divCount = new QHBoxLayout;
    divCount->addStretch();
    divCount->addWidget(new QLabel("# Divs:", fraDivisions));
    txtNumDivs_ = computed(fraDivisions, "txtNumDivs");
    divCount->addWidget(txtNumDivs_);
    divLayout->addLayout(divCount, 9, 0, 1, 2);

    auto* fraRules = new QGroupBox("Rules", page);
    fraRules->setObjectName("fraRules");
    auto* rulesLayout = new QGridLayout(fraRules);
    txtPeriods_ = shortBox(fraRules, "txtPeriods", 1, 1);
    txtPeriodLen_ = shortBox(fraRules, "txtPeriodLen", 2, 2);
    txtOTLen_ = shortBox(fraRules, "txtOTLen", 2, 2);
    for (QLineEdit* b : {txtPeriods_, txtPeriodLen_, txtOTLen_})
        vkr::ui::setKeyFilter(b, vkr::KeyClass::Digits);
    auto* times = new QHBoxLayout;
    times->addWidget(new QLabel("# Periods:", fraRules));
    times->addWidget(txtPeriods_);
    times->addSpacing(12);
    times->addWidget(new QLabel("Period Length:", fraRules));
    times->addWidget(txtPeriodLen_);
    times->addWidget(new QLabel("mins.", fraRules));
    times->addSpacing(12);
    times->addWidget(new QLabel("OT Length:", fraRules));
    times->addWidget(txtOTLen_);
    times->addWidget(new QLabel("mins.", fraRules));
    times->addStretch();
    rulesLayout->addLayout(times, 0, 0, 1, 3);
    // c is a reference to the member pointer, so the call both creates the box and stores it. The
    // boxes must exist before readLeagueTab or fillLeagueTab runs, since those use the pointers
    // unchecked.
    auto check = [&](QCheckBox*& c, const char* name, const char* caption, int row, int col) {
        c = new QCheckBox(caption, fraRules);
        c->setObjectName(name);
        connect(c, &QCheckBox::toggled, this, [this] { LeagueDirty = true; });
        rulesLayout->addWidget(c, row, col);
    };
    // Row 0 belongs to the periods and lengths, so the check boxes start in row 1, three to a row.
    check(chkOT_, "chkOT", "Overtime", 1, 0);
    check(chkSuddenDeath_, "chkSuddenDeath", "Sudden Death", 1, 1);
    check(chkMultiOT_, "chkMultiOT", "Continue If Tied", 1, 2);
    check(chkZamboni_, "chkZamboni", "Zamboni", 2, 0);
    check(chkFatigue_, "chkFatigue", "Fatigue", 2, 1);
    check(chkEjectInst_, "chkEjectInst", "Eject Instigator", 2, 2);
    check(chkCoinReplace_, "chkCoinReplace", "Replace Coincidental Minors", 3, 0);
    check(chkInjuries_, "chkInjuries", "Injuries", 3, 1);
    check(chkSiren_, "chkSiren", "Siren", 3, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(fraLeague);
    left->addWidget(fraConf);
    left->addWidget(fraRules);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(fraDivisions);
    right->addStretch();
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    return page;
}

// Copies the boxes as they stand, without checking: numbers stay text, so an empty box gives an
// empty string. checkLeague and leagueTabToRecord work from the result.
vkr::LeagueTabFields frmVKRComm::readLeagueTab() const
{
    vkr::LeagueTabFields f;
    f.lgName = toCp1252(txtLgName_->text());
    for (int i = 0; i < 4; ++i)
        f.confName[i] = toCp1252(txtConfName_[i]->text());
    // Taken from the count box, not from the names above, so it is as fresh as the last recount or
    // ValidateLeague.
    f.numConfs = toCp1252(txtNumConfs_->text());
    for (int i = 0; i < 8; ++i) {
        f.divName[i] = toCp1252(txtDivName_[i]->text());
        f.confNum[i] = toCp1252(txtConfNum_[i]->text());
    }
    f.numDivs = toCp1252(txtNumDivs_->text());
    f.periods = toCp1252(txtPeriods_->text());
    f.periodLen = toCp1252(txtPeriodLen_->text());
    f.otLen = toCp1252(txtOTLen_->text());
    f.ot = chkOT_->isChecked();
    f.suddenDeath = chkSuddenDeath_->isChecked();
    f.multiOT = chkMultiOT_->isChecked();
    f.zamboni = chkZamboni_->isChecked();
    f.fatigue = chkFatigue_->isChecked();
    f.ejectInst = chkEjectInst_->isChecked();
    f.coinReplace = chkCoinReplace_->isChecked();
    f.injuries = chkInjuries_->isChecked();
    f.siren = chkSiren_->isChecked();
    return f;
}

// The boxes' own change handlers run as they are filled, as after any edit.
void frmVKRComm::fillLeagueTab(const vkr::LeagueRecord& rec)
{
    const vkr::LeagueTabFields f = vkr::leagueTabFromRecord(rec);
    txtLgName_->setText(fromCp1252(f.lgName));
    // The stored count is shown as it is. Setting the name boxes from code does not run their
    // focus hooks, so no recount replaces it.
    txtNumConfs_->setText(fromCp1252(f.numConfs));
    for (int i = 0; i < 4; ++i)
        txtConfName_[i]->setText(fromCp1252(f.confName[i]));
    txtPeriods_->setText(fromCp1252(f.periods));
    txtPeriodLen_->setText(fromCp1252(f.periodLen));
    // toggled fires only when the state differs, so a box that already matches the record does not
    // mark the league changed.
    chkOT_->setChecked(f.ot);
    chkSuddenDeath_->setChecked(f.suddenDeath);
    txtOTLen_->setText(fromCp1252(f.otLen));
    chkMultiOT_->setChecked(f.multiOT);
    txtNumDivs_->setText(fromCp1252(f.numDivs));
    for (int i = 0; i < 8; ++i) {
        txtDivName_[i]->setText(fromCp1252(f.divName[i]));
        txtConfNum_[i]->setText(fromCp1252(f.confNum[i]));
    }
    chkZamboni_->setChecked(f.zamboni);
    chkFatigue_->setChecked(f.fatigue);
    chkEjectInst_->setChecked(f.ejectInst);
    chkCoinReplace_->setChecked(f.coinReplace);
    chkInjuries_->setChecked(f.injuries);
    chkSiren_->setChecked(f.siren);
}

void frmVKRComm::recountConferences()
{
    // With 3 names before and after, setText gets the same "3" and emits nothing, so passing
    // through a name box leaves LeagueDirty alone.
    txtNumConfs_->setText(QString::number(vkr::countNames(readLeagueTab().confName)));
}

void frmVKRComm::recountDivisions()
{
    txtNumDivs_->setText(QString::number(vkr::countNames(readLeagueTab().divName)));
}

// The counts are written into the boxes as a side effect, and SaveLeague relies on that: it reads
// the tab again afterwards to fill the record.
bool frmVKRComm::ValidateLeague()
{
    const vkr::LeagueCheck c = vkr::checkLeague(readLeagueTab());
    if (c.result == vkr::LeagueCheck::Result::BlankName) {
        tabVESK_->setCurrentIndex(LeagueTab);
        // Called for its message; the result is already known, so it is dropped.
        vkr::ui::IsFieldBlank(txtLgName_, "League name");
        return false;
    }
    txtNumConfs_->setText(QString::number(c.conferences));
    if (c.result == vkr::LeagueCheck::Result::BadConference) {
        tabVESK_->setCurrentIndex(LeagueTab);
        vkr::ui::inform(this, "Please enter a valid conference number.");
        // Events still queued from the tab switch and the message box run here, so that setFocus
        // has the last word.
        QCoreApplication::processEvents();
        // c.division counts from 1, the array from 0: division 8 is txtConfNum_[7].
        txtConfNum_[c.division - 1]->setFocus();
        return false;
    }
    txtNumDivs_->setText(QString::number(c.divisions));
    return true;
}

bool frmVKRComm::SaveLeague(bool close)
{
    const int tab = tabVESK_->currentIndex();
    // Without a hook the team step is skipped and the league is still saved. A hook that returns
    // false ends the save before the league record is written.
    if (TeamDirty && saveTeamHook && !saveTeamHook())
        return false;
    if (!ValidateLeague())
        return false;
    vkr::League& lg = currentLeague();
    try {
        vkr::leagueTabToRecord(readLeagueTab(), LeagueRec);
        lg.writeLeague(LeagueRec);
    } catch (const std::exception& e) {
        vkr::ui::warn(this, "Error saving league data.\n" + QString::fromStdString(e.what()));
        // Leaving here skips the close and the clearing of the flags, so the user can try again.
        return false;
    }
    if (close)
        lg.close();
    tabVESK_->setCurrentIndex(tab);
    // Cleared at the end because ValidateLeague may change a count box, which sets LeagueDirty
    // again.
    TeamDirty = false;
    LeagueDirty = false;
    return true;
}

bool frmVKRComm::PromptSaveChanges(const QString& question, bool clear)
{
    // With AutoSaveOn the question is not shown and counts as answered with Yes.
    const vkr::ui::Answer a = shared().AutoSaveOn
                                  ? vkr::ui::Answer::Yes
                                  : dialogs().message(this, question, vkr::ui::Buttons::YesNoCancel,
                                                      vkr::ui::Icon::Question);
    switch (a) {
    case vkr::ui::Answer::Yes: {
        const int tab = tabVESK_->currentIndex();
        if (!SaveLeague(false))
            return false;
        tabVESK_->setCurrentIndex(tab);
        return true;
    }
    case vkr::ui::Answer::No:
        if (clear)
            TeamDirty = false;
        return true;
    // Cancel, which like a refused save tells the caller to stop what it was about to do.
    default:
        return false;
    }
}

void frmVKRComm::SaveChanges()
{
    // Nothing to write while no league is open (the toolbar's Save is never disabled).
    if (!currentLeague().isOpen())
        return;
    vkr::ui::WaitCursor wait;
    const int tab = tabVESK_->currentIndex();
    if (SaveLeague(false))
        tabVESK_->setCurrentIndex(tab);
}

void frmVKRComm::tabVESK_Switch(int newTab)
{
    if (newTab < LeagueTab || newTab > StrategyTab)
        return;
    // Each group is switched by its own comparison, so leaving a tab disables its frames in the
    // same pass that enables the new tab's. The weight frame goes with the strategy tab.
    EnableLeagueFrames(newTab == LeagueTab);
    EnableTeamFrames(newTab == TeamTab);
    EnableStrategyFrames(newTab == StrategyTab);
    EnableWeightFrame(newTab == StrategyTab);
}

// The team frames are built with the team tabs; until then there is nothing to switch.
void frmVKRComm::setFramesEnabled(std::initializer_list<const char*> names, bool on)
{
    // findChild searches the window's whole tree by object name.
    for (const char* name : names)
        if (auto* frame = findChild<QWidget*>(name))
            frame->setEnabled(on);
}

void frmVKRComm::EnableLeagueFrames(bool on) { setFramesEnabled({"fraLeague", "fraConf", "fraDivisions", "fraRules"}, on); }
void frmVKRComm::EnableTeamFrames(bool on) { setFramesEnabled({"fraFranchise", "fraTeamStats"}, on); }
void frmVKRComm::EnableStrategyFrames(bool on) { setFramesEnabled({"fraBasicStrat", "fraLineAssign"}, on); }
void frmVKRComm::EnableWeightFrame(bool on) { setFramesEnabled({"fraWeight"}, on); }
