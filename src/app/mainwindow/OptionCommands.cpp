#include "OptionCommands.h"

#include "common/LeagueSession.h"

namespace vkr::ui {

OptionCommands::OptionCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction("mnuOptAutosave", [this] {
        MainOptions o = session_.options();
        o.autoSave = !o.autoSave;
        session_.setOptions(o);
    });
    onAction("mnuOptIgnore", [this] {
        MainOptions o = session_.options();
        o.toggleIgnoreWarnings();
        session_.setOptions(o);
    });
    onAction("mnuOptIgnoreErr", [this] {
        MainOptions o = session_.options();
        o.toggleIgnoreErrors();
        session_.setOptions(o);
    });
}

} // namespace vkr::ui
