#pragma once
// Deleting several players at once.

#include "common/League.h"

#include <span>

namespace vkr {

// Deletes every listed player through DeletePlayer, highest record number
// first: each deletion moves the file's last record into the hole, and going
// downwards that record is never one still to be deleted, so exactly the
// listed players go. teamRecNo as for DeletePlayer. Every number is checked
// before anything is written. Returns the count.
int deletePlayers(League& league, std::span<const int> recNos, int teamRecNo);

} // namespace vkr
