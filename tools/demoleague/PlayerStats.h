#pragma once
// Season totals written into the player record's statistics blocks.

#include "Season.h"

#include "common/PlayerRecord.h"

#include <string>

namespace vkrdemo {

vkr::PlayerStatBlock skaterBlock(const SkaterTotals& t);
// The averages are left empty when the goalie has not played.
vkr::GoalieStatBlock goalieBlock(const GoalieTotals& g);
// League-play penalty counts.
vkr::PenaltyBlock penaltyCounts(const SkaterTotals& t);

// Goals against per 60 minutes with two decimals ("2.53"), and the save
// percentage with three ("0.912"), rounded half up in whole numbers so that
// every platform writes the same text.
std::string goalsAgainstAverage(int goalsAgainst, int minutes);
std::string savePercentage(int saves, int goalsAgainst);

} // namespace vkrdemo
