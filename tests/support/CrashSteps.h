#pragma once
// Crash tests: a command run in a forked child that ends itself with SIGKILL
// at its n-th file step (every Write, Flush, FlushDir, Rename, Remove and
// Truncate counts), as a power cut or kill -9 there would. The child does
// nothing after the fork but the command: no test assertions, only exit
// codes, so it behaves the same under the sanitizers.

#include "common/IoFaults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vkrtest {

enum class ChildEnd { Killed, Completed, Failed };

inline ChildEnd runKilledAtStep(int step, const std::function<void()>& command)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return ChildEnd::Failed;
    if (pid == 0) {
        int seen = 0;
        vkr::io::setFaultHook([&seen, step](vkr::io::Step, const std::string&) {
            if (++seen == step)
                ::raise(SIGKILL);
            return 0;
        });
        try {
            command();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return ChildEnd::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return ChildEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Completed : ChildEnd::Failed;
}

// For step 1, 2, ...: prepare() lays out the files afresh, the command runs
// in a child killed at that step, and check(step) looks at what the crash
// left. Stops when the command completes without reaching the step (check
// then runs once more with that step). Returns the number of steps the
// command takes, or -1 after a failure (reported).
inline int crashAtEveryStep(const std::function<void()>& prepare, const std::function<void()>& command,
                            const std::function<void(int step)>& check, int limit = 400)
{
    for (int step = 1; step <= limit; ++step) {
        prepare();
        const ChildEnd end = runKilledAtStep(step, command);
        if (end == ChildEnd::Failed) {
            ADD_FAILURE() << "the command failed in the child killed at step " << step;
            return -1;
        }
        SCOPED_TRACE("killed at step " + std::to_string(step));
        check(step);
        if (end == ChildEnd::Completed)
            return step - 1;
    }
    ADD_FAILURE() << "the command still had steps left after " << limit;
    return -1;
}

struct FileStep {
    vkr::io::Step step;
    std::string path;
};

// The file steps the command takes, in order, after prepare(): run here with
// a hook that only records them, so a test can tell which steps the crash
// loop stopped at (its count of steps should match).
inline std::vector<FileStep> fileStepsOf(const std::function<void()>& prepare, const std::function<void()>& command)
{
    prepare();
    std::vector<FileStep> steps;
    vkr::io::ScopedFaultHook record([&](vkr::io::Step step, const std::string& path) {
        steps.push_back({step, path});
        return 0;
    });
    command();
    return steps;
}

// How many of the steps are of that kind on a file of that name (the last
// part of the path).
inline int countSteps(const std::vector<FileStep>& steps, vkr::io::Step step, const std::string& name)
{
    int n = 0;
    for (const FileStep& s : steps)
        n += s.step == step && (s.path == name || s.path.ends_with("/" + name));
    return n;
}

} // namespace vkrtest
