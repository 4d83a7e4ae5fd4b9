/*
 * Defines what each team export column contains, as two constant tables that map a TeamLine to
 * text or a number. Figures come from three places: the chosen statistics block, the team record
 * itself and the totals of its players. Road and even records are stored nowhere and are worked
 * out by subtraction. Both tables list the same 50 values in the same order, one with headings and
 * the other with widths, so a new column normally belongs in both.
 */
#include "TeamExportColumns.h"

#include "stats/ExportText.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

namespace vkr {

// The block is held by value, but the record and totals are references and must outlive the line.
// The choice of block decides every figure read through b, while those read through t stay the
// same.
TeamLine::TeamLine(const TeamRecord& record, bool gameStats, const TeamTotals& totals)
    : t(record), b(gameStats ? record.GameStats() : record.RealStats()), tot(totals)
{
}

namespace {

using L = TeamLine;

std::string abbr(const L& l) { return RemoveNulls(l.t.TeamCode()); }
std::string city(const L& l) { return RemoveNulls(l.t.City()); }
std::string nickname(const L& l) { return RemoveNulls(l.t.Nickname()); }
std::string division(const L& l) { return l.t.Division(); } // the raw character, NUL and all

// Won-lost-tied figures the team record does not keep, from the block's
// stored W, L, T.
double wins(const L& l) { return readNumber(l.b.W()); }
double losses(const L& l) { return readNumber(l.b.L()); }
double ties(const L& l) { return readNumber(l.b.T()); }
// Leading plus trailing, summed wide.
using WltField = std::int16_t (WinLossTieBlock::*)() const;
// The member pointer selects W, L or T, so one function serves all three even-after-two columns.
double leadAndTrail(const L& l, WltField f)
{
    return static_cast<double>((l.t.LeadingAfter2WLT().*f)()) + (l.t.TrailingAfter2WLT().*f)();
}

// The four macros make lambdas that capture nothing, which lets them stand in constexpr tables.
// STORED and TEXT append text to the output, while WLT and TOTAL return a number and leave the
// formatting to the column's writer. The expression given to TEXT can use l, the lambda's
// parameter.
#define STORED(F) [](const L& l, std::string& o) { o += storedValueText(l.b.F()); }
#define WLT(Block, F) [](const L& l) -> long long { return l.t.Block().F(); }
#define TOTAL(F) [](const L& l) -> long long { return l.tot.F; }
#define TEXT(expr) [](const L& l, std::string& o) { o += expr; }

// Total less home. The total comes from the chosen block but the home figures from the record, so
// the two belong together only with game statistics; the situational flag in the tables keeps the
// difference out of a real-life export.
std::string roadW(const L& l) { return wholeText(wins(l) - l.t.HomeWLT().W()); }
std::string roadL(const L& l) { return wholeText(losses(l) - l.t.HomeWLT().L()); }
std::string roadT(const L& l) { return wholeText(ties(l) - l.t.HomeWLT().T()); }
// Games neither led nor trailed after two periods: 30 wins, of which 20 came when leading and 4
// when trailing, leave 6.
std::string evenW(const L& l) { return wholeText(wins(l) - leadAndTrail(l, &WinLossTieBlock::W)); }
std::string evenL(const L& l) { return wholeText(losses(l) - leadAndTrail(l, &WinLossTieBlock::L)); }
std::string evenT(const L& l) { return wholeText(ties(l) - leadAndTrail(l, &WinLossTieBlock::T)); }

// Array order is column order in the file, and each heading sits beside its value. A final true
// marks a situational column.
constexpr TeamColumn DelimitedColumns[] = {
    {"Abbr", TEXT(abbr(l))},
    {"City", TEXT(city(l))},
    {"Nickname", TEXT(nickname(l))},
    {"Div", TEXT(division(l))},
    {"GP", TEXT(cleanedText(l.b.GP()))}, // as stored, not reformatted
    {"W", STORED(W)},
    {"L", STORED(L)},
    {"T", STORED(T)},
    {"Pts", STORED(Pts)},
    {"GF", STORED(GF)},
    {"GA", STORED(GA)},
    {"PPA", STORED(PPA)},
    {"PPG", STORED(PPG)},
    {"PP Min", STORED(PPMin)},
    {"Opp PPA", STORED(OppPPA)},
    {"Opp PPG", STORED(OppPPG)},
    {"SH Min", STORED(SHMin)},
    {"PIM", STORED(PIM)},
    {"SHG", TOTAL(shg)},
    {"Home W", WLT(HomeWLT, W), true},
    {"Home L", WLT(HomeWLT, L), true},
    {"Home T", WLT(HomeWLT, T), true},
    {"Road W", TEXT(roadW(l)), true},
    {"Road L", TEXT(roadL(l)), true},
    {"Road T", TEXT(roadT(l)), true},
    {"Div W", WLT(DivisionWLT, W), true},
    {"Div L", WLT(DivisionWLT, L), true},
    {"Div T", WLT(DivisionWLT, T), true},
    {"OT W", WLT(OvertimeWLT, W), true},
    {"OT L", WLT(OvertimeWLT, L), true},
    {"Lead 2 W", WLT(LeadingAfter2WLT, W), true},
    {"Lead 2 L", WLT(LeadingAfter2WLT, L), true},
    {"Lead 2 T", WLT(LeadingAfter2WLT, T), true},
    {"Trail 2 W", WLT(TrailingAfter2WLT, W), true},
    {"Trail 2 L", WLT(TrailingAfter2WLT, L), true},
    {"Trail 2 T", WLT(TrailingAfter2WLT, T), true},
    {"Even 2 W", TEXT(evenW(l)), true},
    {"Even 2 L", TEXT(evenL(l)), true},
    {"Even 2 T", TEXT(evenT(l)), true},
    {"Long Streak", [](const L& l) -> long long { return l.t.LongestStreak(); }, true},
    {"SOG", TOTAL(sog)},
    {"Opp SOG", TOTAL(oppSog)},
    {"FOW", TOTAL(fow)},
    {"FOL", TOTAL(fol)},
    {"Cor W", TOTAL(cornersWon)},
    {"Cor L", TOTAL(cornersLost)},
    {"Pass Comp", TOTAL(passCmp)},
    {"Pass Inc", TOTAL(passInc)},
    {"EN", TOTAL(en)},
    {"ShO", TOTAL(sho)},
};

// The number is the field's width in characters, so changing one shifts every field after it. GP
// goes through storedValueText here, unlike the delimited table, which keeps the stored text.
constexpr TeamExportField FixedFields[] = {
    // Blanks trimmed before the NULs are removed.
    {3, TEXT(RemoveChar(trimBlanks(l.t.TeamCode()), std::string(1, '\0')))},
    {21, TEXT(city(l))},
    {21, TEXT(nickname(l))},
    {1, TEXT(division(l))},
    {3, STORED(GP)},
    {3, STORED(W)},
    {3, STORED(L)},
    {3, STORED(T)},
    {3, STORED(Pts)},
    {4, STORED(GF)},
    {4, STORED(GA)},
    {4, STORED(PPA)},
    {4, STORED(PPG)},
    {6, STORED(PPMin)},
    {4, STORED(OppPPA)},
    {4, STORED(OppPPG)},
    {6, STORED(SHMin)},
    {5, STORED(PIM)},
    {2, TOTAL(shg)},
    {2, WLT(HomeWLT, W), true},
    {2, WLT(HomeWLT, L), true},
    {2, WLT(HomeWLT, T), true},
    {2, TEXT(roadW(l)), true},
    {2, TEXT(roadL(l)), true},
    {2, TEXT(roadT(l)), true},
    {2, WLT(DivisionWLT, W), true},
    {2, WLT(DivisionWLT, L), true},
    {2, WLT(DivisionWLT, T), true},
    {2, WLT(OvertimeWLT, W), true},
    {2, WLT(OvertimeWLT, L), true},
    {2, WLT(LeadingAfter2WLT, W), true},
    {2, WLT(LeadingAfter2WLT, L), true},
    {2, WLT(LeadingAfter2WLT, T), true},
    {2, WLT(TrailingAfter2WLT, W), true},
    {2, WLT(TrailingAfter2WLT, L), true},
    {2, WLT(TrailingAfter2WLT, T), true},
    {2, TEXT(evenW(l)), true},
    {2, TEXT(evenL(l)), true},
    {2, TEXT(evenT(l)), true},
    {2, [](const L& l) -> long long { return l.t.LongestStreak(); }, true},
    {5, TOTAL(sog)},
    {5, TOTAL(oppSog)},
    {5, TOTAL(fow)},
    {5, TOTAL(fol)},
    {5, TOTAL(cornersWon)},
    {5, TOTAL(cornersLost)},
    {5, TOTAL(passCmp)},
    {5, TOTAL(passInc)},
    {2, TOTAL(en)},
    {2, TOTAL(sho)},
};

#undef STORED
#undef WLT
#undef TOTAL
#undef TEXT

static_assert(std::size(DelimitedColumns) == 50);
// The widths add up to 190, and the CR LF brings the record to 192. A width changed without the
// record length stops the build.
static_assert(totalWidth(FixedFields) + 2 == FixedTeamRecordLength);

} // namespace

// The spans point at constant tables that last as long as the program, so callers may keep them.
std::span<const TeamColumn> delimitedTeamColumns() { return DelimitedColumns; }
std::span<const TeamExportField> fixedTeamFields() { return FixedFields; }

} // namespace vkr
