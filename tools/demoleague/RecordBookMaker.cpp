/*
 * Fills a record book with invented individual, team and single-game records, each with a value
 * drawn from a fixed range. For a player or team record, make() draws the holder, then a game the
 * holder's team played (a streak gets a span of game numbers instead), then the value. The helpers
 * hand back indices into the plan, the team codes or the schedule, and make() turns them into
 * names, codes and text. All draws come from one random source, so adding or reordering a draw
 * changes the records after it.
 */
#include "RecordBookMaker.h"

#include <algorithm>

namespace vkrdemo {

namespace {

// Both ends can be drawn, as value() passes them to Prng::between.
struct Range {
    int lo, hi;
};

// Values of each category, in entry order; times in seconds.
constexpr Range IndividualValues[11] = {{4, 6},   {9, 13}, {17, 31}, {4, 6},  {5, 8},  {21, 32},
                                        {2, 4},   {45, 58}, {6, 15}, {8, 11}, {12, 21}};
// Entry n reads index n - 1, so the streak, entry 16, is drawn from {9, 15}.
constexpr Range TeamValues[17] = {{9, 12},  {48, 58}, {60, 110}, {15, 20}, {25, 31}, {42, 52},
                                  {4, 6},   {48, 60}, {9, 14},   {12, 18}, {10, 14}, {10, 14},
                                  {20, 26}, {0, 2},   {4, 12},   {9, 15},  {9, 12}};
constexpr Range GameValues[6] = {{14, 17}, {25, 30}, {40, 46}, {120, 200}, {80, 95}, {75, 90}};

class BookMaker {
public:
    // The arguments are held by reference and must outlive the maker. played must not exceed
    // games.size(), because pickGame reads games_ up to pool_ without a check of its own.
    BookMaker(Prng& rng, const LeaguePlan& plan, const std::vector<std::string>& names,
              const std::vector<std::string>& codes, const std::vector<Game>& games, std::size_t played)
        : rng_(rng), plan_(plan), names_(names), codes_(codes), games_(games),
          // Records come from the games played; with none, from the schedule.
          pool_(played > 0 ? played : games.size())
    {
    }

    vkr::RecordBook make()
    {
        vkr::RecordBook book;
        // pickTeam gives 0 for an empty list, and that index would read past the end of codes_.
        if (codes_.empty())
            return book;
        for (int n = 1; n <= 11; ++n) {
            auto& e = book.individual[static_cast<std::size_t>(n - 1)];
            // Saves and goals allowed are a goalie's records.
            const int player = pickPlayer(n == 8 || n == 10);
            // When no player fits, the record still gets a team, drawn from the whole list, but no
            // name.
            const int team = player >= 0 ? plan_.players[static_cast<std::size_t>(player)].team : pickTeam();
            e.setTeamCode(codes_[static_cast<std::size_t>(team)]);
            if (player >= 0)
                e.setPlayerName(names_[static_cast<std::size_t>(player)]);
            if (n == 11)
                streak(e, IndividualValues[n - 1]);
            else {
                // The game is drawn before the value; swapping the two calls would give other
                // records for the same seed.
                e.setDescription(gameText(team));
                e.setValue(value(IndividualValues[n - 1]));
            }
        }
        for (int n = 1; n <= 17; ++n) {
            auto& e = book.team[static_cast<std::size_t>(n - 1)];
            const int team = pickTeam();
            e.setTeamCode(codes_[static_cast<std::size_t>(team)]);
            if (n == 16)
                streak(e, TeamValues[n - 1]);
            else {
                e.setDescription(gameText(team));
                e.setValue(value(TeamValues[n - 1]));
            }
        }
        for (int n = 1; n <= 6; ++n) {
            auto& e = book.game[static_cast<std::size_t>(n - 1)];
            const int g = pickGame(-1);
            // With an empty schedule the codes and description stay unset, yet the value is still
            // drawn below.
            if (g >= 0) {
                e.setHomeCode(codes_[static_cast<std::size_t>(games_[static_cast<std::size_t>(g)].home)]);
                e.setVisitorCode(codes_[static_cast<std::size_t>(games_[static_cast<std::size_t>(g)].visitor)]);
                e.setDescription(gameNumberText(g));
            }
            e.setValue(value(GameValues[n - 1]));
        }
        return book;
    }

private:
    // The largest bound in the tables is 200, so narrowing to 16 bits loses nothing.
    std::int16_t value(Range r) { return static_cast<std::int16_t>(rng_.between(r.lo, r.hi)); }
    int pickTeam() { return rng_.below(static_cast<int>(codes_.size())); }

    // An active player of a team (a goalie when asked); -1 when there is none.
    int pickPlayer(bool goalie)
    {
        std::vector<int> fit;
        for (std::size_t i = 0; i < plan_.players.size(); ++i) {
            const PlayerPlan& p = plan_.players[i];
            // Comparing the two flags keeps only goalies when goalie is true and only other
            // players when it is false. A negative team is skipped because the caller uses the
            // team as an index.
            if (p.team >= 0 && p.active && (p.slot == SlotG) == goalie)
                fit.push_back(static_cast<int>(i));
        }
        return fit.empty() ? -1 : fit[static_cast<std::size_t>(rng_.below(static_cast<int>(fit.size())))];
    }

    // A game of the pool, one the team played when it is given (-1: any).
    int pickGame(int team)
    {
        std::vector<int> fit;
        // The pool is the front of the schedule: with 300 games played, only indices 0 to 299 can
        // be drawn.
        for (std::size_t i = 0; i < pool_; ++i)
            if (team < 0 || games_[i].home == team || games_[i].visitor == team)
                fit.push_back(static_cast<int>(i));
        return fit.empty() ? -1 : fit[static_cast<std::size_t>(rng_.below(static_cast<int>(fit.size())))];
    }

    // g counts from 0, so index 16 reads "Game 17", the same number scheduleFileBytes writes for
    // it.
    std::string gameNumberText(int g) { return "Game " + std::to_string(g + 1); }

    // "Game 17 at BOS" or "Game 17 vs NYR": where the team played, and whom.
    std::string gameText(int team)
    {
        const int g = pickGame(team);
        if (g < 0)
            return {};
        const Game& game = games_[static_cast<std::size_t>(g)];
        const bool home = game.home == team;
        return gameNumberText(g) + (home ? " vs " : " at ")
               + codes_[static_cast<std::size_t>(home ? game.visitor : game.home)];
    }

    // A streak is as long as the games it ran through.
    template <class Entry>
    void streak(Entry& e, Range r)
    {
        const std::int16_t length = value(r);
        const int first = rng_.between(1, 40);
        // Both ends belong to the streak, hence the - 1: 12 games from game 5 on give "Games
        // 5-16".
        e.setDescription("Games " + std::to_string(first) + "-" + std::to_string(first + length - 1));
        e.setValue(length);
    }

    Prng& rng_;
    const LeaguePlan& plan_;
    const std::vector<std::string>& names_;
    const std::vector<std::string>& codes_;
    const std::vector<Game>& games_;
    std::size_t pool_;
};

} // namespace

vkr::RecordBook makeRecordBook(Prng& rng, const LeaguePlan& plan, const std::vector<std::string>& playerNames,
                               const std::vector<std::string>& teamCodes, const std::vector<Game>& games,
                               std::size_t playedGames)
{
    return BookMaker(rng, plan, playerNames, teamCodes, games, std::min(playedGames, games.size())).make();
}

} // namespace vkrdemo
