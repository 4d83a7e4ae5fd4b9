#pragma once
// Plays the demo league's games goal by goal and keeps the totals, so that
// team and player statistics agree with each other and with the schedule:
// team goals are the players' goals, power-play goals never exceed the
// opportunities, home and situational records stay within the totals.

#include "LeaguePlan.h"
#include "Prng.h"

#include <string>
#include <vector>

namespace vkrdemo {

struct Game {
    int home;
    int visitor;
};

struct GameResult {
    int homeGoals = 0;
    int visitorGoals = 0;
    bool overtime = false; // an overtime period was played
};

struct WinLossTie {
    int w = 0, l = 0, t = 0;
};

struct TeamTotals {
    int gp = 0, w = 0, l = 0, t = 0, gf = 0, ga = 0;
    int ppa = 0, ppg = 0, oppPpa = 0, oppPpg = 0, ppMin = 0, shMin = 0, pim = 0;
    WinLossTie home, division, overtime, leadingAfter2, trailingAfter2;
    std::string results; // "W", "L" or "T" per game, oldest first
};

struct SkaterTotals {
    int gp = 0, goals = 0, assists = 0, sog = 0, fow = 0, fol = 0;
    int ppg = 0, shg = 0, gwg = 0, gtg = 0, plusMinus = 0, pim = 0, mins = 0;
    int longStreak = 0, curStreak = 0;
    int passCmp = 0, passInc = 0, cornersWon = 0, cornersLost = 0;
    int fightsWon = 0, fightsLost = 0, fightsDrawn = 0, hits = 0, blocks = 0;
    int minors = 0, fights = 0, miscons = 0, gameMiscons = 0;
    int lastGoals = 0, lastAssists = 0;
};

struct GoalieTotals {
    int gp = 0, mins = 0, saves = 0, ga = 0, w = 0, l = 0, t = 0, en = 0, shutouts = 0;
};

class Season {
public:
    // League play dresses the active roster. A real-life season dresses the
    // team's regulars most nights and fills in from the rest of the roster
    // and the pool players who played for the team.
    Season(const LeaguePlan& plan, bool realLife);

    GameResult play(Prng& rng, const Game& game);

    const TeamTotals& team(int t) const { return teams_[static_cast<std::size_t>(t)]; }
    // The team's figures in its latest game alone.
    const TeamTotals& lastGame(int t) const { return lastGame_[static_cast<std::size_t>(t)]; }
    const SkaterTotals& skater(int p) const { return skaters_[static_cast<std::size_t>(p)]; }
    const GoalieTotals& goalie(int p) const { return goalies_[static_cast<std::size_t>(p)]; }

private:
    struct Candidate {
        int player;
        int dressPct;
    };
    struct Squad {
        std::vector<Candidate> regulars; // the active roster's skaters
        std::vector<Candidate> extras;   // who fills in when a regular sits out
        std::vector<int> goalies;        // the starter first
        int starterPct = 70;
    };
    struct Side;
    struct Goal;

    void dress(Prng& rng, int team, Side& side) const;
    std::vector<Goal> scoreGoals(Prng& rng, Side (&side)[2], bool& overtime, int& overtimeSeconds) const;
    void creditGoals(Prng& rng, Side (&side)[2], std::vector<Goal>& goals);
    void creditShots(Prng& rng, Side& side);
    void faceoffs(Prng& rng, Side (&side)[2]);
    void penalties(Prng& rng, Side (&side)[2]);
    void finishSkaters(Prng& rng, const Side& side);
    void creditGoalie(const Side& us, const Side& them, int minutes);
    void record(const Side& us, const Side& them, bool home, bool overtime, int leadAfterTwo);
    SkaterTotals& totals(const Side& side, int i);
    const PlayerPlan& planOf(const Side& side, int i) const;

    const LeaguePlan& plan_;
    std::vector<Squad> squads_;
    std::vector<TeamTotals> teams_;
    std::vector<TeamTotals> lastGame_;
    std::vector<SkaterTotals> skaters_;
    std::vector<GoalieTotals> goalies_;
};

} // namespace vkrdemo
