#pragma once
// Replacing whole files of one folder so that a crash at any moment leaves
// either every old file or every new one under their names, never a mix: a
// change of the folder's store (LeagueEdit.h) that only replaces files. Each
// new file is written beside its old one under a temporary name the journal
// named first and flushed; the commit mark names them all, then the renames
// follow, and a crash among them is finished by the folder's recovery.

#include "LeagueEdit.h"

#include <span>
#include <string>

namespace vkr {

// Every replacement's target lies in dir. Throws ReplaceError.
void replaceFiles(const std::string& dir, std::span<const FileReplacement> files,
                  ReplaceSteps& steps = systemReplaceSteps());

// Puts files its caller already wrote and flushed in place as one set, as
// replaceFiles does after writing its own temporary files; the same errors.
// When it fails before the commit the temporary files are removed.
void commitStagedFiles(const std::string& dir, std::span<const StagedReplacement> files,
                       ReplaceSteps& steps = systemReplaceSteps());
// The same for a set that replaces the files of journals held aside in dir
// (holdJournalsAside): they go aside with its commit. Before the commit
// they are left held; the caller puts them back.
void commitStagedFilesOverHeldJournals(const std::string& dir, std::span<const StagedReplacement> files,
                                       ReplaceSteps& steps = systemReplaceSteps());

} // namespace vkr
