#pragma once
// The chosen rating groups computed for every player of the league, in one
// read of the player file and one crash-safe replacement of it. The groups' messages are counted
// instead of shown player by player.

#include "RatingCalc.h"
#include "common/League.h"

#include <array>
#include <string>

namespace vkr {

struct RerateSummary {
    int players = 0;             // players rerated
    int playersWithMessages = 0; // of them, players a group could not rate in full
    std::array<int, RatingGroupCount> byGroup{}; // players per group's message, by RatingGroup
};

RerateSummary rerateAllPlayers(League& league, const RatingChoices& choices);

// The one closing message: how many players were rerated and, when a group
// left some out, how many per group.
std::string rerateSummaryText(const RerateSummary& summary);

} // namespace vkr
