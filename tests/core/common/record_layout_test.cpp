// Every field of every record at the offset and width the game's layouts
// give: the fields of each table tile their record without gap or overlap, a
// field reads exactly its own bytes, and writing it changes nothing else.

#include "LeagueFixture.h"
#include "common/HeaderRecords.h"
#include "common/LeagueRecord.h"
#include "common/PlayerRecord.h"
#include "common/ScheduleRecord.h"
#include "common/TeamProfileRecord.h"
#include "common/TeamRecord.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vkr;

namespace {

// The largest std::size_t cannot be an offset or width in these records, so it marks a field
// without a declared constant to compare.
constexpr std::size_t NoConstant = ~std::size_t{0};

// One row of a layout table. Offset and width are stated by the test itself, and the two functions
// reach the field through the record's own getter and setter, so a wrong position on either side
// makes them disagree.
template <class R>
struct Field {
    std::string name;
    std::size_t off;
    std::size_t width;
    std::function<void(R&)> invert;                // writes the field with every byte inverted
    std::function<std::string(const R&)> rawValue; // the value read, as the bytes it stands for
    // The record's own Offset and Width constants, where it declares them.
    std::size_t declaredOff = NoConstant;
    // Array rows share the width of one element; blocks declare just an offset, so this stays
    // unset for them.
    std::size_t declaredWidth = NoConstant;
};

// Inverting changes every byte whatever it held, so a byte that a setter misses cannot look as if
// it had been written. Doing it twice gives back the original.
std::string inverted(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(~c);
    return s;
}
// Puts the low byte first, as the records store it: -2 is 0xFFFE and becomes FE FF. The unsigned
// cast keeps the shift from bringing in sign bits.
std::string le16(std::int16_t v)
{
    const auto u = static_cast<std::uint16_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}
std::string le8(std::uint8_t v) { return std::string(1, static_cast<char>(v)); }
// Copies by range and not as a C string, so NUL bytes inside the record are kept.
template <class B>
std::string raw(const B& b)
{
    return std::string(b.bytes().begin(), b.bytes().end());
}
// Works on its own copy of the block; the record changes only when the result is passed to the
// setter.
template <class B>
B invertedBlock(B b)
{
    for (auto& x : b.bytes())
        x = static_cast<std::uint8_t>(~x);
    return b;
}

// Adds one table row per element, numbered from 1 like the accessors. Element i lies at off +
// width * (i - 1): the ninth of the 14-byte lines from offset 164 starts at 276 and ends at 290,
// where the next field begins.
template <class R>
void addArray(std::vector<Field<R>>& t, const std::string& name, std::size_t off, std::size_t width, int count,
              std::function<void(R&, int)> invert, std::function<std::string(const R&, int)> rawValue,
              std::size_t declaredOff = NoConstant, std::size_t declaredWidth = NoConstant)
{
    for (int i = 1; i <= count; ++i) {
        const std::size_t at = off + width * static_cast<std::size_t>(i - 1);
        // The lambdas capture by value, because they are called after the loop counter and the
        // parameters are gone. A declared offset names the first element and is moved along with
        // i.
        t.push_back({name + "(" + std::to_string(i) + ")", at, width, [=](R& r) { invert(r, i); },
                     [=](const R& r) { return rawValue(r, i); },
                     declaredOff == NoConstant ? NoConstant : declaredOff + width * static_cast<std::size_t>(i - 1),
                     declaredWidth});
    }
}

// Field table entries; R is the record type of the table being built.
#define TXT(N, off, w)                                                                                       \
    Field<R>{#N, off, w, [](R& r) { r.set##N(inverted(r.N())); }, [](const R& r) { return r.N(); },         \
             R::N##Offset, R::N##Width}
// The complement is computed as an int and has to be cast back. Numeric rows carry no declared
// constants, so their position is checked just by reading and writing.
#define I16(N, off)                                                                                          \
    Field<R>{#N, off, 2, [](R& r) { r.set##N(static_cast<std::int16_t>(~r.N())); },                        \
             [](const R& r) { return le16(r.N()); }}
#define U8(N, off)                                                                                           \
    Field<R>{#N, off, 1, [](R& r) { r.set##N(static_cast<std::uint8_t>(~r.N())); },                        \
             [](const R& r) { return le8(r.N()); }}
// A block goes through its setter as a whole object, so this also checks that copying it in and
// out keeps its bytes.
#define BLOCK(N, off, w)                                                                                     \
    Field<R>{#N, off, w, [](R& r) { r.set##N(invertedBlock(r.N())); }, [](const R& r) { return raw(r.N()); }, \
             R::N##Offset}
// The array forms append to a local vector that must be named t, and they need R defined in the
// same scope. They come after the table's initial list, which is fine because the order of rows
// does not matter to the check.
#define TXT_ARR(N, off, w, n)                                                                                \
    addArray<R>(t, #N, off, w, n, [](R& r, int i) { r.set##N(i, inverted(r.N(i))); },                      \
                [](const R& r, int i) { return r.N(i); }, R::N##Offset, R::N##Width)
#define I16_ARR(N, off, n)                                                                                   \
    addArray<R>(t, #N, off, 2, n, [](R& r, int i) { r.set##N(i, static_cast<std::int16_t>(~r.N(i))); },    \
                [](const R& r, int i) { return le16(r.N(i)); })
#define U8_ARR(N, off, n)                                                                                    \
    addArray<R>(t, #N, off, 1, n, [](R& r, int i) { r.set##N(i, static_cast<std::uint8_t>(~r.N(i))); },    \
                [](const R& r, int i) { return le8(r.N(i)); })
// Passes no declared offset, unlike the single block above.
#define BLOCK_ARR(N, off, w, n)                                                                              \
    addArray<R>(t, #N, off, w, n, [](R& r, int i) { r.set##N(i, invertedBlock(r.N(i))); },                 \
                [](const R& r, int i) { return raw(r.N(i)); })

// First checks that the table covers the record, then tests each field alone against a byte image
// of the same record. The first part is what makes the second complete: with no byte uncovered, no
// part of the record goes untested.
template <class R>
void checkLayout(const std::vector<Field<R>>& fields)
{
    // Counts the fields that claim each byte: 0 is a gap and 2 an overlap. The bound on i keeps a
    // field that runs past the record from writing outside this vector.
    std::vector<int> cover(R::Size, 0);
    for (const auto& f : fields)
        for (std::size_t i = f.off; i < f.off + f.width && i < R::Size; ++i)
            ++cover[i];
    for (std::size_t i = 0; i < R::Size; ++i)
        EXPECT_EQ(cover[i], 1) << "byte " << i << " belongs to " << cover[i] << " fields";

    // With varied contents, a getter that reads a neighbour's bytes is unlikely to return the
    // right value by chance, as it could in a record of zeros.
    const R original = vkrtest::randomRecord<R>(7);
    const std::string before = raw(original);
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        if (f.declaredOff != NoConstant) {
            EXPECT_EQ(f.declaredOff, f.off) << "declared offset";
        }
        if (f.declaredWidth != NoConstant) {
            EXPECT_EQ(f.declaredWidth, f.width) << "declared width";
        }
        // The getter must return the bytes unaltered, so a text getter that trimmed blanks or
        // stopped at a NUL would fail here.
        EXPECT_EQ(f.rawValue(original), before.substr(f.off, f.width)) << "reads other bytes";
        // A fresh copy for each field keeps one faulty setter from spoiling the results of the
        // fields after it.
        R r = original;
        f.invert(r);
        const std::string after = raw(r);
        // The expected image is the original with just this field's bytes inverted, so a setter
        // that writes too much, too little or elsewhere differs from it.
        std::string expected = before;
        for (std::size_t i = f.off; i < f.off + f.width; ++i)
            expected[i] = static_cast<char>(~expected[i]);
        EXPECT_EQ(after, expected) << "writes other bytes";
        // The second inversion reads what the setter has just stored, which ties getter and setter
        // together.
        f.invert(r);
        EXPECT_EQ(raw(r), before) << "does not write back what it read";
    }
}

} // namespace

// The parts add up to 26 + 7 = 33 bytes, the element width used for the divisions in the league
// record.
TEST(RecordLayout, DivisionBlock)
{
    using R = DivisionBlock;
    checkLayout<R>({TXT(DivisionName, 0, 26), TXT(Reserved26, 26, 7)});
}

TEST(RecordLayout, LeagueRecord)
{
    using R = LeagueRecord;
    // The holes in this list are filled by the arrays below: four names of 33 bytes cover 34 to
    // 165, eight divisions cover 177 to 440, and eight single characters cover 441 to 448. The
    // 16-bit field at 451 has an odd offset, so the record is packed without alignment.
    std::vector<Field<R>> t = {
        TXT(LeagueName, 0, 33),       TXT(NumConferences, 33, 1), TXT(NumPeriods, 166, 1),
        TXT(PeriodLength, 167, 3),    TXT(Overtime, 170, 1),      TXT(SuddenDeath, 171, 1),
        TXT(OTLength, 172, 3),        TXT(ContinueIfTied, 175, 1), TXT(NumDivisions, 176, 1),
        TXT(Zamboni, 449, 1),         TXT(Fatigue, 450, 1),       I16(Reserved451, 451),
        TXT(EjectInstigator, 453, 1), TXT(ReplaceCoincidentalMinors, 454, 1),
        TXT(Injuries, 455, 1),        TXT(Siren, 456, 1),
    };
    TXT_ARR(ConferenceNames, 34, 33, 4);
    BLOCK_ARR(Divisions, 177, 33, 8);
    TXT_ARR(DivisionConference, 441, 1, 8);
    checkLayout(t);
}

// The headers are 866, 262 and 10 bytes long, the same as the team, player and index records. A
// header can therefore fill the place of record 1, with the real records following from 2.
TEST(RecordLayout, Headers)
{
    {
        using R = TeamFileHeader;
        checkLayout<R>({I16(RecordCount, 0), TXT(Reserved2, 2, 14), TXT(Reserved16, 16, 850)});
    }
    {
        using R = PlayerFileHeader;
        std::vector<Field<R>> t = {I16(RecordCount, 0), TXT(Reserved18, 18, 228)};
        // Two arrays of eight 16-bit values enclose the reserved text: 2 to 17 before it and 246
        // to 261 after it.
        I16_ARR(LegacyPasswordCodes, 2, 8);
        I16_ARR(PasswordCodes, 246, 8);
        checkLayout(t);
    }
    {
        using R = PlayerIndexHeader;
        checkLayout<R>({I16(RecordCount, 0), TXT(Reserved2, 2, 8)});
    }
}

// These blocks are 6, 14 and 65 bytes long, the widths with which they appear in the team record.
// Each sits in its own scope so that R can name a different type.
TEST(RecordLayout, TeamBlocks)
{
    {
        using R = WinLossTieBlock;
        checkLayout<R>({I16(W, 0), I16(L, 2), I16(T, 4)});
    }
    {
        using R = LineBlock;
        checkLayout<R>({I16(C, 0), I16(LD, 2), I16(RD, 4), I16(LW, 6), I16(RW, 8), TXT(Reserved10, 10, 2), I16(G, 12)});
    }
    {
        using R = TeamStatBlock;
        checkLayout<R>({TXT(GP, 0, 3), TXT(W, 3, 3), TXT(L, 6, 3), TXT(T, 9, 3), TXT(Pts, 12, 4), TXT(GF, 16, 5),
                        TXT(GA, 21, 5), TXT(PPA, 26, 5), TXT(PPG, 31, 5), TXT(OppPPA, 36, 5), TXT(OppPPG, 41, 5),
                        TXT(PPMin, 46, 7), TXT(SHMin, 53, 7), TXT(PIM, 60, 5)});
    }
}

TEST(RecordLayout, LineBlockGridColumnsAndSlots)
{
    // Grid columns C, LW, RW, LD, RD against the storage order C, LD, RD, LW, RW.
    LineBlock b;
    // The values are given in grid order, so slot k has to return k; an accessor that followed the
    // storage order would return 4 for slot 2.
    b.setC(1);
    b.setLW(2);
    b.setRW(3);
    b.setLD(4);
    b.setRD(5);
    b.setG(6);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(b.gridSlot(k), k);
    // Writing by grid slot has to reach the same field as the named accessor: the fourth column is
    // LD, stored second.
    b.setGridSlot(4, 44);
    EXPECT_EQ(b.LD(), 44);
    // Walking the offset table gives the storage order C, LD, RD, LW, RW, G. The goalie's slot
    // comes after two reserved bytes, which the table has to skip.
    std::vector<int> slots;
    for (std::size_t off : LineBlock::SlotOffsets)
        slots.push_back(b.i16(off));
    EXPECT_EQ(slots, (std::vector<int>{1, 44, 5, 2, 3, 6}));
}

// The table of field descriptions repeats the offsets and widths of the team statistics block, so
// a change to one has to be made in the other. Each picture is one character shorter than its
// field: "#0" in 3 bytes, "###0" in 5.
TEST(RecordLayout, TeamStatFieldsTable)
{
    struct Expect {
        std::size_t off, width;
        const char* picture;
    };
    const Expect want[14] = {{0, 3, "#0"},   {3, 3, "#0"},   {6, 3, "#0"},   {9, 3, "#0"},     {12, 4, "##0"},
                             {16, 5, "###0"}, {21, 5, "###0"}, {26, 5, "###0"}, {31, 5, "###0"}, {36, 5, "###0"},
                             {41, 5, "###0"}, {46, 7, "#####0"}, {53, 7, "#####0"}, {60, 5, "###0"}};
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(TeamStatFields[i].name);
        EXPECT_EQ(TeamStatFields[i].offset, want[i].off);
        EXPECT_EQ(TeamStatFields[i].width, want[i].width);
        // Compares the characters, since equal literals need not share an address.
        EXPECT_STREQ(TeamStatFields[i].picture, want[i].picture);
    }
}

TEST(RecordLayout, TeamRecord)
{
    using R = TeamRecord;
    std::vector<Field<R>> t = {
        TXT(City, 0, 21),
        TXT(Nickname, 21, 21),
        TXT(TeamCode, 42, 4),
        TXT(Division, 46, 1),
        TXT(HomeIce, 47, 25),
        TXT(Reserved72, 72, 12),
        I16(CurrentStreak, 84),
        I16(LongestStreak, 86),
        TXT(Last10, 88, 10),
        BLOCK(HomeWLT, 98, 6),
        BLOCK(DivisionWLT, 104, 6),
        BLOCK(OvertimeWLT, 110, 6),
        BLOCK(LeadingAfter2WLT, 116, 6),
        BLOCK(TrailingAfter2WLT, 122, 6),
        TXT(Reserved128, 128, 12),
        I16(TimeOffZone, 140),
        I16(TimeNeutralZone, 142),
        I16(TimeDefZone, 144),
        TXT(Reserved146, 146, 18),
        TXT(RinkLength, 290, 4),
        BLOCK(RealStats, 294, 65),
        BLOCK(GameStats, 359, 65),
        BLOCK(ThirdStats, 424, 65),
        TXT(ForeColor, 489, 3),
        TXT(BackColor, 492, 3),
        TXT(AheadMinutes, 560, 3),
        TXT(BehindMinutes, 563, 3),
        TXT(PullGoalieDown1, 566, 4),
        TXT(PullGoalieDown2, 570, 4),
        TXT(WeightForwards, 730, 4),
        TXT(WeightDefence, 734, 4),
        TXT(IgnoreFatigue, 864, 1),
        TXT(IcePuck, 865, 1),
    };
    // Nine lines of 14 bytes fill 164 to 289, between the reserved text and the rink length.
    BLOCK_ARR(Lines, 164, 14, 9);
    // From here the arrays follow one another: three sets of nine characters end at 522, ten shift
    // lengths of three at 552, and the two margins at 560, where the minutes begin.
    TXT_ARR(ForecheckNormal, 495, 1, 9);
    TXT_ARR(ForecheckOffensive, 504, 1, 9);
    TXT_ARR(ForecheckDefensive, 513, 1, 9);
    TXT_ARR(ShiftsForward, 522, 3, 5);
    TXT_ARR(ShiftsDefence, 537, 3, 5);
    TXT_ARR(AheadMargin, 552, 1, 4);
    TXT_ARR(BehindMargin, 556, 1, 4);
    TXT_ARR(ForwardWeights, 574, 4, 30);
    TXT_ARR(DefPairWeights, 694, 4, 9);
    // 120 single characters from 738 end at 858, and the six after them end at 864, just before
    // the last two fields.
    TXT_ARR(LineAssign, 738, 1, 120);
    TXT_ARR(AssignExclusive, 858, 1, 6);
    checkLayout(t);
}

// The tactical fields from the forecheck settings to the end of the team record appear here in the
// same order and widths, 255 bytes earlier: the first is at 240 instead of 495, the last at 610
// instead of 865. The lines and the names before them are moved by other distances.
TEST(RecordLayout, TeamProfileRecord)
{
    {
        using R = ProfileRosterBlock;
        // A roster entry is 3 bytes, a 16-bit record number and a flag, so every second entry in
        // the array starts at an odd offset.
        std::vector<Field<R>> t = {I16(PlayerRecNo, 0), U8(Inactive, 2)};
        checkLayout(t);
    }
    using R = TeamProfileRecord;
    std::vector<Field<R>> t = {
        TXT(TeamCode, 0, 4),
        TXT(LeagueName, 4, 33),
        TXT(City, 37, 21),
        TXT(Nickname, 58, 21),
        TXT(HomeIce, 79, 25),
        TXT(RinkLength, 104, 4),
        TXT(ForeColor, 108, 3),
        TXT(BackColor, 111, 3),
        TXT(AheadMinutes, 305, 3),
        TXT(BehindMinutes, 308, 3),
        TXT(PullGoalieDown1, 311, 4),
        TXT(PullGoalieDown2, 315, 4),
        TXT(WeightForwards, 475, 4),
        TXT(WeightDefence, 479, 4),
        TXT(IgnoreFatigue, 609, 1),
        TXT(IcePuck, 610, 1),
    };
    BLOCK_ARR(Lines, 114, 14, 9);
    TXT_ARR(ForecheckNormal, 240, 1, 9);
    TXT_ARR(ForecheckOffensive, 249, 1, 9);
    TXT_ARR(ForecheckDefensive, 258, 1, 9);
    TXT_ARR(ShiftsForward, 267, 3, 5);
    TXT_ARR(ShiftsDefence, 282, 3, 5);
    TXT_ARR(AheadMargin, 297, 1, 4);
    TXT_ARR(BehindMargin, 301, 1, 4);
    TXT_ARR(ForwardWeights, 319, 4, 30);
    TXT_ARR(DefPairWeights, 439, 4, 9);
    TXT_ARR(LineAssign, 483, 1, 120);
    TXT_ARR(AssignExclusive, 603, 1, 6);
    // 40 entries of 3 bytes follow the last tactical field and end the record at 731 bytes.
    BLOCK_ARR(Roster, 611, 3, 40);
    checkLayout(t);
}

// The blocks measure 48, 24 and 15 bytes, and the player record holds each of them twice, once for
// real and once for game figures. The goalie's average and percentage are text among binary
// numbers, so they are the two rows here with a declared offset and width.
TEST(RecordLayout, PlayerBlocks)
{
    {
        using R = PlayerStatBlock;
        checkLayout<R>({U8(GP, 0),          U8(Goals, 1),         I16(Assists, 2),
                        I16(Points, 4),     I16(SOG, 6),          I16(FOW, 8),
                        I16(FOL, 10),       U8(PPG, 12),          U8(SHG, 13),
                        U8(GWG, 14),        U8(GTG, 15),          I16(PlusMinus, 16),
                        I16(PIM, 18),       I16(Mins, 20),        I16(LongPtStreak, 22),
                        I16(CurPtStreak, 24), U8(ShotOnGoalRating, 26), U8(ShotWideRating, 27),
                        U8(ShotDeflectedRating, 28), U8(ShotDefenseRating, 29), I16(PassCmp, 30),
                        I16(PassInc, 32),   I16(CornersWon, 34),  I16(CornersLost, 36),
                        I16(FightsWon, 38), I16(FightsLost, 40),  I16(FightsDrawn, 42),
                        I16(Hits, 44),      I16(BlockedShots, 46)});
    }
    {
        using R = GoalieStatBlock;
        checkLayout<R>({I16(Saves, 0), I16(GoalsAgainst, 2), TXT(GAAvg, 4, 5), U8(W, 9), U8(L, 10), U8(T, 11),
                        U8(EN, 12), U8(ShO, 13), TXT(SvPct, 14, 6), U8(SaveReboundRating, 20),
                        U8(SaveFaceoffRating, 21), U8(SaveClearRating, 22), U8(GoalScoredRating, 23)});
    }
    {
        using R = PenaltyBlock;
        checkLayout<R>({I16(PenRate, 0), I16(Coin, 2), I16(Fight, 4), I16(Major, 6), I16(Match, 8), I16(Miscon, 10),
                        I16(GmMisc, 12), U8(GrMisc, 14)});
    }
}

TEST(RecordLayout, PlayerRecord)
{
    using R = PlayerRecord;
    // The 15-byte penalty blocks leave single bytes at 191 and 207, which bring the next fields
    // back to even offsets. Unknown fields are listed too, because a byte without a row would
    // count as a gap.
    std::vector<Field<R>> t = {
        TXT(LastName, 0, 15),       TXT(FirstName, 15, 13),     BLOCK(RealStats, 28, 48),
        BLOCK(GameStats, 76, 48),   BLOCK(RealGoalie, 124, 24), BLOCK(GameGoalie, 148, 24),
        I16(ShiftFatigue, 172),     I16(GameFatigue, 174),      BLOCK(PenaltyRatings, 176, 15),
        U8(InjuryRating, 191),      BLOCK(GamePenalties, 192, 15), U8(GamesInjured, 207),
        TXT(TeamCode, 208, 3),      TXT(Unknown211, 211, 2),    TXT(Position, 213, 2),
        TXT(Unknown215, 215, 3),    I16(AssistRating, 218),     U8(Skating, 220),
        U8(Speed, 221),             U8(Passing, 222),           U8(Forecheck, 223),
        U8(Physical, 224),          U8(Intimidate, 225),        U8(Clear, 226),
        U8(Rock, 227),              U8(PenaltyKill, 228),       U8(Block, 229),
        U8(Faceoff, 230),           U8(Inactive, 231),          TXT(Rookie, 256, 1),
        I16(Unknown257, 257),       U8(LastGameGoals, 259),     I16(LastGameAssists, 260),
    };
    // Four arrays of six fill 232 to 255, one element per position in the order C, LW, RW, LD, RD,
    // G. The ranks are characters, while the ratings are binary bytes.
    U8_ARR(ShotPctRating, 232, 6);
    U8_ARR(SOGPlusRating, 238, 6);
    U8_ARR(DefenseRating, 244, 6);
    TXT_ARR(PosRank, 250, 1, 6);
    checkLayout(t);
}

// The ten bytes have the same fields and widths as bytes 208 to 217 of the player record, from the
// team code to the unknown text after the position.
TEST(RecordLayout, PlayerIndexRecord)
{
    using R = PlayerIndexRecord;
    checkLayout<R>({TXT(TeamCode, 0, 3), TXT(Unknown3, 3, 2), TXT(Position, 5, 2), TXT(Unknown7, 7, 3)});
}

// The whole record is text, 36 bytes in all, so game numbers and scores are stored as characters
// and not as binary values.
TEST(RecordLayout, ScheduleRecord)
{
    using R = ScheduleRecord;
    checkLayout<R>({TXT(GameNo, 0, 6), TXT(CMA, 6, 1), TXT(HomeCode, 7, 4), TXT(HomeScore, 11, 3),
                    TXT(VisitorCode, 14, 4), TXT(VisitorScore, 18, 3), TXT(Rest, 21, 3), TXT(Description, 24, 9),
                    TXT(Reserved33, 33, 1), TXT(Reserved34, 34, 1), TXT(Reserved35, 35, 1)});
}

// The test files are compiled in batches: the short row names end here.
#undef TXT
#undef I16
#undef U8
#undef BLOCK
#undef TXT_ARR
#undef I16_ARR
#undef U8_ARR
#undef BLOCK_ARR

// Array elements are numbered from 1: with nine lines both 0 and 10 are refused, and with 120
// assignments so is 121. An index outside the range raises an exception instead of touching a
// neighbouring field.
TEST(RecordLayout, RecordAndArrayBoundsAreRefused)
{
    TeamRecord t;
    EXPECT_THROW(t.Lines(0), std::out_of_range);
    EXPECT_THROW(t.Lines(10), std::out_of_range);
    EXPECT_THROW(t.setLineAssign(121, "1"), std::out_of_range);
    // Offset 865 is the last byte of the record; a 16-bit read there would need byte 866 as well,
    // so the check has to cover the width and not just the start.
    EXPECT_THROW(t.i16(865), std::out_of_range);
    // One byte less than a team record. Raw data of the wrong length is refused outright and not
    // padded.
    const std::vector<std::uint8_t> shortRaw(865);
    EXPECT_THROW(TeamRecord{std::span<const std::uint8_t>(shortRaw)}, std::invalid_argument);
}
