/*
 * Builds the page of a team's coaching settings and moves their values between a TeamForm and the
 * controls. The constructor makes the binder first, because the three build functions ask it for
 * their text and check boxes and then place those in grids. Captions, box arrays and totals are
 * paired by index with tables of the vkr namespace, so an order changed on one side must be
 * changed on the other. Once built, filling, collecting and clearing go through the binder, and
 * its changed() signal is passed on as the page's own.
 */
#include "StrategiesPage.h"

#include "common/FocusChild.h"
#include "common/FormBinder.h"
#include "team/TeamControls.h"
#include "team/TeamFieldRules.h"
#include "team/TeamControls.h"
#include "team/TeamForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vkr::ui {

namespace {

// Grid row m takes caption m - 1 here and the box array vkr::LineAssignArrays[m - 1], so this
// order must stay in step with that table. Moving a caption alone would put the wrong name on a
// row of boxes.
const char* const LineAssignRows[6] = {"Normal",              "Offensive mode",      "Defensive mode",
                                       "Late offensive mode", "Late defensive mode", "Goalie pulled"};
// Caption k - 1 names element k of the three forward weight arrays. The ten captions fill grid
// rows 1 to 10, directly above the totals in row 11.
const char* const ForwardWeightRows[10] = {"Points per game", "Skating",  "Speed",   "Passing", "Forechecking",
                                           "Physical / Intimidation", "Faceoffs", "Defense", "Rock", "Penalty rate"};
// Captions for the fourth weight group. Rows 5, 6, 7 and 9 differ from the forward captions, so
// the pairings need a caption column of their own.
const char* const DefPairWeightRows[9] = {"Points per game", "Skating", "Speed",   "Passing",     "Clear crease",
                                          "Physical",        "Intimidation", "Defense", "Penalty rate"};

// The label is made without a parent; the layout it is added to hands it to the frame, which then
// owns it. A label that is not placed in a layout would have no owner.
QLabel* label(const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text);
    l->setAlignment(align);
    return l;
}

QLabel* centred(const QString& text) { return label(text, Qt::AlignCenter); }

// A heading wrapped into lines no wider than the widest of `lines`.
QLabel* wrappedHeading(const QString& text, const QStringList& lines)
{
    QLabel* l = centred(text);
    l->setWordWrap(true);
    int width = 0;
    // The longest listed line sets the width, so headings given the same list come out equally
    // wide, and word wrap then breaks the text to fit.
    for (const QString& line : lines)
        width = std::max(width, l->fontMetrics().horizontalAdvance(line));
    l->setFixedWidth(width + 6);
    return l;
}

// The object name is what control() and focusControl() search for, so renaming a frame here
// changes what callers must ask for.
QGroupBox* frame(const char* name, const char* title, QWidget* parent)
{
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(name);
    return f;
}

} // namespace

StrategiesPage::StrategiesPage(QWidget* parent) : QWidget(parent), boxes_(new vkr::ui::FormBinder(this, vkr::teamFieldTable(), vkr::recomputeAfterChange))
{
    tabStrategy_ = new QTabWidget(this);
    tabStrategy_->setObjectName("tabStrategy");

    auto* basic = new QWidget;
    auto* basicLayout = new QVBoxLayout(basic);
    // The build functions create their frames as children of the page, and the layout moves them
    // under the tab's widget. Lookups by name still reach them because findChild() searches the
    // whole tree below the page.
    basicLayout->addWidget(buildBasicStrategies());
    basicLayout->addWidget(buildLineAssignments());
    basicLayout->addStretch(1);
    tabStrategy_->addTab(basic, "Strategies");

    auto* weights = new QWidget;
    auto* weightsLayout = new QHBoxLayout(weights);
    weightsLayout->addWidget(buildWeights(), 0, Qt::AlignTop);
    weightsLayout->addStretch(1);
    tabStrategy_->addTab(weights, "Line Weights");

    auto* page = new QVBoxLayout(this);
    page->addWidget(tabStrategy_);
    connect(boxes_, &vkr::ui::FormBinder::changed, this, &StrategiesPage::changed);
}

