#pragma once
// Game records for the box-score tests: random bytes underneath, so a byte
// moved or lost by a copy or a rebuild shows in a comparison.

#include "LeagueFixture.h"
#include "TempDir.h"

#include "boxscore/GameRecord.h"

#include <string>
#include <vector>

namespace vkrtest {

inline vkr::GameRecord makeGame(std::uint32_t seed, const std::string& visitor = "ABC", int vGoals = 3,
                                const std::string& home = "DEF", int hGoals = 2,
                                const std::string& caption = "Game")
{
    auto g = randomRecord<vkr::GameRecord>(seed);
    vkr::TeamRecord v = g.VisitorTeam(), h = g.HomeTeam();
    v.setTeamCode(visitor);
    h.setTeamCode(home);
    g.setVisitorTeam(v);
    g.setHomeTeam(h);
    g.setVisitorGoals(static_cast<std::int16_t>(vGoals));
    g.setHomeGoals(static_cast<std::int16_t>(hGoals));
    g.setCaption(std::string(caption).append(40 - std::min<std::size_t>(40, caption.size()), ' '));
    return g;
}

inline std::string gameBytes(const vkr::GameRecord& g)
{
    return std::string(reinterpret_cast<const char*>(g.bytes().data()), vkr::GameRecord::Size);
}

inline void writeGames(const std::string& path, const std::vector<vkr::GameRecord>& games)
{
    std::string bytes;
    for (const auto& g : games)
        bytes += gameBytes(g);
    writeAll(path, bytes);
}

// Record n (from 1) of a game file's bytes.
inline std::string recordOf(const std::string& fileBytes, int n)
{
    return fileBytes.substr(static_cast<std::size_t>(n - 1) * vkr::GameRecord::Size, vkr::GameRecord::Size);
}

} // namespace vkrtest

#include "boxscore/GameFile.h"

#include <cerrno>
#include <cstring>
#include <set>

namespace vkrtest {

// Plays files that may only be read (a read-write open of them fails with
// EACCES, as without write permission) and files that fail to open with any
// other error, for the life of the object.
class GameFileSeam {
public:
    GameFileSeam()
    {
        vkr::setGameFileOpenSeam([this](vkr::RecordFile& f, const std::string& path, vkr::RecordFile::Access a) {
            const bool rw = a == vkr::RecordFile::Access::ReadWrite;
            if (rw && readOnly.count(path))
                throw vkr::FileError(vkr::FileError::Kind::NoAccess, path, std::strerror(EACCES), EACCES);
            if (auto it = failing.find(path); it != failing.end())
                throw vkr::FileError(vkr::FileError::Kind::Io, path, std::strerror(it->second), it->second);
            f.open(path, vkr::GameRecord::Size, rw, a);
        });
    }
    ~GameFileSeam() { vkr::setGameFileOpenSeam({}); }
    GameFileSeam(const GameFileSeam&) = delete;
    GameFileSeam& operator=(const GameFileSeam&) = delete;

    std::set<std::string> readOnly;
    std::map<std::string, int> failing; // path -> errno
};

} // namespace vkrtest
