/*
 * Finds a directory's league file and reads the league name from it. Failures come back as a
 * number and a description in the result, where number 0 means no error, and trappedErrorText
 * turns such a pair into the line to show.
 */
#include "LeagueName.h"

#include "common/LeagueDir.h"
#include "common/LeagueRecord.h"
#include "common/TextRoutines.h"

#include "common/FileIo.h"

#include <cerrno>

namespace vkr {

namespace {

TrappedError openError(int err)
{
    switch (err) {
    case ENOENT: return {53, "File not found"};
    case EACCES:
    case EPERM: return {75, "Path/File access error"};
    default: return {57, "Device I/O error: " + errorDescription(err)};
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
    LeagueRecord rec;
    try {
        FileHandle f = FileHandle::open(path, FileHandle::Read);
        // A short read throws nothing, so it is caught by its byte count.
        if (f.read(rec.bytes()) != LeagueRecord::Size)
            r.error = {62, "Input past end of file"};
    } catch (const FileError& e) {
        r.error = openError(errorNumber(e));
    }
    // Cutting at the NUL comes first: blanks that stood before it are then at the end, where
    // trimBlanks removes them.
    if (!r.error)
        r.name = trimBlanks(TrimNull(rec.LeagueName()));
    return r;
}

LeagueFileLookup leagueFileOf(const std::string& dir)
{
    const FoundFile f = findLeagueFile(dir, leaguefile::League);
    switch (f.status) {
    case FoundFile::Status::Found: return {f.path, {}};
    // A missing file sets no error, so callers must test the path as well.
    case FoundFile::Status::Missing: return {};
    case FoundFile::Status::Ambiguous: break;
    }
    std::string names;
    for (const std::string& m : f.matches)
        names += (names.empty() ? "" : ", ") + m;
    return {{}, {58, "More than one league file, in different letter case: " + names}};
}

} // namespace vkr
