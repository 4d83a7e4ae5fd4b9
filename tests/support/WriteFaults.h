#pragma once
// Changes of several records made to fail at every write they make, to show
// that a failure anywhere leaves every file of the league as it was and that
// the message names the file that failed.

#include "TempDir.h"
#include "common/IoFaults.h"
#include "common/League.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

namespace vkrtest {

// While it lives, counts the record writes (every io::Step::Write) and makes
// the failAt-th of them (from 1) fail with EIO; 0 lets every write through.
class FailNthWrite {
public:
    explicit FailNthWrite(int failAt = 0) : failAt_(failAt) {}
    int writes() const { return writes_; }
    // The file whose write was made to fail; empty while none was.
    const std::string& failedPath() const { return failedPath_; }

private:
    int failAt_;
    int writes_ = 0;
    std::string failedPath_;
    // Installed last, once the counters above exist.
    vkr::io::ScopedFaultHook hook_{[this](vkr::io::Step step, const std::string& path) {
        if (step != vkr::io::Step::Write || ++writes_ != failAt_)
            return 0;
        failedPath_ = path;
        return EIO;
    }};
};

// A fault that lasts: from the failAt-th write on (from 1), every later write
// to the file that failed first fails with EIO too, or, with EveryFile, every
// write to any file, as a disk that went bad or filled up would.
class FailFromNthWrite {
public:
    enum class Scope { ThatFile, EveryFile };
    FailFromNthWrite(int failAt, Scope scope) : failAt_(failAt), scope_(scope) {}
    int writes() const { return writes_; }
    const std::string& failedPath() const { return failedPath_; }

private:
    int failAt_;
    Scope scope_;
    int writes_ = 0;
    std::string failedPath_;
    vkr::io::ScopedFaultHook hook_{[this](vkr::io::Step step, const std::string& path) {
        if (step != vkr::io::Step::Write || ++writes_ < failAt_)
            return 0;
        if (failedPath_.empty())
            failedPath_ = path;
        return scope_ == Scope::EveryFile || path == failedPath_ ? EIO : 0;
    }};
};

// What fn reports: "" when it returns, the message (errorText) when it throws.
inline std::string failureOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        return vkr::errorText(e);
    }
    return {};
}

// Runs a change once, returning the message it reports ("" for success).
using Change = std::function<std::string()>;

// For every n from 1 to the number of writes the change makes: a fresh
// league made by make(dir) and opened, prepare(league, dir) readying the
// change (writes made there are not counted), then the change run with its
// n-th write failing. The change must report a message naming the failed
// file, every file of the folder must be byte-identical to before, and the
// league's counts unchanged. A run without a fault first counts the writes.
inline void expectEveryFailedWritePutsBack(const std::function<void(const std::string& dir)>& make,
                                           const std::function<Change(vkr::League&, const std::string& dir)>& prepare)
{
    int total = 0;
    for (int n = 0; n == 0 || n <= total; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " of " + std::to_string(total) + " fails");
        TempDir dir;
        make(dir.path());
        vkr::League league;
        league.open(dir.path());
        const Change change = prepare(league, dir.path());
        const auto before = folderBytes(dir.path());
        const int teams = league.numTeams(), players = league.numPlayers();
        std::string message;
        std::string failedPath;
        {
            FailNthWrite fault(n);
            message = change();
            failedPath = fault.failedPath();
            if (n == 0)
                total = fault.writes();
        }
        if (n == 0) {
            ASSERT_EQ(message, "") << "the change fails without a fault";
            ASSERT_GT(total, 1) << "the change writes fewer than two records";
            continue;
        }
        ASSERT_FALSE(failedPath.empty());
        EXPECT_NE(message.find(failedPath), std::string::npos) << message;
        EXPECT_EQ(message.find("could not all be put back"), std::string::npos) << message;
        EXPECT_EQ(league.numTeams(), teams);
        EXPECT_EQ(league.numPlayers(), players);
        const auto after = folderBytes(dir.path());
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " changed";
    }
}

// For every n from 1 to the number of writes the change makes, and for a
// fault on the failing file alone and on every file: a fresh league made by
// make(dir) and opened, then the change run with its writes failing from the
// n-th on, so that putting back fails too. The change must report a message
// naming the file that failed first. Once the fault is gone, the league
// closed and opened again (which plays back what the change left to undo),
// every file of the folder is byte-identical to before.
inline void expectEveryLastingFailureUndoneAtOpen(const std::function<void(const std::string& dir)>& make,
                                                  const std::function<std::string(vkr::League&)>& change)
{
    int total = 0;
    {
        TempDir dir;
        make(dir.path());
        vkr::League league;
        league.open(dir.path());
        FailNthWrite count;
        ASSERT_EQ(change(league), "") << "the change fails without a fault";
        total = count.writes();
    }
    ASSERT_GT(total, 1) << "the change writes fewer than two records";
    for (const auto scope : {FailFromNthWrite::Scope::ThatFile, FailFromNthWrite::Scope::EveryFile}) {
        for (int n = 1; n <= total; ++n) {
            SCOPED_TRACE(std::string(scope == FailFromNthWrite::Scope::ThatFile ? "that file" : "every file")
                         + " fails from write " + std::to_string(n) + " of " + std::to_string(total));
            TempDir dir;
            make(dir.path());
            vkr::League league;
            league.open(dir.path());
            const auto before = folderBytes(dir.path());
            std::string message, failedPath;
            {
                FailFromNthWrite fault(n, scope);
                message = change(league);
                failedPath = fault.failedPath();
            }
            ASSERT_FALSE(failedPath.empty());
            EXPECT_NE(message.find(failedPath), std::string::npos) << message;
            league.close();
            try {
                league.open(dir.path());
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the league does not open once the fault is gone: " << e.what();
            }
            league.close();
            const auto after = folderBytes(dir.path());
            EXPECT_EQ(after.size(), before.size());
            for (const auto& [name, bytes] : before)
                EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " changed";
            for (const auto& [name, bytes] : after)
                EXPECT_TRUE(before.contains(name)) << name << " was left in the folder";
        }
    }
}

// The same for a change that needs nothing readied but the open league.
inline void expectEveryFailedWritePutsBack(const std::function<void(const std::string& dir)>& make,
                                           const std::function<std::string(vkr::League&)>& change)
{
    expectEveryFailedWritePutsBack(make, [&](vkr::League& league, const std::string&) -> Change {
        return [&change, &league] { return change(league); };
    });
}

} // namespace vkrtest
