#include "ShiftForecheckBoxes.h"

#include "LinesLayout.h"
#include "common/FormBinder.h"
#include "team/TeamControls.h"
#include "team/TeamFieldRules.h"
#include "team/TeamForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <tuple>

namespace vkr::ui {

namespace {

// Every box as small as the lines grid's rows, its digits centred.
QLineEdit* sized(QLineEdit* box)
{
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(28, LinesRowHeight);
    return box;
}

QLabel* title(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFixedHeight(LinesTitleHeight);
    return l;
}

} // namespace

ShiftForecheckBoxes::ShiftForecheckBoxes(QWidget* parent)
    : QWidget(parent), binder_(new FormBinder(this, teamFieldTable(), recomputeAfterChange))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(2);
    // Column titles stand level with the lines grid's; the captions above them.
    for (auto [text, col, span] : {std::tuple{"Shifts", 0, 2}, std::tuple{"Forechk", 3, 3}}) {
        auto* caption = new QLabel(QString::fromLatin1(text), this);
        caption->setFixedHeight(LinesCaptionHeight);
        grid->addWidget(caption, 0, col, 1, span, Qt::AlignCenter);
    }
    const QStringList columnTitles = {"F", "D", "", "N", "O", "D"};
    for (int c = 0; c < columnTitles.size(); ++c)
        if (!columnTitles[c].isEmpty())
            grid->addWidget(title(this, columnTitles[c]), 1, c);
    grid->setColumnMinimumWidth(2, 10);

    // Made row by row, so Tab goes forwards, defence, next line.
    for (int i = 1; i <= ShiftLines; ++i) {
        fwd_[i - 1] = sized(binder_->element("txtShiftFwd", i));
        def_[i - 1] = sized(binder_->element("txtShiftDef", i));
        grid->addWidget(fwd_[i - 1], i + 1, 0);
        grid->addWidget(def_[i - 1], i + 1, 1);
    }
    grid->addWidget(sized(binder_->text("txtTotFwd")), ShiftLines + 2, 0);
    grid->addWidget(sized(binder_->text("txtTotDef")), ShiftLines + 2, 1);

    // Column by column, so Tab walks each play mode down its nine lines.
    for (int m = 0; m < 3; ++m)
        for (int i = 1; i <= ForecheckLines; ++i) {
            fchk_[m][i - 1] = sized(binder_->element(ForecheckArrays[m], i));
            grid->addWidget(fchk_[m][i - 1], i + 1, 3 + m);
        }
    grid->setRowStretch(ForecheckLines + 2, 1);
    connect(binder_, &FormBinder::changed, this, &ShiftForecheckBoxes::changed);
}

bool ShiftForecheckBoxes::isRed(const QLineEdit* box) { return FormBinder::isRed(box); }

void ShiftForecheckBoxes::showValues(const TeamForm& form)
{
    // Showing a team is no edit. The totals always follow the shifts shown,
    // whatever totals the form holds.
    TeamForm shown = form;
    shown.setText("txtTotFwd", shiftTotalText(shiftBoxes(form, "txtShiftFwd")));
    shown.setText("txtTotDef", shiftTotalText(shiftBoxes(form, "txtShiftDef")));
    const QSignalBlocker quiet(binder_);
    binder_->fill(shown);
}

void ShiftForecheckBoxes::collectValues(TeamForm& form) const
{
    // The totals go too: they are what the team validation checks.
    binder_->collect(form);
}

void ShiftForecheckBoxes::clear()
{
    const QSignalBlocker quiet(binder_);
    binder_->clearTexts();
}

} // namespace vkr::ui
