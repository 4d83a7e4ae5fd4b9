// The one list of command families: a new family is one line here.
#include "CommandFamilies.h"

#include "admin/AlignmentCommands.h"
#include "admin/BackupCommands.h"
#include "admin/NewSeasonCommands.h"
#include "admin/UsageCommands.h"
#include "boxscore/BoxScoreCommands.h"
#include "boxscore/FtpCommands.h"
#include "admin/PlayerToolCommands.h"
#include "admin/RosterCommands.h"
#include "admin/TeamToolCommands.h"
#include "lines/PopupCommands.h"
#include "lines/ProfileCommands.h"
#include "lines/RosterToolCommands.h"
#include "mainwindow/EditCommands.h"
#include "stats/StatsCommands.h"
#include "mainwindow/HelpCommands.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/OptionCommands.h"
#include "mainwindow/PasswordCommands.h"
#include "mainwindow/PrinterCommands.h"
#include "mainwindow/SortCommands.h"
#include "player/PlayerCommands.h"
#include "player/RerateCommands.h"
#include "stats/ExportCommands.h"
#include "stats/RecordsCommands.h"

namespace vkr::ui {

// The pointers made here are not kept: each family is handed menus as its owner and goes when
// menus goes. Handlers run long after this function returns, whenever a command is picked, so
// session has to stay alive for as long as the menus do.
void installCommandFamilies(LeagueSession& session, const MainWindowLinks& link, MainMenus& menus)
{
    // Building a family is enough to connect it where the constructor registers its handlers
    // through onAction; EditCommands, for example, ties EditUndo to its undo method there. A
    // second call of this function would build a second set of families on the same menus.
    new OptionCommands(session, link, menus);
    new PasswordCommands(session, link, menus);
    new PrinterCommands(session, link, menus);
    new EditCommands(session, link, menus);
    // This one also answers the toolbar's Help button, besides its two menu commands.
    new HelpCommands(session, link, menus);
    new BackupCommands(session, link, menus);
    new NewSeasonCommands(session, link, menus);
    new AlignmentCommands(session, link, menus);
    new PlayerCommands(session, link, menus);
    new ExportCommands(session, link, menus);
    new RecordsCommands(session, link, menus);
    new UsageCommands(session, link, menus);
    new BoxScoreCommands(session, link, menus);
    new FtpCommands(session, link, menus);
    new PlayerToolCommands(session, link, menus);
    new TeamToolCommands(session, link, menus);
    new PopupCommands(session, link, menus);
    new SortCommands(session, link, menus);
    new ProfileCommands(session, link, menus);
    new RosterToolCommands(session, link, menus);
    new StatsCommands(session, link, menus);
    new RerateCommands(session, link, menus);
    new RosterCommands(session, link, menus);
}

} // namespace vkr::ui
