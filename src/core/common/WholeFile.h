#pragma once
// Small files read and written whole. A write goes to a temporary file in the
// same folder, is flushed to the disk and then renamed over the target, so the
// target is either the old file or the complete new one, never a part.

#include "RecordFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vkr {

// Throws FileError (with the system's description) when any step fails; the
// temporary file is removed and the old file is left as it was.
void writeWholeFile(const std::string& path, std::span<const std::uint8_t> bytes);

// The file's bytes, at most maxBytes + 1 of them, so that a caller expecting
// an exact size can tell "too long" without reading a huge file. Throws
// FileError when the file cannot be opened or read.
std::vector<std::uint8_t> readWholeFile(const std::string& path, std::size_t maxBytes);

} // namespace vkr
