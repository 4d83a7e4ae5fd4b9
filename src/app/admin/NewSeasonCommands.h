#pragma once
// File > "Start New Season": shows the new-season window without waiting
// for it. The menu item stays hidden, so nothing the user can reach runs it.

#include "common/CommandFamily.h"

#include <QPointer>

class frmNewSeason;

namespace vkr::ui {

class NewSeasonCommands : public CommandFamily {
    Q_OBJECT
public:
    NewSeasonCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuNewSeason_Click();
    QPointer<frmNewSeason> window_; // one window, brought forward when shown again
};

} // namespace vkr::ui
