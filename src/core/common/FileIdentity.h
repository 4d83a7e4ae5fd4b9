#pragma once
// Whether a name the user gave is a file the program must never write over.
// Files are compared as the same file (device and inode, links followed),
// never by name, so a hard link or a symbolic link to a protected file is
// caught, while a name that does not exist yet is never one.

#include "FileIo.h"

#include <span>
#include <string>
#include <vector>

namespace vkr {

// path is the file found in dir under one of names, in any letter case.
// When a name is there in two letter cases, both count: which one the game
// uses cannot be told.
bool isNamedFileIn(const std::string& dir, std::span<const char* const> names, const std::string& path);

// The files of one league folder that no save may write over or make: its
// data files, the record book's split files and the journals of its changes
// (with the names each is written under first). A journal of a save's text
// would keep the league closed at its next opening; a second spelling of a
// league file beside the first would stop it from opening at all.
//
// The folder is looked at once, when the guard is made, so that a save
// naming a file per game does not list it again for every name.
class LeagueFileGuard {
public:
    // No folder: nothing is covered.
    explicit LeagueFileGuard(std::string dir);

    // path is the same file as one found in the folder under one of those
    // names (in any letter case), or a name in that folder equal to one of
    // them in any letter case, whether or not it exists yet.
    bool covers(const std::string& path) const;

private:
    std::string dir_;
    std::vector<std::string> found_;  // the covered files there when the guard was made
};

// The same check made once: path is one of the league files of the league
// folder dir.
bool isLeagueFileIn(const std::string& dir, const std::string& path);

} // namespace vkr
