// Team profile files: the exported bytes, the import back into the team with
// the same code, the league-name question, and files refused before anything
// is written.

#include "LeagueFixture.h"
#include "common/LeagueEdit.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "common/FieldCodec.h"
#include "lines/TeamProfile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace vkr;
using namespace std::string_literals;

namespace {

// Teams ABC (2) and XYZ (3); players 2..46 on ABC with Inactive 0, 1 or 3.
// The teams' text fields are in the form the program's save writes, so an
// import of an export gives back the same bytes.
vkrtest::LeagueFixture profileLeague(const std::string& leagueName = "Test League")
{
    vkrtest::LeagueFixture fx;
    fx.league.setLeagueName(encodeName(leagueName, LeagueRecord::LeagueNameWidth));
    for (const char* code : {"ABC", "XYZ"}) {
        const int t = fx.addTeam(std::string(code) + '\0');
        TeamRecord& team = fx.team(t);
        team.setCity(encodeNumberText(std::string("City ") + code, 21));
        team.setNickname(encodeNumberText("Nicks", 21));
        team.setHomeIce(encodeNumberText("The Rink", 25));
        team.setRinkLength(encodeNumber(200, "##0", 4));
        team.setForeColor(encodeNumber(3, "#0", 3));
        team.setBackColor(encodeNumber(12, "#0", 3));
    }
    // Record i + 2 gets its Inactive value from i: 0, 1, 3, 1, 0, 3 for records 2 to 7. With the
    // byte 3 among them a test can see that the value is carried as it stands and not reduced to 0
    // or 1.
    for (int i = 0; i < 45; ++i) {
        const int p = fx.addPlayer("ABC", "C\0"s);
        fx.player(p).setInactive(static_cast<std::uint8_t>(i % 3 == 2 ? 3 : i % 2));
    }
    fx.setSlot(2, 1, 0, 5);
    return fx;
}

// Consecutive record numbers for a roster: recNos(2, 45) gives 2 to 46, all of ABC's players.
std::vector<int> recNos(int first, int count)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + i);
    return v;
}

std::string bytesOf(const TeamProfileRecord& p) { return std::string(p.bytes().begin(), p.bytes().end()); }

// Passed as the league-name question where the names match. A call fails the test, and the false
// it then returns declines the import.
bool neverAsked(const std::string&, const std::string&)
{
    ADD_FAILURE() << "the league-name question was asked";
    return false;
}

// A league written from the fixture into a folder of its own and opened there. Profiles saved in
// the second folder do not show up in a snapshot of the league's folder.
struct OpenLeague {
    explicit OpenLeague(const vkrtest::LeagueFixture& fx)
    {
        fx.write(dir.path());
        league.open(dir.path());
    }
    // Members are destroyed in reverse order, so league goes before the folder that holds its open
    // files.
    vkrtest::TempDir dir;
    vkrtest::TempDir files;  // profile files, outside the league's folder
    League league;
};

} // namespace

// The roster passed in has 45 rows but a profile has room for 40, so records 42 to 46 are left
// out. The strategy block sits at offset 240 in the profile and at 495 in the team record, and is
// compared as one piece.
TEST(TeamProfileExport, RecordHoldsTheTeamFieldsAndTheFirstFortyRosterRows)
{
    auto fx = profileLeague();
    OpenLeague l(fx);
    const TeamRecord team = l.league.readTeam(2);
    const auto p = buildTeamProfile(l.league, team, "ABC", fx.league.LeagueName(), recNos(2, 45));

    EXPECT_EQ(p.TeamCode(), "ABC\0"s);
    EXPECT_EQ(p.LeagueName(), fx.league.LeagueName());
    EXPECT_EQ(p.City(), team.City());
    EXPECT_EQ(p.HomeIce(), team.HomeIce());
    EXPECT_EQ(p.RinkLength(), team.RinkLength());
    EXPECT_EQ(p.BackColor(), team.BackColor());
    EXPECT_EQ(p.Lines(1), team.Lines(1));
    EXPECT_EQ(p.Lines(9), team.Lines(9));
    // ForecheckNormal .. IcePuck are the team record's last 371 bytes.
    EXPECT_EQ(p.text(240, 371), team.text(495, 371));
    EXPECT_EQ(p.ForwardWeights(30), team.ForwardWeights(30));
    EXPECT_EQ(p.IcePuck(), team.IcePuck());
    // Rows start at record 2, so entry k names record k + 1, up to record 41 in entry 40. The
    // Inactive value comes from the player's record, as the roster passed in holds numbers alone.
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(p.Roster(k).PlayerRecNo(), k + 1);
        EXPECT_EQ(p.Roster(k).Inactive(), fx.player(k + 1).Inactive());
    }
}

