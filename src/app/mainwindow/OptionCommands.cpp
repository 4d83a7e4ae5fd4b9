/*
 * Connects the three option switches to the session: each handler copies the current options,
 * changes its own switch and hands the whole set back through setOptions, so the session sees no
 * change before that last call.
 */
#include "OptionCommands.h"

#include "common/LeagueSession.h"

namespace vkr::ui {

OptionCommands::OptionCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::OptAutosave, [this] {
        MainOptions o = session_.options();
        o.autoSave = !o.autoSave;
        session_.setOptions(o);
    });
    onAction(CommandId::OptIgnore, [this] {
        MainOptions o = session_.options();
        o.toggleIgnoreWarnings();
        session_.setOptions(o);
    });
    onAction(CommandId::OptIgnoreErr, [this] {
        MainOptions o = session_.options();
        o.toggleIgnoreErrors();
        session_.setOptions(o);
    });
}

} // namespace vkr::ui
