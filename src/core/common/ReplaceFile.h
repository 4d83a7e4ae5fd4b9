#pragma once
// Rewriting a whole file safely: the new contents go to a temporary file in
// the same folder, are flushed to the disk and renamed over the old file, so
// a failure at any step leaves the old file whole.

#include "RecordFile.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vkr {

// Replaces (or creates) the file at path with bytes, through tempPath, which
// must lie in the same folder. A stale file at tempPath is overwritten. On
// failure the temporary file is removed and FileError is thrown.
void replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& tempPath);

// The same through a temporary file of a fresh unique name beside target:
// write(tempPath) fills it (it exists, empty, when called). Throws
// std::system_error with the system's error number, for callers that report
// it; the temporary file is removed and the target left as it was.
void replaceFile(const std::string& target, const std::function<void(const std::string& tempPath)>& write);
void replaceFileWithBytes(const std::string& target, std::string_view bytes);
// Writes the bytes as the whole file at path (no temporary file); throws
// std::system_error.
void writeFileBytes(const std::string& path, std::string_view bytes);
// Every byte to an open file descriptor, resuming after interruptions;
// throws std::system_error.
void writeFdBytes(int fd, std::string_view bytes);
// The whole file; throws std::system_error.
std::string readWholeFile(const std::string& path);

} // namespace vkr
