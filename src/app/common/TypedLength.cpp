#include "TypedLength.h"

#include <QLineEdit>
#include <QValidator>

namespace vkr::ui {

namespace {

// A validator judges only what the user types or pastes; setText() passes by it.
class LengthValidator : public QValidator {
public:
    LengthValidator(QObject* parent, int max) : QValidator(parent), max_(max) {}
    State validate(QString& input, int&) const override
    {
        return input.size() <= max_ ? Acceptable : Invalid;
    }

private:
    int max_;
};

} // namespace

void setTypedMaxLength(QLineEdit* box, int maxLength) { box->setValidator(new LengthValidator(box, maxLength)); }

} // namespace vkr::ui
