/*
 * Writes small demo leagues into temporary directories and reads them back, as raw bytes or
 * through vkr::League, to check that generator and reader agree. The first tests cover
 * repeatability, record counts, the password and refused sizes. The last two compare figures
 * across files: lines with rosters, skaters' goals with team goals, schedule scores with the
 * standings, and the record book with names and codes. Except for the refusal test, the cases
 * start from small(), whose numbers are built into some expected values.
 */
#include "demoleague/DemoLeague.h"
#include "TempDir.h"

#include "boxscore/NewspaperMarkup.h"
#include "common/FieldCodec.h"
#include "common/League.h"
#include "common/TextRoutines.h"
#include "stats/RecordBook.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

const char* const Files[] = {"LEAGUE.DAT",   "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX",
                             "SCHEDULE.DAT", "RECORD.DAT", "GAMEFILE.DAT", "League.id"};

// Eight teams with twenty games each give 8 * 20 / 2 = 80 scheduled games, of which 80 * 9 / 20 =
// 36 are played. The schedule check further down repeats the 8 and the 20, so change them
// together.
vkrdemo::DemoOptions small(std::uint32_t seed = 7)
{
    vkrdemo::DemoOptions o;
    o.seed = seed;
    o.teams = 8;
    o.poolPlayers = 12;
    o.gamesPerTeam = 20;
    o.gamesPlayed = 9;
    return o;
}

int num(const std::string& field) { return static_cast<int>(vkr::readNumberField(field)); }

} // namespace

TEST(DemoLeague, SameSeedGivesSameBytesAndAnotherSeedOthers)
{
    // Two directories share seed 7 and the third gets seed 8, so one loop can test both equality
    // and difference.
    vkrtest::TempDir a, b, c;
    vkrdemo::writeDemoLeague(a.path(), small(7));
    vkrdemo::writeDemoLeague(b.path(), small(7));
    vkrdemo::writeDemoLeague(c.path(), small(8));
    for (const char* f : Files) {
        const std::string bytes = vkrtest::readAll(a.file(f));
        EXPECT_FALSE(bytes.empty()) << f;
        EXPECT_EQ(bytes, vkrtest::readAll(b.file(f))) << f;
        EXPECT_NE(bytes, vkrtest::readAll(c.file(f))) << f;
    }
    // The id is seed % 100 + 1, so seed 7 gives 8.
    EXPECT_EQ(vkr::ReadLeagueId(a.path()), 8);
}

// Any size the arguments ask for opens as a league whose headers count exactly
// the records written, with an index that mirrors every player.
TEST(DemoLeague, HeadersCountTheRecordsAndTheIndexMirrorsThePlayers)
{
    struct Case {
        int teams, perTeam, pool;
    };
    // A usual league, one without pool players, a single team with no opponent, and no teams at
    // all with only pool players. They hold 8 * 26 + 12 = 220, then 155, 5 and 4 players.
    for (const Case& c : {Case{8, 26, 12}, Case{5, 31, 0}, Case{1, 3, 2}, Case{0, 26, 4}}) {
        SCOPED_TRACE(testing::Message() << c.teams << " teams, " << c.perTeam << " per team, " << c.pool << " pool");
        vkrtest::TempDir dir;
        vkrdemo::DemoOptions o = small();
        o.teams = c.teams;
        o.playersPerTeam = c.perTeam;
        o.poolPlayers = c.pool;
        vkrdemo::writeDemoLeague(dir.path(), o);
        vkr::League league;
        league.open(dir.path());
        const int players = c.teams * c.perTeam + c.pool;
        // Fatal, because the lengths and walks below make sense only with the right counts; a
        // failure ends the whole test, not just this case.
        ASSERT_EQ(league.numTeams(), c.teams);
        ASSERT_EQ(league.numPlayers(), players);
        // The header takes a record of its own, so counts and lengths have one more than the
        // players or teams: 220 players give 221 index records and 221 * 10 = 2210 bytes.
        EXPECT_EQ(league.readIndexHeader().RecordCount(), players + 1);
        EXPECT_EQ(league.teamFile().length(), (c.teams + 1) * 866);
        EXPECT_EQ(league.playerFile().length(), (players + 1) * 262);
        EXPECT_EQ(league.indexFile().length(), (players + 1) * 10);
        EXPECT_EQ(league.password(), "");
        // Collected before the player walk, which checks that a player outside the pool belongs to
        // one of these codes.
        std::set<std::string> codes;
        league.forEachTeam([&](int, const vkr::TeamRecord& t) { codes.insert(t.code3()); });
        int pool = 0;
        league.forEachPlayer([&](int n, const vkr::PlayerRecord& p) {
            const vkr::PlayerIndexRecord x = league.readIndex(n);
            EXPECT_EQ(x.TeamCode(), p.TeamCode()) << n;
            EXPECT_EQ(x.Position(), p.Position()) << n;
            EXPECT_EQ(x.Unknown3(), p.Unknown211()) << n;
            EXPECT_EQ(x.Unknown7(), p.Unknown215()) << n;
            EXPECT_TRUE(p.inPool() || codes.count(p.TeamCode())) << n;
            pool += p.inPool() ? 1 : 0;
        });
        EXPECT_EQ(pool, c.pool);
    }
}

