// What a kill leaves in the league folder: the temporary files no journal
// needs go when the league is next opened; the ones a journal needs are used.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "common/FileIo.h"
#include "common/FileSetReplace.h"
#include "common/League.h"
#include "common/RecordFile.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

vkrtest::LeagueFixture smallLeague()
{
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA");
    fx.addPlayer("AAA", "LW");
    fx.addPlayer("AAA", "C");
    return fx;
}

} // namespace

TEST(LeagueLeftovers, TemporaryFilesNoJournalNeedsAreRemovedAtOpen)
{
    const char* const leftovers[] = {"PLAYERV2.NEW", "PLAYER.NEW", "TEAMV3.NEW", "record.new", "VKRCOMM.JN~",
                                     "VKRUNDO.JN~",  "GAMEFIL~.TMP"};
    // Not ours to remove: a user's file, the restore's hidden files.
    const char* const kept[] = {"NOTES.NEW", ".restore-PLAYERV2.DAT.x1Yz", "TEAMV3.BAK"};
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    for (const char* name : leftovers)
        vkrtest::writeAll(dir.file(name), "left by a kill");
    for (const char* name : kept)
        vkrtest::writeAll(dir.file(name), "the user's");
    League l;
    l.open(dir.path());
    const auto files = vkrtest::folderBytes(dir.path());
    for (const char* name : leftovers)
        EXPECT_FALSE(files.contains(name)) << name << " stayed";
    for (const char* name : kept)
        EXPECT_TRUE(files.contains(name)) << name << " was removed";
}

TEST(LeagueLeftovers, TheFilesAJournalNeedsArePutInPlaceNotRemoved)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    // A replacement killed between its renames: the journal names the index
    // file's new bytes, which the open must move into place.
    const std::string newIndex = vkrtest::readAll(dir.file("PLAYER.NDX")) + std::string(10, 'n');
    vkrtest::writeAll(dir.file("PLAYER.NEW"), newIndex);
    vkrtest::writeAll(dir.file(ReplaceJournalName), "PLAYERV2.NEW\tPLAYERV2.DAT\nPLAYER.NEW\tPLAYER.NDX\n");
    vkrtest::writeAll(dir.file("GAMEFIL~.TMP"), "left by a kill");
    League l;
    l.open(dir.path());
    l.close();
    const auto files = vkrtest::folderBytes(dir.path());
    EXPECT_EQ(files.at("PLAYER.NDX"), newIndex);
    for (const char* name : {"PLAYER.NEW", ReplaceJournalName, "GAMEFIL~.TMP"})
        EXPECT_FALSE(files.contains(name)) << name << " stayed";
}

TEST(LeagueLeftovers, ARebuildAnotherCopyIsMakingStays)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    vkrtest::writeAll(dir.file("GAMEFIL~.TMP"), std::string(64, 'g'));
    RecordFile rebuilding;
    rebuilding.open(dir.file("GAMEFIL~.TMP"), 64);
    League l;
    l.open(dir.path());
    EXPECT_TRUE(fileExists(dir.file("GAMEFIL~.TMP")));
}
