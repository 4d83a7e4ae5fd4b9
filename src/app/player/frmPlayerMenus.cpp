// The player window's menus: items with their captions and shortcuts, the
// enable and check rules applied whenever a menu opens, and the two
// calculation submenus.

#include "frmPlayer.h"

#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/FieldTable.h"
#include "common/Help.h"
#include "common/LeagueSession.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

// The object name doubles as the key in actions_, and applyMenuRules and guardedCommand find the
// action again by it. A name used twice would leave only the later action in the map, so names
// stay unique across all menus, submenus included.
QAction* frmPlayer::item(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setShortcut(keys);
    actions_[name] = a;
    return a;
}

// A name that was never registered gives nullptr. The callers here use the result unchecked, so
// the names they pass must match those given in buildMenus letter for letter.
QAction* frmPlayer::action(const QString& name) const
{
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// A menu command inside the error guard: a file that fails is reported and
// the window stays.
void frmPlayer::guardedCommand(const QString& name, void (frmPlayer::*command)())
{
    // The lookup happens once, while connecting, so the item must already exist when this is
    // called.
    QAction* a = action(name);
    connect(a, &QAction::triggered, this, [this, a, command] {
        // The caption is read when the command runs and loses its mnemonic mark: "&Save" is
        // reported as "Save" if the command fails.
        QString caption = a->text();
        caption.remove('&');
        vkr::ui::guarded(this, "\"" + caption + "\" could not be completed.", [this, command] { (this->*command)(); });
    });
}

void frmPlayer::buildMenus(QMenuBar* bar)
{
    auto top = [&](const char* name, const char* caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        // Opening any top-level menu refreshes the state of all the actions, not just its own; the
        // two submenus hang under Options and are covered by its opening.
        connect(m, &QMenu::aboutToShow, this, &frmPlayer::applyMenuRules);
        return m;
    };
    QMenu* file = top("mnuFile", "&File");
    item(file, "mnuFileSave", "&Save", QKeySequence("Ctrl+S"));
    item(file, "mnuFileEnable", "&Enable Protected Functions");
    file->addSeparator();
    item(file, "mnuFileExit", "E&xit");

    QMenu* edit = top("mnuEdit", "&Edit");
    item(edit, "mnuEditNew", "&New Player", QKeySequence("Ctrl+N"));
    item(edit, "mnuEditClone", "&Clone Player");
    item(edit, "mnuEditClear", "Clear &VESK Stats");
    item(edit, "mnuEditCalc", "Calculate &Ratings...", QKeySequence("Ctrl+R"));
    item(edit, "mnuEditDel", "&Delete Player");
    edit->addSeparator();
    item(edit, "mnuEditFind", "&Find", QKeySequence("Ctrl+F"));
    item(edit, "mnuEditNext", "Find &Next", QKeySequence("F3"));
    edit->addSeparator();
    item(edit, "mnuEditUndo", "&Undo", QKeySequence("Ctrl+Z"));

    QMenu* options = top("mnuOpt", "&Options");
    // Qt flips this tick by itself on a click. The setting is kept by the session, and
    // applyMenuRules sets the tick from there.
    item(options, "mnuOptAutosave", "&Autosave")->setCheckable(true);
    options->addSeparator();
    auto submenu = [&](const char* name, const char* caption, const char* array,
                       std::array<const char*, 3> captions, void (frmPlayer::*click)(int)) {
        QMenu* m = options->addMenu(caption);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name);
        // addMenu makes the submenu's own entry without going through item, so it is registered by
        // hand; that lets applyMenuRules disable a whole submenu by one name.
        actions_[name] = m->menuAction();
        for (int i = 0; i < 3; ++i) {
            const std::string n = vkr::controlName(array, i);
            QAction* a = item(m, n.c_str(), captions[static_cast<std::size_t>(i)]);
            // The three items are in no exclusive group, so Qt toggles just the one clicked.
            // Unticking the others is left to applyMenuRules, which both click handlers end with.
            a->setCheckable(true);
            // The index is captured by value and becomes the mode: "Calc. &Minutes" is item 1 and
            // calls mnuOptGAA_Click(1). guardedCommand takes only commands without a parameter, so
            // these connect directly.
            connect(a, &QAction::triggered, this, [this, click, i] { (this->*click)(i); });
        }
    };
    submenu("mnuOptCalcGAA", "&G.A. Avg. Calculation", "mnuOptGAA",
            {"Calc. G.A. &Avg.", "Calc. &Minutes", "Calc. &Goals Allowed"}, &frmPlayer::mnuOptGAA_Click);
    submenu("mnuOptCalcSvPct", "&Save Pct. Calculation", "mnuOptSvPct",
            {"Calc. Save &Pct.", "Calc. &Saves", "Calc. &Goals Allowed"}, &frmPlayer::mnuOptSvPct_Click);

    QMenu* help = top("mnuHelp", "&Help");
    item(help, "mnuHelpCont", "&Contents", QKeySequence("F1"));

    // Commands are wired after all the items are made, because each one is looked up by name.
    guardedCommand("mnuFileSave", &frmPlayer::Save);
    guardedCommand("mnuFileEnable", &frmPlayer::EnableProtectedFunctions);
    connect(action("mnuFileExit"), &QAction::triggered, this, &QWidget::close);
    guardedCommand("mnuEditNew", &frmPlayer::AddPlayer);
    guardedCommand("mnuEditClone", &frmPlayer::ClonePlayer);
    guardedCommand("mnuEditClear", &frmPlayer::ClearVESKStats);
    guardedCommand("mnuEditCalc", &frmPlayer::mnuEditCalc_Click);
    guardedCommand("mnuEditDel", &frmPlayer::DeleteCurrentPlayer);
    guardedCommand("mnuEditFind", &frmPlayer::Find);
    guardedCommand("mnuEditNext", &frmPlayer::FindNext);
    guardedCommand("mnuEditUndo", &frmPlayer::Undo);
    guardedCommand("mnuOptAutosave", &frmPlayer::ToggleAutosave);
    connect(action("mnuHelpCont"), &QAction::triggered, this,
            [] { vkr::ui::ShowHelpContents(vkr::ui::ProgramHelp); });
}

