#pragma once
// A league command under power cuts: the league written by prepare() is
// opened and the command run on it; a cut at any step must open as the old
// league or the new one (the new one once the command returned), and with any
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

inline void expectLeaguePowerCutsEndOldOrNew(const std::function<void(const std::string& dir)>& write,
                                             const std::function<void(vkr::League&)>& run,
                                             const std::vector<int>& flushesNotNeeded = {})
{
    TempDir dir;
    const auto prepare = [&] { write(dir.path()); };
    const auto command = [&] {
        vkr::League l;
        l.open(dir.path());
        run(l);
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
    command();
    const auto after = leagueFiles();
    ASSERT_NE(before, after);
    const auto check = [&](const CutAt& at) {
        vkr::League l;
        ASSERT_NO_THROW(l.open(dir.path()));
        l.close();
        const auto now = leagueFiles();
        if (at.afterEnd)
            EXPECT_TRUE(now == after) << "the finished command was lost";
        else
            EXPECT_TRUE(now == before || now == after) << "some records old, some new";
    };
    const int steps = powerCutAt({dir.path()}, prepare, command, check);
    EXPECT_EQ(steps, static_cast<int>(fileStepsOf(prepare, command).size()));
    expectEveryFlushNeeded({dir.path()}, prepare, command, check, flushesNotNeeded);
}

} // namespace vkrtest
