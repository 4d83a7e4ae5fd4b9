/*
 * Makes a set of buttons act as one Tab stop by giving a single button StrongFocus and the rest
 * ClickFocus, worked out again whenever a button is toggled. An event filter on the same buttons
 * turns plain arrow keys into a click on the next usable one, and the toggle from that click moves
 * the Tab stop along.
 */
#include "OptionGroupKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>

namespace vkr::ui {

OptionGroupKeys::OptionGroupKeys(std::initializer_list<QAbstractButton*> buttons)
    : QObject(buttons.size() > 0 ? *buttons.begin() : nullptr)
{
    for (QAbstractButton* b : buttons) {
        buttons_.emplace_back(b);
        b->installEventFilter(this);
        connect(b, &QAbstractButton::toggled, this, &OptionGroupKeys::moveTabStop);
    }
    moveTabStop();
}

void OptionGroupKeys::moveTabStop()
{
    QAbstractButton* stop = nullptr;
    for (const auto& b : buttons_)
        if (b && b->isChecked())
            stop = b;
    if (!stop && !buttons_.empty())
        stop = buttons_.front();
    // The others still take the focus when clicked.
    for (const auto& b : buttons_)
        if (b)
            b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

QAbstractButton* OptionGroupKeys::neighbour(const QAbstractButton* from, int step) const
{
    const auto at = std::find(buttons_.begin(), buttons_.end(), from);
    if (at == buttons_.end())
        return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(buttons_.size());
    // The search below stops after n - 1 steps, so it never comes back to the starting button, and
    // a group of one gives nullptr.
    std::ptrdiff_t i = at - buttons_.begin();
    // Round the group, past buttons that cannot be chosen.
    for (std::ptrdiff_t tries = 1; tries < n; ++tries) {
        // Adding n keeps the sum from going negative: with n = 3, a step of -1 from index 0 gives
        // (0 - 1 + 3) % 3 = 2.
        i = (i + step + n) % n;
        QAbstractButton* b = buttons_[static_cast<std::size_t>(i)];
        if (b && b->isEnabled() && b->isVisible())
            return b;
    }
    return nullptr;
}

bool OptionGroupKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    default: return false;
    }
    if (QAbstractButton* next = neighbour(qobject_cast<QAbstractButton*>(watched), step)) {
        next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        next->click();
    }
    // The arrow is swallowed even when no neighbour was found, so the button's own arrow handling
    // never runs.
    return true;
}

} // namespace vkr::ui
