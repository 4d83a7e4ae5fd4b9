// The player window's box rules: every change of a box runs its rule at
// once (the derived figures of the core, the caption, the injured box, the
// primary position), the goalie modes lock the boxes they compute, and the
// averages, save percentages and plus/minus boxes reformat when left.

#include "frmPlayer.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/FieldRoutines.h"
#include "common/NumberText.h"
#include "player/DerivedStats.h"
#include "player/PlayerFields.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace vkr;

// The window's boxes as the core rules see them.
class frmPlayer::RuleBoxes : public StatBoxes {
public:
    explicit RuleBoxes(frmPlayer& w) : w_(w) {}
    std::string text(std::string_view name) const override { return toCp1252(w_.box(std::string(name))->text()); }
    void put(std::string_view name, const std::string& text) override
    {
        QScopedValueRollback quiet(w_.ruleWriting_, true);
        w_.box(std::string(name))->setText(fromCp1252(text));
    }
    void inform(const std::string& message) override { ui::inform(&w_, QString::fromStdString(message)); }

private:
    frmPlayer& w_;
};

namespace {

bool reformatsOnLeave(const QString& name)
{
    const QString s = name.mid(4);
    return (name.startsWith("txtL") || name.startsWith("txtR")) && (s == "GAvg" || s == "Pct" || s == "PlusMinus");
}

// Focus moved by the user, not by a message box taking it for a while.
bool userFocusReason(Qt::FocusReason r)
{
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

} // namespace

void frmPlayer::connectRules()
{
    for (const PlayerBox& b : playerBoxes()) {
        if (b.def.kind != ControlKind::Text)
            continue;
        QLineEdit* edit = box(b.def.name);
        if (b.change == ChangeKind::Recalc)
            connect(edit, &QLineEdit::textChanged, this, [this, name = b.def.name] {
                if (!ruleWriting_)
                    runRule(name);
            });
        if (reformatsOnLeave(edit->objectName()))
            edit->installEventFilter(this);
    }
    // The primary position follows the ranks; a click on it says so.
    box("txtPos")->setFocusPolicy(Qt::ClickFocus);
    box("txtPos")->installEventFilter(this);
}

void frmPlayer::setBox(const std::string& name, const QString& text)
{
    QLineEdit* edit = box(name);
    {
        QScopedValueRollback quiet(ruleWriting_, true);
        edit->setText(text);
    }
    runRule(name);
}

void frmPlayer::runRule(const std::string& name)
{
    const PlayerBox* b = findPlayerBox(name);
    if (!b || b->change == ChangeKind::None)
        return;
    if (name == "txtFName" || name == "txtLName")
        setWindowTitle(fromCp1252(
            playerEditorCaption(toCp1252(box("txtFName")->text()), toCp1252(box("txtLName")->text()))));
    else if (name == "txtGamesInj")
        chkInjured_->setChecked(readNumber(toCp1252(box(name)->text())) > 0);
    else if (name.starts_with("txtPosRank_")) {
        const int slot = std::stoi(name.substr(name.find('_') + 1));
        if (const auto pos = primaryPositionFromRank(slot, toCp1252(box(name)->text())))
            setBox("txtPos", fromCp1252(*pos));
    } else {
        RuleBoxes boxes(*this);
        DerivedStats(boxes, modes_).changed(name);
    }
    setDirty(true);
}

void frmPlayer::applyModeLocks()
{
    for (const char* row : {"txtL", "txtR"})
        for (const char* s : GoalieModeBoxes)
            ui::SetFieldLocked(box(row + std::string(s)), computedByModes(modes_, s));
}

// The hint on the primary position, and the reformat of a box the user
// leaves (a change of it, so its rule runs). A box whose text would stay
// the same is not written: leaving a box untouched changes nothing.
void frmPlayer::boxFocusEvent(QLineEdit* edit, QEvent* event)
{
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (!(in || out) || !userFocusReason(static_cast<QFocusEvent*>(event)->reason()))
        return;
    if (in && edit == box("txtPos"))
        ui::inform(this, "To change the player's primary position, change his position ranking in the "
                         "Position Ratings section.");
    else if (out && reformatsOnLeave(edit->objectName())) {
        const std::string name = edit->objectName().toStdString();
        const auto shown = reformatOnLeave(name, toCp1252(edit->text()));
        if (shown && fromCp1252(*shown) != edit->text())
            setBox(name, fromCp1252(*shown));
    }
}
