#include "PowerCut.h"

#include "CrashSteps.h"
#include "common/IoFaults.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vkrtest {

namespace {

// The child's exit code after a power cut at the chosen step.
constexpr int CutExit = 75;

std::string canonical(const std::string& path)
{
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(path, ec);
    return ec ? path : p.string();
}

// Plain system calls throughout: the fault hook must not see the model's
// own reads and writes.
std::string readRaw(const std::string& path)
{
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot read " + path);
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            if (n < 0)
                throw std::runtime_error("cannot read " + path);
            return bytes;
        }
        bytes.append(buf, static_cast<std::size_t>(n));
    }
}

void writeRaw(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot write " + path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

#ifdef __SANITIZE_ADDRESS__
// A fork copies the parent's page tables, and under ASan the freed blocks
// held back in its quarantine make them large: emptied before each fork,
// a power-cut loop of a thousand children takes about a third less time.
extern "C" void __sanitizer_purge_allocator();
#endif

enum class End { Cut, Completed, Failed };

End runCutAtStep(const std::vector<std::string>& folders, int step, DurableModel::Names names,
                 const std::function<void()>& command, int dropFlush)
{
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_purge_allocator();
#endif
    const pid_t pid = ::fork();
    if (pid < 0)
        return End::Failed;
    if (pid == 0) {
        try {
            DurableModel model(folders);
            int seen = 0, flushes = 0;
            vkr::io::setFaultHook([&](vkr::io::Step s, const std::string& path) {
                try {
                    model.observe();
                    if (++seen == step) {
                        model.restore(names);
                        ::_exit(CutExit);
                    }
                    switch (s) {
                    case vkr::io::Step::Flush:
                        if (++flushes != dropFlush)
                            model.fileFlushed(path);
                        break;
                    case vkr::io::Step::FlushDir:
                        if (++flushes != dropFlush)
                            model.folderFlushed(path);
                        break;
                    case vkr::io::Step::Rename:
                    case vkr::io::Step::Remove:
                        model.nameGoing(path);
                        break;
                    case vkr::io::Step::Write:
                    case vkr::io::Step::Truncate:
                    // A new folder's name is in its parent's listing, which
                    // the model compares at every step like any other name.
                    case vkr::io::Step::MakeDir:
                        break;
                    }
                } catch (...) {
                    ::_exit(3);
                }
                return 0;
            });
            try {
                command();
            } catch (...) {
                ::_exit(2);
            }
            vkr::io::setFaultHook({});
            model.observe();
            model.restore(names);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return End::Failed;
    if (!WIFEXITED(status))
        return End::Failed;
    return WEXITSTATUS(status) == CutExit ? End::Cut : WEXITSTATUS(status) == 0 ? End::Completed : End::Failed;
}

} // namespace

DurableModel::DurableModel(std::vector<std::string> folders)
{
    for (const std::string& f : folders) {
        roots_.push_back(canonical(f));
        take(roots_.back());
    }
    seen_ = names_;
}

DurableModel::~DurableModel()
{
    for (int fd : kept_)
        ::close(fd);
}

bool DurableModel::tracked(const std::string& c) const
{
    for (const std::string& r : roots_)
        if (c == r || (c.size() > r.size() && c.starts_with(r) && c[r.size()] == '/'))
            return true;
    return false;
}

DurableModel::Listing DurableModel::listing(const std::string& dir) const
{
    Listing names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
            continue;
        names[e.path().filename().string()] = {st.st_ino, S_ISDIR(st.st_mode)};
    }
    return names;
}

void DurableModel::take(const std::string& dir)
{
    const Listing names = listing(dir);
    names_[dir] = names;
    for (const auto& [name, entry] : names) {
        if (entry.folder)
            take(dir + "/" + name);
        else
            bytes_[entry.inode] = readRaw(dir + "/" + name);
    }
}

void DurableModel::fileFlushed(const std::string& path)
{
    const std::string c = canonical(path);
    struct stat st {};
    if (tracked(c) && ::lstat(c.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        bytes_[st.st_ino] = readRaw(c);
}

void DurableModel::folderFlushed(const std::string& path)
{
    const std::string c = canonical(path);
    struct stat st {};
    if (tracked(c) && ::lstat(c.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        names_[c] = listing(c);
        newest_.erase(c);
    }
}

void DurableModel::listAll(const std::string& dir, std::map<std::string, Listing>& out) const
{
    const Listing& names = out[dir] = listing(dir);
    for (const auto& [name, entry] : names)
        if (entry.folder)
            listAll(dir + "/" + name, out);
}

void DurableModel::observe()
{
    std::map<std::string, Listing> now;
    for (const std::string& r : roots_)
        listAll(r, now);
    for (const auto& [dir, names] : now) {
        const auto was = seen_.find(dir);
        const Listing before = was == seen_.end() ? Listing() : was->second;
        if (names == before)
            continue;
        auto& change = newest_[dir];
        change.clear();
        for (const auto& [name, entry] : names)
            if (const auto b = before.find(name); b == before.end() || !(b->second == entry))
                change[name] = entry;
        for (const auto& [name, entry] : before)
            if (!names.contains(name))
                change[name] = std::nullopt;
    }
    seen_ = std::move(now);
}

void DurableModel::nameGoing(const std::string& path)
{
    const std::string c = canonical(path);
    struct stat st {};
    if (!tracked(c) || ::lstat(c.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const int fd = ::open(c.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        kept_.push_back(fd);
}

void DurableModel::restore(Names names) const
{
    for (const std::string& r : roots_) {
        if (names == Names::AllKept)
            restoreContents(r);
        else
            restoreNames(r, names);
    }
}

void DurableModel::restoreContents(const std::string& dir) const
{
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            restoreContents(e.path().string());
        } else if (S_ISREG(st.st_mode)) {
            const auto bytes = bytes_.find(st.st_ino);
            writeRaw(e.path().string(), bytes == bytes_.end() ? std::string() : bytes->second);
        }
    }
}

void DurableModel::restoreNames(const std::string& dir, Names names) const
{
    // A folder whose own names were never flushed holds none for sure.
    const auto known = names_.find(dir);
    Listing want = known == names_.end() ? Listing() : known->second;
    if (const auto change = newest_.find(dir); names == Names::NewestKept && change != newest_.end())
        for (const auto& [name, entry] : change->second) {
            if (entry)
                want[name] = *entry;
            else
                want.erase(name);
        }
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        const auto w = want.find(e.path().filename().string());
        if (w == want.end() || w->second.folder != e.is_directory() || e.is_symlink())
            fs::remove_all(e.path());
    }
    for (const auto& [name, entry] : want) {
        const std::string path = dir + "/" + name;
        if (entry.folder) {
            fs::create_directory(path);
            restoreNames(path, names);
        } else {
            const auto bytes = bytes_.find(entry.inode);
            writeRaw(path, bytes == bytes_.end() ? std::string() : bytes->second);
        }
    }
}

int powerCutAt(const std::vector<std::string>& folders, const std::function<void()>& prepare,
               const std::function<void()>& command, const std::function<void(const CutAt&)>& check,
               PowerCutOptions options)
{
    prepare();
    const DurableModel prepared(folders);
    for (int step = options.firstStep; step <= options.limit; ++step) {
        if (step > options.firstStep) {
            prepared.restore();
            prepare();
        }
        bool completed = false;
        using Names = DurableModel::Names;
        for (const Names names : {Names::AsFlushed, Names::AllKept, Names::NewestKept}) {
            if (names != Names::AsFlushed) {
                prepared.restore();
                prepare();
            }
            const End end = runCutAtStep(folders, step, names, command, options.dropFlush);
            if (end == End::Failed) {
                ADD_FAILURE() << "the command failed in the child cut at step " << step;
                return -1;
            }
            completed = end == End::Completed;
            SCOPED_TRACE((completed ? "power cut after the end" : "power cut at step " + std::to_string(step))
                         + (names == Names::AsFlushed ? ", names as last flushed"
                            : names == Names::AllKept ? ", every name change kept"
                                                      : ", the newest name change kept"));
            try {
                check({step, completed, names});
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the check threw: " << e.what();
            }
            if (options.stopWhen && options.stopWhen())
                return -1;
        }
        if (completed)
            return step - 1;
    }
    ADD_FAILURE() << "the command still had steps left after " << options.limit;
    return -1;
}

std::vector<FlushUse> flushUses(const std::vector<std::string>& folders, const std::function<void()>& prepare,
                                const std::function<void()>& command, const std::function<void(const CutAt&)>& check)
{
    std::vector<FlushUse> uses;
    std::vector<int> after;  // the step after each flush
    const std::vector<FileStep> taken = fileStepsOf(prepare, command);
    // Each loop below starts from the folders as the command left them here:
    // a loop that stopped early leaves a cut's files behind, which the next
    // one would otherwise take as part of what prepare() made.
    const DurableModel start(folders);
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (taken[i].step == vkr::io::Step::Flush || taken[i].step == vkr::io::Step::FlushDir) {
            uses.push_back({(taken[i].step == vkr::io::Step::Flush ? "Flush " : "FlushDir ") + taken[i].path});
            after.push_back(static_cast<int>(i) + 2);
        }
    for (std::size_t k = 0; k < uses.size(); ++k) {
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter catchThem(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            start.restore();
            // The first failing cut settles it: a flush is needed when any
            // cut fails without it, so the rest of the loop can only agree.
            powerCutAt(folders, prepare, command, check,
                       {.dropFlush = static_cast<int>(k) + 1,
                        .firstStep = after[k],
                        .stopWhen = [&failures] { return failures.size() > 0; }});
        }
        uses[k].needed = failures.size() > 0;
    }
    return uses;
}

void expectEveryFlushNeeded(const std::vector<std::string>& folders, const std::function<void()>& prepare,
                            const std::function<void()>& command, const std::function<void(const CutAt&)>& check,
                            const std::vector<int>& notNeeded)
{
    const std::vector<FlushUse> uses = flushUses(folders, prepare, command, check);
    EXPECT_FALSE(uses.empty()) << "the command flushes nothing";
    for (std::size_t k = 0; k < uses.size(); ++k) {
        const bool listed = std::find(notNeeded.begin(), notNeeded.end(), static_cast<int>(k) + 1) != notNeeded.end();
        EXPECT_EQ(uses[k].needed, !listed)
            << "flush " << k + 1 << " (" << uses[k].what << ") dropped, and "
            << (listed ? "some power cut then failed" : "every power cut still passed");
    }
}

} // namespace vkrtest
