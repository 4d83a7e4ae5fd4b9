// The player record, written out by hand.

#include "HandWrittenRecords.h"
#include "common/PlayerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vkr;
using namespace vkrtest;
using namespace std::string_literals;

namespace {

// Values of the k-th field of a block seeded with b: a one-byte field holds
// b + k, a two-byte field k in its high byte and b + k in its low byte, so a
// field read from its neighbour's place, or a number read with its bytes
// swapped, shows.
int oneByte(int b, int k) { return b + k; }
// With b = 0x10 and k = 3 this is 768 + 19 = 787, or 0x0313, stored as 13 03; read with its bytes
// swapped it would be 4867. The sum b + k must stay below 256, or it would carry into the high
// byte and that would no longer be k.
int twoByte(int b, int k) { return 256 * k + b + k; }

// Builds one block of skater figures from a seed, so the same layout serves for two places in the
// record with different values. The number k counts the fields in order and is not the offset:
// Points is the fourth field but starts at byte 4, after two fields of one byte and one of two.
std::string playerStatBytes(int b)
{
    // PlusMinus is stored negative to show that it is read as a signed number. For b = 0x10 it is
    // -3100, stored as E4 F3, which an unsigned read would turn into 62436.
    Layout s;
    s.at(0, byte1(oneByte(b, 1)))          // GP
        .at(1, byte1(oneByte(b, 2)))       // Goals
        .at(2, le16(twoByte(b, 3)))         // Assists
        .at(4, le16(twoByte(b, 4)))         // Points
        .at(6, le16(twoByte(b, 5)))         // SOG
        .at(8, le16(twoByte(b, 6)))         // FOW
        .at(10, le16(twoByte(b, 7)))        // FOL
        .at(12, byte1(oneByte(b, 8)))      // PPG
        .at(13, byte1(oneByte(b, 9)))      // SHG
        .at(14, byte1(oneByte(b, 10)))     // GWG
        .at(15, byte1(oneByte(b, 11)))     // GTG
        .at(16, le16(-twoByte(b, 12)))      // PlusMinus, negative
        .at(18, le16(twoByte(b, 13)))       // PIM
        .at(20, le16(twoByte(b, 14)))       // Mins
        .at(22, le16(twoByte(b, 15)))       // LongPtStreak
        .at(24, le16(twoByte(b, 16)))       // CurPtStreak
        .at(26, byte1(oneByte(b, 17)))     // ShotOnGoalRating
        .at(27, byte1(oneByte(b, 18)))     // ShotWideRating
        .at(28, byte1(oneByte(b, 19)))     // ShotDeflectedRating
        .at(29, byte1(oneByte(b, 20)))     // ShotDefenseRating
        .at(30, le16(twoByte(b, 21)))       // PassCmp
        .at(32, le16(twoByte(b, 22)))       // PassInc
        .at(34, le16(twoByte(b, 23)))       // CornersWon
        .at(36, le16(twoByte(b, 24)))       // CornersLost
        .at(38, le16(twoByte(b, 25)))       // FightsWon
        .at(40, le16(twoByte(b, 26)))       // FightsLost
        .at(42, le16(twoByte(b, 27)))       // FightsDrawn
        .at(44, le16(twoByte(b, 28)))       // Hits
        .at(46, le16(twoByte(b, 29)));      // BlockedShots
    // The last field starts at 46 and takes two bytes. The check is not a fatal one because
    // googletest allows those only in functions that return nothing.
    EXPECT_EQ(s.bytes().size(), 48u);
    return s.bytes();
}

// The expected values for the bytes made by playerStatBytes. The field numbers, the widths and the
// minus sign of PlusMinus must agree with that function, so a change to one needs the same change
// here. It is a macro because SUBFIELD is given the names of members, and it expands to a list
// without a final comma, ready to stand among other cases in braces.
#define PLAYER_STAT_CASES(Block, b)                                                                          \
    SUBFIELD(Block, GP, oneByte(b, 1)), SUBFIELD(Block, Goals, oneByte(b, 2)), SUBFIELD(Block, Assists, twoByte(b, 3)), \
        SUBFIELD(Block, Points, twoByte(b, 4)), SUBFIELD(Block, SOG, twoByte(b, 5)), SUBFIELD(Block, FOW, twoByte(b, 6)), \
        SUBFIELD(Block, FOL, twoByte(b, 7)), SUBFIELD(Block, PPG, oneByte(b, 8)), SUBFIELD(Block, SHG, oneByte(b, 9)), \
        SUBFIELD(Block, GWG, oneByte(b, 10)), SUBFIELD(Block, GTG, oneByte(b, 11)),                              \
        SUBFIELD(Block, PlusMinus, -twoByte(b, 12)), SUBFIELD(Block, PIM, twoByte(b, 13)),                         \
        SUBFIELD(Block, Mins, twoByte(b, 14)), SUBFIELD(Block, LongPtStreak, twoByte(b, 15)),                      \
        SUBFIELD(Block, CurPtStreak, twoByte(b, 16)), SUBFIELD(Block, ShotOnGoalRating, oneByte(b, 17)),          \
        SUBFIELD(Block, ShotWideRating, oneByte(b, 18)), SUBFIELD(Block, ShotDeflectedRating, oneByte(b, 19)),   \
        SUBFIELD(Block, ShotDefenseRating, oneByte(b, 20)), SUBFIELD(Block, PassCmp, twoByte(b, 21)),             \
        SUBFIELD(Block, PassInc, twoByte(b, 22)), SUBFIELD(Block, CornersWon, twoByte(b, 23)),                     \
        SUBFIELD(Block, CornersLost, twoByte(b, 24)), SUBFIELD(Block, FightsWon, twoByte(b, 25)),                  \
        SUBFIELD(Block, FightsLost, twoByte(b, 26)), SUBFIELD(Block, FightsDrawn, twoByte(b, 27)),                 \
        SUBFIELD(Block, Hits, twoByte(b, 28)), SUBFIELD(Block, BlockedShots, twoByte(b, 29))

// The two text fields come from the caller, as they do not follow from the seed, and they are not
// counted in k: W is the fourth field of the block but uses number 3. The widths fix what comes
// next, so the five bytes from 4 bring W to 9 and the six from 14 bring the next field to 20.
std::string goalieBytes(int b, const std::string& average, const std::string& percentage)
{
    Layout g;
    g.at(0, le16(twoByte(b, 1)))            // Saves
        .at(2, le16(twoByte(b, 2)))         // GoalsAgainst
        .at(4, nulPadded(average, 5))    // GAAvg, text
        .at(9, byte1(oneByte(b, 3)))       // W
        .at(10, byte1(oneByte(b, 4)))      // L
        .at(11, byte1(oneByte(b, 5)))      // T
        .at(12, byte1(oneByte(b, 6)))      // EN
        .at(13, byte1(oneByte(b, 7)))      // ShO
        .at(14, nulPadded(percentage, 6)) // SvPct, text
        .at(20, byte1(oneByte(b, 8)))      // SaveReboundRating
        .at(21, byte1(oneByte(b, 9)))      // SaveFaceoffRating
        .at(22, byte1(oneByte(b, 10)))     // SaveClearRating
        .at(23, byte1(oneByte(b, 11)));    // GoalScoredRating
    EXPECT_EQ(g.bytes().size(), 24u);
    return g.bytes();
}

// Must be given the same seed and the same two texts as goalieBytes. The texts are expected at
// their full stored width, so "2.53" is compared with its closing NUL and not as four characters.
#define GOALIE_CASES(Block, b, average, percentage)                                                          \
    SUBFIELD(Block, Saves, twoByte(b, 1)), SUBFIELD(Block, GoalsAgainst, twoByte(b, 2)),                           \
        SUBFIELD(Block, GAAvg, nulPadded(average, 5)), SUBFIELD(Block, W, oneByte(b, 3)),                      \
        SUBFIELD(Block, L, oneByte(b, 4)), SUBFIELD(Block, T, oneByte(b, 5)), SUBFIELD(Block, EN, oneByte(b, 6)),  \
        SUBFIELD(Block, ShO, oneByte(b, 7)), SUBFIELD(Block, SvPct, nulPadded(percentage, 6)),                 \
        SUBFIELD(Block, SaveReboundRating, oneByte(b, 8)), SUBFIELD(Block, SaveFaceoffRating, oneByte(b, 9)),    \
        SUBFIELD(Block, SaveClearRating, oneByte(b, 10)), SUBFIELD(Block, GoalScoredRating, oneByte(b, 11))

// Seven fields of two bytes and one of a single byte make 15, an odd size with no filler at the
// end. That is why the block placed at 176 in the player record is followed directly by a field at
// 191.
std::string penaltyBytes(int b)
{
    Layout p;
    p.at(0, le16(twoByte(b, 1)))            // PenRate
        .at(2, le16(twoByte(b, 2)))         // Coin
        .at(4, le16(twoByte(b, 3)))         // Fight
        .at(6, le16(twoByte(b, 4)))         // Major
        .at(8, le16(twoByte(b, 5)))         // Match
        .at(10, le16(twoByte(b, 6)))        // Miscon
        .at(12, le16(twoByte(b, 7)))        // GmMisc
        .at(14, byte1(oneByte(b, 8)));     // GrMisc
    EXPECT_EQ(p.bytes().size(), 15u);
    return p.bytes();
}

// The expected values for penaltyBytes, under the same numbers 1 to 8. Only GrMisc is a single
// byte.
#define PENALTY_CASES(Block, b)                                                                              \
    SUBFIELD(Block, PenRate, twoByte(b, 1)), SUBFIELD(Block, Coin, twoByte(b, 2)), SUBFIELD(Block, Fight, twoByte(b, 3)), \
        SUBFIELD(Block, Major, twoByte(b, 4)), SUBFIELD(Block, Match, twoByte(b, 5)), SUBFIELD(Block, Miscon, twoByte(b, 6)), \
        SUBFIELD(Block, GmMisc, twoByte(b, 7)), SUBFIELD(Block, GrMisc, oneByte(b, 8))

// The record is first laid out byte by byte at fixed offsets, then the expected value of each
// field is listed separately, and checkRecord brings the two together. Neither side is derived
// from the record's own declaration, so a field that moves or changes its width there makes the
// test fail.
TEST(HandWrittenRecords, Player)
{
    using R = PlayerRecord;
    // The seeds are far enough apart that the low bytes of two blocks never meet: Real gives 0x11
    // to 0x2D, Game 0x41 to 0x5D, RealG 0x71 to 0x7B, and so on. A field read from the wrong block
    // therefore has a wrong value, even at the right place within it.
    enum Seed { Real = 0x10, Game = 0x40, RealG = 0x70, GameG = 0x90, Ratings = 0xA0, Counts = 0xB0 };

    // Each offset is the one before plus the width of that field: 28 + 48 gives 76 for the second
    // block of figures, and another 48 gives 124 for the first goalie block. The last field ends
    // at 262. Numbers are written with the low byte first, so E8 03 is 0x03E8, or 1000, and 02 01
    // is 258.
    Layout p;
    p.at(0, "@J. Smith" + fill(6, 0))               // LastName, 15
        .at(15, "Maximilian" + fill(3, 0))          // FirstName, 13
        .at(28, playerStatBytes(Real))              // RealStats
        .at(76, playerStatBytes(Game))              // GameStats
        .at(124, goalieBytes(RealG, "2.53", "0.912")) // RealGoalie
        .at(148, goalieBytes(GameG, "", "1.000"))   // GameGoalie, an empty average
        .at(172, hex("2D 00"))                      // ShiftFatigue 45
        .at(174, hex("F7 7F"))                      // GameFatigue 32759, 545:59
        .at(176, penaltyBytes(Ratings))             // PenaltyRatings
        .at(191, hex("07"))                         // InjuryRating 7
        .at(192, penaltyBytes(Counts))              // GamePenalties
        .at(207, hex("FF"))                         // GamesInjured 255
        .at(208, hex("4D 54 4C"))                   // TeamCode "MTL"
        .at(211, hex("D3 D4"))                      // Unknown211
        .at(213, hex("47 00"))                      // Position "G" and a NUL
        .at(215, hex("D7 D8 D9"))                   // Unknown215
        .at(218, hex("E8 03"))                      // AssistRating 1000
        .at(220, hex("51"))                         // Skating 81
        .at(221, hex("52"))                         // Speed 82
        .at(222, hex("53"))                         // Passing 83
        .at(223, hex("54"))                         // Forecheck 84
        .at(224, hex("55"))                         // Physical 85
        .at(225, hex("56"))                         // Intimidate 86
        .at(226, hex("57"))                         // Clear 87
        .at(227, hex("58"))                         // Rock 88
        .at(228, hex("59"))                         // PenaltyKill 89
        .at(229, hex("5A"))                         // Block 90
        .at(230, hex("5B"))                         // Faceoff 91
        .at(231, hex("03"))                         // Inactive 3, marked as maxed
        .at(232, hex("01 02 03 04 05 06"))          // ShotPctRating(1..6)
        .at(238, hex("11 12 13 14 15 16"))          // SOGPlusRating(1..6)
        .at(244, hex("21 22 23 24 25 26"))          // DefenseRating(1..6)
        .at(250, "2 1 03")                          // PosRank(1..6), blank-padded
        .at(256, "Y")                               // Rookie
        .at(257, hex("FE FF"))                      // Unknown257 -2
        .at(259, hex("04"))                         // LastGameGoals 4
        .at(260, hex("02 01"));                     // LastGameAssists 258

    // Text is expected with its padding, as in the 15 bytes of LastName, nine characters and six
    // NULs. Some values are there to settle the sign: the byte FF must read as 255 and not -1,
    // while FE FF must read as -2 and not 65534.
    std::vector<FieldCase<R>> cases = {
        FIELD(LastName, "@J. Smith" + fill(6, 0)), FIELD(FirstName, "Maximilian" + fill(3, 0)),
        PLAYER_STAT_CASES(RealStats, Real), PLAYER_STAT_CASES(GameStats, Game),
        GOALIE_CASES(RealGoalie, RealG, "2.53", "0.912"), GOALIE_CASES(GameGoalie, GameG, "", "1.000"),
        FIELD(ShiftFatigue, 45), FIELD(GameFatigue, 32759),
        PENALTY_CASES(PenaltyRatings, Ratings), FIELD(InjuryRating, 7), PENALTY_CASES(GamePenalties, Counts),
        FIELD(GamesInjured, 255), FIELD(TeamCode, "MTL"s), FIELD(Unknown211, hex("D3 D4")),
        FIELD(Position, "G\0"s), FIELD(Unknown215, hex("D7 D8 D9")), FIELD(AssistRating, 1000),
        FIELD(Skating, 81), FIELD(Speed, 82), FIELD(Passing, 83), FIELD(Forecheck, 84), FIELD(Physical, 85),
        FIELD(Intimidate, 86), FIELD(Clear, 87), FIELD(Rock, 88), FIELD(PenaltyKill, 89), FIELD(Block, 90),
        FIELD(Faceoff, 91), FIELD(Inactive, 3),
        FIELD(Rookie, "Y"s), FIELD(Unknown257, -2), FIELD(LastGameGoals, 4), FIELD(LastGameAssists, 258)};
    // Slots count from 1, so slot 1 is the first byte of its array. The three number arrays start
    // from different bases, which makes slot 3 read 3, 0x13 and 0x23 and shows a mix-up between
    // arrays as well as between slots.
    for (int slot = 1; slot <= 6; ++slot) {
        cases.push_back(ELEMENT(ShotPctRating, slot, slot));
        cases.push_back(ELEMENT(SOGPlusRating, slot, 0x10 + slot));
        cases.push_back(ELEMENT(DefenseRating, slot, 0x20 + slot));
        // Each slot is one character and a blank counts as a value: slot 1 is "2", slot 2 a blank
        // and slot 6 "3". The position in the string is one less than the slot.
        cases.push_back(ELEMENT(PosRank, slot, "2 1 03"s.substr(slot - 1, 1)));
    }
    checkRecord<R>(p.bytes(), cases);

    // Reads the same bytes into a record to test the answers it works out from its fields, here
    // with "G" in Position and "MTL" in TeamCode.
    const R read = recordOf<R>(p.bytes());
    EXPECT_TRUE(read.isGoalie());
    EXPECT_FALSE(read.inPool());
}

} // namespace
