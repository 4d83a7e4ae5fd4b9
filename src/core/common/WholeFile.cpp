/*
 * Passes the path and byte limit straight on to readFile.
 */
#include "WholeFile.h"

namespace vkr {

std::vector<std::uint8_t> readWholeFile(const std::string& path, std::size_t maxBytes)
{
    return readFile(path, maxBytes);
}

} // namespace vkr
