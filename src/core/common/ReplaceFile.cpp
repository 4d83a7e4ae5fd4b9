/*
 * Forwards whole-file reads and writes to the FileIo routines, converting between text and byte
 * views where needed; the replace functions go through atomicReplace, while writeFileBytes writes
 * to the path directly.
 */
#include "ReplaceFile.h"

namespace vkr {

void replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, const std::string& tempPath)
{
    atomicReplace(path, bytes, tempPath);
}

void replaceFile(const std::string& target, const std::function<void(const std::string&)>& write)
{
    atomicReplace(target, write);
}

void replaceFileWithBytes(const std::string& target, std::string_view bytes)
{
    atomicReplace(target,
                  std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void writeFileBytes(const std::string& path, std::string_view bytes) { writeFile(path, bytes); }

std::string readWholeFile(const std::string& path)
{
    // Copied by range, so NUL bytes inside the file stay in the string.
    const std::vector<std::uint8_t> bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace vkr
