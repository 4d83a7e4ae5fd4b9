#include "LeaguePage.h"

#include "common/Cp1252.h"
#include "common/FieldRoutines.h"
#include "common/IsFieldBlank.h"
#include "common/TypedLength.h"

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
        return false;
    }

private:
    std::function<void()> fn_;
};

struct RuleBox {
    const char* name;
    const char* caption;
    bool LeagueTabFields::*field;
    int row, col;
};
constexpr RuleBox RuleBoxes[] = {
    {"chkOT", "Overtime", &LeagueTabFields::ot, 1, 0},
    {"chkSuddenDeath", "Sudden Death", &LeagueTabFields::suddenDeath, 1, 1},
    {"chkMultiOT", "Continue If Tied", &LeagueTabFields::multiOT, 1, 2},
    {"chkZamboni", "Zamboni", &LeagueTabFields::zamboni, 2, 0},
    {"chkFatigue", "Fatigue", &LeagueTabFields::fatigue, 2, 1},
    {"chkEjectInst", "Eject Instigator", &LeagueTabFields::ejectInst, 2, 2},
    {"chkCoinReplace", "Replace Coincidental Minors", &LeagueTabFields::coinReplace, 3, 0},
    {"chkInjuries", "Injuries", &LeagueTabFields::injuries, 3, 1},
    {"chkSiren", "Siren", &LeagueTabFields::siren, 3, 2},
};

} // namespace

