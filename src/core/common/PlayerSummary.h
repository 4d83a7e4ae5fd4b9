#pragma once
// The player summary box: a player's positions, both seasons' statistics and
// a few ratings, without opening the player editor.

#include "MessageText.h"
#include "PlayerReader.h"
#include "PlayerRecord.h"

#include <optional>

namespace vkr {

// The summary box of one player record (OK button, no icon). Lines end in
// CR LF.
MessageText playerSummary(const PlayerRecord& player);

// The summary of player recNo; nothing when the number is no player record.
std::optional<MessageText> ShowPlayerSummary(const PlayerReader& read, int recNo);

} // namespace vkr
