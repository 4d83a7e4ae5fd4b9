#pragma once
// Small files read whole, such as a team profile.

#include "FileIo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vkr {

// The file's bytes, at most maxBytes + 1 of them, so that a caller expecting
// an exact size can tell "too long" without reading a huge file. Throws
// FileError when the file cannot be opened or read.
std::vector<std::uint8_t> readWholeFile(const std::string& path, std::size_t maxBytes);

} // namespace vkr
