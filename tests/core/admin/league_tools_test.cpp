// The league-wide player and team tools change exactly the records they name,
// field by field, and nothing else in the four files.

#include "CrashSteps.h"
#include "LeagueFixture.h"
#include "LeaguePowerCut.h"
#include "PowerCut.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "admin/FixNames.h"
#include "admin/PlayerRelease.h"
#include "admin/PlayerStatsTools.h"
#include "admin/RosterDelete.h"
#include "admin/RosterMoves.h"
#include "admin/TeamCodeRules.h"
#include "admin/TeamTools.h"
#include "common/PlayerMaintenance.h"
#include "team/TeamStatsReset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>

using namespace vkr;
using namespace std::string_literals;
using vkrtest::LeagueFixture;

namespace {

// Slot columns for setSlot, which takes team, line, column and player number in that order.
constexpr std::size_t C = 0, LW = 6;

// Teams AAA (2), BBB (3), CCC (4); players 2..9:
// 2 AAA C, 3 AAA LW, 4 pool, 5 CCC, 6 AAA G, 7 BBB G, 8 "ZZZ" (no such
// team), 9 AAA RD (the file's last record). AAA's roster in grid order is
// 9, 2, 6, 3: the last record is not its first row.
LeagueFixture smallLeague()
{
    // Both teams and players are numbered from 2 in the order they are added, so the order of
    // these calls fixes every number used in the tests. The s literals keep their NULs, which a
    // plain literal would lose.
    LeagueFixture fx;
    const int aaa = fx.addTeam("AAA\0"s);
    const int bbb = fx.addTeam("BBB\0"s);
    fx.addTeam("CCC\0"s);
    fx.addPlayer("AAA", "C\0"s);
    fx.addPlayer("AAA", "LW");
    fx.addPlayer("\0\0\0"s, "RD");
    fx.addPlayer("CCC", "LW");
    fx.addPlayer("AAA", "G\0"s);
    fx.addPlayer("BBB", "G\0"s);
    fx.addPlayer("ZZZ", "C\0"s);
    fx.addPlayer("AAA", "RD");
    fx.setSlot(aaa, 1, C, 2);
    fx.setSlot(aaa, 1, LW, 3);
    fx.setSlot(aaa, 2, C, 9);
    fx.setGoalie(aaa, 6);
    fx.setGoalie(bbb, 7);
    // BBB's third line names player 9, who belongs to AAA. Deleting AAA's roster must therefore
    // also empty a slot in a team that is not being deleted.
    fx.setSlot(bbb, 3, LW, 9);
    return fx;
}

// The numbers are not in ascending order, and the file's last record comes first. A deletion that
// renumbers records while it works through the list must cope with that.
const std::vector<int> AaaRoster = {9, 2, 6, 3};

// Makes the expected change of one release. The team code is kept twice, in the player record and
// in the index record, and the two must change together.
void release(LeagueFixture& e, int n)
{
    e.player(n).setTeamCode(PlayerPoolCode);
    e.indexRecord(n).setTeamCode(PlayerPoolCode);
}

} // namespace

