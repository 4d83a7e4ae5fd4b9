/*
 * Connects a subsystem's commands to menu entries and toolbar buttons, wrapping each command in
 * guarded() so that an exception becomes a message. The menus are the QObject parent of a family,
 * so they own it and delete it with themselves.
 */
#include "CommandFamily.h"

#include "CommandSource.h"
#include "ErrorGuard.h"
#include "LeagueSession.h"
#include "MainWindowLinks.h"

#include <QAction>

namespace vkr::ui {

namespace {

QString captionOf(const QAction* a)
{
    QString t = a->text();
    t.remove('&');
    return t;
}

} // namespace

CommandFamily::CommandFamily(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : QObject(&menus), session_(session), league_(link.league), teams_(link.teams), saving_(link.saving),
      roster_(link.roster), rosterEdits_(link.rosterEdits), menus_(menus), parent_(link.parent)
{
}

void CommandFamily::onAction(vkr::CommandId item, std::function<void()> command)
{
    // Looked up while connecting, so a missing entry throws at once. The caption is read when a
    // command fails, so it matches the menu text of that moment.
    QAction* a = menus_.action(item);
    menus_.connectCommand(item, this, [this, a, command = std::move(command)] {
        guarded(window(), "\"" + captionOf(a) + "\" could not be completed.", command);
    });
}

void CommandFamily::onToolButton(ToolButtonId button, std::function<void()> command)
{
    menus_.connectToolButton(button, this, [this, command = std::move(command)] {
        guarded(window(), QStringLiteral("The command could not be completed."), command);
    });
}

QWidget* CommandFamily::window() const { return parent_; }

// The session is checked even after a failure, since the rewrite may have left it closed.
bool CommandFamily::rewriteWholeFiles(const QString& what, const std::function<void()>& rewrite)
{
    const bool done = guarded(window(), what, rewrite);
    if (!session_.isOpen())
        league_.closeLeague();
    return done && session_.isOpen();
}

} // namespace vkr::ui
