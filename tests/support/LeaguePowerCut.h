#pragma once
// League commands under power cuts: the league written by prepare() is
// opened and the commands run on it; a cut at any step must open as the old
// league or a new one (the new one once the command returned), and with any
// single flush dropped (but those listed as not needed), some cut must not.

#include "PowerCut.h"
#include "TempDir.h"
#include "common/League.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vkrtest {

// The flushes of one whole-file set that no cut of a lone command needs,
// numbered after the command's earlier flushes. Several files
// (LeagueEdit::replaceWhole: the journal's first append, each new file, the
// folder, the commit mark, the folder after the renames, the folder after
// the journal's removal): the last, since a committed journal that comes back
// finds every new file in place and only goes; the next change's temporary
// files are what need it, see StorePowerCuts. One file (the journal's first
// append, the new file, the folder after the rename and the journal's
// removal): every flush is needed.
inline std::vector<int> wholeFileSetFlushesNotNeeded(int files, int flushesBefore = 0)
{
    if (files == 1)
        return {};
    return {flushesBefore + files + 5};
}

// Commands run one after another in one life of the program (the league
// opened once): a cut at any step must open as the league before the first
// command, or after one of them, never earlier than the last command that
// returned, and never with some records of one state and some of another.
inline void expectLeaguePowerCutsEndAtACommandsEnd(const std::function<void(const std::string& dir)>& write,
                                                   const std::vector<std::function<void(vkr::League&)>>& runs,
                                                   const std::vector<int>& flushesNotNeeded = {})
{
    TempDir dir;
    const auto prepare = [&] { write(dir.path()); };
    const auto runFirst = [&](std::size_t count) {
        return [&, count] {
            vkr::League l;
            l.open(dir.path());
            for (std::size_t i = 0; i < count; ++i)
                runs[i](l);
        };
    };
    prepare();
    const auto before = folderBytes(dir.path());
    // The league's files; a temporary file left over is not one.
    const auto leagueFiles = [&] {
        std::map<std::string, std::string> now;
        for (const auto& [name, bytes] : before)
            now[name] = readAll(dir.file(name));
        return now;
    };
    // The league after each command, and the steps taken by its end.
    std::vector<std::map<std::string, std::string>> states = {leagueFiles()};
    std::vector<int> endsAt = {0};
    for (std::size_t n = 1; n <= runs.size(); ++n) {
        prepare();
        runFirst(n)();
        states.push_back(leagueFiles());
        ASSERT_NE(states[n], states[n - 1]) << "command " << n << " changed nothing";
        endsAt.push_back(static_cast<int>(fileStepsOf(prepare, runFirst(n)).size()));
    }
    const auto check = [&](const CutAt& at) {
        vkr::League l;
        ASSERT_NO_THROW(l.open(dir.path()));
        l.close();
        const auto now = leagueFiles();
        if (at.afterEnd) {
            EXPECT_TRUE(now == states.back()) << "the finished commands were lost";
            return;
        }
        // The cut came before step at.step was taken: the commands whose
        // steps all came before it had returned.
        std::size_t returned = 0;
        while (returned + 1 < endsAt.size() && endsAt[returned + 1] < at.step)
            ++returned;
        const bool some = now == states[returned] || (returned + 1 < states.size() && now == states[returned + 1]);
        EXPECT_TRUE(some) << "after " << returned << " finished commands: some records of one state, some of "
                          << "another, or a finished command lost";
    };
    const auto command = runFirst(runs.size());
    const int steps = powerCutAt({dir.path()}, prepare, command, check);
    EXPECT_EQ(steps, static_cast<int>(fileStepsOf(prepare, command).size()));
    expectEveryFlushNeeded({dir.path()}, prepare, command, check, flushesNotNeeded);
}

inline void expectLeaguePowerCutsEndOldOrNew(const std::function<void(const std::string& dir)>& write,
                                             const std::function<void(vkr::League&)>& run,
                                             const std::vector<int>& flushesNotNeeded = {})
{
    expectLeaguePowerCutsEndAtACommandsEnd(write, {run}, flushesNotNeeded);
}

} // namespace vkrtest
