#pragma once
// Whether a name the user gave is a file the program must never write over.
// Files are compared as the same file (device and inode, links followed),
// never by name, so a hard link or a symbolic link to a protected file is
// caught, while a name that does not exist yet is never one.

#include "FileIo.h"

#include <span>
#include <string>

namespace vkr {

// path is the file found in dir under one of names, in any letter case.
// When a name is there in two letter cases, both count: which one the game
// uses cannot be told.
bool isNamedFileIn(const std::string& dir, std::span<const char* const> names, const std::string& path);

// path is one of the league files of the league folder dir: the same file
// as one found there under a league file's name (in any letter case), or a
// name in that folder equal to a league file's name in any letter case,
// whether or not it exists yet. Writing one would put a second spelling of a
// league file beside the first, and the league would not open again.
bool isLeagueFileIn(const std::string& dir, const std::string& path);

} // namespace vkr
