#pragma once
// Tools > Rerate All Players: the rating options window, one question, and
// the chosen groups computed for every player of the league.

#include "common/CommandFamily.h"

namespace vkr::ui {

class RerateCommands : public CommandFamily {
    Q_OBJECT
public:
    RerateCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuRerate_Click();
};

} // namespace vkr::ui
