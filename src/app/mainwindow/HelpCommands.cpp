#include "HelpCommands.h"

#include "common/Help.h"
#include "mainwindow/frmAbout.h"

namespace vkr::ui {

HelpCommands::HelpCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::HelpAbout, [this] { mnuHelpAbout_Click(); });
    // The forum item has no command of its own; it opens the forum page like the toolbar's Help.
    onAction(CommandId::WebHelp, [this] { OpenWebTopic(ForumTopic, window()); });
    onToolButton(ToolButtonId::Help, [this] { OpenWebTopic(ForumTopic, window()); });
}

void HelpCommands::mnuHelpAbout_Click()
{
    if (!about_)
        about_ = new frmAbout(window());
    about_->show();
    about_->raise();
    about_->activateWindow();
}

} // namespace vkr::ui
