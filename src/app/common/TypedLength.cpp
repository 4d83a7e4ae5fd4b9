#include "TypedLength.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace vkr::ui {

namespace {

// Judges only what the user types, pastes or drops. QLineEdit validates a
// setText() too, and a text it finds Invalid there would leave the box
// unlimited afterwards; setText() clears the undo history while every user
// edit adds to it, which tells the two apart. An edit may not make the text
// longer than both the limit and the text before it (so an over-long text
// the program put in can still be shortened): what it puts in beyond that
// is cut off, as a paste into a full box would be, and an edit that would
// keep nothing of itself is refused.
class LengthValidator : public QValidator {
public:
    LengthValidator(QLineEdit* box, int max) : QValidator(box), box_(box), max_(max), before_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = t; });
    }
    State validate(QString& input, int& pos) const override
    {
        if (!box_->isUndoAvailable())
            return Acceptable;
        const qsizetype excess = input.size() - std::max<qsizetype>(max_, before_.size());
        if (excess <= 0)
            return Acceptable;
        // The edit's text ends at the cursor; its tail goes.
        const qsizetype from = std::clamp<qsizetype>(pos - excess, 0, input.size() - excess);
        QString cut = input;
        cut.remove(from, excess);
        if (cut == before_)
            return Invalid;
        input = cut;
        if (pos >= from + excess)
            pos -= static_cast<int>(excess);
        else if (pos > from)
            pos = static_cast<int>(from);
        return Acceptable;
    }

private:
    QLineEdit* box_;
    int max_;
    QString before_;
};

} // namespace

void setTypedMaxLength(QLineEdit* box, int maxLength) { box->setValidator(new LengthValidator(box, maxLength)); }

} // namespace vkr::ui
