/*
 * Runs a set of file replacements in one folder as a single LeagueEdit, so the set commits or
 * fails together. Each entry point checks the names, returns early on an empty set, then fills the
 * edit inside runEdit. What the edit throws leaves as a ReplaceError, whose committed() decides
 * whether staged files are deleted.
 */
#include "FileSetReplace.h"

namespace vkr {

namespace {

template <class Files>
void requireInFolder(const std::string& dir, const Files& files)
{
    // With dir "a", target "a/x" passes; "a/b/x" is rebuilt as "a/x", differs and is refused.
    for (const auto& f : files)
        if (dir + "/" + fileNameOf(f.target) != f.target || !isTemporaryName(f.tempName))
            throw std::invalid_argument("a replacement must stay in its folder: " + f.target);
}

// Runs the change; a failure before its commit comes out as a ReplaceError
// that did not commit (the change was put back).
template <class Fill>
void replaceAsOneChange(ReplaceSteps& steps, Fill&& fill, bool overHeldJournals = false)
{
    LeagueEdit edit;
    edit.setReplaceSteps(steps);
    if (overHeldJournals)
        edit.overJournalsHeldAside();
    try {
        runEdit(edit, [&](LeagueEdit& e) { fill(e); });
    } catch (const ReplaceError&) {
        // Rethrown untouched to keep its committed flag, which the handler below would reset to
        // false.
        throw;
    } catch (const std::exception& e) {
        throw ReplaceError(errorText(e), false);
    }
}

} // namespace

void replaceFiles(const std::string& dir, std::span<const FileReplacement> files, ReplaceSteps& steps)
{
    requireInFolder(dir, files);
    if (files.empty())
        return;
    replaceAsOneChange(steps, [&](LeagueEdit& edit) { edit.replaceWhole(files); });
}

namespace {

void commitStaged(const std::string& dir, std::span<const StagedReplacement> files, ReplaceSteps& steps,
                  bool overHeldJournals)
{
    requireInFolder(dir, files);
    if (files.empty())
        return;
    try {
        replaceAsOneChange(steps, [&](LeagueEdit& edit) { edit.adoptStaged(files); }, overHeldJournals);
    } catch (const ReplaceError& e) {
        // After the commit, recovery may still need these files to finish the renames. discardFile
        // never throws, so the original error survives the cleanup.
        if (!e.committed())
            for (const StagedReplacement& f : files)
                discardFile(dir + "/" + f.tempName);
        throw;
    }
}

} // namespace

void commitStagedFiles(const std::string& dir, std::span<const StagedReplacement> files, ReplaceSteps& steps)
{
    commitStaged(dir, files, steps, false);
}

void commitStagedFilesOverHeldJournals(const std::string& dir, std::span<const StagedReplacement> files,
                                       ReplaceSteps& steps)
{
    commitStaged(dir, files, steps, true);
}

} // namespace vkr
