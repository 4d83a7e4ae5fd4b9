#pragma once
// File > Print Setup: the page set-up of the printer every printout shares.

#include "common/CommandFamily.h"

namespace vkr::ui {

class PrinterCommands : public CommandFamily {
    Q_OBJECT
public:
    PrinterCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);
};

} // namespace vkr::ui