TEST(TeamProfileExport, EntriesAfterAShortRosterAreZeroAndTheFileIsOneRecord)
{
    auto fx = profileLeague();
    OpenLeague l(fx);
    const auto p = buildTeamProfile(l.league, l.league.readTeam(2), "ABC", fx.league.LeagueName(), recNos(2, 25));
    // An entry is three bytes, the record number and Inactive; OR-ing them gives 0 when all three
    // are 0.
    for (int k = 26; k <= 40; ++k)
        EXPECT_EQ(p.Roster(k).bytes()[0] | p.Roster(k).bytes()[1] | p.Roster(k).bytes()[2], 0) << k;

    const std::string path = l.dir.file("abc.vsk");
    vkrtest::writeAll(path, std::string(5000, 'x'));  // an older, longer file is replaced
    writeTeamProfile(path, p);
    EXPECT_EQ(vkrtest::readAll(path), bytesOf(p));
    // The record is written under this temporary name and renamed over the path, so the name must
    // be gone after a good write.
    EXPECT_FALSE(std::filesystem::exists(path + ".vkrtmp"));
}

TEST(TeamProfileExport, AFailedWriteKeepsWhatStoodAtThePath)
{
    vkrtest::TempDir dir;
    const std::string path = dir.file("abc.vsk");
    std::filesystem::create_directory(path);  // the rename over it must fail
    EXPECT_THROW(writeTeamProfile(path, TeamProfileRecord()), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".vkrtmp"));
    EXPECT_THROW(writeTeamProfile(dir.file("no/such/folder.vsk"), TeamProfileRecord()), FileError);
}

TEST(TeamProfileImport, ExportThenImportGivesBackTheTeamAndPlayersByteForByte)
{
    auto fx = profileLeague();
    OpenLeague l(fx);
    const auto saved = vkrtest::snapshot(l.dir.path());
    const std::string path = l.files.file("abc.vsk");
    writeTeamProfile(path, buildTeamProfile(l.league, l.league.readTeam(2), "ABC", fx.league.LeagueName(), recNos(2, 45)));

    // Change the team's lines, city and strategy and a player's Inactive value.
    TeamRecord changed = l.league.readTeam(2);
    changed.setCity(encodeNumberText("Elsewhere", 21));
    changed.setLines(1, LineBlock());
    changed.setIcePuck("N");
    editLeague(l.league, [&](LeagueEdit& ed) { ed.writeTeam(2, changed); });
    PlayerRecord p3 = l.league.readPlayer(3);
    // Record 3 was made with Inactive 1 and becomes 0 here. It is entry 2 of the profile, so the
    // import sets it back; a change to records 42 to 46 would stay, as the profile does not list
    // them.
    p3.setInactive(p3.Inactive() == 0 ? 1 : 0);
    editLeague(l.league, [&](LeagueEdit& ed) { ed.writePlayer(3, p3); });

    const auto r = ImportTeamProfile(l.league, path, fx.league.LeagueName(), neverAsked);
    EXPECT_EQ(r.code, ProfileImported);
    EXPECT_EQ(r.teamRecNo, 2);
    l.league.close();
    const auto after = vkrtest::snapshot(l.dir.path());
    // byteDifference gives an empty text for equal bytes. Whole files are compared, so a stray
    // change to team XYZ or to another player would show as well.
    EXPECT_EQ(vkrtest::byteDifference(after.bytes.at("TEAMV3.DAT"), saved.bytes.at("TEAMV3.DAT")), "");
    EXPECT_EQ(vkrtest::byteDifference(after.bytes.at("PLAYERV2.DAT"), saved.bytes.at("PLAYERV2.DAT")), "");
}

