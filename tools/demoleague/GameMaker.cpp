/*
 * Builds the bytes of the saved-games file, one fixed-size GameRecord after another. For each game
 * both sides are dressed from their active rosters, then penalties are called and goals placed in
 * time, and from these two lists follow the events, period tables, team totals and player lines.
 * Players are named by their slot in the dressed line-up, not by their plan index. The order
 * matters: penalties come before goals are typed, goals before shots, and shots before the
 * goalies' saves. Season records are copied before they are changed, so the caller's stay as they
 * were.
 */
#include "GameMaker.h"

#include "TeamMaker.h"

#include "boxscore/GameRecord.h"

#include <algorithm>
#include <array>

namespace vkrdemo {

namespace {

using vkr::GameRecord;
using vkr::GameSlots;

// Event times are seconds within their own period, so 1200 is twenty minutes and each period
// starts again at 0.
constexpr int PeriodSeconds = 1200;
constexpr int OvertimeSeconds = 300;

// Home = side 0, visitors = side 1; the side byte of an event is 1 for home.
std::uint8_t sideByte(int side) { return side == 0 ? 1 : 2; }

// Sorts by period first, then by time, since time alone restarts in each period. Penalties and
// goals inherit this order.
struct Event {
    int side;
    int period;
    int time;
    bool operator<(const Event& o) const { return period != o.period ? period < o.period : time < o.time; }
};

// The three figures are minutes, not counts: a double minor has minors = 4 and a fight majors = 5.
// Their sum becomes the event's PIM.
struct Penalty : Event {
    int slot;
    int minors = 0, majors = 0, misconducts = 0;
};

// Scorer and assists are slots of the scoring side, with -1 for no assist. scoreGoals sets only
// side, period and time; makeGame fills in the rest once the goals are in order.
struct Goal : Event {
    int scorer = 0, assist1 = -1, assist2 = -1;
    int type = 0;
};

struct Side {
    int team = 0;
    std::array<int, GameSlots> player{}; // plan index per slot, -1 = empty line
    std::vector<int> skaters;            // slots of dressed skaters
    int goalie = -1;                     // the starter's slot
    int goals = 0, shots = 0;
    std::array<int, 5> periodGoals{}, periodShots{}; // 1..4
};

// Walks the roster in order and gives each active player the next slot until GameSlots are filled.
// The first goalie met becomes the starter; a later one keeps his slot but is neither starter nor
// skater, so he gets no goals or penalties.
Side dress(const LeaguePlan& plan, const std::vector<vkr::PlayerRecord>& players, int team)
{
    Side s;
    s.team = team;
    // Zero is a valid plan index, so empty slots must be marked with -1 explicitly.
    s.player.fill(-1);
    const auto& roster = plan.teams[static_cast<std::size_t>(team)].players;
    int slot = 0;
    for (int p : roster) {
        if (slot == GameSlots)
            break;
        if (!plan.players[static_cast<std::size_t>(p)].active)
            continue;
        s.player[static_cast<std::size_t>(slot)] = p;
        if (players[static_cast<std::size_t>(p)].isGoalie()) {
            if (s.goalie < 0)
                s.goalie = slot;
        } else {
            s.skaters.push_back(slot);
        }
        ++slot;
    }
    return s;
}

// Draws evenly among the skaters other than the two given slots. The default -1 matches no slot
// and so excludes nobody. When nobody is left the result is -1 and nothing is drawn.
int pickSkater(Prng& rng, const Side& s, int not1 = -1, int not2 = -1)
{
    std::vector<int> from;
    for (int k : s.skaters)
        if (k != not1 && k != not2)
            from.push_back(k);
    return from.empty() ? -1 : from[static_cast<std::size_t>(rng.below(static_cast<int>(from.size())))];
}

// A minor of the other side ran at the time of the goal (same period, up to
// two minutes before it).
bool onPowerPlay(const std::vector<Penalty>& pens, const Goal& g)
{
    return std::any_of(pens.begin(), pens.end(), [&](const Penalty& p) {
        // A minor called at 300 covers goals from 300 up to 419. Majors alone do not count, so a
        // fight gives no power play.
        return p.side != g.side && p.minors > 0 && p.period == g.period && g.time >= p.time && g.time < p.time + 120;
    });
}

std::vector<Penalty> callPenalties(Prng& rng, const Side (&side)[2])
{
    std::vector<Penalty> pens;
    for (int s = 0; s < 2; ++s) {
        const int calls = rng.between(2, 6);
        for (int i = 0; i < calls && !side[s].skaters.empty(); ++i) {
            Penalty p;
            p.side = s;
            p.period = rng.between(1, 3);
            p.time = rng.below(PeriodSeconds);
            p.slot = pickSkater(rng, side[s]);
            p.minors = rng.percent(10) ? 4 : 2;
            pens.push_back(p);
        }
    }
    // Now and then a fight: a major to one skater of each side at once.
    if (rng.percent(15) && !side[0].skaters.empty() && !side[1].skaters.empty()) {
        // Both majors share one period and time, so they stay next to each other after the sort.
        const int period = rng.between(1, 3), time = rng.below(PeriodSeconds);
        for (int s = 0; s < 2; ++s) {
            Penalty p;
            p.side = s;
            p.period = period;
            p.time = time;
            p.slot = pickSkater(rng, side[s]);
            p.majors = 5;
            p.misconducts = rng.percent(20) ? 10 : 0;
            pens.push_back(p);
        }
    }
    // Stable, so that penalties of the same second keep the order in which they were called and a
    // seed gives the same list each time.
    std::stable_sort(pens.begin(), pens.end());
    return pens;
}

std::vector<Goal> scoreGoals(Prng& rng, const LeaguePlan& plan, Side (&side)[2], bool& overtime, int& otSeconds)
{
    std::vector<Goal> goals;
    for (int s = 0; s < 2; ++s) {
        const int strength = plan.teams[static_cast<std::size_t>(side[s].team)].strength;
        // Integer division drops the fraction: strengths 26 to 74 change nothing, 75 adds a goal
        // and 25 takes one away, with the max holding the result at 0 or more. A side without
        // skaters scores nothing, so each goal has somebody to credit.
        const int n = side[s].skaters.empty() ? 0 : std::max(0, rng.between(0, 5) + (strength - 50) / 25);
        for (int i = 0; i < n; ++i)
            goals.push_back({{s, rng.between(1, 3), rng.below(PeriodSeconds)}});
    }
    overtime = false;
    otSeconds = 0;
    const int home = static_cast<int>(std::count_if(goals.begin(), goals.end(), [](const Goal& g) { return g.side == 0; }));
    // Tied when the home side has exactly half the goals, as with 3 of 6 or 0 of 0. A full
    // overtime is assumed first; if a goal falls, it ends the game and otSeconds shrinks to its
    // time. Otherwise the game stays a tie.
    if (home * 2 == static_cast<int>(goals.size())) { // tied after regulation
        overtime = true;
        otSeconds = OvertimeSeconds;
        if (rng.percent(60) && !side[0].skaters.empty() && !side[1].skaters.empty()) {
            Goal g{{rng.below(2), 4, rng.between(10, OvertimeSeconds - 1)}};
            otSeconds = g.time;
            goals.push_back(g);
        }
    }
    std::stable_sort(goals.begin(), goals.end());
    return goals;
}

// Starts a player's line from a copy of his record, with figures drawn at random. Goals, assists,
// points and the starter's results depend on the events and are filled in later by makeGame.
vkr::GamePlayerBlock playerLine(Prng& rng, const vkr::PlayerRecord& record, bool blankNames)
{
    vkr::GamePlayerBlock line;
    vkr::PlayerRecord p = record;
    if (blankNames) { // an older game left the names blank-padded
        std::string last = p.LastName(), first = p.FirstName();
        std::replace(last.begin(), last.end(), '\0', ' ');
        std::replace(first.begin(), first.end(), '\0', ' ');
        p.setLastName(last);
        p.setFirstName(first);
    }
    p.setLastGameGoals(0);
    p.setLastGameAssists(0);
    line.setPlayer(p);
    // Goalies begin with 0 minutes; the starter later gets the length of the game, while a second
    // goalie keeps the 0.
    line.setMins(static_cast<std::int16_t>(p.isGoalie() ? 0 : rng.between(8, 24)));
    line.setPassCmp(static_cast<std::int16_t>(rng.between(3, 25)));
    line.setPassInc(static_cast<std::int16_t>(rng.between(0, 8)));
    line.setHits(static_cast<std::int16_t>(p.isGoalie() ? 0 : rng.between(0, 5)));
    line.setBlockedShots(static_cast<std::int16_t>(p.isGoalie() ? 0 : rng.between(0, 3)));
    return line;
}

GameRecord makeGame(Prng& rng, const LeaguePlan& plan, const std::vector<vkr::TeamRecord>& teams,
                    const std::vector<vkr::PlayerRecord>& players, const Game& match, int number)
{
    GameRecord g;
    Side side[2] = {dress(plan, players, match.home), dress(plan, players, match.visitor)};
    const std::vector<Penalty> pens = callPenalties(rng, side);
    bool overtime = false;
    int otSeconds = 0;
    std::vector<Goal> goals = scoreGoals(rng, plan, side, overtime, otSeconds);
    // Regulation is 3600 seconds; an overtime goal at 120 makes the game 3720 long.
    const int length = 3 * PeriodSeconds + otSeconds;

    // Caption: blank-padded as the caption editor leaves it, or NUL-padded.
    const std::string caption = "Game " + std::to_string(number);
    // The padded form fills 40 characters: "Game 12" has 7 and gets 33 blanks.
    g.setCaption(rng.percent(30) ? caption : caption + std::string(40 - caption.size(), ' '));

    // Drawn once per game, so all names of a game are padded alike.
    const bool blankNames = rng.percent(25);
    std::array<std::array<vkr::GamePlayerBlock, GameSlots>, 2> line;
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < GameSlots; ++k) {
            const int p = side[s].player[static_cast<std::size_t>(k)];
            if (p >= 0)
                line[s][k] = playerLine(rng, players[static_cast<std::size_t>(p)], blankNames);
        }

