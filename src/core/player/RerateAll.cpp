/*
 * Rates all players in memory, tallies the messages by group and writes the players back in one go
 * after the loop. The tallies then become one text for the user.
 */
#include "RerateAll.h"

#include "common/WholeFiles.h"

namespace vkr {

namespace {

// Both penalty messages carry the same group, so that name lists the causes of both. The default
// covers the groups that add no messages.
const char* groupName(RatingGroup g)
{
    switch (g) {
    case RatingGroup::Scoring:
        return "SOG+ Ratings (Games Played missing)";
    case RatingGroup::Assist:
        return "Assist Rating (Games Played, Game Fatigue or minutes missing)";
    case RatingGroup::Injury:
        return "Injury Rating (Games Played missing)";
    case RatingGroup::Penalty:
        return "Penalty Ratings (Games Played, Game Fatigue, minutes, penalty minutes or league-play minutes missing)";
    default:
        return "Ratings";
    }
}

std::string players(int n) { return std::to_string(n) + (n == 1 ? " player" : " players"); }

} // namespace

RerateSummary rerateAllPlayers(League& league, const RatingChoices& choices)
{
    std::vector<PlayerRecord> all = readAllPlayers(league);
    RerateSummary s;
    std::vector<RatingMessage> messages;
    for (PlayerRecord& p : all) {
        CalculateRatings(p, choices, messages);
        ++s.players;
        // Counts a player once however many groups complain, so the group counts can add up to
        // more than this. A group adds at most one message per player, which makes byGroup a count
        // of players.
        if (!messages.empty())
            ++s.playersWithMessages;
        for (const RatingMessage& m : messages)
            ++s.byGroup[static_cast<std::size_t>(m.group)];
    }
    replaceWholeFiles(league, {.players = &all});
    return s;
}

std::string rerateSummaryText(const RerateSummary& s)
{
    std::string text = "The ratings of " + players(s.players) + " have been recalculated.";
    if (s.playersWithMessages == 0)
        return text;
    text += "\n\nSome ratings could not be calculated for " + players(s.playersWithMessages) + ":";
    for (int g = 0; g < RatingGroupCount; ++g)
        if (const int n = s.byGroup[static_cast<std::size_t>(g)]; n > 0)
            text += "\n" + std::string(groupName(static_cast<RatingGroup>(g))) + ": " + players(n);
    return text;
}

} // namespace vkr
