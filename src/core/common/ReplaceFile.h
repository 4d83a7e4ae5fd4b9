#pragma once
// Rewriting a whole file safely: the new contents go to a temporary file in
// the same folder, are flushed to the disk and renamed over the old file, and
// the folder is flushed so the rename lasts; a failure at any step leaves the
// old file whole. These are the names the callers use for FileIo's
// atomicReplace; every routine throws FileError.

#include "FileIo.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vkr {

// Replaces (or creates) the file at path with bytes, through tempPath, which
// must lie in the same folder. A stale file at tempPath is overwritten. On
// failure the temporary file is removed.
void replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& tempPath);

// The same through a temporary file of a fresh unique name beside target:
// write(tempPath) fills it (it exists, empty, when called). On failure the
// temporary file is removed and the target left as it was.
void replaceFile(const std::string& target, const std::function<void(const std::string& tempPath)>& write);
void replaceFileWithBytes(const std::string& target, std::string_view bytes);
// Writes the bytes as the whole file at path (no temporary file).
void writeFileBytes(const std::string& path, std::string_view bytes);
// The whole file.
std::string readWholeFile(const std::string& path);

} // namespace vkr
