/*
 * Creates a page's text and check boxes from a field table and moves their contents to and from a
 * Form. The lists boxes_ and checks_ drive fill, collect and clearTexts, so only controls created
 * through the binder take part. A text change runs onTextChanged, which collects the page into a
 * temporary form, lets the recompute callback work on it, writes back the boxes it names and then
 * reports the edit. A forecheck box's mark is stored on the box itself and toggled in eventFilter.
 */
#include "FormBinder.h"

#include "common/Cp1252.h"
#include "FieldRoutines.h"
#include "TypedLength.h"
#include "WinColourQt.h"
#include "common/Form.h"
#include "lines/ShiftForecheck.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <stdexcept>

namespace vkr::ui {

namespace {

// The characters a key class lets through as typed.
QString allowedKeys(KeyClass keys)
{
    // Tries each printable ASCII character. One that the class turns into another is left out,
    // since it never appears in the box as typed.
    QString out;
    for (char32_t c = U' '; c <= U'~'; ++c)
        if (auto put = filterKey(keys, c); put && *put == c)
            out += QChar(c);
    return out;
}

// Room a box takes beside its text: frame and margins.
constexpr int BoxFrame = 14;

// Fixed width for a number of the widest characters the box will show.
void fitWidth(QLineEdit* edit, const FieldSpec& def, int chars)
{
    // Without a given count the typed limit decides, but at least two characters; this also covers
    // a limit of 0.
    if (chars <= 0)
        chars = std::max(def.maxLength, 2);
    const QFontMetrics fm(edit->font());
    int charWidth = 0;
    // An editable box open to any key is sized by the average character plus a fifth, all others
    // by the widest character they are expected to show. With 8 pixels for that and 4 characters
    // the width is 8 * 4 + 14 = 46.
    if (def.keys == KeyClass::Any && !def.readOnly)
        charWidth = fm.averageCharWidth() * 6 / 5;
    else
        for (QChar c : def.readOnly ? QStringLiteral("0123456789-") : allowedKeys(def.keys))
            charWidth = std::max(charWidth, fm.horizontalAdvance(c));
    edit->setFixedWidth(charWidth * chars + BoxFrame);
}

// The mark is kept as the box's background colour, as the rule that toggles
// it works on colours.
constexpr const char* MarkProperty = "vkrBack";

// The property is what isRed and the toggle read, the palette only what the user sees. Change the
// mark through here so that the two agree.
void setMark(QLineEdit* box, WinColour back)
{
    box->setProperty(MarkProperty, back);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, toQColor(back));
    box->setPalette(p);
}

bool isForecheck(const FieldSpec& def) { return def.kind == ControlKind::Forecheck; }

} // namespace

// The table is held by reference, and each Box points to a definition in it, so it must outlive
// the binder. The binder itself is a child of the page.
FormBinder::FormBinder(QWidget* page, const FieldTable& table, Recompute recompute)
    : QObject(page), page_(page), table_(table), recompute_(std::move(recompute))
{
}

// A name that is missing from the table or belongs to another kind of control throws logic_error
// before any widget is created.
QLineEdit* FormBinder::text(const std::string& name, int widthChars)
{
    const FieldSpec* def = table_.find(name);
    if (!def || (def->kind != ControlKind::Text && !isForecheck(*def)))
        throw std::logic_error("no text box named " + name);
    auto* edit = new QLineEdit(page_);
    edit->setObjectName(QString::fromStdString(name));
    setUpTextBox(edit, def->maxLength, def->keys, def->readOnly);
    fitWidth(edit, *def, widthChars);
    if (isForecheck(*def)) {
        setMark(edit, colours::White);
        edit->installEventFilter(this);
    }
    // The connection keeps its own copy of the Box, because boxes_ may move its elements when
    // further boxes are added.
    const Box box{edit, def};
    boxes_.push_back(box);
    connect(edit, &QLineEdit::textChanged, this, [this, box] { onTextChanged(box); });
    return edit;
}

