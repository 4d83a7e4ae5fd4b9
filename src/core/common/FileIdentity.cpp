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

bool isLeagueFileIn(const std::string& dir, const std::string& path)
{
    std::vector<const char*> names(LeagueDataFiles.begin(), LeagueDataFiles.end());
    names.insert(names.end(), RecordBookSplitFiles.begin(), RecordBookSplitFiles.end());
    return isNamedFileIn(dir, names, path);
}

} // namespace vkr
