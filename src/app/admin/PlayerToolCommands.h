#pragma once
// The main window's tools that act on many players: release and zero the
// shown team's or every player, Create Player Pool, Fix Names For Stat
// Reports, Delete Player, Edit > Player, and the hidden Command1 button that
// mends team codes holding "_".

#include "common/CommandFamily.h"

class QPushButton;

namespace vkr::ui {

class PlayerToolCommands : public CommandFamily {
    Q_OBJECT
public:
    PlayerToolCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuToolRelTeam_Click();
    void mnuToolRelLeague_Click();
    void mnuToolZeroTeam_Click();
    void mnuToolZeroLeague_Click();
    void mnuToolPool_Click();
    void mnuImportBatch_Click();
    void Command1_Click();
    // The release of either menu item: the team switch's save question, the
    // release, the team shown again.
    void releasePlayers(bool wholeLeague);
    void placeCommand1();

    QPushButton* command1_ = nullptr;
};

} // namespace vkr::ui