TEST(DemoLeague, PasswordIsWrittenInEitherForm)
{
    for (bool legacy : {false, true}) {
        vkrtest::TempDir dir;
        vkrdemo::DemoOptions o = small();
        o.password = "puck";
        o.legacyPassword = legacy;
        vkrdemo::writeDemoLeague(dir.path(), o);
        vkr::League league;
        league.open(dir.path());
        EXPECT_EQ(league.password(), "puck") << legacy;
        EXPECT_EQ(league.convertedLegacyPassword(), legacy);
    }
}

TEST(DemoLeague, RefusesSizesTheFilesCannotCount)
{
    vkrtest::TempDir dir;
    vkrdemo::DemoOptions o;
    // 400 * 90 + 150 pool players is 36150, above the 32767 a 16-bit count can hold, while 400
    // teams alone would be accepted.
    o.teams = 400;
    o.playersPerTeam = 90;
    EXPECT_THROW(vkrdemo::writeDemoLeague(dir.path(), o), std::invalid_argument);
    o.teams = -1;
    EXPECT_THROW(vkrdemo::writeDemoLeague(dir.path(), o), std::invalid_argument);
}

// What a team validation and the standings rely on: codes, divisions, lines
// of the team's own active players, shifts, weights and statistics that add up.
TEST(DemoLeague, TeamsAreValidAndTheirFiguresAgree)
{
    vkrtest::TempDir dir;
    vkrdemo::writeDemoLeague(dir.path(), small());
    vkr::League league;
    league.open(dir.path());
    const vkr::LeagueRecord lr = league.readLeague();
    ASSERT_EQ(lr.NumDivisions(), "4");
    ASSERT_EQ(lr.NumConferences(), "2");

    // Keyed by record number, because the lines name their players by it.
    std::map<int, vkr::PlayerRecord> players;
    league.forEachPlayer([&](int n, const vkr::PlayerRecord& p) { players.emplace(n, p); });
    std::set<std::string> codes;
    std::map<std::string, int> leagueGoals; // by team code, from the players
    for (const auto& [n, p] : players)
        if (!p.inPool() && !p.isGoalie())
            leagueGoals[p.TeamCode()] += p.GameStats().Goals();
    int goalsFor = 0, gamesPlayed = 0;

    league.forEachTeam([&](int recNo, const vkr::TeamRecord& t) {
        SCOPED_TRACE(testing::Message() << "team record " << recNo);
        const std::string code = t.code3();
        EXPECT_EQ(t.TeamCode(), code + '\0');
        for (char ch : code)
            EXPECT_TRUE(ch >= 'A' && ch <= 'Z');
        EXPECT_TRUE(codes.insert(code).second) << "duplicate code " << code;
        const int division = t.Division()[0] - '0';
        // An ASSERT inside the lambda returns from the lambda only: the rest of this team's checks
        // and its share of the totals are skipped, and the walk goes on.
        ASSERT_TRUE(division >= 1 && division <= 4);
        EXPECT_EQ(lr.DivisionConference(division), division <= 2 ? "1" : "2");

        const std::int16_t goalie = t.Lines(1).G();
        for (int line = 1; line <= vkr::TeamRecord::NumLines; ++line) {
            const vkr::LineBlock b = t.Lines(line);
            EXPECT_EQ(b.G(), goalie);
            // Columns 1 to 5 are the skaters' grid and column 6 stands for the goalie, which lets
            // one loop compare with PositionNames at col - 1. A zero is an empty place and is
            // skipped.
            for (int col = 1; col <= 6; ++col) {
                const std::int16_t n = col <= 5 ? b.gridSlot(col) : b.G();
                if (n == 0)
                    continue;
                ASSERT_TRUE(players.count(n)) << "line " << line << " slot " << col;
                const vkr::PlayerRecord& p = players.at(n);
                EXPECT_EQ(p.TeamCode(), code) << "line " << line;
                EXPECT_EQ(p.Inactive(), 0) << "line " << line;
                EXPECT_EQ(vkr::decodeName(p.Position()), vkr::PositionNames[static_cast<std::size_t>(col - 1)])
                    << "line " << line << " column " << col;
            }
        }
        EXPECT_NE(goalie, 0);

        int fwd = 0, def = 0;
        for (int i = 1; i <= 5; ++i) {
            fwd += num(t.ShiftsForward(i));
            def += num(t.ShiftsDefence(i));
        }
        EXPECT_EQ(fwd, 40);
        EXPECT_EQ(def, 30);
        // Thirty weights in three groups: 1 to 10, 11 to 20 and 21 to 30. A group is either all
        // zero in sum or shares out exactly 100.
        for (int group = 0; group < 3; ++group) {
            int sum = 0;
            for (int i = 1; i <= 10; ++i)
                sum += num(t.ForwardWeights(group * 10 + i));
            EXPECT_TRUE(sum == 0 || sum == 100) << sum;
        }
        EXPECT_EQ(num(t.WeightForwards()) + num(t.WeightDefence()), 100);

        // A win is worth two points and a tie one: 5 wins, 3 losses and 1 tie make 9 games and 11
        // points.
        for (const vkr::TeamStatBlock& s : {t.RealStats(), t.GameStats(), t.ThirdStats()}) {
            EXPECT_EQ(num(s.W()) + num(s.L()) + num(s.T()), num(s.GP()));
            EXPECT_EQ(num(s.Pts()), 2 * num(s.W()) + num(s.T()));
            EXPECT_LE(num(s.PPG()), num(s.PPA()));
            EXPECT_LE(num(s.OppPPG()), num(s.OppPPA()));
            EXPECT_LE(num(s.SHMin()), num(s.PIM()));
        }
        const vkr::TeamStatBlock g = t.GameStats();
        for (const vkr::WinLossTieBlock& w : {t.HomeWLT(), t.DivisionWLT(), t.OvertimeWLT()}) {
            EXPECT_LE(w.W(), num(g.W()));
            EXPECT_LE(w.L(), num(g.L()));
            EXPECT_LE(w.T(), num(g.T()));
        }
        // No game is both led and trailed after two periods, and one level at that point is in
        // neither record, so the two together may fall short of the season's total but not pass
        // it.
        EXPECT_LE(t.LeadingAfter2WLT().W() + t.TrailingAfter2WLT().W(), num(g.W()));
        EXPECT_LE(t.LeadingAfter2WLT().L() + t.TrailingAfter2WLT().L(), num(g.L()));
        EXPECT_GE(t.LongestStreak(), t.CurrentStreak());
        EXPECT_EQ(leagueGoals[code], num(g.GF())) << "players' goals against the team's";
        goalsFor += num(g.GF());
        gamesPlayed += num(g.GP());
    });

    // The schedule's scores are the games the teams played.
    const std::int64_t last = league.scheduleFile().recordsInFile();
    int scored = 0, played = 0;
    // Record 1 is the header, so record n holds game n - 1.
    for (std::int64_t n = 2; n <= last; ++n) {
        const auto s = league.scheduleFile().read<vkr::ScheduleRecord>(n);
        // The number is right-aligned in four characters and followed by two NULs: game 42 is two
        // blanks, 42 and the NULs.
        EXPECT_EQ(s.GameNo(), (n - 1 < 10 ? "   " : n - 1 < 100 ? "  " : " ") + std::to_string(n - 1) + std::string(2, '\0'));
        EXPECT_TRUE(codes.count(s.HomeCode().substr(0, 3)) && codes.count(s.VisitorCode().substr(0, 3)));
        if (vkr::trimBlanks(vkr::TrimNull(s.HomeScore())).empty())
            continue;
        ++played;
        scored += num(s.HomeScore()) + num(s.VisitorScore());
    }
    EXPECT_EQ(last - 1, 8 * 20 / 2);
    // Each game counts for both its teams, so 36 played games make 72 in the teams' sum; goals
    // belong to one side and need no doubling.
    EXPECT_EQ(2 * played, gamesPlayed);
    EXPECT_EQ(scored, goalsFor);
}

