#pragma once
// Edit > Divisional Alignment: the alignment window changes the divisions'
// conferences in the league record, which is then written and read back.

#include "common/CommandFamily.h"

namespace vkr::ui {

class AlignmentCommands : public CommandFamily {
    Q_OBJECT
public:
    AlignmentCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuEditAlign_Click();
    void showAlignmentWindow();
};

} // namespace vkr::ui
