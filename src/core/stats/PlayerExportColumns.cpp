/*
 * Defines what each player column holds, as tables that the export writers walk for every player.
 * A PlayerLine binds one record to the game-league or real-life blocks; a table entry then either
 * names a number field by block, offset and size, or gives a function that returns or appends
 * text. The delimited and the fixed tables share the append helpers, so names and positions are
 * built the same way in both. PlayerSelection decides separately which records are exported at
 * all.
 */
#include "PlayerExportColumns.h"

#include "stats/ExportText.h"

#include "common/TextRoutines.h"

#include <array>
#include <cstdlib>

namespace vkr {

// The choice of blocks is made twice and must agree: text and plus/minus columns read through s
// and g, plain number columns through the addresses in parts_. Those addresses point into the
// record's bytes in the order record, statistics, goalie, so the record must outlive the line.
PlayerLine::PlayerLine(const PlayerRecord& record, bool gameStats, char sep)
    : p(record),
      s(gameStats ? record.GameStats() : record.RealStats()),
      g(gameStats ? record.GameGoalie() : record.RealGoalie()),
      separator(sep),
      parts_{record.bytes().data(),
             record.bytes().data() + (gameStats ? PlayerRecord::GameStatsOffset : PlayerRecord::RealStatsOffset),
             record.bytes().data() + (gameStats ? PlayerRecord::GameGoalieOffset : PlayerRecord::RealGoalieOffset)}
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
    // The ranks are numbered from 1 in the record and from 0 in the array, so rank 6 goes to
    // element 5. They are views, gathered without copying the text.
    std::array<std::string_view, 6> ranks;
    for (int i = 1; i <= 6; ++i)
        ranks[static_cast<std::size_t>(i - 1)] = l.p.PosRankView(i);
    appendSecondaryPositions(o, ranks);
}
// Minutes, ":" and the seconds in two digits.
void appendFatigue(std::string& o, long long seconds)
{
    // Room for two numbers of the greatest length plus ":", "-" and "0". The full length is needed
    // even for short numbers, because putNum may overwrite bytes past the digits it returns.
    char text[2 * MaxNumChars + 3];
    const long long rest = seconds % 60;
    char* p = putNum(text, seconds / 60);
    *p++ = ':';
    // The remainder takes the sign of the total, so the sign is written before the padding zero:
    // 125 gives "2:05" and -65 gives "-1:-05".
    if (rest < 0)
        *p++ = '-';
    if (std::llabs(rest) < 10)
        *p++ = '0';
    p = putNum(p, std::llabs(rest));
    o.append(text, static_cast<std::size_t>(p - text));
}
// The blank is put before negative numbers too: 7 gives " 7" and -7 gives " -7".
void appendWithBlank(std::string& o, long long v)
{
    o += ' ';
    appendNum(o, v);
}

// NUM and CLEAN put "l." in front of their argument themselves, while BLANKNUM takes a whole
// expression that must name l. The macros are undefined again after the tables.
#define NUM(expr) [](const L& l) -> long long { return l.expr; }
// Number fields read in place: of the record, of the chosen statistics and
// goalie blocks, and element i of a one-byte array of the record.
#define REC(F) fieldAt<PlayerRecord>(L::Record, PlayerRecord::F##Offset, PlayerRecord::F##Bytes)
// Reads from the block chosen for this line, so the same column serves game-league and real-life
// exports.
#define STAT(F) fieldAt<PlayerStatBlock>(L::Stats, PlayerStatBlock::F##Offset, PlayerStatBlock::F##Bytes)
#define GOALIE(F) fieldAt<GoalieStatBlock>(L::Goalie, GoalieStatBlock::F##Offset, GoalieStatBlock::F##Bytes)
// The element number i counts from 1: element 6 lies 5 bytes after the start of the array.
#define REC_U8(F, i) fieldAt<PlayerRecord>(L::Record, PlayerRecord::F##Offset + (i) - 1, 1)
#define BLANKNUM(expr) [](const L& l, std::string& o) { appendWithBlank(o, expr); }
// The function returns a view of stored text and makes no copy, so the record must still be there
// when the value is appended.
#define CLEAN(view) [](const L& l) -> std::string_view { return l.view; }

