/*
 * Simulates hockey games and adds up team, skater and goalie statistics from the same events, so
 * the figures agree. The constructor sorts the plan's players into squads; play() then dresses two
 * sides, draws the goals, and hands them to steps that credit scorers, shots, faceoffs, penalties
 * and goalies. The two Side objects carry one game's state from step to step, while the member
 * vectors hold the running totals. The steps depend on their order, since later ones read the
 * goals, shots and power plays that earlier ones set. They also share one random source, so moving
 * a draw changes what follows it.
 */
#include "Season.h"

#include <algorithm>
#include <cstdlib>

namespace vkrdemo {

namespace {

constexpr int RegulationSeconds = 3600;
// A goal at exactly 2400 seconds belongs to the third period, as play() counts only earlier times
// into the lead after two.
constexpr int SecondsAfterTwo = 2400;
constexpr int OvertimeSeconds = 300;

int clampInt(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// An index below count drawn by weight, skipping the excluded ones; -1 when
// nothing is left to draw.
template <class WeightFn>
int pickWeighted(Prng& rng, int count, WeightFn weight, int exclude1 = -1, int exclude2 = -1)
{
    // Draws a number below the total weight, then walks the list subtracting weights until it goes
    // negative. Weights 3, 5 and 2 with a draw of 6 give 3, then -2, so index 1. weight runs twice
    // per index and must return the same non-negative value both times.
    std::int64_t total = 0;
    for (int i = 0; i < count; ++i)
        if (i != exclude1 && i != exclude2)
            total += weight(i);
    // Leaving here also keeps the modulo below from dividing by zero; no random number is used up.
    if (total <= 0)
        return -1;
    auto r = static_cast<std::int64_t>(rng.next() % static_cast<std::uint64_t>(total));
    for (int i = 0; i < count; ++i) {
        if (i == exclude1 || i == exclude2)
            continue;
        r -= weight(i);
        if (r < 0)
            return i;
    }
    return -1;
}

void addWlt(WinLossTie& into, char result)
{
    (result == 'W' ? into.w : result == 'L' ? into.l : into.t) += 1;
}

void addWlt(WinLossTie& into, const WinLossTie& g)
{
    into.w += g.w;
    into.l += g.l;
    into.t += g.t;
}

void addTotals(TeamTotals& into, const TeamTotals& g)
{
    into.gp += g.gp;
    into.w += g.w;
    into.l += g.l;
    into.t += g.t;
    into.gf += g.gf;
    into.ga += g.ga;
    into.ppa += g.ppa;
    into.ppg += g.ppg;
    into.oppPpa += g.oppPpa;
    into.oppPpg += g.oppPpg;
    into.ppMin += g.ppMin;
    into.shMin += g.shMin;
    into.pim += g.pim;
    addWlt(into.home, g.home);
    addWlt(into.division, g.division);
    addWlt(into.overtime, g.overtime);
    addWlt(into.leadingAfter2, g.leadingAfter2);
    addWlt(into.trailingAfter2, g.trailingAfter2);
    // Appends, so games must be added oldest first to keep the string in order.
    into.results += g.results;
}

} // namespace

// One goal of the game in progress. side is 0 for home and 1 for the visitor, and time counts
// seconds from the opening faceoff, overtime included. The scorer and assists stay -1 until
// creditGoals fills them in, and after it where nobody is credited.
struct Season::Goal {
    int side;
    int time;
    bool pp = false;
    bool sh = false;
    bool en = false;
    int scorer = -1; // index into the side's dressed skaters
    int assist1 = -1;
    int assist2 = -1;
};

// One team's state for a single game. gameGoals and gameAssists run parallel to skaters, so an
// index i means the same player in all three; goalie is a plan index, or -1 when the team has
// none.
struct Season::Side {
    int team = 0;
    int strength = 50;
    std::vector<int> skaters; // plan indices of the dressed skaters
    int goalie = -1;
    int goals = 0;
    int emptyNet = 0; // goals scored into an empty net
    int shots = 0;
    int ppa = 0, ppg = 0, ppMin = 0, pim = 0;
    std::vector<int> gameGoals, gameAssists;
    int count() const { return static_cast<int>(skaters.size()); }
};

Season::Season(const LeaguePlan& plan, bool realLife)
    : plan_(plan), squads_(plan.teams.size()), teams_(plan.teams.size()), lastGame_(plan.teams.size()),
      skaters_(plan.players.size()), goalies_(plan.players.size())
{
    const int numTeams = static_cast<int>(plan.teams.size());
    for (std::size_t i = 0; i < plan.players.size(); ++i) {
        const PlayerPlan& p = plan.players[i];
        // League play takes active players only, so its extras stay empty. A real-life season goes
        // by realTeam, which may differ from the plan's team; such a player becomes an extra.
        const int team = realLife ? p.realTeam : (p.active ? p.team : -1);
        if (team < 0 || team >= numTeams)
            continue;
        Squad& sq = squads_[static_cast<std::size_t>(team)];
        if (p.slot == SlotG)
            sq.goalies.push_back(static_cast<int>(i));
        else if (p.active && p.team == team)
            sq.regulars.push_back({static_cast<int>(i), realLife ? 92 : 100});
        else
            sq.extras.push_back({static_cast<int>(i), p.team == team ? 40 : 30});
    }
    for (Squad& sq : squads_) {
        // The starter: the best goalie of the team's active roster.
        std::stable_sort(sq.goalies.begin(), sq.goalies.end(), [&](int a, int b) {
            const PlayerPlan& pa = plan.players[static_cast<std::size_t>(a)];
            const PlayerPlan& pb = plan.players[static_cast<std::size_t>(b)];
            // Active goalies come before inactive ones whatever their skill. The sort is stable,
            // so equals keep their plan order and the starter is the same on each run.
            if (pa.active != pb.active)
                return pa.active;
            return pa.skill > pb.skill;
        });
        sq.starterPct = realLife ? 62 : 70;
    }
}

SkaterTotals& Season::totals(const Side& side, int i)
{
    // Two lookups: i is a place among the dressed skaters, which gives the plan index that
    // skaters_ is ordered by.
    return skaters_[static_cast<std::size_t>(side.skaters[static_cast<std::size_t>(i)])];
}

const PlayerPlan& Season::planOf(const Side& side, int i) const
{
    return plan_.players[static_cast<std::size_t>(side.skaters[static_cast<std::size_t>(i)])];
}

void Season::dress(Prng& rng, int team, Side& side) const
{
    const Squad& sq = squads_[static_cast<std::size_t>(team)];
    side.team = team;
    side.strength = plan_.teams[static_cast<std::size_t>(team)].strength;
    // Eighteen skaters dress at most: the regulars who play that night, then
    // extras taken from a different place in the list each game.
    constexpr std::size_t Dressed = 18;
    // Each regular gets a draw of his own until the side is full. At 100 percent, as in league
    // play, he always passes, so the first eighteen regulars in plan order dress.
    for (const Candidate& c : sq.regulars)
        if (side.skaters.size() < Dressed && rng.below(100) < c.dressPct)
            side.skaters.push_back(c.player);
    const int extras = static_cast<int>(sq.extras.size());
    // With no extras below() returns 0 and the loop never runs, so the modulo by extras is not
    // reached. With five extras and start 3 the order is 3, 4, 0, 1, 2.
    const int start = rng.below(extras);
    for (int k = 0; k < extras && side.skaters.size() < Dressed; ++k) {
        const Candidate& c = sq.extras[static_cast<std::size_t>((start + k) % extras)];
        if (rng.below(100) < c.dressPct)
            side.skaters.push_back(c.player);
    }
    // Sized only now, when the list of skaters is final.
    side.gameGoals.assign(side.skaters.size(), 0);
    side.gameAssists.assign(side.skaters.size(), 0);
    const int n = static_cast<int>(sq.goalies.size());
    // A lone goalie plays without a draw. Otherwise the starter plays starterPct percent of the
    // time, and the backups share the rest evenly.
    if (n > 0)
        side.goalie = n == 1 || rng.percent(sq.starterPct) ? sq.goalies[0]
                                                            : sq.goalies[static_cast<std::size_t>(1 + rng.below(n - 1))];
}

GameResult Season::play(Prng& rng, const Game& game)
{
    Side side[2];
    dress(rng, game.home, side[0]);
    dress(rng, game.visitor, side[1]);
    bool overtime = false;
    int otSeconds = 0;
    std::vector<Goal> goals = scoreGoals(rng, side, overtime, otSeconds);
    // Fills gameGoals and gameAssists, which creditShots and finishSkaters read, so it has to run
    // before both.
    creditGoals(rng, side, goals);
    creditShots(rng, side[0]);
    creditShots(rng, side[1]);
    faceoffs(rng, side);
    penalties(rng, side);
    finishSkaters(rng, side[0]);
    finishSkaters(rng, side[1]);
    // Overtime is rounded up to whole minutes: 61 seconds count as 2, and a full 300 seconds as 5.
    const int minutes = 60 + (overtime ? (otSeconds + 59) / 60 : 0);
    // Each goalie's saves come from the other side's shots, so both creditShots calls must be done
    // by now.
    creditGoalie(side[0], side[1], minutes);
    creditGoalie(side[1], side[0], minutes);

    int afterTwo = 0; // home lead after two periods
    for (const Goal& g : goals)
        if (g.time < SecondsAfterTwo)
            afterTwo += g.side == 0 ? 1 : -1;
    // The lead is kept from the home side's view and changes sign for the visitor.
    record(side[0], side[1], true, overtime, afterTwo);
    record(side[1], side[0], false, overtime, -afterTwo);
    return {side[0].goals, side[1].goals, overtime};
}

std::vector<Season::Goal> Season::scoreGoals(Prng& rng, Side (&side)[2], bool& overtime, int& otSeconds) const
{
    // Regulation: sixty chances a side; the stronger team and the home team
    // convert a few more of them.
    std::vector<Goal> goals;
    int regulation[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        // At strength 70 the home side against a 50 gets 50 + 10 + 4 = 64 per thousand, about 3.8
        // goals in sixty chances; the visitor gets 40, or 2.4. The clamp keeps the average between
        // 1.5 and 5.4.
        const int perMille = clampInt(50 + (side[k].strength - side[1 - k].strength) / 2 + (k == 0 ? 4 : 0), 25, 90);
        for (int chance = 0; chance < 60; ++chance)
            if (rng.below(1000) < perMille) {
                goals.push_back({k, rng.below(RegulationSeconds)});
                ++regulation[k];
            }
    }
    overtime = regulation[0] == regulation[1];
    if (overtime) {
        otSeconds = OvertimeSeconds;
        // In the other 55 percent nobody scores, otSeconds stays at the full period and the game
        // is a tie.
        if (rng.percent(45)) {
            otSeconds = rng.between(1, OvertimeSeconds - 1);
            const int winner = rng.percent(50 + (side[0].strength - side[1].strength) / 4) ? 0 : 1;
            goals.push_back({winner, RegulationSeconds + otSeconds});
        }
    }
    // A two-goal win now and then ends with a goal into the empty net.
    if (std::abs(regulation[0] - regulation[1]) == 2 && rng.percent(40)) {
        const int winner = regulation[0] > regulation[1] ? 0 : 1;
        // A two-goal margin means the winner has at least two goals, so the search below always
        // finds one and last is not null.
        Goal* last = nullptr;
        for (Goal& g : goals)
            if (g.side == winner && (!last || g.time > last->time))
                last = &g;
        // An existing goal is turned into the empty-net goal instead of adding one, so the final
        // score does not change. max only ever moves it later, into the last minute.
        last->en = true;
        last->time = std::max(last->time, rng.between(RegulationSeconds - 60, RegulationSeconds - 1));
    }
    // Sorting has to wait until the times are final, because creditGoals finds the winning and
    // tying goals by their order.
    std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return a.time < b.time; });