TEST(TeamProfileImport, OnlyLeagueNamesThatDifferBeyondNulsAndEndBlanksAsk)
{
    // Blanks at either end and NULs at the end are ignored, but letter case counts: "test league"
    // asks.
    struct Case {
        std::string profileLeague;
        bool asks;
    } cases[] = {
        {"Test League", false},
        {"Test League   ", false},
        {"Test League\0\0 "s, false},
        {"  Test League", false},
        {"test league", true},
        {"Other League", true},
    };
    for (const auto& c : cases) {
        // A new league for each case, since the cases that do not ask are imported and write to
        // the files.
        auto fx = profileLeague();
        OpenLeague l(fx);
        TeamProfileRecord p =
            buildTeamProfile(l.league, l.league.readTeam(2), "ABC", fx.league.LeagueName(), recNos(2, 3));
        p.setLeagueName(c.profileLeague);
        const std::string path = l.files.file("p.vsk");
        writeTeamProfile(path, p);
        const auto before = vkrtest::snapshot(l.dir.path());
        int asked = 0;
        std::string shownLeague, shownProfile;
        const auto r = ImportTeamProfile(l.league, path, fx.league.LeagueName(),
                                         [&](const std::string& a, const std::string& b) {
                                             ++asked;
                                             shownLeague = a;
                                             shownProfile = b;
                                             return false;
                                         });
        EXPECT_EQ(asked, c.asks ? 1 : 0) << c.profileLeague;
        EXPECT_EQ(r.code, c.asks ? ProfileDeclined : ProfileImported) << c.profileLeague;
        if (c.asks) {
            // The question gets the league's name first and the profile's second, the latter cut
            // at its first NUL.
            EXPECT_EQ(shownLeague, "Test League");
            EXPECT_EQ(shownProfile, upToFirstNul(p.LeagueName()));
            EXPECT_EQ(vkrtest::snapshot(l.dir.path()), before);  // declined: nothing written
        }
    }
}

TEST(TeamProfileImport, RefusedFilesLeaveEveryLeagueFileAsItWas)
{
    auto fx = profileLeague();
    OpenLeague l(fx);
    const auto good = buildTeamProfile(l.league, l.league.readTeam(2), "ABC", fx.league.LeagueName(), recNos(2, 5));
    const std::string base = bytesOf(good);

    auto withEntry = [&](int k, std::int16_t recNo, std::uint8_t inactive) {
        TeamProfileRecord p = good;
        ProfileRosterBlock e;
        e.setPlayerRecNo(recNo);
        e.setInactive(inactive);
        p.setRoster(k, e);
        return bytesOf(p);
    };
    // The size must be exact: 730 bytes are too few, and one byte more than the record is too
    // many. The fixture's 45 players are records 2 to 46, so 1 and 47 fall just outside. A
    // negative number is refused too and does not end the list as a zero does.
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"short", base.substr(0, 730), "shorter than a team profile"},
        {"long", base + "x", "longer than a team profile"},
        {"empty", "", "shorter than a team profile"},
        {"record number 1", withEntry(3, 1, 0), "Roster entry 3 names player record 1"},
        {"past the last player", withEntry(2, 47, 0), "this league's players are records 2 to 46"},
        {"negative record number", withEntry(1, -5, 0), "names player record -5"},
    };
    const std::string path = l.files.file("refused.vsk");
    const auto before = vkrtest::snapshot(l.dir.path());
    for (const auto& c : cases) {
        vkrtest::writeAll(path, c.bytes);
        const auto r = ImportTeamProfile(l.league, path, fx.league.LeagueName(), neverAsked);
        EXPECT_EQ(r.code, ProfileUnreadable) << c.what;
        EXPECT_NE(r.errText.find(c.says), std::string::npos) << c.what << ": " << r.errText;
        EXPECT_EQ(vkrtest::snapshot(l.dir.path()), before) << c.what;
    }

    const auto missing = ImportTeamProfile(l.league, l.dir.file("none.vsk"), fx.league.LeagueName(), neverAsked);
    EXPECT_EQ(missing.code, ProfileUnreadable);
    EXPECT_FALSE(missing.errText.empty());

    // A zero entry ends the list: what follows it is not looked at.
    vkrtest::writeAll(path, [&] {
        TeamProfileRecord p = good;
        p.setRoster(6, ProfileRosterBlock());
        ProfileRosterBlock bad;
        // Record 999 lies past the last player, 46, and would have the file refused if it were
        // read.
        bad.setPlayerRecNo(999);
        bad.setInactive(9);
        p.setRoster(7, bad);
        return bytesOf(p);
    }());
    EXPECT_EQ(ImportTeamProfile(l.league, path, fx.league.LeagueName(), neverAsked).code, ProfileImported);
}

