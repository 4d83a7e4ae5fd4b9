#pragma once
// The league's record book (RECORD.DAT): believable records held by the
// league's own players and teams, each set in a game of its schedule.

#include "LeaguePlan.h"
#include "Prng.h"
#include "Season.h"

#include "stats/RecordBook.h"

#include <string>
#include <vector>

namespace vkrdemo {

// playerNames holds "First Last" for every plan player, teamCodes the code of
// every team. Without teams the book is empty; without played games the
// records name games of the schedule still to come, as a book carried over
// from an earlier season would.
vkr::RecordBook makeRecordBook(Prng& rng, const LeaguePlan& plan, const std::vector<std::string>& playerNames,
                               const std::vector<std::string>& teamCodes, const std::vector<Game>& games,
                               std::size_t playedGames);

} // namespace vkrdemo
