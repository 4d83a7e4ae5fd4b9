#include "MainWindowFixture.h"

#include "common/CommandSource.h"
#include "mainwindow/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <map>
#include <set>
#include <stdexcept>

using vkr::CommandId;
using vkr::ui::ToolButtonId;

namespace vkrtest {
namespace {

// Entries built on purpose without a command of their own: menu titles and
// sub-menu titles (they open their menu), separators, and the two items of
// Tools > Display Team Usage, which are meant to carry no command: the
// roster manager shows those two tables.
const std::set<CommandId> NoCommand = {CommandId::ToolTmUsageTotal, CommandId::ToolTmUsageRemain};

// QObject::receivers is protected; a member pointer taken in a subclass
// reads it on any object.
struct Receivers : QObject {
    static int of(const QObject* o, const char* signal) { return (o->*&Receivers::receivers)(signal); }
};
int triggeredReceivers(const QAction* a) { return Receivers::of(a, SIGNAL(triggered(bool))); }

// What Qt itself connects to an action's triggered, measured on an action
// placed the same way: a menu or menu bar listens to each action it holds.
int qtOwnReceivers(const QAction* a)
{
    static const int perContainer = [] {
        QMenu menu;
        return triggeredReceivers(menu.addAction("probe"));
    }();
    int n = 0;
    for (QObject* o : a->associatedObjects())
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
            n += perContainer;
    return n;
}

// Every action of the menu bar and of the pop-ups, depth first.
void collect(const QList<QAction*>& actions, std::vector<QAction*>& out)
{
    for (QAction* a : actions) {
        out.push_back(a);
        if (a->menu())
            collect(a->menu()->actions(), out);
    }
}

class CommandHandlers : public MainWindowTest {};

TEST_F(CommandHandlers, EveryMenuItemHasExactlyOneHandlerUnlessLeftWithoutOnPurpose)
{
    w = std::make_unique<frmVKRComm>(*session);  // every family installed, no league needed
    vkr::ui::MainMenus& menus = *w->menus();

    std::map<QString, vkr::CommandRef> byName;
    for (const vkr::CommandRef& c : vkr::allCommands())
        byName.emplace(vkr::commandObjectName(c.id, c.index), c);

    std::vector<QAction*> walked;
    collect(w->menuBar()->actions(), walked);
    for (CommandId popup : {CommandId::Plyr, CommandId::Lines}) {
        walked.push_back(menus.action(popup));
        collect(menus.menu(popup)->actions(), walked);
    }

    std::set<QString> seen;
    for (QAction* a : walked) {
        const QString name = a->objectName();
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(byName.count(name)) << "an item outside the list of command ids";
        EXPECT_TRUE(seen.insert(name).second) << "built twice";
        const vkr::CommandRef ref = byName.at(name);
        EXPECT_EQ(menus.action(ref.id, ref.index), a);
        const bool withoutCommand = a->isSeparator() || a->menu() || NoCommand.count(ref.id);
        const int expected = withoutCommand ? 0 : 1;
        EXPECT_EQ(menus.handlerCount(ref.id, ref.index), expected);
        // Also no connection past connectCommand.
        EXPECT_EQ(triggeredReceivers(a) - qtOwnReceivers(a), expected);
    }
    EXPECT_EQ(seen.size(), vkr::allCommands().size()) << "an entry of the list was not built in the menus";

    int buttons = 0;
    for (QAction* a : menus.toolBar()->actions()) {
        if (a->isSeparator())
            continue;
        SCOPED_TRACE(a->text().toStdString());
        EXPECT_EQ(menus.handlerCount(static_cast<ToolButtonId>(a->data().toInt())), 1);
        ++buttons;
    }
    EXPECT_EQ(buttons, 11);
    // Nothing listens to the clicks past connectToolButton.
    EXPECT_EQ(Receivers::of(&menus, SIGNAL(toolButtonClicked(vkr::ui::ToolButtonId))), buttons);
}

// A source that built one item and one button, as a family might meet
// menus missing what it asks for.
struct OneItemSource : vkr::ui::CommandSource {
    QAction open{"Open"};
    QAction exit{"Exit"};
    OneItemSource()
    {
        addEntry(CommandId::FileOpen, 0, &open);
        addToolButton(ToolButtonId::Exit, &exit);
    }
};

TEST(CommandSource, AWrongIdFailsLoudlyInsteadOfDoingNothing)
{
    OneItemSource source;
    QObject context;
    EXPECT_EQ(source.action(CommandId::FileOpen), &source.open);
    EXPECT_THROW(source.action(CommandId::FileSave), std::out_of_range) << "not built";
    EXPECT_THROW(source.connectCommand(CommandId::FileSave, &context, [] {}), std::out_of_range);
    EXPECT_THROW(source.toolButton(ToolButtonId::Save), std::out_of_range);
    EXPECT_THROW(source.connectToolButton(ToolButtonId::Save, &context, [] {}), std::out_of_range);
    EXPECT_EQ(source.handlerCount(CommandId::FileOpen), 0);

    int opened = 0;
    source.connectCommand(CommandId::FileOpen, &context, [&] { ++opened; });
    source.open.trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(source.handlerCount(CommandId::FileOpen), 1);
}

TEST(CommandSource, TheMainMenusRefuseIndexesOutsideAnArray)
{
    QMainWindow window;
    auto& menus = *new vkr::ui::MainMenus(&window, {});
    EXPECT_EQ(menus.action(CommandId::FilePath, 1)->objectName(), "mnuFilePath_1");
    EXPECT_EQ(menus.action(CommandId::FilePath, 10)->objectName(), "mnuFilePath_10");
    for (int index : {0, 11, -1})
        EXPECT_THROW(menus.action(CommandId::FilePath, index), std::out_of_range) << index;
    EXPECT_THROW(menus.action(CommandId::FileOpen, 1), std::out_of_range);
    EXPECT_THROW(menus.menu(CommandId::FileOpen), std::out_of_range) << "an item is not a menu";
    EXPECT_EQ(menus.menu(CommandId::Plyr)->objectName(), "mnuPlyr");
}

} // namespace
} // namespace vkrtest
