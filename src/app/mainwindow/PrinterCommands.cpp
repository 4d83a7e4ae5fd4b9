#include "PrinterCommands.h"

#include "common/Dialogs.h"
#include "common/LeagueSession.h"

namespace vkr::ui {

PrinterCommands::PrinterCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    // Cancel leaves the printer as it was.
    onAction(CommandId::FilePrtset, [this] { dialogs().pageSetup(window(), session_.printer()); });
}

} // namespace vkr::ui
