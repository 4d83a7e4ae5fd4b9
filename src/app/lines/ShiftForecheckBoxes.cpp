#include "ShiftForecheckBoxes.h"

#include "LinesLayout.h"
#include "common/Cp1252.h"
#include "common/FieldRoutines.h"
#include "common/TypedLength.h"
#include "common/WinColourQt.h"
#include "lines/ShiftForecheck.h"
#include "team/TeamForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <tuple>

namespace vkr::ui {

namespace {

constexpr std::array<const char*, 3> ForecheckNames = {"txtFchkNorm", "txtFchkOff", "txtFchkDef"};
constexpr const char* MarkProperty = "vkrBack";

QLineEdit* makeBox(QWidget* parent, const std::string& name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromStdString(name));
    if (maxLength > 0)
        setTypedMaxLength(box, maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedSize(28, LinesRowHeight);
    box->setFrame(true);
    selectAllOnFocus(box);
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

ShiftForecheckBoxes::ShiftForecheckBoxes(QWidget* parent) : QWidget(parent)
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

    for (int i = 1; i <= ShiftLines; ++i) {
        fwd_[i - 1] = makeBox(this, controlName("txtShiftFwd", i), 2);
        def_[i - 1] = makeBox(this, controlName("txtShiftDef", i), 2);
        grid->addWidget(fwd_[i - 1], i + 1, 0);
        grid->addWidget(def_[i - 1], i + 1, 1);
        for (bool defence : {false, true}) {
            QLineEdit* box = shiftBox(defence, i);
            setKeyFilter(box, KeyClass::Digits);
            connect(box, &QLineEdit::textChanged, this, [this, defence] {
                updateTotal(defence);
                edited();
            });
        }
    }
    totFwd_ = makeBox(this, "txtTotFwd", 0);
    totDef_ = makeBox(this, "txtTotDef", 0);
    SetComputedField(totFwd_);
    SetComputedField(totDef_);
    grid->addWidget(totFwd_, ShiftLines + 2, 0);
    grid->addWidget(totDef_, ShiftLines + 2, 1);

    for (int m = 0; m < 3; ++m)
        for (int i = 1; i <= ForecheckLines; ++i) {
            QLineEdit* box = makeBox(this, controlName(ForecheckNames[m], i), 1);
            fchk_[m][i - 1] = box;
            setKeyFilter(box, KeyClass::ZeroToFour);
            setMark(box, colours::White);
            box->installEventFilter(this);
            connect(box, &QLineEdit::textChanged, this, &ShiftForecheckBoxes::edited);
            grid->addWidget(box, i + 1, 3 + m);
        }
    grid->setRowStretch(ForecheckLines + 2, 1);
}

bool ShiftForecheckBoxes::isRed(const QLineEdit* box)
{
    return box->property(MarkProperty).toUInt() == colours::Red;
}

void ShiftForecheckBoxes::setMark(QLineEdit* box, unsigned back)
{
    box->setProperty(MarkProperty, back);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, toQColor(back));
    box->setPalette(p);
}

bool ShiftForecheckBoxes::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box) {
            setMark(box, toggleForecheckMark(box->property(MarkProperty).toUInt()));
            emit changed();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void ShiftForecheckBoxes::updateTotal(bool defence)
{
    std::array<std::string, NumShiftLines> texts;
    for (int i = 0; i < ShiftLines; ++i)
        texts[i] = toCp1252((defence ? def_ : fwd_)[i]->text());
    (defence ? totDef_ : totFwd_)->setText(QString::fromStdString(shiftTotalText(texts)));
}

void ShiftForecheckBoxes::edited()
{
    if (!filling_)
        emit changed();
}

void ShiftForecheckBoxes::showValues(const TeamForm& form)
{
    filling_ = true;
    for (QLineEdit* box : fwd_)
        box->setText(fromCp1252(form.text(toCp1252(box->objectName()))));
    for (QLineEdit* box : def_)
        box->setText(fromCp1252(form.text(toCp1252(box->objectName()))));
    updateTotal(false);
    updateTotal(true);
    for (auto& mode : fchk_)
        for (QLineEdit* box : mode) {
            const std::string name = toCp1252(box->objectName());
            box->setText(fromCp1252(form.text(name)));
            setMark(box, form.red(name) ? colours::Red : colours::White);
        }
    filling_ = false;
}

void ShiftForecheckBoxes::collectValues(TeamForm& form) const
{
    for (int i = 0; i < ShiftLines; ++i)
        for (QLineEdit* box : {fwd_[i], def_[i]})
            form.setText(toCp1252(box->objectName()), toCp1252(box->text()));
    // The totals are what the team validation checks.
    for (QLineEdit* box : {totFwd_, totDef_})
        form.setText(toCp1252(box->objectName()), toCp1252(box->text()));
    for (const auto& mode : fchk_)
        for (QLineEdit* box : mode) {
            const std::string name = toCp1252(box->objectName());
            form.setText(name, toCp1252(box->text()));
            form.setRed(name, isRed(box));
        }
}

void ShiftForecheckBoxes::clear()
{
    filling_ = true;
    for (int i = 0; i < ShiftLines; ++i) {
        fwd_[i]->clear();
        def_[i]->clear();
    }
    totFwd_->clear();
    totDef_->clear();
    for (auto& mode : fchk_)
        for (QLineEdit* box : mode) {
            box->clear();
            setMark(box, colours::White);
        }
    filling_ = false;
}

} // namespace vkr::ui
