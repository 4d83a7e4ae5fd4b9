#include "TypedLength.h"

#include <QLineEdit>
#include <QValidator>

namespace vkr::ui {

namespace {

// Judges only what the user types, pastes or drops. QLineEdit validates a
// setText() too, and a text it finds Invalid there would leave the box
// unlimited afterwards; setText() clears the undo history while every user
// edit adds to it, which tells the two apart. An edit is refused only when
// it makes the text longer than both the limit and the text before it, so
// an over-long text the program put in can still be shortened.
class LengthValidator : public QValidator {
public:
    LengthValidator(QLineEdit* box, int max) : QValidator(box), box_(box), max_(max), before_(box->text().size())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = t.size(); });
    }
    State validate(QString& input, int&) const override
    {
        const bool typed = box_->isUndoAvailable();
        return typed && input.size() > max_ && input.size() > before_ ? Invalid : Acceptable;
    }

private:
    QLineEdit* box_;
    int max_;
    qsizetype before_;
};

} // namespace

void setTypedMaxLength(QLineEdit* box, int maxLength) { box->setValidator(new LengthValidator(box, maxLength)); }

} // namespace vkr::ui
