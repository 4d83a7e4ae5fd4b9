// The goals and penalties of the game summary.
#include "boxscore/BoxScoreSections.h"
#include "boxscore/BoxText.h"

#include <array>

namespace vkr::boxscore {

namespace {

// A page holds 57 lines; past that the penalties start a page of their own.
constexpr int PageLines = 57;
// Lines of the summary besides goals, penalties and goaltenders.
constexpr int FixedSummaryLines = 26;

const TeamRecord& sideTeam(const Figures& f, bool home) { return home ? f.home.team : f.visitor.team; }

// A player's name fitted to width; blanks for a slot outside the lines.
void appendSideName(std::string& out, const Figures& f, bool home, int slot, int width)
{
    if (slot < 0 || slot >= GameSlots) {
        appendFit(out, {}, width);
        return;
    }
    const Side& s = home ? f.home : f.visitor;
    appendNameField(out, s.players[static_cast<std::size_t>(slot)], width);
}

// Rows are written straight into out.
void goalRow(std::string& out, const Figures& f, int number, const GoalEventBlock& g)
{
    const bool home = g.home();
    out += "  ";
    appendRight(out, number, 2);
    out += "  ";
    appendFitWithoutNuls(out, sideTeam(f, home).TeamCodeView(), 4);
    appendRight(out, g.Period(), 2);
    out += "  ";
    appendMinSec(out, g.Time());
    out += "  ";
    appendSideName(out, f, home, g.Scorer(), 14);
    appendRight(out, g.GoalNumber(), 4);
    out += "   ";
    appendSideName(out, f, home, g.Assist1(), 15);
    appendSideName(out, f, home, g.Assist2(), 15);
    out += GoalTypeName(g.GoalType());
    addLine(out);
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
    out += "  ";
    appendRight(out, e.Period(), 2);
    out += "  ";
    appendMinSec(out, e.Time());
    out += "  ";
    appendFitWithoutNuls(out, sideTeam(f, home).TeamCodeView(), 5);
    appendSideName(out, f, home, e.Player(), 14);
    appendRight(out, m.kinds[0], 3);
    for (std::size_t i = 1; i < m.kinds.size(); ++i) {
        out += ' ';
        appendRight(out, m.kinds[i], 6);
    }
    addLine(out);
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

void addPenalties(std::string& out, const GameRecord& game, const CollatedPenalties& collated, const Figures& f)
{
    const int penalties = collated.count();
    if (EventCount(game.NumGoals()) + penalties + f.goalieLines + FixedSummaryLines > PageLines)
        out += '\f';
    addLine(out);
    addLine(out, std::string(35, ' ') + "PENALTIES");
    addLine(out, std::string(35, ' ') + "---------");
    addLine(out, "  PER  TIME TEAM  PLAYER        PIM MINORS MAJORS  MISC.  MATCH  GMISC  GRMIS");
    addLine(out, "  --- ----- ----  ------------- --- ------ ------ ------ ------ ------ ------");
    PenaltyMinutes group;
    for (int p = 1; p <= penalties; ++p) {
        const PenaltyEventBlock& e = collated.at(p);
        group.add(e);
        if (p == penalties || !sameCall(e, collated.at(p + 1))) {
            penaltyRow(out, f, e, group);
            group = {};
        }
    }
    out += '\f';
}

} // namespace vkr::boxscore
