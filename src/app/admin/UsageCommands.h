#pragma once
// Tools > Display Player Usage: the usage report of the shown team.

#include "common/CommandFamily.h"

namespace vkr::ui {

class UsageCommands : public CommandFamily {
    Q_OBJECT
public:
    UsageCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuToolUsage_Click();
};

} // namespace vkr::ui