    // Gives one to six opportunities, so there is always at least one.
    for (int k = 0; k < 2; ++k)
        side[k].ppa = rng.between(1, 3) + rng.between(0, 3);
    for (Goal& g : goals) {
        Side& s = side[g.side];
        ++s.goals;
        if (g.en)
            ++s.emptyNet;
        else if (s.ppg < s.ppa && rng.percent(22)) {
            g.pp = true; // one goal per opportunity at most
            // Counting here is what stops ppg from passing ppa: once they are equal, no further
            // goal of this side can be a power-play goal.
            ++s.ppg;
        } else if (side[1 - g.side].ppa > 0 && rng.percent(3))
            g.sh = true;
    }
    // Each minor is two minutes and a goal takes one off: 4 opportunities with 1 goal make 7
    // minutes.
    for (Side& s : side)
        s.ppMin = 2 * s.ppa - s.ppg; // a power-play goal ends the minor early
    return goals;
}

void Season::creditGoals(Prng& rng, Side (&side)[2], std::vector<Goal>& goals)
{
    for (Goal& g : goals) {
        Side& s = side[g.side];
        const int n = s.count();
        auto shootWeight = [&](int i) {
            const PlayerPlan& p = planOf(s, i);
            // Slots from SlotLD up count as defence. At skill 60 a forward weighs 140 and a
            // defenceman 38, so forwards score most of the goals.
            return p.slot >= SlotLD ? p.skill / 2 + 8 : p.skill * 2 + 20;
        };
        auto passWeight = [&](int i) { return planOf(s, i).skill + 15; };
        g.scorer = pickWeighted(rng, n, shootWeight);
        // Nobody is dressed to take the goal. It still counts for the team, but no player gets a
        // point or plus/minus from it.
        if (g.scorer < 0)
            continue;
        ++s.gameGoals[static_cast<std::size_t>(g.scorer)];
        SkaterTotals& scorer = totals(s, g.scorer);
        scorer.ppg += g.pp ? 1 : 0;
        scorer.shg += g.sh ? 1 : 0;
        // One draw settles both assists: 0 to 7 is unassisted, 8 to 32 gives one assist and 33 to
        // 99 gives two, where enough skaters are dressed.
        const int r = rng.below(100);
        if (r >= 8)
            g.assist1 = pickWeighted(rng, n, passWeight, g.scorer);
        if (r >= 33 && g.assist1 >= 0)
            g.assist2 = pickWeighted(rng, n, passWeight, g.scorer, g.assist1);
        for (int a : {g.assist1, g.assist2})
            if (a >= 0)
                ++s.gameAssists[static_cast<std::size_t>(a)];
        // Power-play goals change nobody's plus/minus; short-handed and empty-net goals go on to
        // the code below.
        if (g.pp)
            continue;
        // Plus/minus: five skaters a side on the ice, the scorers among them.
        for (int k : {g.side, 1 - g.side}) {
            Side& t = side[k];
            std::vector<bool> on(t.skaters.size(), false);
            int onIce = 0;
            if (k == g.side)
                for (int i : {g.scorer, g.assist1, g.assist2})
                    if (i >= 0 && !on[static_cast<std::size_t>(i)]) {
                        on[static_cast<std::size_t>(i)] = true;
                        ++onIce;
                    }
            // A skater drawn twice is simply drawn again. The min with the number dressed is what
            // ends the loop when a side has fewer than five.
            while (onIce < std::min(5, t.count())) {
                const int i = rng.below(t.count());
                if (!on[static_cast<std::size_t>(i)]) {
                    on[static_cast<std::size_t>(i)] = true;
                    ++onIce;
                }
            }
            for (int i = 0; i < t.count(); ++i)
                if (on[static_cast<std::size_t>(i)])
                    totals(t, i).plusMinus += k == g.side ? 1 : -1;
        }
    }
    auto credit = [&](const Goal& g, int SkaterTotals::*field) {
        if (g.scorer >= 0)
            ++(totals(side[g.side], g.scorer).*field);
    };
    if (side[0].goals != side[1].goals) {
        // The winner's goal that put it ahead for good.
        const int winner = side[0].goals > side[1].goals ? 0 : 1;
        // In a 5-3 win the winner's fourth goal is the one: the first the loser's total never
        // caught up with.
        int seen = 0;
        for (const Goal& g : goals)
            if (g.side == winner && ++seen == side[1 - winner].goals + 1) {
                credit(g, &SkaterTotals::gwg);
                break;
            }
    } else if (!goals.empty()) {
        credit(goals.back(), &SkaterTotals::gtg); // the goal that tied the game for good
    }
}