    // Goals in order, with scorers, assists and types.
    std::array<int, 2> ppg{}, pim{};
    // Indexed by side, then by slot. Empty-net goals are kept under the side that conceded them,
    // the others under the side that scored.
    std::array<std::array<int, GameSlots>, 2> gameGoals{}, gameAssists{}, ens{};
    int score[2] = {0, 0};
    for (std::size_t i = 0; i < goals.size(); ++i) {
        Goal& goal = goals[i];
        Side& us = side[goal.side];
        goal.scorer = pickSkater(rng, us);
        // May stay -1, either by the draw or because the scorer is the only skater. The second
        // assist needs a first one and excludes both earlier slots.
        if (rng.percent(85))
            goal.assist1 = pickSkater(rng, us, goal.scorer);
        if (goal.assist1 >= 0 && rng.percent(70))
            goal.assist2 = pickSkater(rng, us, goal.scorer, goal.assist1);
        const bool pp = onPowerPlay(pens, goal);
        // The lead before this goal, which is why the score is raised only afterwards. It relies
        // on the goals being in order of time.
        const int lead = score[goal.side] - score[1 - goal.side];
        // An empty-net goal needs the last 90 seconds of the third period, so a time above 1110, a
        // side already ahead and no power play.
        const bool en = !pp && goal.period == 3 && goal.time > PeriodSeconds - 90 && lead >= 1 && rng.percent(50);
        // Gives 0, 1 for a power play or 3 for an empty net; the two cannot combine because en
        // requires !pp.
        goal.type = (pp ? 1 : 0) + (en ? 3 : 0);
        ++score[goal.side];
        ++us.goals;
        ++us.periodGoals[static_cast<std::size_t>(std::min(goal.period, 4))];
        ppg[static_cast<std::size_t>(goal.side)] += pp;
        if (en)
            ++ens[static_cast<std::size_t>(1 - goal.side)][static_cast<std::size_t>(std::max(side[1 - goal.side].goalie, 0))];
        ++gameGoals[goal.side][goal.scorer];
        for (int a : {goal.assist1, goal.assist2})
            if (a >= 0)
                ++gameAssists[goal.side][a];

        vkr::GoalEventBlock e;
        e.setTeam(sideByte(goal.side));
        e.setPeriod(static_cast<std::uint8_t>(goal.period));
        e.setTime(static_cast<std::int16_t>(goal.time));
        e.setScorer(static_cast<std::int16_t>(goal.scorer));
        const vkr::PlayerRecord scorer = line[goal.side][goal.scorer].Player();
        // The player's goals in his season record plus those so far in this game, the current one
        // included: 12 before the game and his second now give 14.
        e.setGoalNumber(static_cast<std::int16_t>(scorer.GameStats().Goals() + gameGoals[goal.side][goal.scorer]));
        e.setAssist1(static_cast<std::int16_t>(goal.assist1));
        e.setAssist2(static_cast<std::int16_t>(goal.assist2));
        e.setGoalType(static_cast<std::int16_t>(goal.type));
        g.setGoals(static_cast<int>(i) + 1, e);
    }
    g.setNumGoals(static_cast<std::int16_t>(goals.size()));

