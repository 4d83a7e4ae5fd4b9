#pragma once
// Edit > Undo: the League Data tab and the shown team as last saved.

#include "common/CommandFamily.h"

namespace vkr::ui {

class EditCommands : public CommandFamily {
    Q_OBJECT
public:
    EditCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuEditUndo_Click();
};

} // namespace vkr::ui
