/*
 * Sets up text boxes by means of event filters, each parented to its box so that it lives as long
 * as the box does. setUpTextBox puts the pieces together: typed length, key filter, then either
 * the computed look or select-on-focus. The locking routines work on read-only state, focus policy
 * and background colour together.
 */
#include "FieldRoutines.h"

#include "TypedLength.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTimer>

namespace vkr::ui {

namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            // After Qt has placed the cursor for a mouse click.
            auto* w = static_cast<QWidget*>(o);
            // The control is the timer's context, so the call is dropped if the control is
            // destroyed first.
            QTimer::singleShot(0, w, [w] { SelectAllText(w); });
        }
        return false;
    }
};

class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* box, KeyClass keys) : QObject(box), box_(box), keys_(keys) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Cut)) {
            QApplication::beep();
            return true;
        }
        const QString typed = k->text();
        QString put;
        // All or nothing: the replacement text is complete before the box is touched, so one
        // refused character rejects the whole key press. UCS-4 keeps a character outside the basic
        // plane in one piece.
        for (char32_t c : typed.toUcs4()) {
            const auto p = filterKey(keys_, c);
            if (!p) {
                QApplication::beep();
                return true;
            }
            put += QString::fromUcs4(&*p, 1);
        }
        if (put == typed)
            return false; // also every key that types nothing: arrows, Delete, Home
        // Reached only when the filter changed something: "c" typed and "C" put, say. The event
        // must then be swallowed, or the box would add the "c" as well.
        box_->insert(put);
        return true;
    }

private:
    QLineEdit* box_;
    KeyClass keys_;
};

} // namespace

void SelectAllText(QWidget* control)
{
    if (auto* le = qobject_cast<QLineEdit*>(control))
        le->selectAll();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(control))
        pe->selectAll();
}

// Null is accepted. A control of another type gets only the focus policy and the colour. Unlocking
// sets strong focus and white, whatever the control had before.
void SetFieldLocked(QWidget* control, bool locked)
{
    if (!control)
        return;
    if (auto* le = qobject_cast<QLineEdit*>(control))
        le->setReadOnly(locked);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(control))
        pe->setReadOnly(locked);
    control->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
    QPalette p = control->palette();
    p.setColor(QPalette::Base, locked ? QColor(0xC0, 0xC0, 0xFF) : QColor(Qt::white));
    control->setPalette(p);
}

void SetComputedField(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    QPalette p = box->palette();
    // The colour comes from the box's own palette, so it follows the style in use.
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    box->setPalette(p);
}

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAllFilter(box)); }

void setKeyFilter(QLineEdit* box, KeyClass keys)
{
    if (keys == KeyClass::Any)
        return;
    box->installEventFilter(new KeyFilter(box, keys));
    box->setContextMenuPolicy(Qt::NoContextMenu); // no paste around the filter
}

void setUpTextBox(QLineEdit* box, int maxLength, KeyClass keys, bool computed)
{
    if (maxLength > 0)
        setTypedMaxLength(box, maxLength);
    setKeyFilter(box, keys);
    if (computed)
        SetComputedField(box);
    else
        selectAllOnFocus(box);
}

} // namespace vkr::ui