TEST(TeamProfileImport, AnUnknownTeamCodeChangesNothing)
{
    auto fx = profileLeague();
    OpenLeague l(fx);
    // The code QQQ goes into the profile while the other team fields come from ABC. The import
    // looks for its team by the profile's code, so it must not fall back on ABC or touch the five
    // listed players.
    auto p = buildTeamProfile(l.league, l.league.readTeam(2), "QQQ", fx.league.LeagueName(), recNos(2, 5));
    const std::string path = l.files.file("q.vsk");
    writeTeamProfile(path, p);
    const auto before = vkrtest::snapshot(l.dir.path());
    const auto r = ImportTeamProfile(l.league, path, fx.league.LeagueName(), neverAsked);
    EXPECT_EQ(r.code, ProfileTeamMissing);
    EXPECT_EQ(r.profileCode, "QQQ");
    EXPECT_EQ(vkrtest::snapshot(l.dir.path()), before);
}

// Any non-zero Inactive byte means inactive in the files, so a profile
// exported from such a team comes back with the byte as it was.
TEST(TeamProfileImport, ListedPlayersGetTheirActiveStateButKeepTheirTeam)
{
    for (const std::uint8_t inactive : {0, 1, 2, 3, 255}) {
        auto fx = profileLeague();
        const int other = fx.addPlayer("XYZ", "LW");
        // The player starts in the opposite state, so the import has something to change: 0 when
        // the profile says inactive, 1 when it says active.
        fx.player(other).setInactive(inactive == 0 ? 1 : 0);
        OpenLeague l(fx);
        // The roster of ABC's profile lists a player of XYZ. The import follows the record number
        // to him and leaves his team code alone.
        auto p = buildTeamProfile(l.league, l.league.readTeam(2), "ABC", fx.league.LeagueName(), {other});
        ProfileRosterBlock e = p.Roster(1);
        e.setInactive(inactive);
        p.setRoster(1, e);
        const std::string path = l.files.file("p.vsk");
        writeTeamProfile(path, p);
        ASSERT_EQ(ImportTeamProfile(l.league, path, fx.league.LeagueName(), neverAsked).code, ProfileImported)
            << int(inactive);
        EXPECT_EQ(l.league.readPlayer(other).Inactive(), inactive);
        EXPECT_EQ(l.league.readPlayer(other).TeamCode(), "XYZ");
    }
}

// Works on records in memory, with no league open. A NUL inside a text becomes a blank, blanks at
// the ends go, and the text is closed with a NUL and filled with blanks: New York takes 8 + 1 + 12
// = 21 bytes. A number is rounded and written anew, so 7.6 becomes 8.
TEST(TeamProfileImport, TextFieldsAreCleanedAndNumbersRewritten)
{
    TeamProfileRecord p;
    p.setCity("New\0York"s);
    p.setNickname("  Blue  ");
    p.setHomeIce("");
    p.setRinkLength(" 200");
    p.setForeColor("7.6");
    p.setBackColor("ab");
    // Random bytes make an unwanted write to the rest of the record visible, which an empty record
    // might hide.
    TeamRecord team = vkrtest::randomRecord<TeamRecord>(7);
    const TeamRecord before = team;
    applyTeamProfile(p, team);
    EXPECT_EQ(team.City(), "New York\0            "s);
    EXPECT_EQ(team.Nickname(), "Blue\0                "s);
    EXPECT_EQ(team.HomeIce(), "\0"s + std::string(24, ' '));
    EXPECT_EQ(team.RinkLength(), "200\0"s);
    EXPECT_EQ(team.ForeColor(), "8\0 "s);
    EXPECT_EQ(team.BackColor(), "ab\0"s);  // no number: the bytes as they were
    // Code, division, statistics and the rest of the head keep their bytes.
    EXPECT_EQ(team.text(42, 5), before.text(42, 5));
    EXPECT_EQ(team.text(72, 164 - 72), before.text(72, 164 - 72));
    EXPECT_EQ(team.text(294, 489 - 294), before.text(294, 489 - 294));
}

