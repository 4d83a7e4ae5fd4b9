#include "FieldRoutines.h"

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
            QTimer::singleShot(0, w, [w] { SelectAllText(w); });
        }
        return false;
    }
};

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, QString allowed) : QObject(parent), allowed_(std::move(allowed)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Backspace)
            return false;
        const bool clipboard = k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy)
                               || k->matches(QKeySequence::Cut);
        const bool enterOrEscape
            = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape;
        const QString t = k->text();
        bool drop = clipboard || enterOrEscape;
        if (!drop && !t.isEmpty())
            drop = t.size() != 1 || !t[0].isPrint() || !allowed_.contains(t[0]);
        if (!drop)
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept(); // keep the shortcut from firing elsewhere; the key press comes next
            return true;
        }
        QApplication::beep();
        return true;
    }

private:
    QString allowed_;
};

} // namespace

void SelectAllText(QWidget* control)
{
    if (auto* le = qobject_cast<QLineEdit*>(control))
        le->selectAll();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(control))
        pe->selectAll();
}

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
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    box->setPalette(p);
}

void selectAllOnFocus(QLineEdit* box) { box->installEventFilter(new SelectAllFilter(box)); }

void setKeyFilter(QLineEdit* box, const QString& allowed)
{
    box->installEventFilter(new KeyFilter(box, allowed));
    box->setContextMenuPolicy(Qt::NoContextMenu); // no paste around the filter
}

} // namespace vkr::ui
