// Records of the league files and the record book, written out by hand.

#include "HandWrittenRecords.h"
#include "boxscore/LeagueIdRecord.h"
#include "common/HeaderRecords.h"
#include "common/LeagueRecord.h"
#include "common/PlayerRecord.h"
#include "common/ScheduleRecord.h"
#include "stats/BookRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace vkr;
using namespace vkrtest;
using namespace std::string_literals;

namespace {

// Each block writes one header's bytes by hand, in file order, and lists the value that every
// field must give. Two-byte numbers have the low byte first, so 1F 00 is 0x001F, or 31. The
// expected values come from literals and not from the record classes, so a wrong offset in a class
// cannot cancel itself out.
TEST(HandWrittenRecords, FileHeaders)
{
    {
        using R = TeamFileHeader;
        // 2 + 14 + 850 bytes make 866, the length of one TeamRecord, whose last field sits at
        // offset 865.
        const std::string raw = hex("1F 00")                               // RecordCount 31
                                + "Reserved 2...."                          // Reserved2, 14 bytes
                                + fill(850, 0xC3);                          // Reserved16
        // A reserved field carries its own offset in its name: Reserved2 starts two bytes in and
        // Reserved16 starts after those 14 bytes. That gives a quick check on the widths before
        // it.
        checkRecord<R>(raw, {FIELD(RecordCount, 31), FIELD(Reserved2, "Reserved 2...."s),
                             FIELD(Reserved16, fill(850, 0xC3))});
    }
    {
        using R = PlayerFileHeader;
        // The arrays start at offsets 2 and 246, and the header is 262 bytes long. The codes are
        // signed: 00 80 is 0x8000, which must read as -32768, while FF 7F is the largest value,
        // 32767.
        const std::string raw = hex("39 30")                               // RecordCount 12345
                                + hex("01 00 02 00 03 00 04 00"            // LegacyPasswordCodes 1..4
                                      "05 00 06 00 07 00 FF 7F")           // 5..8 (8: 32767)
                                + fill(228, 0x5A)                           // Reserved18
                                + hex("00 80 FF FF 10 27 00 00"            // PasswordCodes -32768 -1 10000 0
                                      "0A 00 0B 00 0C 00 0D 00");          // 10 11 12 13
        // Indexes count from 1, so LegacyPasswordCodes(1) is the pair of bytes at offset 2. No
        // value repeats within an array, so an accessor that is off by one element gives a wrong
        // number.
        checkRecord<R>(raw, {FIELD(RecordCount, 12345), ELEMENT(LegacyPasswordCodes, 1, 1),
                             ELEMENT(LegacyPasswordCodes, 2, 2), ELEMENT(LegacyPasswordCodes, 3, 3),
                             ELEMENT(LegacyPasswordCodes, 4, 4), ELEMENT(LegacyPasswordCodes, 5, 5),
                             ELEMENT(LegacyPasswordCodes, 6, 6), ELEMENT(LegacyPasswordCodes, 7, 7),
                             ELEMENT(LegacyPasswordCodes, 8, 32767), FIELD(Reserved18, fill(228, 0x5A)),
                             ELEMENT(PasswordCodes, 1, -32768), ELEMENT(PasswordCodes, 2, -1),
                             ELEMENT(PasswordCodes, 3, 10000), ELEMENT(PasswordCodes, 4, 0),
                             ELEMENT(PasswordCodes, 5, 10), ELEMENT(PasswordCodes, 6, 11),
                             ELEMENT(PasswordCodes, 7, 12), ELEMENT(PasswordCodes, 8, 13)});
    }
    {
        using R = PlayerIndexHeader;
        // The count is signed as well: FE FF is 0xFFFE, which would be 65534 unsigned and must
        // come out as -2. The header is 10 bytes, as long as one PlayerIndexRecord.
        const std::string raw = hex("FE FF")                               // RecordCount -2
                                + hex("01 02 03 04 05 06 07 08");          // Reserved2
        checkRecord<R>(raw, {FIELD(RecordCount, -2), FIELD(Reserved2, hex("01 02 03 04 05 06 07 08"))});
    }
}

TEST(HandWrittenRecords, PlayerIndex)
{
    using R = PlayerIndexRecord;
    // Neither text has a NUL after it. TeamCode fills its three bytes and A1 follows at once, so a
    // reader that looked for a terminator would run on into Unknown3.
    const std::string raw = hex("4D 54 4C")        // TeamCode "MTL"
                            + hex("A1 A2")         // Unknown3
                            + hex("52 57")         // Position "RW"
                            + hex("B1 B2 B3");     // Unknown7
    // The unknown bytes are compared as they stand, so values above 0x7F have to come back
    // unchanged.
    checkRecord<R>(raw, {FIELD(TeamCode, "MTL"s), FIELD(Unknown3, hex("A1 A2")), FIELD(Position, "RW"s),
                         FIELD(Unknown7, hex("B1 B2 B3"))});
}

// The record adds up to 457 bytes. The part before the divisions takes 177, the eight divisions 8
// * 33 = 264, DivisionConference 8, and Zamboni and Fatigue one each, which puts Reserved451 at
// offset 451.
TEST(HandWrittenRecords, League)
{
    using R = LeagueRecord;
    const std::string name = "North League" + fill(21, 0);              // 33
    // 1 + 5 + 27 bytes give the 33 of one conference name.
    const auto conference = [](char c) { return std::string(1, c) + " Conf" + fill(27, 0); };
    // The name takes 4 + 1 + 21 = 26 bytes and the seven reserved bytes follow, so one division is
    // 33 bytes long.
    const auto division = [](char c) { return "Div " + std::string(1, c) + fill(21, 0) + hex("D0 D1 D2 D3 D4 D5 D6"); };
    std::string raw = name                                              // LeagueName
                      + "2"                                             // NumConferences
                      + conference('A') + conference('B') + conference('C') + conference('D') // ConferenceNames
                      + "3"                                             // NumPeriods
                      + hex("32 30 00")                                 // PeriodLength "20"
                      + "Y"                                             // Overtime
                      + "N"                                             // SuddenDeath
                      + hex("35 00 00")                                 // OTLength "5"
                      + "Y"                                             // ContinueIfTied
                      + "8";                                            // NumDivisions
    for (char c = '1'; c <= '8'; ++c)
        raw += division(c);                                             // Divisions(1..8)
    // The three adjacent literals join into one before any + is applied, so the first + has a
    // std::string on its right and is a valid concatenation.
    raw += "11112222"                                                   // DivisionConference(1..8)
           "Y"                                                          // Zamboni
           "N"                                                          // Fatigue
           + hex("34 12")                                               // Reserved451 0x1234
           + "Y"                                                        // EjectInstigator
           + "N"                                                        // ReplaceCoincidentalMinors
           + "Y"                                                        // Injuries
           + "N";                                                       // Siren
    // Flags and counts of one character are text here, "Y" or "8", while Reserved451 is a binary
    // number: 34 12 reads as 0x1234. The list is a vector because the loop below adds the cases
    // for each division.
    std::vector<FieldCase<R>> fields = {
        FIELD(LeagueName, name), FIELD(NumConferences, "2"s),
        ELEMENT(ConferenceNames, 1, conference('A')), ELEMENT(ConferenceNames, 4, conference('D')),
        ELEMENT(ConferenceNames, 2, conference('B')), ELEMENT(ConferenceNames, 3, conference('C')),
        FIELD(NumPeriods, "3"s), FIELD(PeriodLength, hex("32 30 00")), FIELD(Overtime, "Y"s),
        FIELD(SuddenDeath, "N"s), FIELD(OTLength, hex("35 00 00")), FIELD(ContinueIfTied, "Y"s),
        FIELD(NumDivisions, "8"s), FIELD(Zamboni, "Y"s), FIELD(Fatigue, "N"s), FIELD(Reserved451, 0x1234),
        FIELD(EjectInstigator, "Y"s), FIELD(ReplaceCoincidentalMinors, "N"s), FIELD(Injuries, "Y"s),
        FIELD(Siren, "N"s)};
    // A division is a block with fields of its own, so its case is spelled out: a name, a check
    // that reads a const record, and a function that sets the same values through the setters.
    for (int d = 1; d <= 8; ++d) {
        const char c = static_cast<char>('0' + d);
        // The captures are by value because the functions are called from checkRecord, after the
        // loop has ended and d and c are gone.
        fields.push_back({"Divisions", [d, c, division](const R& r) {
                              const DivisionBlock b = r.Divisions(d);
                              EXPECT_EQ(b.DivisionName(), "Div " + std::string(1, c) + fill(21, 0)) << d;
                              EXPECT_EQ(b.Reserved26(), hex("D0 D1 D2 D3 D4 D5 D6")) << d;
                              // Name and reserved bytes together are the whole block, so this
                              // fails if Divisions(d) returns a slice that starts in the wrong
                              // place.
                              EXPECT_EQ(bytesOf(b), division(c)) << d;
                          },
                          [d, c](R& r) {
                              DivisionBlock b;
                              // Only five characters are passed, but the check above expects 26
                              // bytes. The two agree only if the remaining 21 bytes are NUL.
                              b.setDivisionName("Div " + std::string(1, c));
                              b.setReserved26(hex("D0 D1 D2 D3 D4 D5 D6"));
                              // The record takes the block as a whole, so both fields must be set
                              // on b before this call.
                              r.setDivisions(d, b);
                          }});
        // The first four divisions belong to "1" and the others to "2", as in the text 11112222: d
        // = 5 expects "2".
        fields.push_back({"DivisionConference", [d](const R& r) { EXPECT_EQ(r.DivisionConference(d), d <= 4 ? "1" : "2"); },
                          [d](R& r) { r.setDivisionConference(d, d <= 4 ? "1" : "2"); }});
    }
    checkRecord<R>(raw, fields);
}

TEST(HandWrittenRecords, ScheduleGame)
{
    using R = ScheduleRecord;
    // The widths 6, 1, 4, 3, 4, 3, 3, 9 and three single bytes add up to 36. The numbers are text
    // and are padded in different ways: blanks before the 12, a blank after the 2 in Rest.
    const std::string raw = hex("20 20 31 32 00 00")   // GameNo "  12", two NULs
                            + "C"                      // CMA
                            + hex("42 4F 53 00")       // HomeCode "BOS"
                            + hex("31 30 00")          // HomeScore "10"
                            + hex("4E 59 52 00")       // VisitorCode "NYR"
                            + hex("20 33 00")          // VisitorScore " 3"
                            + hex("32 20 00")          // Rest "2 "
                            + "Opener  " + hex("00")   // Description
                            + " "                      // Reserved33
                            + hex("7E")                // Reserved34
                            + hex("FF");               // Reserved35
    // Padding is part of the value, so blanks and NULs are expected back too. The s suffix keeps
    // the NUL: "BOS\0"s has four characters, where a plain C string would end after three.
    checkRecord<R>(raw, {FIELD(GameNo, hex("20 20 31 32 00 00")), FIELD(CMA, "C"s),
                         FIELD(HomeCode, "BOS\0"s), FIELD(HomeScore, "10\0"s), FIELD(VisitorCode, "NYR\0"s),
                         FIELD(VisitorScore, " 3\0"s), FIELD(Rest, "2 \0"s), FIELD(Description, "Opener  \0"s),
                         FIELD(Reserved33, " "s), FIELD(Reserved34, "~"s), FIELD(Reserved35, hex("FF"))});
}

TEST(HandWrittenRecords, RecordBookEntries)
{
    {
        using R = IndividualBookRecord;
        // 4 + 31 + 25 bytes put Value at offset 60. Its bytes 2C 01 are 0x012C, which needs both
        // bytes to give 300.
        const std::string raw = hex("44 45 54 00")                    // TeamCode "DET"
                                + "Gordie Smith" + fill(19, 0)        // PlayerName, 31
                                + "vs BOS 1952-03-02" + fill(8, 0)    // Description, 25
                                + hex("2C 01");                       // Value 300
        checkRecord<R>(raw, {FIELD(TeamCode, "DET\0"s), FIELD(PlayerName, "Gordie Smith" + fill(19, 0)),
                             FIELD(Description, "vs BOS 1952-03-02" + fill(8, 0)), FIELD(Value, 300)});
    }
    {
        using R = TeamBookRecord;
        // Value can be negative: FB FF is 0xFFFB, or -5 as a signed 16-bit number. It sits at
        // offset 30, just before Reserved32.
        const std::string raw = hex("54 4F 52 00")                    // TeamCode "TOR"
                                + "Most goals" + fill(16, 0)          // Description, 26
                                + hex("FB FF")                        // Value -5
                                + hex("E1 E2");                       // Reserved32
        checkRecord<R>(raw, {FIELD(TeamCode, "TOR\0"s), FIELD(Description, "Most goals" + fill(16, 0)),
                             FIELD(Value, -5), FIELD(Reserved32, hex("E1 E2"))});
    }
    {
        using R = GameBookRecord;
        // The single byte Reserved33 moves Value to offset 34. Read in the wrong byte order, 00 01
        // would give 1 and not 256.
        const std::string raw = hex("43 48 49 00")                    // HomeCode "CHI"
                                + hex("4C 41 4B 00")                  // VisitorCode "LAK"
                                + "Most penalties" + fill(11, 0)      // Description, 25
                                + hex("9C")                           // Reserved33
                                + hex("00 01");                       // Value 256
        checkRecord<R>(raw, {FIELD(HomeCode, "CHI\0"s), FIELD(VisitorCode, "LAK\0"s),
                             FIELD(Description, "Most penalties" + fill(11, 0)), FIELD(Reserved33, hex("9C")),
                             FIELD(Value, 256)});
    }
}

TEST(HandWrittenRecords, LeagueIdReadsItsNumberAndKeepsTheRest)
{
    // The record is 56 bytes long, and only the first four are a number. Its four bytes all
    // differ, so any mix-up in their order changes the result.
    const std::string raw = hex("78 56 34 12")   // LeagueId 0x12345678
                            + fill(52, 0xEE);    // not interpreted
    const LeagueIdRecord r(std::span(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));
    EXPECT_EQ(r.LeagueId(), 0x12345678);
    // The change is made on a copy, which starts with all the bytes of r.
    LeagueIdRecord written(r);
    written.setLeagueId(-2);
    // -2 is FE FF FF FF in four bytes, so each byte of the number changes, while the 52 bytes
    // after it must stay as they were read.
    EXPECT_EQ(bytesOf(written), hex("FE FF FF FF") + fill(52, 0xEE));
}

} // namespace