// Needs buildMenus to have run. A disabled action ignores its shortcut as well, so the state set
// here also decides which keys work.
void frmPlayer::applyMenuRules()
{
    const bool locked = session_.functionsLocked();
    action("mnuFileSave")->setEnabled(PlayerDirty);
    action("mnuFileEnable")->setEnabled(locked);
    // While functions are locked, these seven are off and "Enable Protected Functions" is on;
    // unlocked, it is the other way round. Saving, finding, undoing and autosave do not depend on
    // the lock.
    for (const char* name : {"mnuEditNew", "mnuEditClone", "mnuEditClear", "mnuEditCalc", "mnuEditDel",
                             "mnuOptCalcGAA", "mnuOptCalcSvPct"})
        action(name)->setEnabled(!locked);
    action("mnuEditNext")->setEnabled(findNextEnabled_);
    action("mnuEditUndo")->setEnabled(PlayerDirty);
    action("mnuOptAutosave")->setChecked(session_.autoSave());
    for (int i = 0; i < 3; ++i) {
        action(QString::fromStdString(vkr::controlName("mnuOptGAA", i)))->setChecked(modes_.gaa == i);
        action(QString::fromStdString(vkr::controlName("mnuOptSvPct", i)))->setChecked(modes_.svPct == i);
    }
}

// Choosing a mode sets the locks of both rows at once; it computes nothing
// and marks nothing changed. Goals allowed is computed by one relation at
// most: the other choice is refused and the item ticked before stays.
void frmPlayer::mnuOptGAA_Click(int index)
{
    // An empty text means the choice is allowed. Otherwise the text is shown and modes_ keeps its
    // old value.
    if (const std::string refusal = vkr::modeRefusal(modes_, vkr::ModeMenu::Average, index); !refusal.empty())
        vkr::ui::inform(this, QString::fromStdString(refusal));
    else {
        modes_.gaa = index;
        // The locks are worked out from modes_, so the new mode has to be stored first.
        applyModeLocks();
    }
    // Needed after a refusal too, since Qt has already toggled the clicked item. With mode 0 and a
    // refused click on item 2, this unticks 2 and keeps 0 ticked. It also restores the tick when
    // the current mode is clicked again.
    applyMenuRules();
}

// Mirrors mnuOptGAA_Click for the save percentage mode. Each handler changes only its own mode,
// but the check sees both, because the two can conflict.
void frmPlayer::mnuOptSvPct_Click(int index)
{
    if (const std::string refusal = vkr::modeRefusal(modes_, vkr::ModeMenu::SavePct, index); !refusal.empty())
        vkr::ui::inform(this, QString::fromStdString(refusal));
    else {
        modes_.svPct = index;
        applyModeLocks();
    }
    applyMenuRules();
}
