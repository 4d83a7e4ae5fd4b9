#include "FileSetReplace.h"

#include "IoFaults.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vkr {

namespace {

const char* const JournalTemp = "VKRCOMM.JN~";

[[noreturn]] void fail(const std::string& what, const std::string& path, int err)
{
    throw std::runtime_error(what + " " + path + ": " + std::strerror(err));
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

// Temporary files end in ".NEW"; a journal naming anything else as the file
// to move could rename one league file over another.
bool tempName(const std::string& name)
{
    if (!plainName(name) || name.size() < 5)
        return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return ext == ".NEW";
}

void removeIfThere(const std::string& path)
{
    if (const int err = io::injectedFault(io::Step::Remove, path))
        fail("Unable to remove", path, err);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail("Unable to remove", path, errno);
}

// Renames and removals are durable only once the folder itself is flushed.
void syncDir(const std::string& dir)
{
    if (const int err = io::injectedFault(io::Step::FlushDir, dir))
        fail("Unable to flush the folder", dir, err);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail("Unable to open the folder", dir, errno);
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (rc != 0 && err != EINVAL)
        fail("Unable to flush the folder", dir, err);
}

// A fresh file (a leftover of the same name is removed first) with the old
// file's permissions, written whole and flushed.
void writeDurably(const std::string& path, std::span<const std::uint8_t> bytes, mode_t mode)
{
    removeIfThere(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        fail("Unable to create", path, errno);
    if (const int err = io::injectedFault(io::Step::Write, path)) {
        ::close(fd);
        fail("Unable to write", path, err);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            ::close(fd);
            fail("Unable to write", path, err);
        }
        done += static_cast<std::size_t>(w);
    }
    if (const int err = io::injectedFault(io::Step::Flush, path)) {
        ::close(fd);
        fail("Unable to flush", path, err);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        fail("Unable to flush", path, err);
    }
    if (::close(fd) != 0)
        fail("Unable to write", path, errno);
}

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return 0666;
    return st.st_mode & 07777;
}

} // namespace

void ReplaceSteps::rename(const std::string& from, const std::string& to)
{
    if (const int err = io::injectedFault(io::Step::Rename, to))
        fail("Unable to rename " + from + " to", to, err);
    if (::rename(from.c_str(), to.c_str()) != 0)
        fail("Unable to rename " + from + " to", to, errno);
}

ReplaceSteps& systemReplaceSteps()
{
    static ReplaceSteps steps;
    return steps;
}

void replaceFiles(const std::string& dir, std::span<const FileReplacement> files, ReplaceSteps& steps)
{
    const std::string journal = join(dir, ReplaceJournalName);
    auto tempPath = [&](const FileReplacement& f) { return join(dir, f.tempName); };
    auto cleanUp = [&] {
        // Best effort: the error being reported matters more than a leftover,
        // which the next rewrite replaces anyway.
        for (const auto& f : files)
            ::unlink(tempPath(f).c_str());
        ::unlink(journal.c_str());
        ::unlink(join(dir, JournalTemp).c_str());
    };

    try {
        for (const auto& f : files) {
            if (!tempName(f.tempName) || join(dir, baseName(f.target)) != f.target)
                throw std::invalid_argument("a replacement must stay in the league folder");
            writeDurably(tempPath(f), f.bytes, modeOf(f.target));
        }
        if (files.size() > 1) {
            std::string text;
            for (const auto& f : files)
                text += f.tempName + "\t" + baseName(f.target) + "\n";
            const std::string temp = join(dir, JournalTemp);
            writeDurably(temp, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0666);
            systemReplaceSteps().rename(temp, journal);
        }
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
    std::ifstream in(journal, std::ios::binary);
    if (!in)
        return;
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
    in.close();
    for (const auto& [temp, target] : pairs) {
        struct stat st {};
        if (::lstat(join(dir, temp).c_str(), &st) == 0)
            systemReplaceSteps().rename(join(dir, temp), join(dir, target));
    }
    syncDir(dir);
    removeIfThere(journal);
    syncDir(dir);
}

} // namespace vkr
