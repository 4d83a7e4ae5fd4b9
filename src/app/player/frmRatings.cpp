/*
 * Builds the dialog that collects the rating groups to compute and hands the ticks back as a
 * RatingChoices. The instance is found by object name anywhere below the asking widget's top
 * window, so a hidden dialog is reused with its ticks. askRatingChoices runs the cycle: load or
 * find the dialog, clear the hidden chkRecalc_, run it modally, then look whether cmdOK_Click set
 * that box. After OK the dialog stays loaded; after any other ending it is deleted, and the next
 * request starts from the constructor's ticks.
 */
#include "frmRatings.h"

#include "common/FieldRoutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace vkr::ui;

namespace {

// Boxes and labels pair up by index, which is also their grid column and their place in weights_,
// so the three must keep the same order and length.
constexpr std::array<const char*, 6> WeightBoxes = {"txtFight", "txtMajor", "txtMatch", "txtMiscon", "txtGmMisc", "txtGrMisc"};
constexpr std::array<const char*, 6> WeightLabels = {"Fight", "Major", "Match", "Miscon", "GmMisc", "GrMisc"};

// Climbs through every parent, past window borders, where QWidget::window() would stop at the
// first window. A null start gives null.
QWidget* topWindow(QWidget* from)
{
    QWidget* w = from;
    while (w && w->parentWidget())
        w = w->parentWidget();
    return w;
}

// The search is recursive, so the dialog is still found after askRatingChoices has moved it under
// another window of the same tree.
frmRatings* findLoaded(QWidget* from)
{
    QWidget* top = topWindow(from);
    return top ? top->findChild<frmRatings*>(QStringLiteral("frmRatings")) : nullptr;
}

} // namespace

frmRatings::frmRatings(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmRatings");
    setWindowTitle("Calculate Player Ratings");
    setModal(true);
    // Must come before the calls of check, which add their boxes through layout().
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Select the ratings that you want to calculate"));
    // Only the goalie group starts ticked; this is the state that unloading brings back.
    chkGoalie_ = check("chkGoalie", "Goalie Ratings (affects goaltender's ability to stop shots)", true);
    chkShooter_ = check("chkShooter", "Shooter Ratings (affects shooter's ability to shoot the puck on net)", false);
    chkScoring_ = check("chkScoring", "Scoring Ratings (affects shooter's chances of scoring on a shot on goal)", false);
    chkAssist_ = check("chkAssist", "Assist Rating (affects skater's chances of picking up assists)", false);
    chkFatigue_ = check("chkFatigue", "Fatigue Ratings (affects player's game and shift endurance)", false);
    chkInjury_ = check("chkInjury", "Injury Rating (affects chances the player will be injured)", false);
    chkPenalty_ = check("chkPenalty", "Penalty Ratings (includes general rating and each type of penalty)", false);

    fraPenalty_ = new QGroupBox("Penalty Ratings");
    fraPenalty_->setObjectName("fraPenalty");
    auto* grid = new QGridLayout(fraPenalty_);
    for (std::size_t i = 0; i < WeightBoxes.size(); ++i) {
        const int col = static_cast<int>(i);
        grid->addWidget(new QLabel(WeightLabels[i]), 0, col);
        auto* box = new QLineEdit("0");
        box->setObjectName(WeightBoxes[i]);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        setUpTextBox(box, 3, vkr::KeyClass::Digits, false);
        grid->addWidget(box, 1, col);
        weights_[i] = box;
    }
    layout->addWidget(fraPenalty_);

    // Set by OK, so the caller knows the choice was made; never shown.
    chkRecalc_ = new QCheckBox(this);
    // askRatingChoices finds the box by this name, so the two must change together.
    chkRecalc_->setObjectName("chkRecalc");
    chkRecalc_->hide();

    auto* ok = new QPushButton("&OK");
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);

    connect(chkPenalty_, &QCheckBox::clicked, this, &frmRatings::chkPenalty_Click);
    connect(ok, &QPushButton::clicked, this, &frmRatings::cmdOK_Click);
    // clicked fires only for the user's own clicks, so the first state is set by hand: the penalty
    // group starts unticked, its frame disabled and its boxes locked.
    chkPenalty_Click();
}

QCheckBox* frmRatings::check(const char* name, const char* caption, bool ticked)
{
    auto* c = new QCheckBox(caption);
    c->setObjectName(name);
    c->setChecked(ticked);
    layout()->addWidget(c);
    return c;
}

// Shown again after hiding, a window keeps its old place in the stack,
// possibly under the window that asks now.
void frmRatings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

// The top window owns the dialog as its parent, so callers must not keep the reference beyond an
// unload.
frmRatings& frmRatings::loaded(QWidget* from)
{
    if (frmRatings* w = findLoaded(from))
        return *w;
    return *new frmRatings(topWindow(from));
}

// Does nothing when no dialog is loaded, since deleting null is harmless.
void frmRatings::unload(QWidget* from) { delete findLoaded(from); }

vkr::RatingChoices frmRatings::choices() const
{
    vkr::RatingChoices c;
    c.goalie = chkGoalie_->isChecked();
    c.shooter = chkShooter_->isChecked();
    c.scoring = chkScoring_->isChecked();
    c.assist = chkAssist_->isChecked();
    c.fatigue = chkFatigue_->isChecked();
    c.injury = chkInjury_->isChecked();
    c.penalty = chkPenalty_->isChecked();
    return c;
}

void frmRatings::cmdOK_Click()
{
    // Hiding ends exec() without an accepted result, so this tick is what tells OK from a cancel.
    chkRecalc_->setChecked(true);
    hide();
}

void frmRatings::chkPenalty_Click()
{
    const bool on = chkPenalty_->isChecked();
    fraPenalty_->setEnabled(on);
    for (QLineEdit* box : weights_)
        SetFieldLocked(box, !on);
}

namespace vkr::ui {

std::optional<RatingChoices> askRatingChoices(QWidget* from)
{
    // When the dialog is moved below, its window flags are passed along; setParent without them
    // would turn it into a widget embedded in the owner.
    frmRatings& w = frmRatings::loaded(from);
    // Shown over the window that asks: the player window sits above the
    // main window that keeps it loaded.
    if (QWidget* owner = from ? from->window() : nullptr; owner && w.parentWidget() != owner)
        w.setParent(owner, w.windowFlags());
    // A reused dialog still carries the tick of its last OK, which would make a cancel now count
    // as a choice.
    w.findChild<QCheckBox*>("chkRecalc")->setChecked(false);
    w.exec();
    if (w.findChild<QCheckBox*>("chkRecalc")->isChecked())
        return w.choices();
    // From here on w refers to a deleted dialog and must not be used.
    frmRatings::unload(from);
    return std::nullopt;
}

} // namespace vkr::ui