    std::array<int, 2> ppa{};
    // The same limit of 100 applies here and to the stored count, so the count matches the events
    // written.
    for (std::size_t i = 0; i < pens.size() && i < 100; ++i) {
        const Penalty& p = pens[i];
        vkr::PenaltyEventBlock e;
        e.setTeam(sideByte(p.side));
        e.setPeriod(static_cast<std::uint8_t>(p.period));
        e.setTime(static_cast<std::int16_t>(p.time));
        e.setPlayer(static_cast<std::int16_t>(p.slot));
        e.setMinors(static_cast<std::uint8_t>(p.minors));
        e.setMajors(static_cast<std::uint8_t>(p.majors));
        e.setMisconducts(static_cast<std::uint8_t>(p.misconducts));
        const int minutes = p.minors + p.majors + p.misconducts;
        e.setPIM(static_cast<std::uint8_t>(minutes));
        g.setPenalties(static_cast<int>(i) + 1, e);
        pim[static_cast<std::size_t>(p.side)] += minutes;
        // Each minor penalty, single or double, gives the other side one power-play chance.
        if (p.minors > 0)
            ++ppa[static_cast<std::size_t>(1 - p.side)];
        auto& l = line[p.side][p.slot];
        l.setPIM(static_cast<std::int16_t>(l.PIM() + minutes));
    }
    g.setNumPenalties(static_cast<std::int16_t>(std::min<std::size_t>(pens.size(), 100)));