constexpr PlayerColumn DelimitedColumns[] = {
    {"Name", [](const L& l, std::string& o) {
         // The full name contains a comma of its own, between surname and first name. With the
         // comma as separator it is quoted, or the name would be read as two columns; with the
         // other separators it stays bare.
         if (l.separator == ',')
             o += '"';
         appendFullName(o, l);
         if (l.separator == ',')
             o += '"';
     }},
    {"Short Name", [](const L& l, std::string& o) { appendShortName(o, l); }},
    {"Team", CLEAN(p.TeamCodeView())},
    {"ShotPct", REC_U8(ShotPctRating, 6)},
    {"SOGPlus", REC_U8(SOGPlusRating, 6)},
    {"Pos", CLEAN(p.PositionView())},
    {"Other Pos", [](const L& l, std::string& o) { appendOtherPositions(o, l); }},
    {"Rook", CLEAN(p.RookieView())},
    {"GP", STAT(GP)},
    {"Goals", STAT(Goals)},
    {"Asst", STAT(Assists)},
    {"Pts", STAT(Points)},
    {"SOG", STAT(SOG)},
    {"FOW", STAT(FOW)},
    {"FOL", STAT(FOL)},
    {"PPG", STAT(PPG)},
    {"SHG", STAT(SHG)},
    {"GWG", STAT(GWG)},
    {"GTG", STAT(GTG)},
    {"PIM", STAT(PIM)},
    {"Mins", STAT(Mins)},
    {"+/-", PlusSign<L>{[](const L& l) -> long long { return l.s.PlusMinus(); }}},
    {"Pas C", STAT(PassCmp)},
    {"Pas I", STAT(PassInc)},
    {"Cor W", STAT(CornersWon)},
    {"Cor L", STAT(CornersLost)},
    {"Ft W", STAT(FightsWon)},
    {"Ft L", STAT(FightsLost)},
    {"Ft D", STAT(FightsDrawn)},
    {"Hits", STAT(Hits)},
    {"Blks", STAT(BlockedShots)},
    {"Saves", GOALIE(Saves)},
    {"Gls A", GOALIE(GoalsAgainst)},
    {"GAA", CLEAN(g.GAAvgView())},
    {"W", GOALIE(W)},
    {"L", GOALIE(L)},
    {"T", GOALIE(T)},
    {"EN", GOALIE(EN)},
    {"ShO", GOALIE(ShO)},
    {"Sv Pct", CLEAN(g.SvPctView())},
    {"Sh Fat", REC(ShiftFatigue)},
    {"Gm Fat", [](const L& l, std::string& o) { appendFatigue(o, l.p.GameFatigue()); }},
    {"Inj Rt", REC(InjuryRating)},
    {"Skate", REC(Skating)},
    {"Pass", REC(Passing)},
    {"Fchk", REC(Forecheck)},
    {"Phys", REC(Physical)},
    {"Int", REC(Intimidate)},
    {"Clr", REC(Clear)},
    {"Rock", REC(Rock)},
    {"Kill", REC(PenaltyKill)},
    {"Blk", REC(Block)},
    {"FO", REC(Faceoff)},
    {"Speed", REC(Speed)},
    {"C", REC_U8(DefenseRating, 1)},
    {"LW", REC_U8(DefenseRating, 2)},
    {"RW", REC_U8(DefenseRating, 3)},
    {"LD", REC_U8(DefenseRating, 4)},
    {"RD", REC_U8(DefenseRating, 5)},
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

// Order and widths are the record's layout: changing one width moves every field after it. The
// order is that of the delimited columns without ShotPct, SOGPlus and Rook. The goals-against
// average and save percentage go through BlanksKept here, where the delimited table uses CLEAN.
constexpr PlayerExportField FixedFields[] = {
    {30, [](const L& l, std::string& o) { appendFullName(o, l); }},
    {15, [](const L& l, std::string& o) { appendShortName(o, l); }},
    {3, CLEAN(p.TeamCodeView())},
    {2, CLEAN(p.PositionView())},
    {11, [](const L& l, std::string& o) { appendOtherPositions(o, l); }},
    {2, STAT(GP)},
    {3, STAT(Goals)},
    {3, STAT(Assists)},
    {3, STAT(Points)},
    {4, STAT(SOG)},
    {4, STAT(FOW)},
    {4, STAT(FOL)},
    {2, STAT(PPG)},
    {2, STAT(SHG)},
    {2, STAT(GWG)},
    {2, STAT(GTG)},
    {3, STAT(PIM)},
    {4, STAT(Mins)},
    {3, PlusSign<L>{[](const L& l) -> long long { return l.s.PlusMinus(); }}},
    {4, STAT(PassCmp)},
    {4, STAT(PassInc)},
    {3, STAT(CornersWon)},
    {3, STAT(CornersLost)},
    {2, STAT(FightsWon)},
    {2, STAT(FightsLost)},
    {2, STAT(FightsDrawn)},
    {4, STAT(Hits)},
    {3, STAT(BlockedShots)},
    {4, GOALIE(Saves)},
    {3, GOALIE(GoalsAgainst)},
    {4, BlanksKept<L>{[](const L& l) { return l.g.GAAvgView(); }}},
    {2, GOALIE(W)},
    {2, GOALIE(L)},
    {2, GOALIE(T)},
    {2, GOALIE(EN)},
    {2, GOALIE(ShO)},
    {5, BlanksKept<L>{[](const L& l) { return l.g.SvPctView(); }}},
    {3, REC(ShiftFatigue)},
    // Two characters cannot hold "m:ss": the whole minutes, cut like any field.
    {2, NUM(p.GameFatigue() / 60)},
    {2, REC(InjuryRating)},
    {1, REC(Skating)},
    {1, REC(Passing)},
    {1, REC(Forecheck)},
    {1, REC(Physical)},
    {1, REC(Intimidate)},
    {1, REC(Clear)},
    {1, REC(Rock)},
    {1, REC(PenaltyKill)},
    {1, REC(Block)},
    {1, REC(Faceoff)},
    {1, REC(Speed)},
    {1, REC_U8(DefenseRating, 1)},
    {1, REC_U8(DefenseRating, 2)},
    {1, REC_U8(DefenseRating, 3)},
    {1, REC_U8(DefenseRating, 4)},
    {1, REC_U8(DefenseRating, 5)},
};

#undef NUM
#undef REC
#undef STAT
#undef GOALIE
#undef REC_U8
#undef CLEAN
#undef BLANKNUM

// Stops the build when a column is added or dropped without this count being changed on purpose.
static_assert(std::size(DelimitedColumns) == 59);
// The field widths add up to two less than the record length: 178 of the 180 bytes. A field made
// wider must be balanced by another, or the build stops.
static_assert(totalWidth(FixedFields) + 2 == FixedPlayerRecordLength);

} // namespace

