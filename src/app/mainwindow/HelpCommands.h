#pragma once
// Help > About, and the game forum (Help menu item and toolbar button).

#include "common/CommandFamily.h"

#include <QPointer>

class frmAbout;

namespace vkr::ui {

class HelpCommands : public CommandFamily {
    Q_OBJECT
public:
    HelpCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuHelpAbout_Click();

    QPointer<frmAbout> about_;  // the one About window while it is open
};

} // namespace vkr::ui
