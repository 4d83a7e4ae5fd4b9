#pragma once
// The pop-up menus of the two player grids: mnuPlyr on a roster row and
// mnuLines on a filled lines cell. Each command acts on the grid's current
// row or cell and does nothing without one.

#include "common/CommandFamily.h"

namespace vkr::ui {

class PopupCommands : public CommandFamily {
    Q_OBJECT
public:
    PopupCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuMaxed_Click();
    void mnuPlyrZero_Click();
    void mnuPlyrRelease_Click();
    void mnuLinesStats_Click();
    // The record number of the roster grid's current row; 0 without one.
    int currentRecNo() const;
};

} // namespace vkr::ui