QGroupBox* StrategiesPage::buildBasicStrategies()
{
    fraBasicStrat_ = frame("fraBasicStrat", "Basic Strategies", this);
    auto* row = new QHBoxLayout(fraBasicStrat_);

    // Margins by period: "1", "2", "3" and the late third ("L3").
    auto* margins = new QGridLayout;
    margins->setHorizontalSpacing(4);
    margins->addWidget(centred("Period:"), 0, 1, 1, 4);
    const char* periods[4] = {"1", "2", "3", "L3"};
    for (int k = 0; k < 4; ++k)
        margins->addWidget(centred(periods[k]), 1, k + 1);
    margins->addWidget(label("Offensive mode when behind by:"), 2, 0);
    margins->addWidget(label("Defensive mode when ahead by:"), 3, 0);
    // Element k stands under periods[k - 1], so txtBehind element 4 is the late third. The whole
    // "behind" row is created before the "ahead" row, so creation order follows the rows.
    for (int k = 1; k <= 4; ++k)
        margins->addWidget(boxes_->element("txtBehind", k), 2, k);
    for (int k = 1; k <= 4; ++k)
        margins->addWidget(boxes_->element("txtAhead", k), 3, k);
    // The empty row below the boxes takes the spare height, which keeps the rows together at the
    // top when a neighbouring grid is taller.
    margins->setRowStretch(4, 1);
    row->addLayout(margins);
    row->addSpacing(24);

    auto* late = new QGridLayout;
    late->addWidget(label("Late 3rd period ="), 0, 0, 1, 3);
    late->addWidget(label("behind w/", Qt::AlignRight | Qt::AlignVCenter), 1, 0);
    late->addWidget(boxes_->text("txtBehindMins"), 1, 1);
    late->addWidget(label("minutes to play"), 1, 2);
    late->addWidget(label("ahead w/", Qt::AlignRight | Qt::AlignVCenter), 2, 0);
    late->addWidget(boxes_->text("txtAheadMins"), 2, 1);
    late->addWidget(label("minutes to play"), 2, 2);
    late->setRowStretch(3, 1);
    row->addLayout(late);
    row->addSpacing(24);

    auto* pull = new QGridLayout;
    pull->addWidget(label("Pull goalie when down by 1 goal with", Qt::AlignRight | Qt::AlignVCenter), 0, 0);
    pull->addWidget(boxes_->text("txtPull1"), 0, 1);
    pull->addWidget(label("seconds to play"), 0, 2);
    pull->addWidget(label("or down by 2 goals with", Qt::AlignRight | Qt::AlignVCenter), 1, 0);
    pull->addWidget(boxes_->text("txtPull2"), 1, 1);
    pull->addWidget(label("seconds to play"), 1, 2);
    pull->addWidget(boxes_->check("chkIcePuck", "Ice puck when fatigued"), 2, 0, 1, 3);
    pull->setRowStretch(3, 1);
    row->addLayout(pull);
    row->addStretch(1);
    return fraBasicStrat_;
}

QGroupBox* StrategiesPage::buildLineAssignments()
{
    fraLineAssign_ = frame("fraLineAssign", "Explicit Line Assignments", this);
    auto* g = new QGridLayout(fraLineAssign_);
    g->setHorizontalSpacing(2);

    // Four boxes per opposing line (forwards 1, 2, defence 1, 2), a gap
    // column after each group, the exclusive-match box last.
    auto column = [](int oppLine, int k) { return 1 + (oppLine - 1) * 5 + k; };
    const int matchColumn = column(6, 0);
    for (int opp = 1; opp <= 5; ++opp) {
        g->addWidget(centred(QString("Opp Line %1").arg(opp)), 0, column(opp, 0), 1, 4);
        g->addWidget(centred("Fwd"), 1, column(opp, 0), 1, 2);
        g->addWidget(centred("Def"), 1, column(opp, 2), 1, 2);
        for (int k = 0; k < 4; ++k)
            g->addWidget(centred(k % 2 == 0 ? "1" : "2"), 2, column(opp, k));
        g->setColumnMinimumWidth(column(opp, 4), 12);
    }
    g->addWidget(wrappedHeading("Match Only By Line #", {"Match Only", "By Line #"}), 0, matchColumn, 3, 1,
                 Qt::AlignHCenter | Qt::AlignBottom);

    for (int m = 1; m <= 6; ++m) {
        // Rows 0 to 2 hold the headings, so the six modes take rows 3 to 8.
        const int r = 2 + m;
        g->addWidget(label(LineAssignRows[m - 1]), r, 0);
        for (int i = 1; i <= 20; ++i) {
            const int opp = (i - 1) / 4 + 1;
            g->addWidget(boxes_->element(vkr::LineAssignArrays[m - 1], i), r, column(opp, (i - 1) % 4));
        }
        // The box has no caption of its own, so the tool tip names the mode it belongs to.
        QCheckBox* exclusive = boxes_->check(vkr::controlName("chkAssignExclusive", m));
        exclusive->setToolTip(QString("Match Only By Line # (%1)").arg(LineAssignRows[m - 1]));
        g->addWidget(exclusive, r, matchColumn, Qt::AlignCenter);
    }
    // Row 9 follows the last mode. The span runs from column 0 through matchColumn, so the long
    // caption does not widen a single narrow column.
    g->addWidget(boxes_->check("chkIgnoreFatigue", "Ignore fatigue when making line matching decisions"), 9, 0, 1,
                 matchColumn + 1);
    g->setColumnStretch(matchColumn + 1, 1);
    return fraLineAssign_;
}

