/*
 * Builds a round-robin schedule and writes it out as fixed-size records. makeSchedule shuffles the
 * teams, pairs them round by round and stops when the teams have their games or a limit is
 * reached. scheduleFileBytes then writes the games in that same order, matching results to games
 * by index, so neither list may be reordered on its own.
 */
#include "ScheduleMaker.h"

#include "common/ScheduleRecord.h"

#include <algorithm>
#include <numeric>

namespace vkrdemo {

namespace {

// The text blank-padded to width, then one NUL.
std::string padded(const std::string& text, std::size_t width)
{
    // Longer text is cut to width first, so the result has width + 1 bytes whatever comes in: "7"
    // at width 2 becomes "7", a blank and a NUL.
    std::string s = text.substr(0, width);
    s.resize(width, ' ');
    return s + '\0';
}

std::string gameNumber(int n)
{
    // Right-aligned in four places with two NULs after it, so 17 becomes two blanks, "17" and the
    // NULs. The NULs are built by count because a string literal would end at the first one.
    std::string digits = std::to_string(n);
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, ' ') + digits + std::string(2, '\0');
}

} // namespace

std::vector<Game> makeSchedule(Prng& rng, int teams, int gamesPerTeam)
{
    std::vector<Game> games;
    if (teams < 2 || gamesPerTeam < 1)
        return games;
    std::vector<int> order(static_cast<std::size_t>(teams));
    std::iota(order.begin(), order.end(), 0);
    // A Fisher-Yates shuffle: i + 1 lets a team keep its place, which an even shuffle needs.
    for (int i = teams - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(rng.below(i + 1))]);
    if (teams % 2 != 0)
        order.push_back(-1); // the team drawn against -1 rests that day
    const int m = static_cast<int>(order.size());
    std::vector<int> played(static_cast<std::size_t>(teams), 0);
    // Bounds the loop for an odd number of teams, where one team can stay a game short with no
    // opponent left to play.
    const int maxRounds = 2 * gamesPerTeam + 2 * m;
    for (int round = 0; round < maxRounds && static_cast<int>(games.size()) < MaxScheduledGames; ++round) {
        // In m - 1 rounds each pair meets once, so cycle counts the full round robins behind us
        // and r is the day within the current one. m is at least 2, so the divisor is never 0.
        const int cycle = round / (m - 1);
        const int r = round % (m - 1);
        // Circle method: the first team stays, the others turn one place a day.
        auto at = [&](int i) { return i == 0 ? order[0] : order[static_cast<std::size_t>(1 + (i - 1 + r) % (m - 1))]; };
        bool anyLeft = false;
        for (int i = 0; i < m / 2; ++i) {
            // Places are paired from the outside in. With m = 4 and r = 1 the places hold
            // order[0], order[2], order[3], order[1], giving order[0] against order[1] and
            // order[2] against order[3].
            const int a = at(i);
            const int b = at(m - 1 - i);
            // The tests for -1 must come first, since a and b index played right after.
            if (a < 0 || b < 0 || played[static_cast<std::size_t>(a)] >= gamesPerTeam
                || played[static_cast<std::size_t>(b)] >= gamesPerTeam)
                continue;
            anyLeft = true;
            // A pair meets at the same i and r in each cycle, so adding cycle swaps home and
            // visitor the next time round.
            const bool aHome = (i + r + cycle) % 2 == 0;
            games.push_back(aHome ? Game{a, b} : Game{b, a});
            ++played[static_cast<std::size_t>(a)];
            ++played[static_cast<std::size_t>(b)];
            if (static_cast<int>(games.size()) == MaxScheduledGames)
                break;
        }
        // A round without games is not enough to stop: two teams that are still short may meet in
        // a later one.
        if (!anyLeft && std::all_of(played.begin(), played.end(), [&](int p) { return p >= gamesPerTeam; }))
            break;
    }
    return games;
}

std::string scheduleFileBytes(const std::vector<Game>& games, const std::vector<GameResult>& results,
                              const std::vector<std::string>& teamCodes)
{
    std::string out;
    out.reserve((games.size() + 1) * vkr::ScheduleRecord::Size);
    // Record 1 is not a game; the game keeps blanks there.
    out.append(vkr::ScheduleRecord::Size, ' ');
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Games past the end of results are still to come and get blank scores rather than zeros.
        const bool played = i < results.size();
        vkr::ScheduleRecord r;
        r.setGameNo(gameNumber(static_cast<int>(i) + 1));
        r.setCMA(played ? "C" : " ");
        r.setHomeCode(padded(teamCodes[static_cast<std::size_t>(games[i].home)], 3));
        r.setVisitorCode(padded(teamCodes[static_cast<std::size_t>(games[i].visitor)], 3));
        r.setHomeScore(padded(played ? std::to_string(results[i].homeGoals) : "", 2));
        r.setVisitorScore(padded(played ? std::to_string(results[i].visitorGoals) : "", 2));
        r.setRest(padded("", 2));
        r.setDescription(padded(played && results[i].overtime ? "OT" : "", 8));
        r.setReserved33(" ");
        r.setReserved34(" ");
        r.setReserved35(" ");
        // The length is passed because the fields contain NULs, where a plain C string would end.
        out.append(reinterpret_cast<const char*>(r.bytes().data()), r.bytes().size());
    }
    return out;
}

} // namespace vkrdemo
