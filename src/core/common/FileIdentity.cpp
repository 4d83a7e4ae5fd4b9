#include "FileIdentity.h"

#include "LeagueDir.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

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
    if (dir.empty() || path.empty())
        return false;
    if (isNamedFileIn(dir, LeagueDataFiles, path) || isNamedFileIn(dir, RecordBookSplitFiles, path))
        return true;
    const std::filesystem::path p(path);
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    if (!sameFile(folder, dir))
        return false;
    const std::string name = p.filename().string();
    auto sameName = [&name](const char* fileName) {
        const std::string other(fileName);
        return other.size() == name.size()
               && std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
                      return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
                  });
    };
    return std::any_of(LeagueDataFiles.begin(), LeagueDataFiles.end(), sameName)
           || std::any_of(RecordBookSplitFiles.begin(), RecordBookSplitFiles.end(), sameName);
}

} // namespace vkr