// The record book is held by the league's own teams and players (goalies for
// the goalie records), set in games they played, with values a game can give.
TEST(DemoLeague, RecordBookBelongsToTheLeague)
{
    vkrtest::TempDir dir;
    vkrdemo::writeDemoLeague(dir.path(), small());
    const std::string raw = vkrtest::readAll(dir.file("RECORD.DAT"));
    ASSERT_EQ(raw.size(), vkr::RecordBookSize);
    const auto book = vkr::RecordBook::fromBytes(std::span(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));

    vkr::League league;
    league.open(dir.path());
    std::set<std::string> codes;
    league.forEachTeam([&](int, const vkr::TeamRecord& t) { codes.insert(t.code3()); });
    // Name, team code, goalie; names may repeat.
    std::set<std::tuple<std::string, std::string, bool>> players;
    league.forEachPlayer([&](int, const vkr::PlayerRecord& p) {
        players.emplace(vkr::TrimNull(p.FirstName()) + " " + vkr::TrimNull(p.LastName()), p.TeamCode(), p.isGoalie());
    });

    auto codeOf = [](const std::string& field) {
        EXPECT_EQ(field.size(), 4u);
        EXPECT_EQ(field[3], '\0');
        return field.substr(0, 3);
    };
    // Records are numbered from 1 and the array from 0. Numbers 8 and 10 are the goalie records,
    // so their holder must be found as a goalie and the others as a skater.
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(testing::Message() << "individual " << n);
        const auto& e = book.individual[static_cast<std::size_t>(n - 1)];
        const std::string code = codeOf(e.TeamCode());
        EXPECT_TRUE(codes.count(code));
        EXPECT_TRUE(players.count({vkr::TrimNull(e.PlayerName()), code, n == 8 || n == 10}))
            << vkr::TrimNull(e.PlayerName());
        EXPECT_FALSE(vkr::TrimNull(e.Description()).empty());
        EXPECT_GT(e.Value(), 0);
    }
    for (int n = 1; n <= 17; ++n) {
        SCOPED_TRACE(testing::Message() << "team " << n);
        EXPECT_TRUE(codes.count(codeOf(book.team[static_cast<std::size_t>(n - 1)].TeamCode())));
        EXPECT_GE(book.team[static_cast<std::size_t>(n - 1)].Value(), 0);
    }
    for (const auto& e : book.game) {
        EXPECT_TRUE(codes.count(codeOf(e.HomeCode())));
        EXPECT_TRUE(codes.count(codeOf(e.VisitorCode())));
        EXPECT_NE(e.HomeCode(), e.VisitorCode());
    }
    // Individual record 9 and team record 15 are bounded as times in seconds: 19 * 60 + 59 = 1199
    // is the last second of a twenty-minute period.
    for (const auto t : {book.individual[8].Value(), book.team[14].Value()}) {
        EXPECT_GT(t, 0);
        EXPECT_LE(t, 19 * 60 + 59);
    }

    // A league without teams keeps an empty book.
    vkrtest::TempDir empty;
    vkrdemo::DemoOptions o = small();
    // With no team there is nobody to hold a record, yet the file must keep its full size, filled
    // with NULs.
    o.teams = 0;
    vkrdemo::writeDemoLeague(empty.path(), o);
    EXPECT_EQ(vkrtest::readAll(empty.file("RECORD.DAT")), std::string(vkr::RecordBookSize, '\0'));
}
