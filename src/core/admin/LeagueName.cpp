#include "LeagueName.h"

#include "common/LeagueDir.h"
#include "common/LeagueRecord.h"
#include "common/TextRoutines.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vkr {

namespace {

TrappedError openError(int err)
{
    switch (err) {
    case ENOENT: return {53, "File not found"};
    case EACCES:
    case EPERM: return {75, "Path/File access error"};
    default: return {57, std::string("Device I/O error: ") + std::strerror(err)};
    }
}

} // namespace

std::string trappedErrorText(const TrappedError& e, const std::string& procedure)
{
    return "Error " + std::to_string(e.number) + ":" + e.description + " in " + procedure;
}

LeagueNameResult GetLeagueName(const std::string& path)
{
    LeagueNameResult r;
    // Read-only and without a lock: the main window may hold this league open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.error = openError(errno);
        return r;
    }
    LeagueRecord rec;
    std::size_t done = 0;
    while (done < LeagueRecord::Size) {
        const ssize_t n = ::read(fd, rec.bytes().data() + done, LeagueRecord::Size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            r.error = openError(errno);
            break;
        }
        if (n == 0) {
            r.error = {62, "Input past end of file"};
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!r.error)
        r.name = trimBlanks(TrimNull(rec.LeagueName()));
    return r;
}

LeagueFileLookup leagueFileOf(const std::string& dir)
{
    const FoundFile f = findLeagueFile(dir, leaguefile::League);
    switch (f.status) {
    case FoundFile::Status::Found: return {f.path, {}};
    case FoundFile::Status::Missing: return {};
    case FoundFile::Status::Ambiguous: break;
    }
    std::string names;
    for (const std::string& m : f.matches)
        names += (names.empty() ? "" : ", ") + m;
    return {{}, {58, "More than one league file, in different letter case: " + names}};
}

} // namespace vkr
