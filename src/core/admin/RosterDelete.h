#pragma once
// Deleting several players at once.

#include "common/League.h"

#include <span>

namespace vkr {

class LeagueEdit;

// Deletes every listed player through DeletePlayer, highest record number
// first: each deletion moves the file's last record into the hole, and going
// downwards that record is never one still to be deleted, so exactly the
// listed players go. teamRecNo as for DeletePlayer. Every number is checked
// before anything is written. Returns the count. All go or, when a write
// fails, none.
int deletePlayers(League& league, std::span<const int> recNos, int teamRecNo);
// The same as part of a larger change (numbers checked by the caller).
void deletePlayers(LeagueEdit& edit, std::span<const int> recNos, int teamRecNo);

} // namespace vkr
