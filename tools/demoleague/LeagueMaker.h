#pragma once
// LEAGUE.DAT's record and the header records of the three counted files.

#include "Prng.h"

#include "common/HeaderRecords.h"
#include "common/LeagueRecord.h"

#include <string>

namespace vkrdemo {

// Two conferences of two divisions each, and the usual game rules.
vkr::LeagueRecord makeLeagueRecord(Prng& rng);

vkr::TeamFileHeader makeTeamHeader(Prng& rng, int teams);
// An empty password leaves every password slot 0; legacy writes it in the
// older form.
vkr::PlayerFileHeader makePlayerHeader(Prng& rng, int players, const std::string& password, bool legacy);
vkr::PlayerIndexHeader makeIndexHeader(Prng& rng, int players);

} // namespace vkrdemo
