// The league name of a directory for the new-season window.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "admin/LeagueName.h"

#include <gtest/gtest.h>

using namespace vkr;

TEST(LeagueName, ReadsTheTrimmedNameOrReportsWhyNot)
{
    vkrtest::TempDir dir;
    vkrtest::LeagueFixture fx;
    // The name ends at the NUL: the fifteen x behind it must not appear, and the two blanks in
    // front are cut. Both names in this test fill 33 characters.
    fx.league.setLeagueName(std::string("  Northern League") + std::string(1, '\0') + std::string(15, 'x'));
    vkrtest::writeAll(dir.file("league.dat"), fx.leagueBytes());
    // Cut after 100 bytes, so reading the record runs into the end of the file.
    vkrtest::writeAll(dir.file("short.dat"), fx.leagueBytes().substr(0, 100));

    LeagueNameResult r = GetLeagueName(dir.file("league.dat"));
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.name, "Northern League");

    fx.league.setLeagueName("Blank Padded" + std::string(21, ' '));
    vkrtest::writeAll(dir.file("league.dat"), fx.leagueBytes());
    EXPECT_EQ(GetLeagueName(dir.file("league.dat")).name, "Blank Padded");

    r = GetLeagueName(dir.file("short.dat"));
    EXPECT_EQ(r.name, "");
    EXPECT_EQ(trappedErrorText(r.error, "GetLeagueName"), "Error 62:Input past end of file in GetLeagueName");

    r = GetLeagueName(dir.file("none.dat"));
    EXPECT_EQ(trappedErrorText(r.error, "GetLeagueName"), "Error 53:File not found in GetLeagueName");
}

TEST(LeagueName, LeagueFileIsFoundInAnyLetterCase)
{
    vkrtest::TempDir dir;
    // A folder without a league file is no error, just an empty path.
    EXPECT_EQ(leagueFileOf(dir.path()).path, "");
    EXPECT_FALSE(leagueFileOf(dir.path()).error);
    vkrtest::writeAll(dir.file("League.Dat"), "x");
    EXPECT_EQ(leagueFileOf(dir.path()).path, dir.file("League.Dat"));
    // This needs a file system that tells letter case apart. Two files then match, and the lookup
    // reports error 58 with an empty path instead of choosing one.
    vkrtest::writeAll(dir.file("LEAGUE.DAT"), "x");
    const LeagueFileLookup both = leagueFileOf(dir.path());
    EXPECT_EQ(both.path, "");
    EXPECT_EQ(both.error.number, 58);
}