LeaguePage::LeaguePage(QWidget* parent) : QWidget(parent)
{
    setObjectName("pgLeague");

    // Every box of the tab: marks the league changed, selects its text on focus.
    auto box = [this](QWidget* parent, const QString& name, int typedMax) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(name);
        setTypedMaxLength(b, typedMax);
        selectAllOnFocus(b);
        connect(b, &QLineEdit::textChanged, this, &LeaguePage::changed);
        return b;
    };
    auto shortBox = [&](QWidget* parent, const QString& name, int typedMax, int chars) {
        QLineEdit* b = box(parent, name, typedMax);
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QString(chars, QChar('0'))) + 16);
        return b;
    };
    auto computed = [&](QWidget* parent, const QString& name) {
        QLineEdit* b = shortBox(parent, name, 1, 1);
        SetComputedField(b);
        return b;
    };
    auto frame = [&](int i, const char* name, const char* caption) {
        auto* f = new QGroupBox(caption, this);
        f->setObjectName(name);
        frames_[static_cast<std::size_t>(i)] = f;
        return f;
    };

    auto* fraLeague = frame(0, "fraLeague", "League Name");
    auto* leagueLayout = new QHBoxLayout(fraLeague);
    txtLgName_ = box(fraLeague, "txtLgName", 32);
    leagueLayout->addWidget(txtLgName_);

    auto* fraConf = frame(1, "fraConf", "Conferences");
    auto* confLayout = new QGridLayout(fraConf);
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* index = computed(fraConf, QStringLiteral("txtConfIndex_%1").arg(i));
        index->setText(QString::number(i));
        QLineEdit* name = box(fraConf, QStringLiteral("txtConfName_%1").arg(i), 32);
        name->installEventFilter(new FocusOutHook(name, [this] { recountConferences(); }));
        txtConfName_[static_cast<std::size_t>(i - 1)] = name;
        confLayout->addWidget(index, i - 1, 0);
        confLayout->addWidget(name, i - 1, 1);
    }
    auto* confCount = new QHBoxLayout;
    confCount->addStretch();
    confCount->addWidget(new QLabel("# Confs:", fraConf));
    txtNumConfs_ = computed(fraConf, "txtNumConfs");
    confCount->addWidget(txtNumConfs_);
    confLayout->addLayout(confCount, 4, 0, 1, 2);

    auto* fraDivisions = frame(2, "fraDivisions", "Divisions");
    auto* divLayout = new QGridLayout(fraDivisions);
    divLayout->addWidget(new QLabel("Name", fraDivisions), 0, 0);
    divLayout->addWidget(new QLabel("Conf", fraDivisions), 0, 1);
    for (int i = 1; i <= 8; ++i) {
        QLineEdit* name = box(fraDivisions, QStringLiteral("txtDivName_%1").arg(i), 25);
        name->installEventFilter(new FocusOutHook(name, [this] { recountDivisions(); }));
        QLineEdit* conf = shortBox(fraDivisions, QStringLiteral("txtConfNum_%1").arg(i), 1, 1);
        setKeyFilter(conf, KeyClass::ZeroToFour);
        txtDivName_[static_cast<std::size_t>(i - 1)] = name;
        txtConfNum_[static_cast<std::size_t>(i - 1)] = conf;
        divLayout->addWidget(name, i, 0);
        divLayout->addWidget(conf, i, 1);
    }
    auto* divCount = new QHBoxLayout;
    divCount->addStretch();
    divCount->addWidget(new QLabel("# Divs:", fraDivisions));
    txtNumDivs_ = computed(fraDivisions, "txtNumDivs");
    divCount->addWidget(txtNumDivs_);
    divLayout->addLayout(divCount, 9, 0, 1, 2);

    auto* fraRules = frame(3, "fraRules", "Rules");
    auto* rulesLayout = new QGridLayout(fraRules);
    txtPeriods_ = shortBox(fraRules, "txtPeriods", 1, 1);
    txtPeriodLen_ = shortBox(fraRules, "txtPeriodLen", 2, 2);
    txtOTLen_ = shortBox(fraRules, "txtOTLen", 2, 2);
    for (QLineEdit* b : {txtPeriods_, txtPeriodLen_, txtOTLen_})
        setKeyFilter(b, KeyClass::Digits);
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
    for (std::size_t i = 0; i < std::size(RuleBoxes); ++i) {
        auto* c = new QCheckBox(RuleBoxes[i].caption, fraRules);
        c->setObjectName(RuleBoxes[i].name);
        connect(c, &QCheckBox::toggled, this, &LeaguePage::changed);
        rulesLayout->addWidget(c, RuleBoxes[i].row, RuleBoxes[i].col);
        rules_[i] = c;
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

LeagueTabFields LeaguePage::fields() const
{
    LeagueTabFields f;
    f.lgName = toCp1252(txtLgName_->text());
    for (std::size_t i = 0; i < 4; ++i)
        f.confName[i] = toCp1252(txtConfName_[i]->text());
    f.numConfs = toCp1252(txtNumConfs_->text());
    for (std::size_t i = 0; i < 8; ++i) {
        f.divName[i] = toCp1252(txtDivName_[i]->text());
        f.confNum[i] = toCp1252(txtConfNum_[i]->text());
    }
    f.numDivs = toCp1252(txtNumDivs_->text());
    f.periods = toCp1252(txtPeriods_->text());
    f.periodLen = toCp1252(txtPeriodLen_->text());
    f.otLen = toCp1252(txtOTLen_->text());
    for (std::size_t i = 0; i < std::size(RuleBoxes); ++i)
        f.*RuleBoxes[i].field = rules_[i]->isChecked();
    return f;
}

void LeaguePage::fill(const LeagueRecord& rec)
{
    const LeagueTabFields f = leagueTabFromRecord(rec);
    txtLgName_->setText(fromCp1252(f.lgName));
    txtNumConfs_->setText(fromCp1252(f.numConfs));
    for (std::size_t i = 0; i < 4; ++i)
        txtConfName_[i]->setText(fromCp1252(f.confName[i]));
    txtPeriods_->setText(fromCp1252(f.periods));
    txtPeriodLen_->setText(fromCp1252(f.periodLen));
    txtOTLen_->setText(fromCp1252(f.otLen));
    txtNumDivs_->setText(fromCp1252(f.numDivs));
    for (std::size_t i = 0; i < 8; ++i) {
        txtDivName_[i]->setText(fromCp1252(f.divName[i]));
        txtConfNum_[i]->setText(fromCp1252(f.confNum[i]));
    }
    for (std::size_t i = 0; i < std::size(RuleBoxes); ++i)
        rules_[i]->setChecked(f.*RuleBoxes[i].field);
}

QString LeaguePage::leagueName() const { return txtLgName_->text(); }

void LeaguePage::showConferenceCount(int count) { txtNumConfs_->setText(QString::number(count)); }
void LeaguePage::showDivisionCount(int count) { txtNumDivs_->setText(QString::number(count)); }

// Leaving a name box recounts and marks the league changed, whether or not
// its text changed.
void LeaguePage::recountConferences()
{
    showConferenceCount(countNames(fields().confName));
    emit changed();
}

void LeaguePage::recountDivisions()
{
    showDivisionCount(countNames(fields().divName));
    emit changed();
}

bool LeaguePage::leagueNameBlank() { return IsFieldBlank(txtLgName_, "League name"); }

void LeaguePage::focusConferenceNumber(int division)
{
    QCoreApplication::processEvents();
    txtConfNum_[static_cast<std::size_t>(division - 1)]->setFocus();
}

void LeaguePage::setFramesEnabled(bool on)
{
    for (QWidget* f : frames_)
        f->setEnabled(on);
}

} // namespace vkr::ui
