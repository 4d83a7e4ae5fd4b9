#pragma once
// Fix Names For Stat Reports: one padding for every name, so that reports
// built from the raw fields line up. Player names become the name without
// outer blanks, NUL-padded; team city, nickname and home ice the text
// without outer blanks, one NUL, then blanks. Only blanks are trimmed: a NUL
// inside or at the end of a name stays.

#include "common/League.h"

#include <string>
#include <string_view>

namespace vkr {

struct FixedNames {
    int players = 0;
    int teams = 0;
};

// Rewrites every player record, then every team record.
FixedNames fixNamesForStatReports(League& league);

// The team text form on its own: trimmed text, a NUL, blanks, cut to width.
std::string padTeamName(std::string_view field, std::size_t width);

} // namespace vkr
