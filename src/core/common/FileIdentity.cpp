/*
 * Decides whether a path may be written by two tests: is it the same file as one found in the
 * folder, and failing that, is it a protected name inside that folder. The second test catches
 * names that do not exist yet. The guard's list of files is taken at construction, while the
 * folder and name comparison runs at each call.
 */
#include "FileIdentity.h"

#include "ChangeJournal.h"
#include "LeagueDir.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <utility>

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

namespace {

// The names a league folder's files go by, besides its data files and the
// record book's split files: the journals, and their names while unfinished.
constexpr std::array<const char*, 4> LeagueJournalFiles = {JournalName, JournalTemp, OldUndoJournalName,
                                                           OldUndoJournalTemp};

// Both the listing in the constructor and the name test in covers walk these three lists, so a
// name added to one of them is protected both ways.
constexpr std::array<std::span<const char* const>, 3> CoveredNames = {
    std::span<const char* const>(LeagueDataFiles), std::span<const char* const>(RecordBookSplitFiles),
    std::span<const char* const>(LeagueJournalFiles)};

bool sameNameInAnyCase(const std::string& name, const char* fileName)
{
    const std::string other(fileName);
    // The length test comes first because std::equal reads as many characters of name as other
    // has.
    return other.size() == name.size() && std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}

} // namespace

LeagueFileGuard::LeagueFileGuard(std::string dir) : dir_(std::move(dir))
{
    if (dir_.empty())
        return;
    for (std::span<const char* const> names : CoveredNames)
        for (const char* name : names)
            for (std::string& match : findLeagueFile(dir_, name).matches)
                found_.push_back(std::move(match));
}

bool LeagueFileGuard::covers(const std::string& path) const
{
    if (dir_.empty() || path.empty())
        return false;
    // Catches a link in some other folder that leads to a protected file.
    if (isOneOf(path, found_))
        return true;
    const std::filesystem::path p(path);
    // A bare name has no parent path and means the current folder.
    const std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    // Compared as folders on disk, so a relative or linked spelling of the league folder still
    // matches.
    if (!sameFile(folder, dir_))
        return false;
    const std::string name = p.filename().string();
    return std::any_of(CoveredNames.begin(), CoveredNames.end(), [&](std::span<const char* const> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return sameNameInAnyCase(name, n); });
    });
}

bool isLeagueFileIn(const std::string& dir, const std::string& path)
{
    return LeagueFileGuard(dir).covers(path);
}

} // namespace vkr
