#include "FileSetReplace.h"

#include "FileIo.h"
#include "RollbackJournal.h"

#include <sstream>

namespace vkr {

namespace {

const char* const JournalTemp = ReplaceJournalTemp;

// Runs step; a failure comes out as "<what> <path>: <reason>".
template <class Step>
void doing(const std::string& what, Step&& step)
{
    try {
        step();
    } catch (const FileError& e) {
        throw std::runtime_error(what + " " + errorText(e));
    }
}

std::string join(const std::string& dir, const std::string& name) { return dir + "/" + name; }

std::string baseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name of this folder and nothing else: a journal must not reach outside it.
bool plainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

// Temporary files end in ".NEW" (the rewrites) or start with ".restore-"
// (the restore's, named uniquely as it unpacks them); a journal naming
// anything else as the file to move could rename one league file over
// another.
bool tempName(const std::string& name)
{
    if (!plainName(name))
        return false;
    if (name.starts_with(".restore-") && name.size() > 9)
        return true;
    if (name.size() < 5)
        return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return ext == ".NEW";
}

void removeIfThere(const std::string& path)
{
    doing("Unable to remove", [&] { removeFile(path); });
}

// Renames and removals are durable only once the folder itself is flushed.
void syncDir(const std::string& dir)
{
    doing("Unable to flush the folder", [&] { syncFolder(dir); });
}

// A fresh file (a leftover of the same name is removed first) with the old
// file's permissions, written whole and flushed.
void writeDurably(const std::string& path, std::span<const std::uint8_t> bytes, unsigned mode)
{
    removeIfThere(path);
    FileHandle f;
    doing("Unable to create", [&] {
        f = FileHandle::open(path, FileHandle::Write | FileHandle::Create | FileHandle::Exclusive, mode);
    });
    doing("Unable to write", [&] { f.writeAll(bytes); });
    doing("Unable to flush", [&] { f.sync(); });
    doing("Unable to write", [&] { f.close(); });
}

} // namespace

void ReplaceSteps::rename(const std::string& from, const std::string& to)
{
    doing("Unable to rename " + from + " to", [&] { renameFile(from, to); });
}

ReplaceSteps& systemReplaceSteps()
{
    static ReplaceSteps steps;
    return steps;
}

void replaceFiles(const std::string& dir, std::span<const FileReplacement> files, ReplaceSteps& steps)
{
    std::vector<StagedReplacement> staged;
    try {
        for (const auto& f : files) {
            if (!tempName(f.tempName) || join(dir, baseName(f.target)) != f.target)
                throw std::invalid_argument("a replacement must stay in the league folder");
            staged.push_back({f.target, f.tempName});
            writeDurably(join(dir, f.tempName), f.bytes, permissionsOf(f.target, 0666));
        }
    } catch (const std::exception& e) {
        // Best effort: the error being reported matters more than a leftover,
        // which the next rewrite replaces anyway. Only names that passed the
        // check above are removed.
        for (const auto& f : staged)
            discardFile(join(dir, f.tempName));
        throw ReplaceError(e.what(), false);
    }
    commitStagedFiles(dir, staged, steps);
}

void commitStagedFiles(const std::string& dir, std::span<const StagedReplacement> files, ReplaceSteps& steps)
{
    const std::string journal = join(dir, ReplaceJournalName);
    auto tempPath = [&](const StagedReplacement& f) { return join(dir, f.tempName); };
    auto cleanUp = [&] {
        // Best effort, as above.
        for (const auto& f : files)
            discardFile(tempPath(f));
        discardFile(journal);
        discardFile(join(dir, JournalTemp));
    };

    try {
        // The change a rollback journal undoes wrote the files in place: new
        // files put in their place now would be written over by its play back.
        if (fileExists(join(dir, RollbackJournalName)))
            throw std::runtime_error("A change that could not be put back is waiting in " + join(dir, RollbackJournalName)
                                     + " to be undone; close the league and open it again first.");
        for (const auto& f : files)
            if (!tempName(f.tempName) || join(dir, baseName(f.target)) != f.target)
                throw std::invalid_argument("a replacement must stay in the league folder");
        if (files.size() > 1) {
            std::string text;
            for (const auto& f : files)
                text += f.tempName + "\t" + baseName(f.target) + "\n";
            const std::string temp = join(dir, JournalTemp);
            writeDurably(temp, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0666);
            systemReplaceSteps().rename(temp, journal);
        }
        // The temporary files' names and the journal's last from here on.
        syncDir(dir);
    } catch (const std::exception& e) {
        cleanUp();
        throw ReplaceError(e.what(), false);
    }

    // Committed (or a single file, whose rename is atomic by itself).
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            steps.rename(tempPath(files[i]), files[i].target);
        } catch (const std::exception& e) {
            if (i == 0) {
                // Nothing has been replaced yet: going back is still possible.
                cleanUp();
                try {
                    syncDir(dir);
                } catch (const std::exception&) {
                }
                throw ReplaceError(e.what(), false);
            }
            throw ReplaceError(e.what(), true);
        }
    }
    try {
        syncDir(dir);
        // Not flushed: a journal that outlives a crash finds no temporary
        // file left to move and is removed at the next open.
        if (files.size() > 1)
            removeIfThere(journal);
    } catch (const std::exception& e) {
        // Every file is in place; a journal left behind only repeats renames
        // whose temporary files no longer exist.
        throw ReplaceError(e.what(), true);
    }
}

void finishPendingReplace(const std::string& dir)
{
    const std::string journal = join(dir, ReplaceJournalName);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readFile(journal);
    } catch (const FileError&) {
        return; // no journal: the last replacement finished
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        const std::string temp = line.substr(0, tab);
        const std::string target = tab == std::string::npos ? "" : line.substr(tab + 1);
        if (tab == std::string::npos || !tempName(temp) || !plainName(target) || tempName(target))
            throw std::runtime_error("The file " + journal
                                     + " was not written by this program; move it out of the league folder.");
        pairs.emplace_back(temp, target);
    }
    for (const auto& [temp, target] : pairs) {
        if (fileExists(join(dir, temp)))
            systemReplaceSteps().rename(join(dir, temp), join(dir, target));
    }
    syncDir(dir);
    removeIfThere(journal);
    syncDir(dir);
}

} // namespace vkr