    // Shots: every goal but an empty-net one was a shot on the goalie.
    for (int s = 0; s < 2; ++s)
        for (int k = 1; k <= (overtime ? 4 : 3); ++k)
            side[s].periodShots[k] = side[s].periodGoals[k] + (k == 4 ? rng.between(0, 4) : rng.between(5, 13));
    // Period 4 is overtime; without one its goals and shots are still zero and a block of zeros is
    // stored. Goals and shots against are entered under the starter's slot, so a side without a
    // goalie is passed over. The same loop adds up the shots that the totals and saves below need.
    for (int k = 1; k <= 4; ++k) {
        vkr::PeriodStatBlock b;
        b.setHomeGoals(static_cast<std::int16_t>(side[0].periodGoals[k]));
        b.setVisitorGoals(static_cast<std::int16_t>(side[1].periodGoals[k]));
        b.setHomeShots(static_cast<std::int16_t>(side[0].periodShots[k]));
        b.setVisitorShots(static_cast<std::int16_t>(side[1].periodShots[k]));
        if (side[0].goalie >= 0) {
            b.setHomeGoalsAllowed(side[0].goalie, static_cast<std::int16_t>(side[1].periodGoals[k]));
            b.setHomeShotsFaced(side[0].goalie, static_cast<std::int16_t>(side[1].periodShots[k]));
        }
        if (side[1].goalie >= 0) {
            b.setVisitorGoalsAllowed(side[1].goalie, static_cast<std::int16_t>(side[0].periodGoals[k]));
            b.setVisitorShotsFaced(side[1].goalie, static_cast<std::int16_t>(side[0].periodShots[k]));
        }
        g.setPeriods(k, b);
        for (int s = 0; s < 2; ++s)
            side[s].shots += side[s].periodShots[k];
    }
    g.setHomeGoals(static_cast<std::int16_t>(side[0].goals));
    g.setVisitorGoals(static_cast<std::int16_t>(side[1].goals));
    g.setHomeShots(static_cast<std::int16_t>(side[0].shots));
    g.setVisitorShots(static_cast<std::int16_t>(side[1].shots));