void Season::creditShots(Prng& rng, Side& s)
{
    // Every goal is a shot of its scorer; the rest go to the skaters by skill.
    s.shots = s.goals + 18 + rng.below(16);
    // Counting goals first keeps a skater's shots from falling below his goals.
    for (int i = 0; i < s.count(); ++i)
        totals(s, i).sog += s.gameGoals[static_cast<std::size_t>(i)];
    auto weight = [&](int i) {
        const PlayerPlan& p = planOf(s, i);
        return p.slot >= SlotLD ? p.skill / 2 + 10 : p.skill + 20;
    };
    for (int extra = s.shots - s.goals; extra > 0; --extra) {
        const int i = pickWeighted(rng, s.count(), weight);
        if (i >= 0)
            ++totals(s, i).sog;
    }
}

void Season::faceoffs(Prng& rng, Side (&side)[2])
{
    // The centres take the draws; without a centre, any forward, then anyone.
    std::vector<int> takers[2];
    for (int k = 0; k < 2; ++k)
        for (int pass = 0; pass < 3 && takers[k].empty(); ++pass)
            for (int i = 0; i < side[k].count(); ++i) {
                const int slot = planOf(side[k], i).slot;
                if ((pass == 0 && slot == SlotC) || (pass == 1 && slot < SlotLD) || pass == 2)
                    takers[k].push_back(i);
            }
    if (takers[0].empty() || takers[1].empty())
        return;
    for (int draws = rng.between(50, 70); draws > 0; --draws) {
        int who[2];
        for (int k = 0; k < 2; ++k) {
            const auto& list = takers[k];
            // pickWeighted returns a place in the takers' list, not a skater, so list translates
            // it. The result is used unchecked, which holds only while the list is not empty and
            // the weights add up to more than zero.
            who[k] = list[static_cast<std::size_t>(pickWeighted(rng, static_cast<int>(list.size()), [&](int i) {
                return planOf(side[k], list[static_cast<std::size_t>(i)]).skill + 20;
            }))];
        }
        // Skill 80 against 60 gives an edge of 5, so a 55 percent chance; the clamp keeps even a
        // mismatch between 30 and 70.
        const int edge = (planOf(side[0], who[0]).skill - planOf(side[1], who[1]).skill) / 4;
        const int winner = rng.percent(clampInt(50 + edge, 30, 70)) ? 0 : 1;
        ++totals(side[winner], who[winner]).fow;
        ++totals(side[1 - winner], who[1 - winner]).fol;
    }
}

