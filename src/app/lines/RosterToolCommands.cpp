/*
 * Answers the fatigue menu command by totalling fatigue over the roster's line slots and showing
 * the totals in a message box.
 */
#include "RosterToolCommands.h"

#include "common/CoreMessage.h"
#include "common/LeagueSession.h"
#include "common/RosterQueries.h"
#include "lines/FatigueByPosition.h"

namespace vkr::ui {

RosterToolCommands::RosterToolCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::ToolFatigue, [this] { ShowFatigueByPosition(); });
}

void RosterToolCommands::ShowFatigueByPosition()
{
    const LineSlots lineSlots = roster_.lineSlots();
    // While no league is open, a lookup answering 0 for any number replaces the league, so the
    // message still appears.
    const FatigueTotals totals = session_.isOpen() ? fatigueByPosition(lineSlots, session_.league())
                                                   : fatigueByPosition(lineSlots, [](int) { return 0; });
    showMessage(window(), fatigueMessage(totals));
}

} // namespace vkr::ui
