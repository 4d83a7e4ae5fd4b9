#include "RerateCommands.h"

#include "frmRatings.h"

#include "common/Dialogs.h"
#include "common/LeagueSession.h"
#include "common/TeamSelection.h"
#include "common/WaitCursor.h"
#include "player/RerateAll.h"

namespace vkr::ui {

RerateCommands::RerateCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::Rerate, [this] { mnuRerate_Click(); });
}

void RerateCommands::mnuRerate_Click()
{
    if (!session_.isOpen())
        return;
    // The window stays loaded with these ticks for the next showing.
    const std::optional<RatingChoices> choices = askRatingChoices(window());
    if (!choices)
        return;
    if (!askYesNo(window(), "Are you SURE you want to recalculate the ratings of EVERY PLAYER in the ENTIRE LEAGUE?"))
        return;
    WaitCursor wait;
    RerateSummary summary;
    if (!rewriteWholeFiles("Unable to recalculate the ratings.",
                           [&] { summary = rerateAllPlayers(session_.league(), *choices); }))
        return;
    // The roster shows fatigue and assist ratings: read it again unless that
    // would drop the team's unsaved edits.
    if (!session_.teamDirty())
        teams_.showTeamAgain();
    wait.restore();
    inform(window(), QString::fromStdString(rerateSummaryText(summary)));
}

} // namespace vkr::ui