TEST(LeagueTools, EachToolWritesExactlyItsRecords)
{
    // The tool runs on the files while expect makes the same change to a fixture in memory;
    // afterwards the two must agree byte for byte.
    struct Case {
        const char* name;
        std::function<int(League&)> run;  // returns the tool's count
        int count;
        // Receives a copy of the starting league and turns it into what the disk must hold.
        std::function<void(LeagueFixture&)> expect;
    };
    const Case cases[] = {
        {"release roster", [](League& l) { return releasePlayers(l, AaaRoster); }, 4,
         [](LeagueFixture& e) {
             for (int n : AaaRoster)
                 release(e, n);
         }},
        {"release one", [](League& l) { return releasePlayers(l, std::vector<int>{3}); }, 1,
         [](LeagueFixture& e) { release(e, 3); }},
        {"release league", [](League& l) { return releaseAllPlayers(l); }, 8,
         [](LeagueFixture& e) {
             // Player 4 is already in the pool but is counted all the same, which makes 8.
             for (int n = 2; n <= 9; ++n)
                 release(e, n);
         }},
        {"zero roster", [](League& l) { return clearPlayersStats(l, AaaRoster); }, 4,
         [](LeagueFixture& e) {
             // The expected bytes come from clearPlayerStats itself, so this case shows which
             // records are cleared, not whether the clearing is right.
             for (int n : AaaRoster)
                 clearPlayerStats(e.player(n), true);
         }},
        {"zero league", [](League& l) { return clearAllPlayerStats(l); }, 8,
         [](LeagueFixture& e) {
             for (int n = 2; n <= 9; ++n)
                 clearPlayerStats(e.player(n), true);
         }},
        {"mark as maxed", [](League& l) { markAsMaxed(l, 3); return 1; }, 1,
         [](LeagueFixture& e) {
             // Only the player record changes; his index record must keep its bytes.
             e.player(3).setInactive(3);
             e.player(3).setGamesInjured(255);
         }},
        {"create player pool", [](League& l) { return createPlayerPool(l); }, 1,
         [](LeagueFixture& e) { release(e, 8); }},
        {"change team code", [](League& l) { changeTeamCode(l, 2, "Xy!", AaaRoster); return 0; }, 0,
         [](LeagueFixture& e) {
             // The team record takes the code with a NUL as fourth character, while player and
             // index records take the three letters alone. If one of the three places were missed,
             // the players would no longer match their team.
             e.team(2).setTeamCode("Xy!\0"s);
             for (int n : AaaRoster) {
                 e.player(n).setTeamCode("Xy!");
                 e.indexRecord(n).setTeamCode("Xy!");
             }
         }},
        {"new team", [](League& l) { return addNewTeam(l, "new"); }, 5,
         [](LeagueFixture& e) {
             // The count includes the header record: three teams give 4, and the new one makes it
             // 5. That is also the new team's record number, which the tool returns.
             e.teams.push_back(newTeamRecord("new"));
             e.teamHeader.setRecordCount(5);
         }},
        {"delete middle team, release", [](League& l) { return deleteTeam(l, 3, std::vector<int>{7}, false); }, 1,
         [](LeagueFixture& e) {
             // Team n stands at teams[n - 2], so team 3 is teams[1] and the last team, 4, is
             // teams[2].
             release(e, 7);
             e.teams[1] = e.teams[2];  // the last team moves; its old record stays behind the count
             e.teamHeader.setRecordCount(3);
         }},
        {"delete last team, release", [](League& l) { return deleteTeam(l, 4, std::vector<int>{5}, false); }, 1,
         [](LeagueFixture& e) {
             // Nothing has to move when the last team goes. The count falls from 4 to 3 and the
             // old record stays in the file behind it.
             release(e, 5);
             e.teamHeader.setRecordCount(3);
         }},
        {"delete all teams", [](League& l) { deleteAllTeams(l); return 0; }, 0,
         [](LeagueFixture& e) {
             for (int n = 2; n <= 9; ++n)
                 release(e, n);
             // A count of 1 leaves just the header. The team records themselves are not touched,
             // so their old bytes must still be there.
             e.teamHeader.setRecordCount(1);
         }},
        {"zero team and roster", [](League& l) { zeroTeamAndPlayers(l, 2, AaaRoster, false); return 0; }, 0,
         [](LeagueFixture& e) {
             for (int n : AaaRoster)
                 clearPlayerStats(e.player(n), true);
             // With false the lines are kept; the next case passes true and clears them too.
             zeroTeamStats(e.team(2), false);
         }},
        {"zero all team stats, lines too", [](League& l) { zeroAllTeamStats(l, true); return 0; }, 0,
         [](LeagueFixture& e) {
             for (auto& t : e.teams)
                 zeroTeamStats(t, true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vkrtest::TempDir dir;
        const LeagueFixture fx = smallLeague();
        fx.write(dir.path());
        League league;
        league.open(dir.path());
        EXPECT_EQ(c.run(league), c.count);
        // Closed before the comparison, so that the files are read in their final state.
        league.close();
        LeagueFixture e = fx;
        c.expect(e);
        // An empty string means no difference. The whole files are compared, so a write to a
        // record the case does not name shows up as well.
        EXPECT_EQ(e.differenceOnDisk(dir.path()), "");
    }
}

namespace {

// Player records are random bytes, so a record's name field tells who he is.
std::string who(const PlayerRecord& p) { return p.LastName() + p.FirstName(); }

} // namespace

TEST(LeagueTools, DeletingARosterRemovesExactlyItsPlayersAndKeepsEverySlotOnItsPlayer)
{
    // Both ways of losing AAA's players must leave the same four behind: first the roster alone,
    // then the team together with its players.
    for (bool wholeTeam : {false, true}) {
        SCOPED_TRACE(wholeTeam ? "delete team with its players" : "delete roster players");
        vkrtest::TempDir dir;
        const LeagueFixture fx = smallLeague();
        fx.write(dir.path());
        League league;
        league.open(dir.path());
        const int count = wholeTeam ? deleteTeam(league, 2, AaaRoster, true) : deletePlayers(league, AaaRoster, 2);
        EXPECT_EQ(count, 4);
        // Eight players less four. The test stops here if this is wrong, because the checks below
        // read records by number.
        ASSERT_EQ(league.numPlayers(), 4);

        std::map<std::string, int> now;  // who -> new record number
        league.forEachPlayer([&](int n, const PlayerRecord& p) { now[who(p)] = n; });
        // Only the keys matter here; the 0 is a filler. Players 4, 5, 7 and 8 are the ones outside
        // AAA.
        std::map<std::string, int> expected;
        for (int n : {4, 5, 7, 8})
            expected[who(fx.players[static_cast<std::size_t>(n - 2)])] = 0;
        // With equal sizes, finding each present name among the expected ones proves that the two
        // sets are the same. A player stored twice would make the map smaller and fail here.
        ASSERT_EQ(now.size(), expected.size());
        for (const auto& [name, n] : now)
            EXPECT_TRUE(expected.contains(name)) << "record " << n << " is a deleted player";

        // BBB's starting goalie (7) still names him; BBB's line naming the
        // deleted 9 is empty.
        const TeamRecord b = league.readTeam(3);  // CCC moves over AAA; BBB stays
        // The check goes by name, not by number. Four players fill records 2 to 5, so goalie 7
        // must have a new number, and BBB's slot must have followed him.
        EXPECT_EQ(who(league.readPlayer(b.Lines(1).G())), who(fx.players[5]));
        EXPECT_EQ(b.Lines(3).LW(), 0);
        if (wholeTeam) {
            EXPECT_EQ(league.numTeams(), 2);
            EXPECT_EQ(league.readTeam(2).code3(), "CCC");
        }
    }
}

TEST(LeagueTools, CreatePlayerPoolComparesWholeCodes)
{
    vkrtest::TempDir dir;
    LeagueFixture fx = smallLeague();
    // The three extra players become 10, 11 and 12. None of their codes is a team's: blanks are
    // not the pool code, "AA|" is only a piece of a joined list, and "aaa" differs from "AAA" in
    // case.
    const int blanks = fx.addPlayer("   ", "C\0"s);
    const int part = fx.addPlayer("AA|", "C\0"s);  // inside "AAA|BBB|..." as text, but no team's code
    const int lower = fx.addPlayer("aaa", "C\0"s);
    fx.write(dir.path());
    League league;
    league.open(dir.path());
    // Player 8 with "ZZZ" and the three new ones make 4. Player 4 is in the pool already and is
    // not counted.
    EXPECT_EQ(createPlayerPool(league), 4);
    for (int n : {8, blanks, part, lower})
        EXPECT_EQ(league.readPlayer(n).TeamCode(), PlayerPoolCode) << n;
    EXPECT_EQ(league.readPlayer(2).TeamCode(), "AAA");
    EXPECT_EQ(league.readIndex(4).TeamCode(), PlayerPoolCode);
    // A second run finds nobody left to move, so repeating the tool is harmless.
    EXPECT_EQ(createPlayerPool(league), 0);
}

TEST(LeagueTools, FixNamesPadsPlayerNamesWithNulsAndTeamNamesWithANulAndBlanks)
{
    vkrtest::TempDir dir;
    LeagueFixture fx = smallLeague();
    // Blanks on both sides are cut and the 15 characters are filled up with NULs: "Smith" and ten
    // of them.
    fx.player(2).setLastName("  Smith        ");
    // The NUL inside the name is not a blank, so it and the x behind it stay.
    fx.player(2).setFirstName(" Al\0x         "s);
    // Cutting the blanks leaves "Boston" and its NUL. One more NUL is added and 13 blanks fill the
    // field to 21 characters again.
    fx.team(2).setCity("Boston\0"s + std::string(14, ' '));
    // The 21 characters are two blanks, six letters and 13 NULs. The NULs are not trimmed, so one
    // more makes 14 and a single blank is left to fill the field.
    fx.team(2).setNickname("  Bruins");  // NUL-padded after the blanks
    // A name of blanks alone becomes empty and is then stored as one NUL and 24 blanks.
    fx.team(2).setHomeIce(std::string(25, ' '));
    fx.write(dir.path());
    League league;
    league.open(dir.path());
    const FixedNames fixed = fixNamesForStatReports(league);
    // The counts cover all the players and teams of the league, including those whose names needed
    // no trimming.
    EXPECT_EQ(fixed.players, 8);
    EXPECT_EQ(fixed.teams, 3);
    EXPECT_EQ(league.readPlayer(2).LastName(), "Smith" + std::string(10, '\0'));
    EXPECT_EQ(league.readPlayer(2).FirstName(), "Al\0x"s + std::string(9, '\0'));
    const TeamRecord t = league.readTeam(2);
    EXPECT_EQ(t.City(), "Boston\0\0"s + std::string(13, ' '));
    EXPECT_EQ(t.Nickname(), "Bruins" + std::string(14, '\0') + " ");  // its NULs stay, then the NUL
    EXPECT_EQ(t.HomeIce(), "\0"s + std::string(24, ' '));
    // Nothing else of the records changes.
    PlayerRecord p = fx.player(2);
    // Putting the two repaired names into the original record makes it equal to the stored one
    // only if no other field was changed.
    p.setLastName(league.readPlayer(2).LastName());
    p.setFirstName(league.readPlayer(2).FirstName());
    EXPECT_EQ(league.readPlayer(2), p);
}

TEST(LeagueTools, TypedTeamCodesMustBeThreeVisibleCharactersOfNoOtherTeam)
{
    vkrtest::TempDir dir;
    smallLeague().write(dir.path());
    League league;
    league.open(dir.path());
    // exceptTeam is the record number of the team being renamed, whose own code does not count as
    // taken; 0 excepts no team.
    struct Case {
        std::string code;
        int exceptTeam;
        bool ok;
    };
    // "AAA" is accepted for team 2, which has it, but not for team 3. Case counts, so "aaa" is
    // free. Blank, tab, NUL and the byte A0 are refused in any place, while E9 passes. The literal
    // with A0 is split because the B after it would be read as another hex digit.
    const Case cases[] = {
        {"NEW", 0, true},    {"n_w", 0, true},     {"A\xE9Z", 0, true},  {"AAA", 2, true},
        {"AAA", 0, false},   {"AAA", 3, false},    {"aaa", 0, true},     {"AB", 0, false},
        {"ABCD", 0, false},  {"A C", 0, false},    {" AB", 0, false},    {"AB\0"s, 0, false},
        {"***", 0, false},   {"", 0, false},       {"A\xA0" "B", 0, false}, {"A\tB", 0, false},
    };
    for (const auto& c : cases) {
        const auto problem = teamCodeProblem(league, c.code, c.exceptTeam);
        EXPECT_EQ(!problem.has_value(), c.ok) << "'" << c.code << "' except " << c.exceptTeam;
    }
}

TEST(LeagueTools, RefusedInputWritesNothing)
{
    // Valid players are 2 to 9 and valid teams 2 to 4; record 1 is the header. In the lists the
    // wrong number stands behind a good one, so a tool that checked each number just before
    // writing would already have changed the first player.
    const std::vector<std::pair<const char*, std::function<void(League&)>>> cases = {
        {"release with a stale number", [](League& l) { releasePlayers(l, std::vector<int>{2, 10}); }},
        {"zero with a number twice", [](League& l) { clearPlayersStats(l, std::vector<int>{2, 2}); }},
        {"delete with the header", [](League& l) { deletePlayers(l, std::vector<int>{3, 1}, 2); }},
        {"maxed past the count", [](League& l) { markAsMaxed(l, 10); }},
        {"code of another team", [](League& l) { changeTeamCode(l, 2, "BBB", AaaRoster); }},
        {"new team with a taken code", [](League& l) { addNewTeam(l, "CCC"); }},
        {"new team with a short code", [](League& l) { addNewTeam(l, "AB"); }},
        {"delete a team that is not there", [](League& l) { deleteTeam(l, 5, {}, false); }},
        {"zero a team that is not there", [](League& l) { zeroTeamAndPlayers(l, 5, AaaRoster, false); }},
        {"zero with a stale number", [](League& l) { zeroTeamAndPlayers(l, 2, std::vector<int>{2, 10}, false); }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        vkrtest::TempDir dir;
        smallLeague().write(dir.path());
        // Taken before the league is opened, so opening and closing it must not change the folder
        // either.
        const auto before = vkrtest::snapshot(dir.path());
        League league;
        league.open(dir.path());
        EXPECT_THROW(run(league), std::invalid_argument);
        league.close();
        EXPECT_TRUE(vkrtest::snapshot(dir.path()) == before);
    }
}

TEST(LeagueTools, AWriteThatFailsAnywhereLeavesEveryFileAsItWas)
{
    const std::vector<std::pair<const char*, std::function<void(League&)>>> routes = {
        {"change team code", [](League& l) { changeTeamCode(l, 2, "Xy!", AaaRoster); }},
        {"move a player", [](League& l) { MovePlayer(l, 4, "BBB"); }},
        {"release roster", [](League& l) { releasePlayers(l, AaaRoster); }},
        {"zero roster", [](League& l) { clearPlayersStats(l, AaaRoster); }},
        {"zero team and players", [](League& l) { zeroTeamAndPlayers(l, 2, AaaRoster, true); }},
        {"create player pool", [](League& l) { createPlayerPool(l); }},
        {"new team", [](League& l) { addNewTeam(l, "new"); }},
        {"delete roster players", [](League& l) { deletePlayers(l, AaaRoster, 2); }},
        {"delete one player", [](League& l) { DeletePlayer(l, 3, 2); }},
        {"delete team, release", [](League& l) { deleteTeam(l, 2, AaaRoster, false); }},
        {"delete team with its players", [](League& l) { deleteTeam(l, 2, AaaRoster, true); }},
    };
    for (const auto& [name, run] : routes) {
        SCOPED_TRACE(name);
        // The helper gets one function that builds the league in a folder and one that runs the
        // tool and returns the failure's message as text.
        vkrtest::expectEveryFailedWritePutsBack([](const std::string& dir) { smallLeague().write(dir); },
                                                [&run](League& l) { return vkrtest::failureOf([&] { run(l); }); });
    }
}

namespace {

// The commands that write many records of several files in one batch.
const std::vector<std::pair<const char*, std::function<void(League&)>>> BatchCommands = {
    {"change team code", [](League& l) { changeTeamCode(l, 2, "Xy!", AaaRoster); }},
    {"delete team with its players", [](League& l) { deleteTeam(l, 2, AaaRoster, true); }},
    {"delete several players", [](League& l) { deletePlayers(l, std::vector<int>{3, 5, 7, 9}, 0); }},
};

// Every file of the folder once the league has been opened (and closed) as
// the program opens it: what a crash left is undone or finished by then.
std::map<std::string, std::string> openedFolder(const std::string& dir)
{
    // Opening comes first because that is when a broken batch is repaired. Reading the folder
    // without it would show the files in the middle of their changes.
    League l;
    l.open(dir);
    l.close();
    return vkrtest::folderBytes(dir);
}

// Ties the small league to the power cut helper. By default the list of flushes that may be left
// out is empty.
void expectPowerCutsEndOldOrNew(const std::function<void(League&)>& run, const std::vector<int>& flushesNotNeeded = {})
{
    vkrtest::expectLeaguePowerCutsEndOldOrNew([](const std::string& dir) { smallLeague().write(dir); }, run,
                                              flushesNotNeeded);
}

} // namespace

TEST(LeagueTools, ALastingWriteFailureIsUndoneWhenTheLeagueIsOpenedAgain)
{
    for (const auto& [name, run] : BatchCommands) {
        SCOPED_TRACE(name);
        vkrtest::expectEveryLastingFailureUndoneAtOpen([](const std::string& dir) { smallLeague().write(dir); },
                                                       [&run](League& l) { return vkrtest::failureOf([&] { run(l); }); });
    }
}

TEST(LeagueTools, AKillAtAnyStepOfABatchOpensAsTheOldOrTheNewLeague)
{
    for (const auto& [name, run] : BatchCommands) {
        SCOPED_TRACE(name);
        vkrtest::TempDir dir;
        // The folder is emptied before the league is written again, since a file left by an
        // interrupted run would otherwise be taken for part of the next one.
        const auto prepare = [&] {
            for (const auto& [file, bytes] : vkrtest::folderBytes(dir.path()))
                std::remove(dir.file(file).c_str());
            smallLeague().write(dir.path());
        };
        prepare();
        // Both reference states go through openedFolder, as the state after each crash does, so
        // whatever opening does to a folder is the same on all sides.
        const auto before = openedFolder(dir.path());
        // run comes from a structured binding, and the capture gives it an ordinary reference
        // inside the lambda.
        const auto command = [&, &run = run] {
            League l;
            l.open(dir.path());
            run(l);
        };
        // One run without a crash produces the new state. Each crash run then starts from prepare
        // again.
        command();
        const auto after = openedFolder(dir.path());
        // If the command changed nothing, old and new would be equal and the check below could not
        // tell a finished batch from one undone.
        ASSERT_NE(before, after);
        const int steps = vkrtest::crashAtEveryStep(prepare, command, [&](int) {
            const auto now = openedFolder(dir.path());
            EXPECT_TRUE(now == before || now == after) << "the files opened hold some old and some new records";
        });
        // Records the file steps of an undisturbed run. If the crash loop made fewer, some step
        // was never interrupted and the test would prove less than its name says.
        const auto taken = vkrtest::fileStepsOf(prepare, command);
        EXPECT_EQ(steps, static_cast<int>(taken.size()));
    }
}

TEST(LeagueTools, APowerCutAtAnyStepOfABatchOpensAsTheOldOrTheNewLeague)
{
    for (const auto& [name, run] : BatchCommands) {
        SCOPED_TRACE(name);
        expectPowerCutsEndOldOrNew(run);
    }
}

TEST(LeagueTools, APowerCutAtAnyStepOfDeleteAllTeamsOpensAsTheOldOrTheNewLeague)
{
    // deleteAllTeams is not among the batch commands above, and it is the one call here that names
    // flushes which may be left out.
    expectPowerCutsEndOldOrNew([](League& l) { deleteAllTeams(l); }, vkrtest::wholeFileSetFlushesNotNeeded(3));
}
