/*
 * Turns the options and a seed into the files of a league directory. The sizes are checked first,
 * then teams and players are planned, a schedule is made and two seasons are played over it; only
 * then are records built, since they take their statistics from both seasons. Each stage draws
 * from its own fork of the root generator. Team and player records are kept in memory after
 * writing because the saved games are built from them.
 */
#include "DemoLeague.h"

#include "GameMaker.h"
#include "LeagueMaker.h"
#include "LeaguePlan.h"
#include "PlayerMaker.h"
#include "RecordBookMaker.h"
#include "ScheduleMaker.h"
#include "Season.h"
#include "TeamMaker.h"

#include "boxscore/LeagueIdRecord.h"

#include "common/LeagueDir.h"
#include "common/TextRoutines.h"

#include <QDir>
#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace vkrdemo {

namespace {

// Streams of the seed, one per part of the league.
enum Stream : std::uint64_t { TeamsStream = 1, PlayersStream, ScheduleStream, RealStream, LeagueStream, RecordsStream,
                         // The values count on from 1, so this is 7 and the next 8. They are
                         // passed to fork, so a new stream belongs at the end: inserting one
                         // earlier would renumber those after it and change what a seed produces.
                         BookStream,
                         GamesStream };

template <class R>
void append(std::string& out, const R& r)
{
    out.append(reinterpret_cast<const char*>(r.bytes().data()), R::Size);
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, so that a failure while flushing the last buffered bytes is reported
    // too.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void check(const DemoOptions& o)
{
    if (o.teams < 0 || o.playersPerTeam < 0 || o.poolPlayers < 0 || o.gamesPerTeam < 0 || o.gamesPlayed < 0
        || o.savedGames < 0)
        throw std::invalid_argument("sizes cannot be negative");
    if (o.teams > 26 * 26 * 26)
        throw std::invalid_argument("more teams than three-letter codes");
    // Record counts are 16-bit and include the header.
    const long long players = static_cast<long long>(o.teams) * o.playersPerTeam + o.poolPlayers;
    if (o.teams + 1 > 32767 || players + 1 > 32767)
        throw std::invalid_argument("more records than a league file can count");
}

} // namespace

void writeDemoLeague(const std::string& dir, const DemoOptions& o)
{
    check(o);
    if (!QDir().mkpath(QString::fromStdString(dir)))
        throw std::runtime_error("cannot make the directory " + dir);

    Prng root(o.seed);
    LeaguePlan plan;
    Prng teamRng = root.fork(TeamsStream);
    planTeams(teamRng, plan, o.teams);
    Prng playerRng = root.fork(PlayersStream);
    planPlayers(playerRng, plan, o.playersPerTeam, o.poolPlayers);

    Prng scheduleRng = root.fork(ScheduleStream);
    const std::vector<Game> games = makeSchedule(scheduleRng, o.teams, o.gamesPerTeam);
    // The real-life season runs the whole schedule, the league its first part.
    Season real(plan, true);
    Prng realRng = root.fork(RealStream);
    for (const Game& g : games)
        real.play(realRng, g);
    Season league(plan, false);
    Prng leagueRng = root.fork(LeagueStream);
    // The share of the schedule that is played, rounded down: 80 games with 9 of 20 per team give
    // 80 * 9 / 20 = 36. The min keeps the count within the schedule, and the test for zero avoids
    // a division by zero.
    const std::size_t played =
        o.gamesPerTeam > 0 ? games.size() * static_cast<std::size_t>(std::min(o.gamesPlayed, o.gamesPerTeam))
                                 / static_cast<std::size_t>(o.gamesPerTeam)
                           : 0;
    std::vector<GameResult> results;
    for (std::size_t i = 0; i < played; ++i)
        results.push_back(league.play(leagueRng, games[i]));

    // One stream serves the league, team, player and index records in turn, so reordering these
    // calls or adding a draw changes the bytes that follow for the same seed.
    Prng rng = root.fork(RecordsStream);
    std::string bytes;
    append(bytes, makeLeagueRecord(rng));
    writeFile(dir + "/" + vkr::leaguefile::League, bytes);

    bytes.clear();
    append(bytes, makeTeamHeader(rng, o.teams));
    std::vector<std::string> codes;
    std::vector<vkr::TeamRecord> teamRecords;
    for (int t = 0; t < o.teams; ++t) {
        teamRecords.push_back(makeTeamRecord(rng, plan, t, real, league));
        append(bytes, teamRecords.back());
        codes.push_back(plan.teams[static_cast<std::size_t>(t)].code);
    }
    writeFile(dir + "/" + vkr::leaguefile::Teams, bytes);

    const int players = static_cast<int>(plan.players.size());
    bytes.clear();
    std::string index;
    std::vector<std::string> names;
    append(bytes, makePlayerHeader(rng, players, o.password, o.legacyPassword));
    append(index, makeIndexHeader(rng, players));
    std::vector<vkr::PlayerRecord> playerRecords;
    // File and index grow in the same pass, which keeps player p at the same record number in
    // both.
    for (int p = 0; p < players; ++p) {
        playerRecords.push_back(makePlayerRecord(rng, plan, p, real, league));
        const vkr::PlayerRecord& r = playerRecords.back();
        append(bytes, r);
        append(index, indexRecordFor(r));
        names.push_back(vkr::TrimNull(r.FirstName()) + " " + vkr::TrimNull(r.LastName()));
    }
    writeFile(dir + "/" + vkr::leaguefile::Players, bytes);
    writeFile(dir + "/" + vkr::leaguefile::Index, index);
    writeFile(dir + "/" + vkr::leaguefile::Schedule, scheduleFileBytes(games, results, codes));

    Prng bookRng = root.fork(BookStream);
    const auto book = makeRecordBook(bookRng, plan, names, codes, games, results.size()).toBytes();
    writeFile(dir + "/" + vkr::RecordBookFileName, std::string(book.begin(), book.end()));
    Prng gamesRng = root.fork(GamesStream);
    writeFile(dir + "/GAMEFILE.DAT", gameFileBytes(gamesRng, plan, teamRecords, playerRecords, games, o.savedGames));

    // The league's number for the class names of web box scores; not drawn
    // from a stream, so the other files stay as they were for each seed.
    vkr::LeagueIdRecord id;
    // Ranges from 1 to 100: seed 7 gives 8, seed 100 gives 1.
    id.setLeagueId(static_cast<std::int32_t>(o.seed % 100 + 1));
    bytes.clear();
    append(bytes, id);
    writeFile(dir + "/" + vkr::LeagueIdFileName, bytes);
}

} // namespace vkrdemo