QGroupBox* StrategiesPage::buildWeights()
{
    fraWeight_ = frame("fraWeight", "Opposing Line Selection - Weights", this);
    auto* layout = new QVBoxLayout(fraWeight_);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);

    const QStringList headingLines = {"Fwd Lines", "on the Fly", "Off Zone", "Def Zone", "Defense", "Pairings"};
    const char* forwardColumns[3] = {"Fwd Lines on the Fly", "Fwd Lines Off Zone", "Fwd Lines Def Zone"};
    for (int c = 0; c < 3; ++c)
        g->addWidget(wrappedHeading(forwardColumns[c], headingLines), 0, c + 1, Qt::AlignBottom);
    g->addWidget(wrappedHeading("Defense Pairings", headingLines), 0, 6, Qt::AlignBottom);
    // Columns 0 to 3 hold the forward captions and weights, 4 is this gap, and 5 and 6 hold the
    // pairing captions and weights. That is why group index 3 is sent to column 6 below.
    g->setColumnMinimumWidth(4, 24);

    // Column by column, so Tab walks down each group.
    for (int k = 1; k <= 10; ++k)
        g->addWidget(label(ForwardWeightRows[k - 1]), k, 0);
    for (int k = 1; k <= 9; ++k)
        g->addWidget(label(DefPairWeightRows[k - 1]), k, 5);
    for (int c = 0; c < 4; ++c)
        for (int k = 1; k <= vkr::WeightGroups[c].count; ++k)
            g->addWidget(boxes_->element(vkr::WeightGroups[c].array, k), k, c < 3 ? c + 1 : 6, Qt::AlignHCenter);
    // Row 11 clears the ten forward rows, so the nine pairing rows leave row 10 empty and the four
    // totals line up. A group with more than ten weights would run into this row.
    g->addWidget(label("Total"), 11, 0);
    for (int c = 0; c < 4; ++c)
        g->addWidget(boxes_->text(vkr::WeightGroups[c].total, 4), 11, c < 3 ? c + 1 : 6, Qt::AlignHCenter);
    layout->addLayout(g);

    auto* factors = new QHBoxLayout;
    factors->addWidget(label("Weight to place on forwards"));
    factors->addWidget(boxes_->text("txtWeightFwd"));
    factors->addSpacing(8);
    factors->addWidget(label("vs. defense"));
    factors->addWidget(boxes_->text("txtWeightDef"));
    factors->addStretch(1);
    layout->addSpacing(8);
    layout->addLayout(factors);
    return fraWeight_;
}

void StrategiesPage::fill(const vkr::TeamForm& form) { boxes_->fill(form); }

// Starts from a new form, so nothing from an earlier fill() or another page is carried along.
vkr::TeamForm StrategiesPage::collect() const
{
    vkr::TeamForm form;
    boxes_->collect(form);
    return form;
}

// The empty form resets the check boxes, which clearTexts() leaves to it. The texts are emptied
// last, so they end up blank whatever the fill wrote into them.
void StrategiesPage::clear()
{
    boxes_->fill(vkr::TeamForm());
    boxes_->clearTexts();
}

// Returns nullptr when no control below the page has that name, so callers must test the result.
QWidget* StrategiesPage::control(const QString& name) const { return findChild<QWidget*>(name); }

bool StrategiesPage::focusControl(const QString& name) { return focusChild(*this, name); }

// QTabWidget ignores an index without a page, so a wrong number leaves the shown page as it is.
void StrategiesPage::showStrategyPage(int page) { tabStrategy_->setCurrentIndex(page); }

void StrategiesPage::setFramesEnabled(bool enabled)
{
    // Disabling a frame disables the boxes inside it, while the tabs stay usable because
    // tabStrategy_ itself is not touched.
    for (QGroupBox* f : {fraBasicStrat_, fraLineAssign_, fraWeight_})
        f->setEnabled(enabled);
}

} // namespace vkr::ui
