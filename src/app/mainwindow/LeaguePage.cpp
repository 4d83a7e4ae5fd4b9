/*
 * Builds the page for league names, conferences, divisions and rules, and moves its values between
 * the boxes and a LeagueRecord. A FormBinder supplies the boxes by name; fill passes a record
 * through the tab form into them, and fields collects them back into plain values. A change the
 * binder reports goes out as changed. Focus hooks on the name boxes recount the names and write
 * the count boxes. The hooks have to be dropped while the boxes still exist, which the destructor
 * sees to.
 */
#include "LeaguePage.h"

#include "common/FieldRoutines.h"
#include "common/FormBinder.h"
#include "common/IsFieldBlank.h"
#include "mainwindow/LeagueTabForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vkr::ui {

namespace {

// Runs an action each time the watched box loses the focus.
class FocusOutHook : public QObject {
public:
    FocusOutHook(QObject* parent, std::function<void()> fn) : QObject(parent), fn_(std::move(fn)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            fn_();
        // False lets the event go on to the box, which still needs it for its own focus handling,
        // such as hiding the cursor.
        return false;
    }

private:
    std::function<void()> fn_;
};

// One rule check box: name is the key the binder looks it up by, and row and col are its cell in
// the rules grid, where row 0 is taken by the period and overtime lengths.
struct RuleBox {
    const char* name;
    const char* caption;
    int row, col;
};
constexpr RuleBox RuleBoxes[] = {
    {"chkOT", "Overtime", 1, 0},
    {"chkSuddenDeath", "Sudden Death", 1, 1},
    {"chkMultiOT", "Continue If Tied", 1, 2},
    {"chkZamboni", "Zamboni", 2, 0},
    {"chkFatigue", "Fatigue", 2, 1},
    {"chkEjectInst", "Eject Instigator", 2, 2},
    {"chkCoinReplace", "Replace Coincidental Minors", 3, 0},
    {"chkInjuries", "Injuries", 3, 1},
    {"chkSiren", "Siren", 3, 2},
};

} // namespace

LeaguePage::LeaguePage(QWidget* parent) : QWidget(parent), boxes_(new FormBinder(this, leagueFieldTable()))
{
    setObjectName("pgLeague");
    connect(boxes_, &FormBinder::changed, this, &LeaguePage::changed);
    auto box = [this](QWidget* frame, const std::string& name) {
        QLineEdit* b = boxes_->text(name);
        // Moved into its frame so that disabling the frame disables the box too.
        b->setParent(frame);
        return b;
    };
    // Name boxes grow with the window from the width their longest name takes.
    auto nameBox = [&](QWidget* frame, const std::string& name) {
        QLineEdit* b = box(frame, name);
        // The width the box arrives with becomes the minimum, and lifting the maximum lets the
        // layout stretch it.
        b->setMinimumWidth(b->width());
        b->setMaximumWidth(QWIDGETSIZE_MAX);
        return b;
    };
    auto frame = [&](int i, const char* name, const char* caption) {
        auto* f = new QGroupBox(caption, this);
        f->setObjectName(name);
        // Kept by number for setFramesEnabled; i must be 0 to 3, as frames_ has four places.
        frames_[static_cast<std::size_t>(i)] = f;
        return f;
    };

    auto* fraLeague = frame(0, "fraLeague", "League Name");
    auto* leagueLayout = new QHBoxLayout(fraLeague);
    txtLgName_ = nameBox(fraLeague, "txtLgName");
    leagueLayout->addWidget(txtLgName_);

    auto* fraConf = frame(1, "fraConf", "Conferences");
    auto* confLayout = new QGridLayout(fraConf);
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* name = nameBox(fraConf, controlName("txtConfName", i));
        watchLeaving(name, [this] { recountConferences(); });
        confLayout->addWidget(box(fraConf, controlName("txtConfIndex", i)), i - 1, 0);
        confLayout->addWidget(name, i - 1, 1);
    }
    auto* confCount = new QHBoxLayout;
    confCount->addStretch();
    confCount->addWidget(new QLabel("# Confs:", fraConf));
    txtNumConfs_ = box(fraConf, "txtNumConfs");
    confCount->addWidget(txtNumConfs_);
    confLayout->addLayout(confCount, 4, 0, 1, 2);

    auto* fraDivisions = frame(2, "fraDivisions", "Divisions");
    auto* divLayout = new QGridLayout(fraDivisions);
    divLayout->addWidget(new QLabel("Name", fraDivisions), 0, 0);
    divLayout->addWidget(new QLabel("Conf", fraDivisions), 0, 1);
    for (int i = 1; i <= 8; ++i) {
        QLineEdit* name = nameBox(fraDivisions, controlName("txtDivName", i));
        watchLeaving(name, [this] { recountDivisions(); });
        QLineEdit* conf = box(fraDivisions, controlName("txtConfNum", i));
        txtConfNum_[static_cast<std::size_t>(i - 1)] = conf;
        divLayout->addWidget(name, i, 0);
        divLayout->addWidget(conf, i, 1);
    }
    auto* divCount = new QHBoxLayout;
    divCount->addStretch();
    divCount->addWidget(new QLabel("# Divs:", fraDivisions));
    txtNumDivs_ = box(fraDivisions, "txtNumDivs");
    divCount->addWidget(txtNumDivs_);
    // Row 0 holds the headings and rows 1 to 8 the divisions, so the count goes in row 9.
    divLayout->addLayout(divCount, 9, 0, 1, 2);

    auto* fraRules = frame(3, "fraRules", "Rules");
    auto* rulesLayout = new QGridLayout(fraRules);
    auto* times = new QHBoxLayout;
    times->addWidget(new QLabel("# Periods:", fraRules));
    times->addWidget(box(fraRules, "txtPeriods"));
    times->addSpacing(12);
    times->addWidget(new QLabel("Period Length:", fraRules));
    times->addWidget(box(fraRules, "txtPeriodLen"));
    times->addWidget(new QLabel("mins.", fraRules));
    times->addSpacing(12);
    times->addWidget(new QLabel("OT Length:", fraRules));
    times->addWidget(box(fraRules, "txtOTLen"));
    times->addWidget(new QLabel("mins.", fraRules));
    times->addStretch();
    rulesLayout->addLayout(times, 0, 0, 1, 3);
    for (const RuleBox& r : RuleBoxes) {
        QCheckBox* c = boxes_->check(r.name, r.caption);
        c->setParent(fraRules);
        rulesLayout->addWidget(c, r.row, r.col);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(fraLeague);
    left->addWidget(fraConf);
    left->addWidget(fraRules);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(fraDivisions);
    right->addStretch();
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
}