void FormBinder::setFontAndFit(QLineEdit* box, const QFont& font, const QString& widest)
{
    box->setFont(font);
    box->setFixedWidth(QFontMetrics(font).horizontalAdvance(widest) + BoxFrame);
}

QLineEdit* FormBinder::element(std::string_view array, int index, int widthChars)
{
    return text(controlName(array, index), widthChars);
}

QCheckBox* FormBinder::check(const std::string& name, const QString& caption)
{
    const FieldSpec* def = table_.find(name);
    if (!def || def->kind != ControlKind::Check)
        throw std::logic_error("no check box named " + name);
    auto* box = new QCheckBox(caption, page_);
    box->setObjectName(QString::fromStdString(name));
    checks_.push_back({box, name});
    // A click always toggles, so toggled covers the user's clicks and the
    // program's changes of state alike.
    connect(box, &QCheckBox::toggled, this, [this] { emit changed(); });
    return box;
}

bool FormBinder::isRed(const QLineEdit* box) { return box->property(MarkProperty).toUInt() == colours::Red; }

// Returning true keeps the double click from the line edit, which would otherwise select a word.
// Toggling the mark does not run the recompute callback.
bool FormBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (const Box& b : boxes_)
            if (b.edit == watched && isForecheck(*b.def)) {
                setMark(b.edit, toggleForecheckMark(b.edit->property(MarkProperty).toUInt()));
                if (b.def->marksDirty)
                    emit changed();
                return true;
            }
    return QObject::eventFilter(watched, event);
}

void FormBinder::onTextChanged(const Box& box)
{
    // Only an editable box starts a recompute. A computed box written below comes back through
    // onTextChanged but skips this block, which ends the chain; it can still emit changed() if its
    // definition marks the window dirty.
    if (!box.def->readOnly && recompute_) {
        Form form(table_);
        collect(form);
        for (const std::string& name : recompute_(form, box.def->name))
            for (const Box& b : boxes_)
                if (b.def->name == name)
                    b.edit->setText(fromCp1252(form.text(name)));
    }
    if (box.def->marksDirty)
        emit changed();
}

// Each editable box whose text changes here triggers a recompute while later boxes still hold
// their old texts, so what is derived on the way can be wrong until the last loop. Computed boxes
// the form lacks keep the derived text. Since changed() can fire during the fill, a caller that
// tracks unsaved edits has to reset its flag afterwards.
void FormBinder::fill(const Form& form)
{
    for (const Box& b : boxes_)
        if (!b.def->readOnly) {
            b.edit->setText(fromCp1252(form.text(b.def->name)));
            if (isForecheck(*b.def))
                setMark(b.edit, form.red(b.def->name) ? colours::Red : colours::White);
        }
    for (const Check& c : checks_)
        c.box->setChecked(form.checked(c.name));
    for (const Box& b : boxes_)
        if (b.def->readOnly && form.has(b.def->name))
            b.edit->setText(fromCp1252(form.text(b.def->name)));
}

// Computed boxes are collected too, so the recompute callback sees the whole page and not just the
// inputs.
void FormBinder::collect(Form& form) const
{
    for (const Box& b : boxes_) {
        form.setText(b.def->name, toCp1252(b.edit->text()));
        if (isForecheck(*b.def))
            form.setRed(b.def->name, isRed(b.edit));
    }
    for (const Check& c : checks_)
        form.setChecked(c.name, c.box->isChecked());
}

// Check boxes keep their state. Clearing a text can emit changed(), whereas resetting the marks
// emits nothing.
void FormBinder::clearTexts()
{
    for (bool computed : {false, true})
        for (const Box& b : boxes_)
            if (b.def->readOnly == computed)
                b.edit->clear();
    for (const Box& b : boxes_)
        if (isForecheck(*b.def))
            setMark(b.edit, colours::White);
}

} // namespace vkr::ui
