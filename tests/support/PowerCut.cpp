#include "PowerCut.h"

#include "CrashSteps.h"
#include "common/IoFaults.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string_view>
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

// The whole of an open file, from its start.
std::string readRawAt(int fd, const std::string& what)
{
    std::string bytes;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::runtime_error("cannot read " + what);
        if (n == 0)
            return bytes;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
}

// A random draw's choices: each a pure function of the seed and of what is
// chosen about, so that a seed picks the same share in every run, whatever
// the order the model looks at things in.
std::uint64_t mixBits(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

std::uint64_t drawn(std::uint64_t seed, std::uint64_t what, std::uint64_t question)
{
    return mixBits(mixBits(mixBits(seed) ^ what) ^ question);
}

// The questions asked of a change.
enum : std::uint64_t { Kept = 1, HowArrived, TornAt, UntoldKept };

bool keptIn(std::uint64_t seed, std::uint64_t seq) { return drawn(seed, seq, Kept) & 1; }

// bytes written at offset of contents, the gap before it filled with NULs.
void putAt(std::string& contents, std::int64_t offset, std::string_view bytes)
{
    const auto at = static_cast<std::size_t>(offset);
    if (contents.size() < at + bytes.size())
        contents.resize(at + bytes.size(), '\0');
    contents.replace(at, bytes.size(), bytes);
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

End runCutAtStep(const std::vector<std::string>& folders, int step, DurableModel::Names names, std::uint64_t seed,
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
            vkr::io::setDataFaultHook([&](vkr::io::Step s, const std::string& path, const vkr::io::StepData& data) {
                try {
                    model.observe();
                    if (++seen == step) {
                        model.restore(names, seed);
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
                        model.bytesChanging(s, path, data);
                        break;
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
            vkr::io::setDataFaultHook({});
            model.observe();
            model.restore(names, seed);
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
    if (tracked(c) && ::lstat(c.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        bytes_[st.st_ino] = readRaw(c);
        waiting_.erase(st.st_ino);
    }
}

void DurableModel::folderFlushed(const std::string& path)
{
    const std::string c = canonical(path);
    struct stat st {};
    if (tracked(c) && ::lstat(c.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        names_[c] = listing(c);
        renamed_.erase(c);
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
        NameChange& change = renamed_[dir].emplace_back();
        change.seq = ++seq_;
        for (const auto& [name, entry] : names)
            if (const auto b = before.find(name); b == before.end() || !(b->second == entry))
                change.names[name] = entry;
        for (const auto& [name, entry] : before)
            if (!names.contains(name))
                change.names[name] = std::nullopt;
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

void DurableModel::bytesChanging(vkr::io::Step step, const std::string& path, const vkr::io::StepData& data)
{
    const std::string c = canonical(path);
    struct stat st {};
    // A change the model cannot place is found at the cut, as one it was
    // not told of.
    if (!tracked(c) || ::lstat(c.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || data.offset < 0)
        return;
    Waiting w;
    w.seq = ++seq_;
    w.truncate = step == vkr::io::Step::Truncate;
    w.offset = data.offset;
    for (std::string_view piece : data.pieces)
        w.bytes += piece;
    w.atEnd = !w.truncate && data.offset >= st.st_size;
    waiting_[st.st_ino].push_back(std::move(w));
}

DurableModel::Contents DurableModel::currentContents() const
{
    Contents now;
    for (const std::string& r : roots_)
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(r)) {
            struct stat st {};
            if (::lstat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
                now.emplace(st.st_ino, readRaw(e.path().string()));
        }
    for (int fd : kept_) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && !now.contains(st.st_ino))
            now.emplace(st.st_ino, readRawAt(fd, "a file held open"));
    }
    return now;
}

DurableModel::Contents DurableModel::drawnContents(std::uint64_t seed) const
{
    const Contents now = currentContents();
    Contents drawnBytes = bytes_;
    for (const auto& [inode, bytes] : now) {
        const auto durable = bytes_.find(inode);
        const std::string base = durable == bytes_.end() ? std::string() : durable->second;
        static const std::vector<Waiting> none;
        const auto w = waiting_.find(inode);
        const std::vector<Waiting>& changes = w == waiting_.end() ? none : w->second;
        std::string all = base;
        for (const Waiting& c : changes) {
            if (c.truncate)
                all.resize(static_cast<std::size_t>(c.offset), '\0');
            else
                putAt(all, c.offset, c.bytes);
        }
        if (all != bytes) {
            // Changed in ways the hook was not told of: all or nothing, by
            // a draw of its own (keyed by what it holds, not by its inode
            // number, which differs from run to run).
            const std::uint64_t key = mixBits(std::hash<std::string>()(bytes)) ^ base.size();
            drawnBytes[inode] = drawn(seed, key, UntoldKept) & 1 ? bytes : base;
            continue;
        }
        std::size_t lastAtEnd = changes.size();
        for (std::size_t i = 0; i < changes.size(); ++i)
            if (changes[i].atEnd)
                lastAtEnd = i;
        std::string kept = base;
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const Waiting& c = changes[i];
            if (!keptIn(seed, c.seq))
                continue;
            if (c.truncate) {
                kept.resize(static_cast<std::size_t>(c.offset), '\0');
                continue;
            }
            std::string_view arrived = c.bytes;
            std::string zeros;
            if (i == lastAtEnd)
                switch (drawn(seed, c.seq, HowArrived) % 3) {
                case 0:
                    break;
                case 1:  // torn: its first bytes only
                    arrived = arrived.size() > 1
                                  ? arrived.substr(0, 1 + drawn(seed, c.seq, TornAt) % (arrived.size() - 1))
                                  : std::string_view();
                    break;
                default:  // its length only
                    zeros.assign(arrived.size(), '\0');
                    arrived = zeros;
                    break;
                }
            if (!arrived.empty())
                putAt(kept, c.offset, arrived);
        }
        drawnBytes[inode] = std::move(kept);
    }
    return drawnBytes;
}

void DurableModel::restore(Names names, std::uint64_t seed) const
{
    // Worked out before any file is touched: a file rewritten below may be
    // the inode whose bytes another name is to get.
    const Contents drawnBytes = names == Names::Drawn ? drawnContents(seed) : Contents();
    const Contents& contents = names == Names::Drawn ? drawnBytes : bytes_;
    for (const std::string& r : roots_) {
        if (names == Names::AllKept)
            restoreContents(r, contents);
        else
            restoreNames(r, names, seed, contents);
    }
}

void DurableModel::restoreContents(const std::string& dir, const Contents& contents) const
{
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        struct stat st {};
        if (::lstat(e.path().c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            restoreContents(e.path().string(), contents);
        } else if (S_ISREG(st.st_mode)) {
            const auto bytes = contents.find(st.st_ino);
            writeRaw(e.path().string(), bytes == contents.end() ? std::string() : bytes->second);
        }
    }
}

void DurableModel::restoreNames(const std::string& dir, Names names, std::uint64_t seed,
                                const Contents& contents) const
{
    // A folder whose own names were never flushed holds none for sure.
    const auto known = names_.find(dir);
    Listing want = known == names_.end() ? Listing() : known->second;
    const auto apply = [&want](const NameChange& change) {
        for (const auto& [name, entry] : change.names) {
            if (entry)
                want[name] = *entry;
            else
                want.erase(name);
        }
    };
    if (const auto changes = renamed_.find(dir); changes != renamed_.end() && !changes->second.empty()) {
        if (names == Names::NewestKept)
            apply(changes->second.back());
        else if (names == Names::Drawn)
            for (const NameChange& change : changes->second)
                if (keptIn(seed, change.seq))
                    apply(change);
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
            restoreNames(path, names, seed, contents);
        } else {
            const auto bytes = contents.find(entry.inode);
            writeRaw(path, bytes == contents.end() ? std::string() : bytes->second);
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
        std::vector<CutAt> cuts = {{step, false, Names::AsFlushed}, {step, false, Names::AllKept},
                                   {step, false, Names::NewestKept}};
        // A seed of its own for each step and draw (the step's number, then
        // the draw's in three digits): every cut draws afresh, and a seed
        // draws the same share in every run.
        for (int k = 1; k <= options.randomDraws; ++k)
            cuts.push_back({step, false, Names::Drawn, static_cast<std::uint64_t>(step * 1000 + k)});
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            CutAt at = cuts[i];
            if (i > 0) {
                prepared.restore();
                prepare();
            }
            const End end = runCutAtStep(folders, step, at.names, at.seed, command, options.dropFlush);
            if (end == End::Failed) {
                ADD_FAILURE() << "the command failed in the child cut at step " << step;
                return -1;
            }
            completed = at.afterEnd = end == End::Completed;
            SCOPED_TRACE((completed ? "power cut after the end" : "power cut at step " + std::to_string(step))
                         + (at.names == Names::AsFlushed    ? ", names as last flushed"
                            : at.names == Names::AllKept    ? ", every name change kept"
                            : at.names == Names::NewestKept ? ", the newest name change kept"
                                                            : ", a random share of the changes not flushed kept (seed "
                                                                  + std::to_string(at.seed) + ")"));
            try {
                check(at);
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

// Random draws per step when a flush is left out: a subset that shows the
// flush is needed (one rename of two lasting with the journal's removal) is
// drawn with a quarter's chance each time.
constexpr int FlushCheckDraws = 12;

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
                        // More draws than a plain run: a missing flush shows
                        // only in some subsets of the waiting changes.
                        .randomDraws = FlushCheckDraws,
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
    // The sanitizer tree runs every cut of every table but leaves this check
    // to the plain tree: it proves the order of the program's flushes, which
    // does not change under the sanitizers, and it takes most of a power-cut
    // test's time, several times over there.
    if (std::getenv("VKR_SKIP_FLUSH_CHECK"))
        return;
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
