// The goals and penalties of the game summary.
#include "boxscore/BoxScoreSections.h"
#include "boxscore/BoxText.h"
#include "boxscore/PenaltyOrder.h"

#include <array>

namespace vkr::boxscore {

namespace {

// A page holds 57 lines; past that the penalties start a page of their own.
constexpr int PageLines = 57;
// Lines of the summary besides goals, penalties and goaltenders.
constexpr int FixedSummaryLines = 26;

const TeamRecord& sideTeam(const Figures& f, bool home) { return home ? f.home.team : f.visitor.team; }

std::string sideName(const Figures& f, bool home, int slot)
{
    if (slot < 0 || slot >= GameSlots)
        return {};
    const Side& s = home ? f.home : f.visitor;
    return NameText(s.players[static_cast<std::size_t>(slot)].Player().LastName());
}

void goalRow(std::string& out, const Figures& f, int number, const GoalEventBlock& g)
{
    const bool home = g.home();
    std::string row = "  " + RightAlign(number, 2) + "  ";
    row += FitText(NameText(sideTeam(f, home).TeamCode()), 4);
    row += RightAlign(g.Period(), 2) + "  ";
    row += MinSec(g.Time()) + "  ";
    row += FitText(sideName(f, home, g.Scorer()), 14);
    row += RightAlign(g.GoalNumber(), 4) + "   ";
    row += FitText(sideName(f, home, g.Assist1()), 15);
    row += FitText(sideName(f, home, g.Assist2()), 15);
    row += GoalTypeName(g.GoalType());
    addLine(out, row);
}

// Minutes of one penalty row: a group of identical calls added together, in
// 32 bits, so a group past 255 minutes still shows its true sum.
struct PenaltyMinutes {
    std::array<int, 7> kinds{}; // PIM, minors, majors, misconducts, match, game and gross misconducts

    void add(const PenaltyEventBlock& e)
    {
        const std::array<int, 7> v = {e.PIM(), e.Minors(), e.Majors(), e.Misconducts(),
                                      e.Match(), e.GameMisconducts(), e.GrossMisconducts()};
        for (std::size_t i = 0; i < kinds.size(); ++i)
            kinds[i] += v[i];
    }
};

bool sameCall(const PenaltyEventBlock& a, const PenaltyEventBlock& b)
{
    return a.Team() == b.Team() && a.Period() == b.Period() && a.Time() == b.Time() && a.Player() == b.Player();
}

void penaltyRow(std::string& out, const Figures& f, const PenaltyEventBlock& e, const PenaltyMinutes& m)
{
    const bool home = e.home();
    std::string row = "  " + RightAlign(e.Period(), 2) + "  ";
    row += MinSec(e.Time()) + "  ";
    row += FitText(NameText(sideTeam(f, home).TeamCode()), 5);
    row += FitText(sideName(f, home, e.Player()), 14);
    row += RightAlign(m.kinds[0], 3);
    for (std::size_t i = 1; i < m.kinds.size(); ++i)
        row += " " + RightAlign(m.kinds[i], 6);
    addLine(out, row);
}

} // namespace

void addGoals(std::string& out, const GameRecord& game, const Figures& f)
{
    addLine(out);
    addLine(out, std::string(37, ' ') + "GOALS");
    addLine(out, std::string(37, ' ') + "-----");
    addLine(out, "   # TEAM PER  TIME  PLAYER        GOAL#  ASSIST #1      ASSIST #2      TYPE");
    addLine(out, "  -- ---- --- -----  ------------- -----  -------------  -------------  ------");
    const int goals = EventCount(game.NumGoals());
    for (int e = 1; e <= goals; ++e)
        goalRow(out, f, e, game.Goals(e));
}

void addPenalties(std::string& out, GameRecord& game, const Figures& f)
{
    CollatePenalties(game);
    const int penalties = EventCount(game.NumPenalties());
    if (EventCount(game.NumGoals()) + penalties + f.goalieLines + FixedSummaryLines > PageLines)
        out += '\f';
    addLine(out);
    addLine(out, std::string(35, ' ') + "PENALTIES");
    addLine(out, std::string(35, ' ') + "---------");
    addLine(out, "  PER  TIME TEAM  PLAYER        PIM MINORS MAJORS  MISC.  MATCH  GMISC  GRMIS");
    addLine(out, "  --- ----- ----  ------------- --- ------ ------ ------ ------ ------ ------");
    PenaltyMinutes group;
    for (int p = 1; p <= penalties; ++p) {
        const PenaltyEventBlock e = game.Penalties(p);
        group.add(e);
        if (p == penalties || !sameCall(e, game.Penalties(p + 1))) {
            penaltyRow(out, f, e, group);
            group = {};
        }
    }
    out += '\f';
}

} // namespace vkr::boxscore
