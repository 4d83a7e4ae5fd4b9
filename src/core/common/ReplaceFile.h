#pragma once
// Rewriting a whole file safely: the new contents go to a temporary file in
// the same folder, are flushed to the disk and renamed over the old file, so
// a failure at any step leaves the old file whole.

#include "RecordFile.h"

#include <cstdint>
#include <span>
#include <string>

namespace vkr {

// Replaces (or creates) the file at path with bytes, through tempPath, which
// must lie in the same folder. A stale file at tempPath is overwritten. On
// failure the temporary file is removed and FileError is thrown.
void replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& tempPath);

} // namespace vkr
