#include "FileIdentity.h"

#include "LeagueDir.h"

namespace vkr {

bool isNamedFileIn(const std::string& dir, std::span<const char* const> names, const std::string& path)
{
    if (dir.empty())
        return false;
    std::vector<std::string> candidates;
    for (const char* name : names)
        for (const std::string& match : findLeagueFile(dir, name).matches)
            candidates.push_back(match);
    return isOneOf(path, candidates);
}

} // namespace vkr