// The boxes are deleted after this destructor, by QWidget's; a box that
// still holds the focus then loses it on its way out, and its hook would
// call into a page of which only the QWidget part is left.
LeaguePage::~LeaguePage() { dropLeaveHooks(); }

void LeaguePage::dropLeaveHooks()
{
    // Deleting a hook also takes it off its box. The hooks are children of the boxes, so these
    // pointers are valid only while the boxes live.
    for (QObject* hook : focusHooks_)
        delete hook;
    // Emptied so that a second call, such as the destructor's after an earlier call by the window,
    // deletes nothing twice.
    focusHooks_.clear();
}

void LeaguePage::watchLeaving(QLineEdit* box, std::function<void()> fn)
{
    auto* hook = new FocusOutHook(box, std::move(fn));
    box->installEventFilter(hook);
    focusHooks_.push_back(hook);
}

LeagueTabFields LeaguePage::fields() const
{
    // A fresh form each time, so the result reflects the boxes as they stand, including text that
    // checkLeague would refuse.
    Form form(leagueFieldTable());
    boxes_->collect(form);
    return leagueTabFields(form);
}

void LeaguePage::fill(const LeagueRecord& rec) { boxes_->fill(leagueTabForm(leagueTabFromRecord(rec))); }

QString LeaguePage::leagueName() const { return txtLgName_->text(); }

void LeaguePage::showConferenceCount(int count) { txtNumConfs_->setText(QString::number(count)); }
void LeaguePage::showDivisionCount(int count) { txtNumDivs_->setText(QString::number(count)); }

// Leaving a name box recounts. Only a count that comes out different marks
// the league changed (through the count box's own change): the focus leaves
// a box for reasons of its own, such as a menu opening, and a name left as
// it was is no edit.
void LeaguePage::recountConferences() { showConferenceCount(countNames(fields().confName)); }

void LeaguePage::recountDivisions() { showDivisionCount(countNames(fields().divName)); }

bool LeaguePage::leagueNameBlank() { return IsFieldBlank(txtLgName_, "League name"); }

void LeaguePage::focusConferenceNumber(int division)
{
    // Lets waiting events, such as those left by a tab switch or a closing message box, run first,
    // so that they do not take the focus back afterwards.
    QCoreApplication::processEvents();
    // Divisions count from 1: division 3 is txtConfNum_[2]. A 0 would turn into a huge index in
    // the cast, so the caller must pass 1 to 8.
    txtConfNum_[static_cast<std::size_t>(division - 1)]->setFocus();
}

void LeaguePage::setFramesEnabled(bool on)
{
    for (QWidget* f : frames_)
        f->setEnabled(on);
}

} // namespace vkr::ui
