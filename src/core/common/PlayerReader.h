#pragma once
// Reading one player record by number where a number may be stale or out of
// range (line slots, lists): such a number reads as nothing, never as an
// error. Tests hand in records of their own.

#include "League.h"
#include "PlayerRecord.h"

#include <functional>
#include <optional>

namespace vkr {

using PlayerReader = std::function<std::optional<PlayerRecord>(int recNo)>;

// Reads from the open league; numbers outside 2 .. NumPlayers + 1 give nothing.
inline PlayerReader playerReader(const League& league)
{
    return [&league](int recNo) -> std::optional<PlayerRecord> {
        if (!league.validPlayerRecNo(recNo))
            return std::nullopt;
        return league.readPlayer(recNo);
    };
}

} // namespace vkr
