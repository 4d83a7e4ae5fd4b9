#pragma once
// The rules for a team code the user types: the game finds a team's players
// by comparing all three characters, so a code must be exactly three
// visible characters, and two teams must not share one.

#include "common/League.h"

#include <optional>
#include <string>
#include <string_view>

namespace vkr {

// Why code (Windows-1252 bytes, as typed) cannot be a team code; nothing
// when it can. The code "***" is refused as well.
std::optional<std::string> teamCodeFormatProblem(std::string_view code);

// The same, and also refused when a team record other than exceptTeamRecNo
// (0: none) already carries the code.
std::optional<std::string> teamCodeProblem(const League& league, std::string_view code, int exceptTeamRecNo);

} // namespace vkr
