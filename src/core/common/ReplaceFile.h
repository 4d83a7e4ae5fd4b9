#pragma once
// Writing a whole file so that it is either the new contents or still the
// old: a temporary file in the same folder is written, synced and renamed
// over the target.

#include <functional>
#include <string>
#include <string_view>

namespace vkr {

// write(tempPath) fills the temporary file, which exists empty when it is
// called. Throws std::system_error with the system's error number; the
// temporary file is removed and the target left as it was.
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