TEST(TeamProfileImport, AFailingTeamWritePutsThePlayersBack)
{
    auto fx = profileLeague();
    OpenLeague l(fx);
    const std::string path = l.files.file("p.vsk");
    auto p = buildTeamProfile(l.league, l.league.readTeam(2), "ABC", fx.league.LeagueName(), recNos(2, 10));
    // All ten entries ask for Inactive 3. Records 4, 7 and 10 have it already and the other seven
    // differ, so there are player changes to put back when the team write fails.
    for (int k = 1; k <= 10; ++k) {
        ProfileRosterBlock e = p.Roster(k);
        e.setInactive(3);
        p.setRoster(k, e);
    }
    writeTeamProfile(path, p);
    const auto before = vkrtest::snapshot(l.dir.path());
    // The team file's descriptor becomes read-only: the players are written, the team is not.
    const std::string teamPath = std::filesystem::canonical(l.league.teamFile().path()).string();
    // The links in /proc/self/fd name the open files by their resolved path, hence canonical
    // above. The search starts after the three standard streams.
    for (int fd = 3; fd < 1024; ++fd) {
        std::error_code ec;
        if (std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string() != teamPath)
            continue;
        const int ro = ::open(teamPath.c_str(), O_RDONLY);
        // dup2 puts the read-only file under the same number, so the league keeps using its
        // descriptor and the next write to it fails. The player file stays writable, which putting
        // the players back needs.
        ASSERT_GE(::dup2(ro, fd), 0);
        ::close(ro);
    }
    EXPECT_THROW(ImportTeamProfile(l.league, path, fx.league.LeagueName(), neverAsked), FileError);
    l.league.close();
    const auto after = vkrtest::snapshot(l.dir.path());
    EXPECT_EQ(vkrtest::byteDifference(after.bytes.at("PLAYERV2.DAT"), before.bytes.at("PLAYERV2.DAT")), "");
    EXPECT_EQ(after.bytes, before.bytes);
}

TEST(TeamProfileImport, AFailedWritePutsBackThePlayersAlreadyWritten)
{
    const auto fx = profileLeague();
    auto make = [&](const std::string& dir) { fx.write(dir); };
    vkrtest::expectEveryFailedWritePutsBack(make, [&](League& league, const std::string& dir) -> vkrtest::Change {
        const std::string path = dir + "/abc.vsk";
        writeTeamProfile(path, buildTeamProfile(league, league.readTeam(2), "ABC", fx.league.LeagueName(), recNos(2, 6)));
        // The league moves on from the profile, so that the import changes
        // the team and every listed player.
        TeamRecord team = league.readTeam(2);
        team.setCity(encodeNumberText("Elsewhere", 21));
        editLeague(league, [&](LeagueEdit& ed) { ed.writeTeam(2, team); });
        for (int n = 2; n < 8; ++n) {
            PlayerRecord p = league.readPlayer(n);
            p.setInactive(p.Inactive() == 0 ? 1 : 0);
            editLeague(league, [&](LeagueEdit& ed) { ed.writePlayer(n, p); });
        }
        // path is a local of the enclosing function and is captured by value, since the returned
        // function runs after that one has ended; league and fx are captured by reference and must
        // outlive it.
        return [&league, path, &fx] {
            return vkrtest::failureOf(
                [&] { ImportTeamProfile(league, path, fx.league.LeagueName(), neverAsked); });
        };
    });
}
