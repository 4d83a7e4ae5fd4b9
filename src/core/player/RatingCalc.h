#pragma once
// Game ratings derived from a player's real-life statistics. Seven groups,
// each computed only when chosen, always in the same order (fatigue, goalie,
// shooter, scoring, assist, injury, penalty). Every result is rounded half
// to even and held within its field's range, so nothing ever wraps; a group
// whose divisor is zero reports why and leaves its fields alone.

#include "common/PlayerRecord.h"

#include <string_view>
#include <vector>

namespace vkr {

enum class RatingGroup { Fatigue, Goalie, Shooter, Scoring, Assist, Injury, Penalty };
inline constexpr int RatingGroupCount = 7;

// Which groups to compute. A fresh options window ticks the goalie ratings only.
struct RatingChoices {
    bool goalie = true;
    bool shooter = false;
    bool scoring = false;
    bool assist = false;
    bool fatigue = false;
    bool injury = false;
    bool penalty = false;
    friend bool operator==(const RatingChoices&, const RatingChoices&) = default;
};

// A group that could not be computed in full, with the text the user is shown.
struct RatingMessage {
    RatingGroup group;
    std::string_view text;  // one of ratingtexts
};

namespace ratingtexts {
inline constexpr const char* NoSogPlus =
    "Unable to calculate SOG+ Rating.  To calculate SOG+ Ratings, Games Played must be provided.";
inline constexpr const char* NoAssist = "Unable to calculate Assist Rating.  To calculate Assist Rating, Games "
                                        "Played and Game Fatigue must both be provided.";
inline constexpr const char* NoInjury =
    "Unable to calculate Injury Rating.  To calculate Injury Rating, Games Played must be provided.";
inline constexpr const char* NoPenalty = "Unable to calculate Penalty Ratings.  To calculate Penalty Ratings, Games "
                                         "Played and Game Fatigue must be provided.";
inline constexpr const char* NoPenaltyMinutes =
    "Unable to calculate Penalty Ratings.  To calculate Penalty Ratings, real-life Minutes and PIM and "
    "league-play Minutes must all be provided.";
} // namespace ratingtexts

// Computes the chosen groups into rec from the statistics it holds (read
// before anything is written: the assist and penalty groups test the game
// fatigue stored before this call, even when the fatigue group sets a new
// one). Returns the groups' messages in group order.
std::vector<RatingMessage> CalculateRatings(PlayerRecord& rec, const RatingChoices& choices);
// The same into messages (emptied first), for callers that rate many players.
void CalculateRatings(PlayerRecord& rec, const RatingChoices& choices, std::vector<RatingMessage>& messages);

} // namespace vkr
