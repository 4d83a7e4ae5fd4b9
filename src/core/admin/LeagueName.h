#pragma once
// The league name stored in a league directory, for the new-season window.

#include <string>

namespace vkr {

// The outcome of a step that traps its own errors: the error number and
// its description, as the window reports them.
struct TrappedError {
    int number = 0;
    std::string description;
    explicit operator bool() const { return number != 0; }
};

// "Error 53:File not found in GetLeagueName".
std::string trappedErrorText(const TrappedError& error, const std::string& procedure);

struct LeagueNameResult {
    std::string name; // Windows-1252, blanks trimmed; empty after an error
    TrappedError error;
};

// Reads record 1 of the league file at path, shared with any program that
// has it open, and returns its 33-byte name up to its first NUL, trimmed. A
// file shorter than one record is not a league file and is an error.
LeagueNameResult GetLeagueName(const std::string& path);

struct LeagueFileLookup {
    std::string path; // the league file, empty when the directory has none
    TrappedError error;
};

// The league file of a directory, found without regard to letter case.
LeagueFileLookup leagueFileOf(const std::string& dir);

} // namespace vkr
