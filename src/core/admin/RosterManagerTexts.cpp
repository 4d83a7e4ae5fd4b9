/*
 * Builds the roster manager's message boxes as plain MessageText values, text together with icon
 * and buttons, so that showing them and acting on the answer is left to the caller.
 */
#include "RosterManagerTexts.h"

#include "common/NumberText.h"

namespace vkr::texts {

MessageText bothTeamsSame() { return {"Both teams are the same.", {}, MessageIcon::Information, MessageButtons::OK}; }

MessageText rosterOver40(const std::string& whose)
{
    return {"There are more than 40 players on " + whose
                + " roster.  Icevault will only recognize 36 skaters and 4 goalies for each team.",
            {}, MessageIcon::Information, MessageButtons::OK};
}

MessageText confirmDeleteSelected(int count)
{
    // The number brings its own blank, which is why the texts around it have none: 3 gives "DELETE
    // 3 players" and "these 3 players".
    const std::string n = withLeadingBlank(count);
    return {"You chose to DELETE" + n + " players.  This will not only remove these players from the team, it will "
                "DELETE them from the disk entirely and once deleted cannot be retrieved. \r\n\r\n"
                "Are you SURE you want to delete these" + n + " players?",
            {}, MessageIcon::Question, MessageButtons::YesNo};
}

MessageText appendToTransactionLog()
{
    // Three buttons, because the question has two ways to go on, append or delete the old file,
    // and Cancel chooses neither.
    return {"Transaction file already exists.  Append transactions to the existing file?  (If you say \"No,\" the "
            "existing file will be deleted.)",
            "Transaction File Found", MessageIcon::Question, MessageButtons::YesNoCancel};
}

} // namespace vkr::texts
