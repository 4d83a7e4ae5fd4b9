/*
 * Checks that a command id, with an index where the command is an array, gives a fixed and unique
 * object name, and that ids and indexes outside the list throw.
 */
#include "mainwindow/CommandId.h"
#include "mainwindow/RecentLeagues.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

using vkr::CommandId;

TEST(CommandId, NamesAreTheBuiltObjectNamesAndUnique)
{
    EXPECT_EQ(vkr::commandObjectName(CommandId::File), "mnuFile");
    EXPECT_EQ(vkr::commandObjectName(CommandId::FileOpen), "mnuFileOpen");
    EXPECT_EQ(vkr::commandObjectName(CommandId::FilePath, 3), "mnuFilePath_3");
    EXPECT_EQ(vkr::commandObjectName(CommandId::FileSortPlyrPtsVESK), "mnuFileSortPlyrPtsVESK");
    EXPECT_EQ(vkr::commandObjectName(CommandId::LinesClear), "mnuLinesClear");

    std::set<QString> names;
    int recent = 0;
    for (const vkr::CommandRef& c : vkr::allCommands()) {
        const QString name = vkr::commandObjectName(c.id, c.index);
        EXPECT_TRUE(name.startsWith("mnu")) << name.toStdString();
        // insert reports false for a name already in the set, which is how a duplicate is found.
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name.toStdString();
        // The comparison adds 1 or 0, so recent ends as the number of FilePath entries.
        recent += c.id == CommandId::FilePath;
    }
    EXPECT_EQ(recent, vkr::RecentLeagues::MaxEntries);
    EXPECT_EQ(vkr::commandArraySize(CommandId::FilePath), vkr::RecentLeagues::MaxEntries);
    EXPECT_EQ(vkr::commandArraySize(CommandId::FileOpen), 0);
}

TEST(CommandId, AWrongIdOrIndexThrows)
{
    // FilePath is indexed from 1 to MaxEntries, so 0 is refused; a single entry such as FileOpen
    // takes 0 and refuses 1.
    const struct {
        const char* what;
        CommandId id;
        int index;
    } cases[] = {
        {"an id past the list", static_cast<CommandId>(10000), 0},
        {"a negative id", static_cast<CommandId>(-1), 0},
        {"an array without its index", CommandId::FilePath, 0},
        {"an index past the array", CommandId::FilePath, vkr::RecentLeagues::MaxEntries + 1},
        {"a negative index", CommandId::FilePath, -1},
        {"an index on a single entry", CommandId::FileOpen, 1},
    };
    for (const auto& c : cases)
        EXPECT_THROW(vkr::commandObjectName(c.id, c.index), std::out_of_range) << c.what;
    // A size of 0 stands for a single command, so an unknown id has to throw rather than answer 0.
    EXPECT_THROW(vkr::commandArraySize(static_cast<CommandId>(10000)), std::out_of_range);
}