void Season::penalties(Prng& rng, Side (&side)[2])
{
    auto rough = [&](int k) {
        // k is copied because it is gone once rough returns, while the inner function is still in
        // use. Squaring favours the roughest: ratings adding to 10 weigh 101, those adding to 3
        // weigh 10.
        return [&, k](int i) {
            const PlayerPlan& p = planOf(side[k], i);
            return (p.physical + p.intimidate) * (p.physical + p.intimidate) + 1;
        };
    };
    for (int k = 0; k < 2; ++k) {
        Side& s = side[k];
        // Each of the opponents' power plays is one of our minors.
        for (int m = 0; m < side[1 - k].ppa; ++m) {
            // The team's minutes grow even when no skater can be charged, so they stay in step
            // with the opponents' opportunities.
            s.pim += 2;
            const int i = pickWeighted(rng, s.count(), [&](int j) { return planOf(s, j).physical + 1; });
            if (i >= 0) {
                totals(s, i).pim += 2;
                ++totals(s, i).minors;
            }
        }
        // Misconducts add penalty minutes but leave ppa alone, so the power plays already drawn
        // still hold.
        if (rng.percent(4) && s.count() > 0) {
            const int i = rng.below(s.count());
            s.pim += 10;
            totals(s, i).pim += 10;
            ++totals(s, i).miscons;
        }
        if (rng.percent(1) && s.count() > 0) {
            const int i = rng.below(s.count());
            s.pim += 10;
            totals(s, i).pim += 10;
            ++totals(s, i).gameMiscons;
        }
    }
    // Fighting majors go to both sides and give no power play.
    if (rng.percent(8) && side[0].count() > 0 && side[1].count() > 0) {
        // Both picks are used without a check for -1: the sides are not empty, and rough never
        // weighs less than 1.
        const int a = pickWeighted(rng, side[0].count(), rough(0));
        const int b = pickWeighted(rng, side[1].count(), rough(1));
        SkaterTotals& ta = totals(side[0], a);
        SkaterTotals& tb = totals(side[1], b);
        for (auto* t : {&ta, &tb}) {
            t->pim += 5;
            ++t->fights;
        }
        side[0].pim += 5;
        side[1].pim += 5;
        const int r = rng.below(100);
        // Forty percent each way and twenty percent drawn; each fight enters both players'
        // records, so wins and losses balance.
        if (r < 40) {
            ++ta.fightsWon;
            ++tb.fightsLost;
        } else if (r < 80) {
            ++ta.fightsLost;
            ++tb.fightsWon;
        } else {
            ++ta.fightsDrawn;
            ++tb.fightsDrawn;
        }
    }
}