    // Each side's share of the game's seconds in the three zones.
    const int homeShare = length / 2 + rng.between(-300, 300);
    for (int s = 0; s < 2; ++s) {
        vkr::TeamRecord t = teams[static_cast<std::size_t>(side[s].team)];
        const int total = s == 0 ? homeShare : length - homeShare;
        const int off = total / 3 + rng.between(-100, 100), neutral = total / 4;
        t.setTimeOffZone(static_cast<std::int16_t>(off));
        t.setTimeNeutralZone(static_cast<std::int16_t>(neutral));
        // Taken as the remainder, so rounding loses no second: of 1800, an offensive 650 and a
        // neutral 450 leave 700.
        t.setTimeDefZone(static_cast<std::int16_t>(total - off - neutral));
        const int us = side[s].goals, them = side[1 - s].goals;
        // Totals of this single game, seen from side s. Each chance counts as two minutes, so 3
        // power plays give 6 minutes here and 6 short-handed minutes to the opponent.
        TeamTotals game;
        game.gp = 1;
        game.w = us > them;
        game.l = us < them;
        game.t = us == them;
        game.gf = us;
        game.ga = them;
        game.ppa = ppa[s];
        game.ppg = ppg[s];
        game.oppPpa = ppa[1 - s];
        game.oppPpg = ppg[1 - s];
        game.ppMin = 2 * ppa[s];
        game.shMin = 2 * ppa[1 - s];
        game.pim = pim[s];
        t.setThirdStats(statBlock(game));
        s == 0 ? g.setHomeTeam(t) : g.setVisitorTeam(t);
    }

    // The players' figures of the game.
    for (int s = 0; s < 2; ++s) {
        const int us = side[s].goals, them = side[1 - s].goals;
        for (int k = 0; k < GameSlots; ++k) {
            if (side[s].player[static_cast<std::size_t>(k)] < 0)
                continue;
            auto& l = line[s][k];
            // A copy, so the last-game figures count only once setPlayer has put it back.
            vkr::PlayerRecord p = l.Player();
            p.setLastGameGoals(static_cast<std::uint8_t>(gameGoals[s][k]));
            p.setLastGameAssists(static_cast<std::int16_t>(gameAssists[s][k]));
            l.setPlayer(p);
            l.setPoints(static_cast<std::int16_t>(gameGoals[s][k] + gameAssists[s][k]));
            if (k == side[s].goalie) {
                const int en = ens[s][k];
                l.setMins(static_cast<std::int16_t>(length / 60));
                l.setGoalsAgainst(static_cast<std::int16_t>(them - en));
                // The opponent's shots include all its goals, so all are taken off, while goals
                // against leave out empty-net ones: 30 shots and 3 goals, one into an empty net,
                // give 27 saves and 2 against.
                l.setSaves(static_cast<std::int16_t>(side[1 - s].shots - them));
                l.setEN(static_cast<std::uint8_t>(en));
                l.setW(us > them);
                l.setL(us < them);
                l.setT(us == them);
                l.setShO(them == 0);
            } else if (!p.isGoalie()) {
                // Adding the draw to his goals keeps a skater's shots from falling below them.
                l.setSOG(static_cast<std::int16_t>(gameGoals[s][k] + rng.between(0, 4)));
                l.setPlusMinus(static_cast<std::int16_t>(rng.between(-2, 2)));
                if (p.Position().rfind("C", 0) == 0) {
                    l.setFOW(static_cast<std::int16_t>(rng.between(2, 14)));
                    l.setFOL(static_cast<std::int16_t>(rng.between(2, 14)));
                }
            }
            s == 0 ? g.setHomePlayers(k, l) : g.setVisitorPlayers(k, l);
        }
    }
    return g;
}

} // namespace

std::string gameFileBytes(Prng& rng, const LeaguePlan& plan, const std::vector<vkr::TeamRecord>& teams,
                          const std::vector<vkr::PlayerRecord>& players, const std::vector<Game>& schedule,
                          int count)
{
    std::string bytes;
    // A game needs two different teams; with fewer, or with no games asked for, the file is left
    // empty.
    if (teams.size() < 2 || count <= 0)
        return bytes;
    bytes.reserve(static_cast<std::size_t>(count) * GameRecord::Size);
    for (int i = 0; i < count; ++i) {
        Game match{};
        if (!schedule.empty()) {
            // Follows the schedule from its first game and starts over at the end: with 30 games,
            // the 31st saved game repeats the first pairing with new events.
            match = schedule[static_cast<std::size_t>(i) % schedule.size()];
        } else {
            match.home = rng.below(static_cast<int>(teams.size()));
            // The offset from home runs from 1 to the number of teams less 1, so a team cannot
            // meet itself: of 8 teams, home 6 and a draw of 2 give (6 + 1 + 2) % 8 = 1.
            match.visitor = (match.home + 1 + rng.below(static_cast<int>(teams.size()) - 1))
                            % static_cast<int>(teams.size());
        }
        const GameRecord g = makeGame(rng, plan, teams, players, match, i + 1);
        bytes.append(reinterpret_cast<const char*>(g.bytes().data()), GameRecord::Size);
    }
    return bytes;
}

} // namespace vkrdemo
