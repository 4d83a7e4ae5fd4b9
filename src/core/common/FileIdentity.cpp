#include "FileIdentity.h"

#include "LeagueDir.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>

namespace vkr {

namespace {

bool statFile(const std::string& path, struct stat& st) { return !path.empty() && ::stat(path.c_str(), &st) == 0; }

bool sameIdentity(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

} // namespace

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return statFile(a, sa) && statFile(b, sb) && sameIdentity(sa, sb);
}

bool isNamedFileIn(const std::string& dir, std::span<const char* const> names, const std::string& path)
{
    struct stat st {};
    if (dir.empty() || !statFile(path, st))
        return false;
    struct stat found {};
    for (const char* name : names)
        for (const std::string& match : findLeagueFile(dir, name).matches)
            if (statFile(match, found) && sameIdentity(st, found))
                return true;
    return false;
}

bool isHeldOpen(const std::string& path)
{
    struct stat st {};
    if (!statFile(path, st))
        return false;
    // The system's list of this process's open descriptors holds every file
    // the program has open, so no part of it has to announce its files.
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds)
        return false;
    bool held = false;
    while (const dirent* e = ::readdir(fds)) {
        char* end = nullptr;
        const long fd = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0' || fd == ::dirfd(fds))
            continue;
        struct stat open {};
        if (::fstat(static_cast<int>(fd), &open) == 0 && S_ISREG(open.st_mode) && sameIdentity(st, open)) {
            held = true;
            break;
        }
    }
    ::closedir(fds);
    return held;
}

} // namespace vkr