void Season::finishSkaters(Prng& rng, const Side& s)
{
    for (int i = 0; i < s.count(); ++i) {
        const PlayerPlan& p = planOf(s, i);
        SkaterTotals& t = totals(s, i);
        const bool defence = p.slot >= SlotLD;
        const int goals = s.gameGoals[static_cast<std::size_t>(i)];
        const int assists = s.gameAssists[static_cast<std::size_t>(i)];
        // Only dressed skaters are visited, so a night off adds no game and leaves a point streak
        // as it was.
        ++t.gp;
        t.goals += goals;
        t.assists += assists;
        // At skill 70 a defenceman gets 23 to 28 minutes and a forward 16 to 20.
        t.mins += defence ? 16 + p.skill / 10 + rng.below(6) : 11 + p.skill / 12 + rng.below(5);
        t.passCmp += rng.between(4, 14) + p.skill / 20;
        t.passInc += rng.between(1, 7);
        t.cornersWon += rng.between(0, 3);
        t.cornersLost += rng.between(0, 3);
        t.hits += rng.between(0, 1 + p.physical / 2);
        t.blocks += defence ? rng.between(0, 3) : rng.between(0, 1);
        // A goal or an assist carries the streak on; a game without a point sets it to 0, while
        // longStreak keeps the best so far.
        t.curStreak = goals + assists > 0 ? t.curStreak + 1 : 0;
        t.longStreak = std::max(t.longStreak, t.curStreak);
        t.lastGoals = goals;
        t.lastAssists = assists;
    }
}

