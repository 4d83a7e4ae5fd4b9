#include "PlayerExportColumns.h"

#include "stats/ExportText.h"

#include "common/TextRoutines.h"

#include <array>
#include <cstdlib>

namespace vkr {

PlayerLine::PlayerLine(const PlayerRecord& record, bool gameStats, char sep)
    : p(record),
      s(gameStats ? record.GameStats() : record.RealStats()),
      g(gameStats ? record.GameGoalie() : record.RealGoalie()),
      separator(sep)
{
}

namespace {

using L = PlayerLine;

// Surname without its initial, ", ", and the first name's 13 stored
// characters, padding and all; appended in place, as the exports run this
// for every player.
void appendFullName(std::string& o, const L& l)
{
    appendPlayerName(o, trimmedView(l.p.LastNameView()), 4);
    o += ", ";
    o += l.p.FirstNameView();
}
void appendShortName(std::string& o, const L& l) { appendPlayerName(o, trimmedView(l.p.LastNameView()), 6); }
void appendOtherPositions(std::string& o, const L& l)
{
    std::array<std::string_view, 6> ranks;
    for (int i = 1; i <= 6; ++i)
        ranks[static_cast<std::size_t>(i - 1)] = l.p.PosRankView(i);
    appendSecondaryPositions(o, ranks);
}
// Minutes, ":" and the seconds in two digits.
void appendFatigue(std::string& o, long long seconds)
{
    const long long rest = seconds % 60;
    appendNum(o, seconds / 60);
    o += ':';
    if (rest < 0)
        o += '-';
    if (std::llabs(rest) < 10)
        o += '0';
    appendNum(o, std::llabs(rest));
}
void appendWithBlank(std::string& o, long long v)
{
    o += ' ';
    appendNum(o, v);
}
// Every character but NUL, blanks kept.
void appendNonNul(std::string& o, std::string_view text)
{
    for (char c : text)
        if (c != '\0')
            o += c;
}

#define NUM(expr) [](const L& l) -> long long { return l.expr; }
#define BLANKNUM(expr) [](const L& l, std::string& o) { appendWithBlank(o, expr); }
#define CLEAN(view) [](const L& l, std::string& o) { appendWithoutNulls(o, l.view); }

constexpr PlayerColumn DelimitedColumns[] = {
    {"Name", [](const L& l, std::string& o) {
         if (l.separator == ',')
             o += '"';
         appendFullName(o, l);
         if (l.separator == ',')
             o += '"';
     }},
    {"Short Name", [](const L& l, std::string& o) { appendShortName(o, l); }},
    {"Team", CLEAN(p.TeamCodeView())},
    {"ShotPct", NUM(p.ShotPctRating(6))},
    {"SOGPlus", NUM(p.SOGPlusRating(6))},
    {"Pos", CLEAN(p.PositionView())},
    {"Other Pos", [](const L& l, std::string& o) { appendOtherPositions(o, l); }},
    {"Rook", CLEAN(p.RookieView())},
    {"GP", NUM(s.GP())},
    {"Goals", NUM(s.Goals())},
    {"Asst", NUM(s.Assists())},
    {"Pts", NUM(s.Points())},
    {"SOG", NUM(s.SOG())},
    {"FOW", NUM(s.FOW())},
    {"FOL", NUM(s.FOL())},
    {"PPG", NUM(s.PPG())},
    {"SHG", NUM(s.SHG())},
    {"GWG", NUM(s.GWG())},
    {"GTG", NUM(s.GTG())},
    {"PIM", NUM(s.PIM())},
    {"Mins", NUM(s.Mins())},
    {"+/-", [](const L& l, std::string& o) { appendPlusMinus(o, l.s.PlusMinus()); }},
    {"Pas C", NUM(s.PassCmp())},
    {"Pas I", NUM(s.PassInc())},
    {"Cor W", NUM(s.CornersWon())},
    {"Cor L", NUM(s.CornersLost())},
    {"Ft W", NUM(s.FightsWon())},
    {"Ft L", NUM(s.FightsLost())},
    {"Ft D", NUM(s.FightsDrawn())},
    {"Hits", NUM(s.Hits())},
    {"Blks", NUM(s.BlockedShots())},
    {"Saves", NUM(g.Saves())},
    {"Gls A", NUM(g.GoalsAgainst())},
    {"GAA", CLEAN(g.GAAvgView())},
    {"W", NUM(g.W())},
    {"L", NUM(g.L())},
    {"T", NUM(g.T())},
    {"EN", NUM(g.EN())},
    {"ShO", NUM(g.ShO())},
    {"Sv Pct", CLEAN(g.SvPctView())},
    {"Sh Fat", NUM(p.ShiftFatigue())},
    {"Gm Fat", [](const L& l, std::string& o) { appendFatigue(o, l.p.GameFatigue()); }},
    {"Inj Rt", NUM(p.InjuryRating())},
    {"Skate", NUM(p.Skating())},
    {"Pass", NUM(p.Passing())},
    {"Fchk", NUM(p.Forecheck())},
    {"Phys", NUM(p.Physical())},
    {"Int", NUM(p.Intimidate())},
    {"Clr", NUM(p.Clear())},
    {"Rock", NUM(p.Rock())},
    {"Kill", NUM(p.PenaltyKill())},
    {"Blk", NUM(p.Block())},
    {"FO", NUM(p.Faceoff())},
    {"Speed", NUM(p.Speed())},
    {"C", NUM(p.DefenseRating(1))},
    {"LW", NUM(p.DefenseRating(2))},
    {"RW", NUM(p.DefenseRating(3))},
    {"LD", NUM(p.DefenseRating(4))},
    {"RD", NUM(p.DefenseRating(5))},
};

// Always from the real-life blocks, whichever statistics are chosen.
constexpr PlayerColumn RatingColumns[] = {
    {"On Goal", BLANKNUM(l.p.RealStats().ShotOnGoalRating())},
    {"Wide", BLANKNUM(l.p.RealStats().ShotWideRating())},
    {"Deflect", BLANKNUM(l.p.RealStats().ShotDeflectedRating())},
    {"Defend", BLANKNUM(l.p.RealStats().ShotDefenseRating())},
    {"Sv/Reb", BLANKNUM(l.p.RealGoalie().SaveReboundRating())},
    {"Sv/Hold", BLANKNUM(l.p.RealGoalie().SaveFaceoffRating())},
    {"Sv/Clr", BLANKNUM(l.p.RealGoalie().SaveClearRating())},
    {"Goal", BLANKNUM(l.p.RealGoalie().GoalScoredRating())},
};

constexpr PlayerField FixedFields[] = {
    {30, [](const L& l, std::string& o) { appendFullName(o, l); }},
    {15, [](const L& l, std::string& o) { appendShortName(o, l); }},
    {3, CLEAN(p.TeamCodeView())},
    {2, CLEAN(p.PositionView())},
    {11, [](const L& l, std::string& o) { appendOtherPositions(o, l); }},
    {2, NUM(s.GP())},
    {3, NUM(s.Goals())},
    {3, NUM(s.Assists())},
    {3, NUM(s.Points())},
    {4, NUM(s.SOG())},
    {4, NUM(s.FOW())},
    {4, NUM(s.FOL())},
    {2, NUM(s.PPG())},
    {2, NUM(s.SHG())},
    {2, NUM(s.GWG())},
    {2, NUM(s.GTG())},
    {3, NUM(s.PIM())},
    {4, NUM(s.Mins())},
    {3, [](const L& l, std::string& o) { appendPlusMinus(o, l.s.PlusMinus()); }},
    {4, NUM(s.PassCmp())},
    {4, NUM(s.PassInc())},
    {3, NUM(s.CornersWon())},
    {3, NUM(s.CornersLost())},
    {2, NUM(s.FightsWon())},
    {2, NUM(s.FightsLost())},
    {2, NUM(s.FightsDrawn())},
    {4, NUM(s.Hits())},
    {3, NUM(s.BlockedShots())},
    {4, NUM(g.Saves())},
    {3, NUM(g.GoalsAgainst())},
    {4, [](const L& l, std::string& o) { appendNonNul(o, l.g.GAAvgView()); }}, // blanks kept
    {2, NUM(g.W())},
    {2, NUM(g.L())},
    {2, NUM(g.T())},
    {2, NUM(g.EN())},
    {2, NUM(g.ShO())},
    {5, [](const L& l, std::string& o) { appendNonNul(o, l.g.SvPctView()); }},
    {3, NUM(p.ShiftFatigue())},
    // Two characters cannot hold "m:ss": the whole minutes, cut like any field.
    {2, NUM(p.GameFatigue() / 60)},
    {2, NUM(p.InjuryRating())},
    {1, NUM(p.Skating())},
    {1, NUM(p.Passing())},
    {1, NUM(p.Forecheck())},
    {1, NUM(p.Physical())},
    {1, NUM(p.Intimidate())},
    {1, NUM(p.Clear())},
    {1, NUM(p.Rock())},
    {1, NUM(p.PenaltyKill())},
    {1, NUM(p.Block())},
    {1, NUM(p.Faceoff())},
    {1, NUM(p.Speed())},
    {1, NUM(p.DefenseRating(1))},
    {1, NUM(p.DefenseRating(2))},
    {1, NUM(p.DefenseRating(3))},
    {1, NUM(p.DefenseRating(4))},
    {1, NUM(p.DefenseRating(5))},
};

#undef NUM
#undef CLEAN
#undef BLANKNUM

static_assert(std::size(DelimitedColumns) == 59);
static_assert(totalWidth(FixedFields) + 2 == FixedPlayerRecordLength);

} // namespace

std::span<const PlayerColumn> delimitedPlayerColumns() { return DelimitedColumns; }
std::span<const PlayerColumn> delimitedPlayerRatingColumns() { return RatingColumns; }
std::span<const PlayerField> fixedPlayerFields() { return FixedFields; }

PlayerSelection::PlayerSelection(const ExportOptions& o) : all_(o.allPlayers)
{
    if (o.pool)
        code_ = std::string(1, '\0') + "  ";
    else
        code_ = (o.teamText + "   ").substr(0, 3);
}

bool PlayerSelection::operator()(const PlayerRecord& p) const
{
    if (all_)
        return true;
    const std::string code = p.TeamCode();
    return code == code_ || (code_[0] == '\0' && code[0] == '\0');
}

} // namespace vkr
