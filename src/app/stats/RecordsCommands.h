#pragma once
// Edit > League Records: the league records editor over the open league.

#include "common/CommandFamily.h"

namespace vkr::ui {

class RecordsCommands : public CommandFamily {
    Q_OBJECT
public:
    RecordsCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuEditRecords_Click();
};

} // namespace vkr::ui
