// The team record and the team profile record, written out by hand.

#include "HandWrittenRecords.h"
#include "common/TeamProfileRecord.h"
#include "common/TeamRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vkr;
using namespace vkrtest;
using namespace std::string_literals;

namespace {

// Line n's slots: player record numbers that say which slot and line they
// sit in, so a slot read from its neighbour's place shows.
std::string lineBytes(int n)
{
    // One line is 14 bytes, the step used for Lines in both fixtures. For n = 3 it holds C 103, LD
    // 203 and so on up to G 603, which is 0x025B and is stored as 5B 02. The reserved bytes are E3
    // and F3.
    return le16(100 + n)                           // C
           + le16(200 + n)                         // LD
           + le16(300 + n)                         // RD
           + le16(400 + n)                         // LW
           + le16(500 + n)                         // RW
           + byte1(0xE0 + n) + byte1(0xF0 + n)     // Reserved10
           + le16(600 + n);                        // G
}

// Adds seven cases for each of the nine lines, for either record type. The expected values repeat
// the sums in lineBytes, so a change to one needs the same change in the other.
template <class R>
void addLineCases(std::vector<FieldCase<R>>& cases)
{
    for (int n = 1; n <= 9; ++n) {
        cases.push_back(SUBELEMENT(Lines, n, C, 100 + n));
        cases.push_back(SUBELEMENT(Lines, n, LD, 200 + n));
        cases.push_back(SUBELEMENT(Lines, n, RD, 300 + n));
        cases.push_back(SUBELEMENT(Lines, n, LW, 400 + n));
        cases.push_back(SUBELEMENT(Lines, n, RW, 500 + n));
        cases.push_back(SUBELEMENT(Lines, n, Reserved10, byte1(0xE0 + n) + byte1(0xF0 + n)));
        cases.push_back(SUBELEMENT(Lines, n, G, 600 + n));
    }
}

// The fourteen numbers of one statistics block, as text in their widths.
constexpr std::size_t StatWidths[14] = {3, 3, 3, 3, 4, 5, 5, 5, 5, 5, 5, 7, 7, 5};
using StatTexts = std::vector<std::string>;

// Builds the 65 bytes of one block from its fourteen texts, given in the order of StatWidths. The
// widths are written out again here, while the expected values take theirs from StatWidths, so the
// two lists must agree.
std::string teamStatBytes(const StatTexts& v)
{
    // Each offset is the sum of the widths before it. PPMin, for example, starts at 4 * 3 + 4 + 6
    // * 5 = 46.
    Layout b;
    b.at(0, numberText(v[0], 3))      // GP
        .at(3, numberText(v[1], 3))   // W
        .at(6, numberText(v[2], 3))   // L
        .at(9, numberText(v[3], 3))   // T
        .at(12, numberText(v[4], 4))  // Pts
        .at(16, numberText(v[5], 5))  // GF
        .at(21, numberText(v[6], 5))  // GA
        .at(26, numberText(v[7], 5))  // PPA
        .at(31, numberText(v[8], 5))  // PPG
        .at(36, numberText(v[9], 5))  // OppPPA
        .at(41, numberText(v[10], 5)) // OppPPG
        .at(46, numberText(v[11], 7)) // PPMin
        .at(53, numberText(v[12], 7)) // SHMin
        .at(60, numberText(v[13], 5)); // PIM
    // The last field starts at 60 and is 5 wide. The three blocks in the team record lie 65 bytes
    // apart (294, 359, 424), so another size would shift what follows.
    EXPECT_EQ(b.bytes().size(), 65u);
    return b.bytes();
}

// Expands to fourteen cases separated by commas, with none at the end, so it fits only inside a
// braced list. Block is passed on to SUBFIELD as a bare member name, which an ordinary function
// argument could not carry. The argument v is written out once for each case, so pass a plain
// variable.
#define TEAM_STAT_CASES(Block, v)                                                                            \
    SUBFIELD(Block, GP, numberText(v[0], StatWidths[0])), SUBFIELD(Block, W, numberText(v[1], StatWidths[1])), \
        SUBFIELD(Block, L, numberText(v[2], StatWidths[2])), SUBFIELD(Block, T, numberText(v[3], StatWidths[3])), \
        SUBFIELD(Block, Pts, numberText(v[4], StatWidths[4])),                                               \
        SUBFIELD(Block, GF, numberText(v[5], StatWidths[5])),                                                \
        SUBFIELD(Block, GA, numberText(v[6], StatWidths[6])),                                                \
        SUBFIELD(Block, PPA, numberText(v[7], StatWidths[7])),                                               \
        SUBFIELD(Block, PPG, numberText(v[8], StatWidths[8])),                                               \
        SUBFIELD(Block, OppPPA, numberText(v[9], StatWidths[9])),                                            \
        SUBFIELD(Block, OppPPG, numberText(v[10], StatWidths[10])),                                          \
        SUBFIELD(Block, PPMin, numberText(v[11], StatWidths[11])),                                           \
        SUBFIELD(Block, SHMin, numberText(v[12], StatWidths[12])),                                           \
        SUBFIELD(Block, PIM, numberText(v[13], StatWidths[13]))

// The strategy fields, the same in the team record and in a team profile
// (each fixture writes them at its own offsets).
const std::string ForecheckNormal = "012349876";
// The three forecheck strings are nine characters long, one for each index. They begin with 0, 4
// and 2, so reading one array in place of another already fails at index 1.
const std::string ForecheckOffensive = "432105678";
const std::string ForecheckDefensive = "240135796";
// Five texts for each group, padded to three characters by shifts(). The two lists differ at every
// index, so forward and defence values cannot be swapped unnoticed.
const std::vector<std::string> ShiftsForward = {"10", "10", "8", "7", "5"};
const std::vector<std::string> ShiftsDefence = {"9", "8", "6", "4", "3"};
// The two margins are each other's reverse and differ in all four places, which shows up both a
// swap of the fields and a wrong index.
const std::string AheadMargin = "1234";
const std::string BehindMargin = "4321";
// The six modes' explicit line assignments, twenty boxes each.
const std::string LineAssign = "11223344551122334455"  // Normal
                               "12345123451234512345"  // Offensive mode
                               "C C C C C C C C C C "  // Defensive mode
                               "54321543215432154321"  // Late offensive mode
                               "     12345     C1C2C"  // Late defensive mode
                               "1 2 3 4 5 1 2 3 4 5 "; // Goalie pulled
// One character for each of the six modes, in the same order as the blocks of LineAssign.
const std::string AssignExclusive = "YNYNNY";

// Joins the texts into fields of three characters, so five of them take the 15 bytes from 522 to
// 537 in the team record.
std::string shifts(const std::vector<std::string>& v)
{
    std::string out;
    for (const auto& s : v)
        out += numberText(s, 3);
    return out;
}
// Thirty fields of four characters make 120 bytes. The texts grow from two to three digits at i =
// 10, which tests both lengths in the same width.
std::string forwardWeights()
{
    std::string out;
    for (int i = 1; i <= 30; ++i)
        out += numberText(std::to_string(10 * i), 4); // "10" .. "300"
    return out;
}
// Nine fields of four characters make 36 bytes. The numbers end in 1 or 6, so none of them equals
// a forward weight, which ends in 0. Reading across the border between the two arrays therefore
// shows.
std::string defPairWeights()
{
    std::string out;
    for (int i = 1; i <= 9; ++i)
        out += numberText(std::to_string(5 * i + 1), 4); // "6" .. "46"
    return out;
}

// Adds the cases from ForecheckNormal to IcePuck for either record type. The fixtures place the
// same values at their own offsets, so a new strategy field needs a case here and bytes in both
// layouts.
template <class R>
void addStrategyCases(std::vector<FieldCase<R>>& cases)
{
    for (int i = 1; i <= 9; ++i) {
        // The first ForecheckNormal is the accessor of the record, the others are the constant
        // above with the same name. Accessors count from 1 and strings from 0, hence i - 1.
        cases.push_back(ELEMENT(ForecheckNormal, i, ForecheckNormal.substr(i - 1, 1)));
        cases.push_back(ELEMENT(ForecheckOffensive, i, ForecheckOffensive.substr(i - 1, 1)));
        cases.push_back(ELEMENT(ForecheckDefensive, i, ForecheckDefensive.substr(i - 1, 1)));
        // This repeats the sum in defPairWeights(), and the ForwardWeights case below repeats the
        // one in forwardWeights(). Each pair has to change together.
        cases.push_back(ELEMENT(DefPairWeights, i, numberText(std::to_string(5 * i + 1), 4)));
    }
    for (int i = 1; i <= 5; ++i) {
        cases.push_back(ELEMENT(ShiftsForward, i, numberText(ShiftsForward[i - 1], 3)));
        cases.push_back(ELEMENT(ShiftsDefence, i, numberText(ShiftsDefence[i - 1], 3)));
    }
    for (int i = 1; i <= 4; ++i) {
        cases.push_back(ELEMENT(AheadMargin, i, AheadMargin.substr(i - 1, 1)));
        cases.push_back(ELEMENT(BehindMargin, i, BehindMargin.substr(i - 1, 1)));
    }
    // The whole width is compared, including what comes after the NUL: AheadMinutes must give back
    // "5", the NUL and the blank. A digit straight after \0 would be taken into the escape, so
    // take care when changing these texts.
    cases.push_back(FIELD(AheadMinutes, "5\0 "s));
    cases.push_back(FIELD(BehindMinutes, "10\0"s));
    cases.push_back(FIELD(PullGoalieDown1, "60\0 "s));
    cases.push_back(FIELD(PullGoalieDown2, "120\0"s));
    for (int i = 1; i <= 30; ++i)
        cases.push_back(ELEMENT(ForwardWeights, i, numberText(std::to_string(10 * i), 4)));
    cases.push_back(FIELD(WeightForwards, "75\0 "s));
    cases.push_back(FIELD(WeightDefence, "25\0 "s));
    // The index runs through all six modes without a break, twenty boxes to a mode. Box 86 is the
    // sixth of the fifth mode: substr(85, 1) gives "1", after five blanks.
    for (int i = 1; i <= 120; ++i)
        cases.push_back(ELEMENT(LineAssign, i, LineAssign.substr(i - 1, 1)));
    for (int i = 1; i <= 6; ++i)
        cases.push_back(ELEMENT(AssignExclusive, i, AssignExclusive.substr(i - 1, 1)));
    cases.push_back(FIELD(IgnoreFatigue, "Y"s));
    cases.push_back(FIELD(IcePuck, "N"s));
}

TEST(HandWrittenRecords, Team)
{
    using R = TeamRecord;
    // The three blocks hold different numbers, GP being 80, 100 and 1, so an accessor that reads a
    // neighbouring block is caught.
    const StatTexts real = {"80", "45", "30", "5", "95", "310", "250", "400", "80", "390", "70", "800", "780", "1500"};
    // 100 games fill the three characters of GP: no NUL follows.
    const StatTexts game = {"100", "60", "30", "10", "130", "320", "280", "410", "90", "380", "75", "820", "760", "1400"};
    // Short texts and zeros: a "0" must come back as text and not as an empty field.
    const StatTexts third = {"1", "1", "0", "0", "2", "4", "2", "5", "1", "3", "0", "10", "6", "12"};
    const std::string reserved72 = hex("A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB");
    const std::string reserved128 = hex("B0 B1 B2 B3 B4 B5 B6 B7 B8 B9 BA BB");
    const std::string reserved146 = hex("C0 C1 C2 C3 C4 C5 C6 C7 C8 C9 CA CB CC CD CE CF D0 D1");

    // The offsets are written out so that each can be compared with the widths around it.
    // Reserved72, for instance, is 12 bytes and ends at 84, where CurrentStreak starts. The last
    // byte is at 865, so the record is 866 bytes long.
    Layout t;
    t.at(0, "Montreal" + fill(13, 0))               // City, 21
        .at(21, "Northern Lights Squad")            // Nickname: 21 characters fill it, no NUL
        .at(42, hex("4D 54 4C 00"))                 // TeamCode "MTL" and a NUL
        .at(46, "3")                                // Division
        .at(47, "Forum" + fill(20, 0))              // HomeIce, 25
        .at(72, reserved72)                         // Reserved72
        .at(84, hex("05 00"))                       // CurrentStreak 5
        .at(86, hex("2C 01"))                       // LongestStreak 300
        .at(88, "    WWLTWL")                       // Last10, right-aligned
        .at(98, hex("15 00 0A 00 03 00"))           // HomeWLT 21 10 3
        .at(104, hex("0C 00 08 00 02 00"))          // DivisionWLT 12 8 2
        .at(110, hex("04 00 05 00 01 00"))          // OvertimeWLT 4 5 1
        .at(116, hex("1E 00 02 00 07 00"))          // LeadingAfter2WLT 30 2 7
        .at(122, hex("03 00 19 00 06 00"))          // TrailingAfter2WLT 3 25 6
        .at(128, reserved128)                       // Reserved128
        .at(140, hex("D2 04"))                      // TimeOffZone 1234
        .at(142, hex("57 04"))                      // TimeNeutralZone 1111
        .at(144, hex("E7 04"))                      // TimeDefZone 1255
        .at(146, reserved146);                      // Reserved146
    // Nine lines of 14 bytes fill 164 to 289, and RinkLength follows at 290.
    for (int n = 1; n <= 9; ++n)
        t.at(164 + 14 * (n - 1), lineBytes(n));     // Lines(1..9)
    // From ForecheckNormal at 495 to the end lies the strategy, 371 bytes. The team profile holds
    // the same run at another offset.
    t.at(290, hex("32 30 30 00"))                   // RinkLength "200", NUL
        .at(294, teamStatBytes(real))               // RealStats
        .at(359, teamStatBytes(game))               // GameStats
        .at(424, teamStatBytes(third))              // ThirdStats
        .at(489, hex("31 32 00"))                   // ForeColor "12"
        .at(492, hex("35 00 20"))                   // BackColor "5", NUL, blank
        .at(495, ForecheckNormal)                   // ForecheckNormal(1..9)
        .at(504, ForecheckOffensive)                // ForecheckOffensive(1..9)
        .at(513, ForecheckDefensive)                // ForecheckDefensive(1..9)
        .at(522, shifts(ShiftsForward))             // ShiftsForward(1..5), S3 each
        .at(537, shifts(ShiftsDefence))             // ShiftsDefence(1..5)
        .at(552, AheadMargin)                       // AheadMargin(1..4)
        .at(556, BehindMargin)                      // BehindMargin(1..4)
        .at(560, hex("35 00 20"))                   // AheadMinutes "5"
        .at(563, hex("31 30 00"))                   // BehindMinutes "10"
        .at(566, hex("36 30 00 20"))                // PullGoalieDown1 "60"
        .at(570, hex("31 32 30 00"))                // PullGoalieDown2 "120"
        .at(574, forwardWeights())                  // ForwardWeights(1..30), S4 each
        .at(694, defPairWeights())                  // DefPairWeights(1..9), S4 each
        .at(730, hex("37 35 00 20"))                // WeightForwards "75"
        .at(734, hex("32 35 00 20"))                // WeightDefence "25"
        .at(738, LineAssign)                        // LineAssign(1..120)
        .at(858, AssignExclusive)                   // AssignExclusive(1..6)
        .at(864, "Y")                               // IgnoreFatigue
        .at(865, "N");                              // IcePuck

    // The fields outside the lines and the strategy are listed here, and the two helpers add the
    // rest. The WLT groups are binary numbers of two bytes, while the statistics blocks and the
    // colours are text.
    std::vector<FieldCase<R>> cases = {
        FIELD(City, "Montreal" + fill(13, 0)), FIELD(Nickname, "Northern Lights Squad"s),
        FIELD(TeamCode, "MTL\0"s), FIELD(Division, "3"s), FIELD(HomeIce, "Forum" + fill(20, 0)),
        FIELD(Reserved72, reserved72), FIELD(CurrentStreak, 5), FIELD(LongestStreak, 300),
        FIELD(Last10, "    WWLTWL"s),
        SUBFIELD(HomeWLT, W, 21), SUBFIELD(HomeWLT, L, 10), SUBFIELD(HomeWLT, T, 3),
        SUBFIELD(DivisionWLT, W, 12), SUBFIELD(DivisionWLT, L, 8), SUBFIELD(DivisionWLT, T, 2),
        SUBFIELD(OvertimeWLT, W, 4), SUBFIELD(OvertimeWLT, L, 5), SUBFIELD(OvertimeWLT, T, 1),
        SUBFIELD(LeadingAfter2WLT, W, 30), SUBFIELD(LeadingAfter2WLT, L, 2), SUBFIELD(LeadingAfter2WLT, T, 7),
        SUBFIELD(TrailingAfter2WLT, W, 3), SUBFIELD(TrailingAfter2WLT, L, 25), SUBFIELD(TrailingAfter2WLT, T, 6),
        FIELD(Reserved128, reserved128), FIELD(TimeOffZone, 1234), FIELD(TimeNeutralZone, 1111),
        FIELD(TimeDefZone, 1255), FIELD(Reserved146, reserved146),
        FIELD(RinkLength, "200\0"s),
        TEAM_STAT_CASES(RealStats, real), TEAM_STAT_CASES(GameStats, game), TEAM_STAT_CASES(ThirdStats, third),
        FIELD(ForeColor, "12\0"s), FIELD(BackColor, "5\0 "s)};
    addLineCases(cases);
    addStrategyCases(cases);
    checkRecord<R>(t.bytes(), cases);
    // TeamCode returns all four bytes with the NUL, while code3() gives just the three letters.
    EXPECT_EQ(recordOf<R>(t.bytes()).code3(), "MTL");
}

TEST(HandWrittenRecords, TeamProfile)
{
    using R = TeamProfileRecord;
    // The roster: 25 players, then entries of zero.
    const auto recNo = [](int k) { return k <= 25 ? 37 * k + 2 : 0; };
    // Multiples of 5 give 3, other odd numbers 1 and other even numbers 0: k = 1, 2, 5 give 1, 0,
    // 3. Above 25 the result is 0, like the record number.
    const auto inactive = [](int k) { return k > 25 ? 0 : k % 5 == 0 ? 3 : k % 2; };

    // The order differs from the team record: LeagueName comes second, and the lines start at 114.
    // They end at 240, where the strategy begins.
    Layout p;
    p.at(0, hex("4D 54 4C 00"))                     // TeamCode "MTL" and a NUL
        .at(4, "North League" + fill(21, 0))        // LeagueName, 33
        .at(37, "Montreal" + fill(13, 0))           // City, 21
        .at(58, "Northern Lights Squad")            // Nickname, 21
        .at(79, "Forum" + fill(20, 0))              // HomeIce, 25
        .at(104, hex("32 30 30 00"))                // RinkLength "200"
        .at(108, hex("31 32 00"))                   // ForeColor "12"
        .at(111, hex("35 00 20"));                  // BackColor "5"
    for (int n = 1; n <= 9; ++n)
        p.at(114 + 14 * (n - 1), lineBytes(n));     // Lines(1..9)
    p.at(240, ForecheckNormal)                      // ForecheckNormal(1..9)
        .at(249, ForecheckOffensive)                // ForecheckOffensive(1..9)
        .at(258, ForecheckDefensive)                // ForecheckDefensive(1..9)
        .at(267, shifts(ShiftsForward))             // ShiftsForward(1..5)
        .at(282, shifts(ShiftsDefence))             // ShiftsDefence(1..5)
        .at(297, AheadMargin)                       // AheadMargin(1..4)
        .at(301, BehindMargin)                      // BehindMargin(1..4)
        .at(305, hex("35 00 20"))                   // AheadMinutes "5"
        .at(308, hex("31 30 00"))                   // BehindMinutes "10"
        .at(311, hex("36 30 00 20"))                // PullGoalieDown1 "60"
        .at(315, hex("31 32 30 00"))                // PullGoalieDown2 "120"
        .at(319, forwardWeights())                  // ForwardWeights(1..30)
        .at(439, defPairWeights())                  // DefPairWeights(1..9)
        .at(475, hex("37 35 00 20"))                // WeightForwards "75"
        .at(479, hex("32 35 00 20"))                // WeightDefence "25"
        .at(483, LineAssign)                        // LineAssign(1..120)
        .at(603, AssignExclusive)                   // AssignExclusive(1..6)
        .at(609, "Y")                               // IgnoreFatigue
        .at(610, "N");                              // IcePuck
    // An entry is three bytes, a two-byte number and one more byte, so forty of them fill 611 to
    // 730. From k = 7 on the player numbers exceed 255 (37 * 7 + 2 = 261), so the high byte is
    // tested too.
    for (int k = 1; k <= 40; ++k)
        p.at(611 + 3 * (k - 1), le16(recNo(k))      // Roster(k).PlayerRecNo
                                    + byte1(inactive(k))); // Roster(k).Inactive

    std::vector<FieldCase<R>> cases = {
        FIELD(TeamCode, "MTL\0"s), FIELD(LeagueName, "North League" + fill(21, 0)),
        FIELD(City, "Montreal" + fill(13, 0)), FIELD(Nickname, "Northern Lights Squad"s),
        FIELD(HomeIce, "Forum" + fill(20, 0)), FIELD(RinkLength, "200\0"s), FIELD(ForeColor, "12\0"s),
        FIELD(BackColor, "5\0 "s)};
    addLineCases(cases);
    addStrategyCases(cases);
    // The cases cover the empty entries as well as the 25 players, so entries 26 to 40 must read
    // as zero.
    for (int k = 1; k <= 40; ++k) {
        cases.push_back(SUBELEMENT(Roster, k, PlayerRecNo, recNo(k)));
        cases.push_back(SUBELEMENT(Roster, k, Inactive, inactive(k)));
    }
    checkRecord<R>(p.bytes(), cases);

    // Import and export copy the strategy, ForecheckNormal to IcePuck, as
    // one run of bytes between the two records.
    EXPECT_EQ(R::StrategyOffset, 240u);
    // The run ends at 240 + 371 = 611, where the roster starts. In the team record, 495 + 371 =
    // 866 is the end of the record.
    EXPECT_EQ(R::StrategySize, 371u);
    // With equal field widths and order, any strategy field lies 255 bytes further on in the team
    // record. LineAssign, for example, is at 483 here and at 738 there. A field moved in one
    // record only would break a copy of the whole run.
    EXPECT_EQ(R::TeamStrategyOffset, 495u);
}

} // namespace
