// What a kill leaves in the league folder: the journal's unfinished first
// append and a restore's unpacked files go when the league is next opened;
// the temporary files a journal names are the recovery's to move or remove;
// a file that merely looks temporary is never removed.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "common/ChangeJournal.h"
#include "common/FileIo.h"
#include "common/League.h"
#include "common/RecordFile.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

vkrtest::LeagueFixture leftoversLeague()
{
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA");
    fx.addPlayer("AAA", "LW");
    fx.addPlayer("AAA", "C");
    return fx;
}

std::span<const std::uint8_t> asBytes(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

} // namespace

TEST(LeagueLeftovers, OnlyWhatNoJournalNamesAndNoCopyWritesIsRemovedAtOpen)
{
    const char* const leftovers[] = {"VKRCOMM.JN~", "VKRUNDO.JN~", ".restore-PLAYERV2.DAT.x1Yz"};
    // Names that merely look temporary: the user's, or an earlier
    // program's; no journal names them, so nothing says they are ours.
    const char* const kept[] = {"NOTES.NEW", "TEAM.NEW", "RECORD.NEW", "PLAYERV2.NEW", "GAMEFIL~.TMP", "TEAMV3.BAK"};
    vkrtest::TempDir dir;
    leftoversLeague().write(dir.path());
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

TEST(LeagueLeftovers, TheTemporaryFilesAJournalNamesArePutInPlaceOrRemoved)
{
    vkrtest::TempDir dir;
    leftoversLeague().write(dir.path());
    // A replacement killed between its renames: the journal names the index
    // file's new bytes, which the open must move into place.
    const std::string newIndex = vkrtest::readAll(dir.file("PLAYER.NDX")) + std::string(10, 'n');
    vkrtest::writeAll(dir.file("PLAYER.NEW"), newIndex);
    {
        ChangeJournal journal(dir.path());
        const JournalEntry temps[] = {JournalEntry::temp("PLAYER.NEW")};
        journal.append(temps);
        const JournalEntry renames[] = {JournalEntry::rename("PLAYER.NDX", "PLAYER.NEW",
                                                             static_cast<std::int64_t>(newIndex.size()),
                                                             contentChecksum(asBytes(newIndex)))};
        journal.commit(renames);
    }
    League l;
    l.open(dir.path());
    l.close();
    auto files = vkrtest::folderBytes(dir.path());
    EXPECT_EQ(files.at("PLAYER.NDX"), newIndex);
    for (const char* name : {"PLAYER.NEW", JournalName})
        EXPECT_FALSE(files.contains(name)) << name << " stayed";

    // A rebuild killed before its commit: its temporary file goes.
    vkrtest::writeAll(dir.file("GAMEFIL~.TMP"), "half a rebuild");
    {
        ChangeJournal journal(dir.path());
        const JournalEntry temps[] = {JournalEntry::temp("GAMEFIL~.TMP")};
        journal.append(temps);
    }
    l.open(dir.path());
    files = vkrtest::folderBytes(dir.path());
    for (const char* name : {"GAMEFIL~.TMP", JournalName})
        EXPECT_FALSE(files.contains(name)) << name << " stayed";
}

TEST(LeagueLeftovers, ARestoreAnotherCopyIsWritingStays)
{
    vkrtest::TempDir dir;
    leftoversLeague().write(dir.path());
    vkrtest::writeAll(dir.file(".restore-TEAMV3.DAT.a1B2"), std::string(64, 'g'));
    RecordFile restoring;
    restoring.open(dir.file(".restore-TEAMV3.DAT.a1B2"), 64);
    League l;
    l.open(dir.path());
    EXPECT_TRUE(fileExists(dir.file(".restore-TEAMV3.DAT.a1B2")));
}
