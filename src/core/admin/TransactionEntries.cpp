/*
 * Composes the transaction log's entries as finished strings and does no file work itself. Names
 * come from transactionName, are strung together by joinNames and then set into the sentence for
 * the kind of move; another function flattens an entry for display.
 */
#include "TransactionEntries.h"

#include "common/TextRoutines.h"

namespace vkr {

namespace {

const std::string CrLf = "\r\n";
const std::string RoundRule = "--------";

// Two blanks follow the code, so ABC gives "*** ABC  " and the sentence starts right after it.
std::string prefixed(std::string_view code) { return "*** " + std::string(code) + "  "; }

} // namespace

std::string transactionName(const PlayerRecord& player)
{
    return RemoveNulls(player.FirstName()) + " " + FormatPlayerName(player.LastName(), NameSurnameOnly);
}

std::string joinNames(const std::vector<std::string>& inMoveOrder)
{
    // Also protects front(), which must not be called on an empty vector.
    if (inMoveOrder.empty())
        return "(no players)";
    std::string text = inMoveOrder.front();
    // The last name is joined with " and ", those before it with a comma; with two names the loop
    // runs once and uses " and " alone.
    for (std::size_t i = 1; i < inMoveOrder.size(); ++i)
        text += (i + 1 == inMoveOrder.size() ? " and " : ", ") + inMoveOrder[i];
    return text;
}

std::string acquisitionEntry(std::string_view code, const std::vector<std::string>& names)
{
    return prefixed(code) + "Acquired " + joinNames(names) + "." + CrLf;
}

std::string draftPickEntry(std::string_view code, const std::vector<std::string>& names)
{
    return prefixed(code) + joinNames(names) + "." + CrLf;
}

std::string releaseEntry(std::string_view code, const std::vector<std::string>& names)
{
    return prefixed(code) + "Released " + joinNames(names) + "." + CrLf;
}

std::string tradeEntry(std::string_view code1, const std::vector<std::string>& names1, std::string_view code2,
                       const std::vector<std::string>& names2)
{
    // The second line opens with a blank, which still parts the names from "to" when
    // transactionListRow takes the line break out.
    return prefixed(code1) + "Traded " + joinNames(names1) + CrLf + " to " + std::string(code2) + "     for "
           + joinNames(names2) + "." + CrLf;
}

std::string draftStartEntry(std::string_view leagueName)
{
    return CrLf + "DRAFT LIST -- " + std::string(leagueName) + CrLf + CrLf + "ROUND 1" + CrLf + RoundRule + CrLf;
}

std::string nextRoundEntry(int round)
{
    return CrLf + "ROUND " + std::to_string(round) + CrLf + RoundRule + CrLf;
}

std::string transactionListRow(std::string_view entry)
{
    return RemoveChar(RemoveChar(entry, "\r"), "\n");
}

} // namespace vkr