void Season::creditGoalie(const Side& us, const Side& them, int minutes)
{
    if (us.goalie < 0)
        return;
    GoalieTotals& g = goalies_[static_cast<std::size_t>(us.goalie)];
    // Empty-net goals are not charged to the goalie. From 30 shots and 4 goals, one into the empty
    // net, he gets 3 against, 26 saves and 1 in en.
    const int against = them.goals - them.emptyNet;
    ++g.gp;
    g.mins += minutes;
    g.ga += against;
    g.saves += them.shots - them.goals;
    g.en += them.emptyNet;
    (us.goals > them.goals ? g.w : us.goals < them.goals ? g.l : g.t) += 1;
    g.shutouts += against == 0 ? 1 : 0;
    // Goalies are not among the dressed skaters, so finishSkaters passes them by; their games and
    // minutes in the skater totals are added here.
    SkaterTotals& s = skaters_[static_cast<std::size_t>(us.goalie)];
    ++s.gp;
    s.mins += minutes;
    s.lastGoals = s.lastAssists = 0;
}

void Season::record(const Side& us, const Side& them, bool home, bool overtime, int leadAfterTwo)
{
    const char result = us.goals > them.goals ? 'W' : us.goals < them.goals ? 'L' : 'T';
    TeamTotals g;
    g.gp = 1;
    (result == 'W' ? g.w : result == 'L' ? g.l : g.t) = 1;
    g.gf = us.goals;
    g.ga = them.goals;
    g.ppa = us.ppa;
    g.ppg = us.ppg;
    g.oppPpa = them.ppa;
    g.oppPpg = them.ppg;
    g.ppMin = us.ppMin;
    // Our short-handed time is the opponents' power-play time, so the two sides' figures mirror
    // each other.
    g.shMin = them.ppMin;
    g.pim = us.pim;
    if (home)
        addWlt(g.home, result);
    if (plan_.teams[static_cast<std::size_t>(us.team)].division == plan_.teams[static_cast<std::size_t>(them.team)].division)
        addWlt(g.division, result);
    if (overtime)
        addWlt(g.overtime, result);
    // A game level after two periods counts in neither record, so the two together can be fewer
    // than the games played.
    if (leadAfterTwo > 0)
        addWlt(g.leadingAfter2, result);
    else if (leadAfterTwo < 0)
        addWlt(g.trailingAfter2, result);
    g.results = std::string(1, result);
    // The single game is stored whole, replacing the one before, and then added to the season, so
    // both come from the same figures.
    lastGame_[static_cast<std::size_t>(us.team)] = g;
    addTotals(teams_[static_cast<std::size_t>(us.team)], g);
}

} // namespace vkrdemo