// The spans point to constant tables that exist for the whole run, so callers may keep them.
std::span<const PlayerColumn> delimitedPlayerColumns() { return DelimitedColumns; }
// Kept apart from the standard columns because only an export with tSwitch set appends them.
std::span<const PlayerColumn> delimitedPlayerRatingColumns() { return RatingColumns; }
std::span<const PlayerExportField> fixedPlayerFields() { return FixedFields; }

// Prepares the three-character code that records are compared with; it plays no part when all
// players are chosen.
PlayerSelection::PlayerSelection(const ExportOptions& o) : all_(o.allPlayers)
{
    // The NUL is added as a counted character, since a literal starting with NUL would convert to
    // an empty string.
    if (o.pool)
        code_ = std::string(1, '\0') + "  ";
    else
        code_ = (o.teamText + "   ").substr(0, 3);
}

bool PlayerSelection::operator()(const PlayerRecord& p) const
{
    // Tested first, so the all-players scope wins even when a team or the pool is also set.
    if (all_)
        return true;
    const std::string code = p.TeamCode();
    // The first test needs all characters to match, padding included: the entry "AB" was padded to
    // "AB " above. The second lets the pool match every code that starts with NUL, whatever bytes
    // follow it.
    return code == code_ || (code_[0] == '\0' && code[0] == '\0');
}

} // namespace vkr
