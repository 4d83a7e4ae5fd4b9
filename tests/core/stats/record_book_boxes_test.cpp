// The editor's boxes over the book: what each shows, and every box read back
// with the first refused value stopping the whole book.

#include "stats/RecordBookBoxes.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace vkr;

namespace {

// Fills every byte, the reserved ones included, so a byte that is lost or moved is likely to show.
// A fixed seed gives the same book on each run.
RecordBook randomBook(std::uint32_t seed)
{
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> v(RecordBookSize);
    for (auto& b : v)
        b = static_cast<std::uint8_t>(gen());
    return RecordBook::fromBytes(v);
}

// Box texts by control name, as the window would hold them.
using Texts = std::map<std::string, std::string, std::less<>>;

Texts shown(const RecordBook& book) { return recordBookForm(book).texts(); }

// Puts the texts into a fresh form and reads it back over the given book, which supplies the bytes
// no box shows. The result is either the new book or the refusal that stopped it.
std::variant<RecordBook, BookRefusal> read(const RecordBook& book, const Texts& t)
{
    Form form(recordBookFields());
    for (const auto& [name, text] : t)
        form.setText(name, text);
    return readRecordBookForm(book, form);
}

std::string bytesOf(const RecordBook& b)
{
    const auto v = b.toBytes();
    return std::string(v.begin(), v.end());
}

} // namespace

TEST(RecordBookBoxes, ShowFieldsUpToTheirFirstNulAndTimesAsMinutes)
{
    // Array indexes start at 0 and box names at 1, so individual[8] is shown in txtIndValue_9.
    RecordBook book;
    book.individual[8].setValue(75);
    book.individual[0].setValue(6);
    // The explicit length of 12 keeps the NUL and the junk after it; a plain literal would end at
    // the NUL and leave nothing to cut off.
    book.individual[0].setText(IndividualBookRecord::PlayerNameOffset, 31, std::string("Ann Lee\0junk", 12));
    book.team[14].setValue(125);
    book.game[2].setHomeCode("BOS");
    const Texts t = shown(book);
    EXPECT_EQ(t.at("txtIndValue_9"), "1:15");
    EXPECT_EQ(t.at("txtIndValue_1"), "6");
    EXPECT_EQ(t.at("txtPlayer_1"), "Ann Lee");
    EXPECT_EQ(t.at("txtTmValue_15"), "2:05");
    EXPECT_EQ(t.at("txtTmCodeHome_3"), "BOS");
    EXPECT_EQ(t.at("txtTmCodeVis_3"), "");
    EXPECT_EQ(t.at("txtGmValue_6"), "0");
    // One box for each field of each entry: 44 individual, 51 team and 24 game boxes, 119 in all.
    EXPECT_EQ(t.size(), 11u * 4 + 17u * 3 + 6u * 4);
}

TEST(RecordBookBoxes, TypedTextsAreStoredAndTheRestKept)
{
    // Texts without NULs inside come back unchanged when nothing is typed.
    RecordBook book;
    book.individual[2].setPlayerName("Someone");
    // The reserved bytes have no box, so they can survive only by being carried over from the book
    // handed to the reader.
    book.team[0].setReserved32("\x01\x02");
    book.game[4].setReserved33("\x7F");
    auto same = read(book, shown(book));
    ASSERT_TRUE(std::holds_alternative<RecordBook>(same));
    EXPECT_EQ(bytesOf(std::get<RecordBook>(same)), bytesOf(book));

    RecordBook rnd = randomBook(5);
    Texts t = shown(rnd);
    // Random values can be times no box can hold; make them plain ones.
    t["txtIndValue_9"] = "2:05";
    t["txtTmValue_15"] = "19:59";
    t["txtIndCode_4"] = "BOS";
    t["txtTmDesc_2"] = "";
    t["txtPlayer_1"] = std::string(40, 'x'); // longer than the field: cut
    t["txtGmValue_1"] = "12.5";
    auto r = read(rnd, t);
    ASSERT_TRUE(std::holds_alternative<RecordBook>(r));
    const std::string bytes = bytesOf(std::get<RecordBook>(r));
    // Entry 9 starts at 8 * 62 = 496 and its value sits 60 bytes in, at 556. 2:05 is 125 seconds,
    // stored low byte first as 7D 00.
    EXPECT_EQ(bytes.substr(556, 2), std::string("\x7D\x00", 2));
    EXPECT_EQ(std::get<RecordBook>(r).team[14].Value(), 1199);
    EXPECT_EQ(bytes.substr(3 * 62, 4), std::string("BOS\0", 4));
    // The team block starts at 682 (11 entries of 62 bytes), and entry 2 lies 34 further on, with
    // its description after a four-byte code. An emptied box must clear all 26 bytes, not just the
    // first.
    EXPECT_EQ(bytes.substr(682 + 34 + 4, 26), std::string(26, '\0'));
    // Forty characters fill all 31 bytes of the name, which leaves no NUL at its end.
    EXPECT_EQ(bytes.substr(4, 31), std::string(31, 'x'));
    // The decimal part of 12.5 is dropped, not refused.
    EXPECT_EQ(std::get<RecordBook>(r).game[0].Value(), 12);
    const std::string before = bytesOf(rnd);
    // The two reserved bytes of a team entry sit just before its next neighbour, at 32 and 33, and
    // must come through random contents unchanged.
    for (int n = 1; n <= 17; ++n)
        EXPECT_EQ(bytes.substr(682 + (n - 1) * 34 + 32, 2), before.substr(682 + (n - 1) * 34 + 32, 2)) << n;
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(bytes[1260 + (n - 1) * 36 + 33], before[1260 + (n - 1) * 36 + 33]) << n;
}

TEST(RecordBookBoxes, ControlTableHoldsEveryBoxWithItsLimitAndKeys)
{
    const auto& fields = recordBookFields().fields();
    EXPECT_EQ(fields.size(), shown(RecordBook{}).size());
    struct Row {
        const char* name;
        int limit;
        KeyClass keys;
        int tab;
    };
    // The typing limits can be tighter than the stored fields: a name box takes 20 characters
    // where the file has 31 bytes. Entry 9 of the individual block and 15 of the team block take
    // minutes and seconds; their neighbours 8 and 16 check that the switch hits just those.
    for (const Row& r : std::initializer_list<Row>{{"txtPlayer_1", 20, KeyClass::Any, 0},
                                                   {"txtIndCode_11", 3, KeyClass::Any, 0},
                                                   {"txtIndDesc_5", 25, KeyClass::Any, 0},
                                                   {"txtIndValue_8", 5, KeyClass::Digits, 0},
                                                   {"txtIndValue_9", 5, KeyClass::MinSec, 0},
                                                   {"txtTmValue_15", 5, KeyClass::MinSec, 1},
                                                   {"txtTmValue_16", 5, KeyClass::Digits, 1},
                                                   {"txtTmDesc_17", 25, KeyClass::Any, 1},
                                                   {"txtGmDesc_6", 24, KeyClass::Any, 2},
                                                   {"txtTmCodeVis_1", 3, KeyClass::Any, 2},
                                                   {"txtGmValue_6", 5, KeyClass::Digits, 2}}) {
        SCOPED_TRACE(r.name);
        const FieldSpec* def = recordBookFields().find(r.name);
        ASSERT_TRUE(def);
        const FieldSpec& c = *def;
        EXPECT_EQ(c.maxLength, r.limit);
        EXPECT_EQ(c.keys, r.keys);
        EXPECT_EQ(c.page, r.tab);
        EXPECT_TRUE(c.marksDirty);
        EXPECT_FALSE(c.readOnly);
    }
    // The game block has six entries, so a seventh box must not be found.
    EXPECT_FALSE(recordBookFields().find("txtGmValue_7"));
}

TEST(RecordBookBoxes, TheFirstRefusedValueStopsTheBook)
{
    struct Case {
        const char* box;
        const char* typed;
        BookBlock block;
        int entry;
        const char* message;
    };
    // The refusals cover each block: minutes over the limit, a time without a colon, and numbers
    // that fit a five-character box but not a signed 16-bit value.
    for (const Case& c : std::initializer_list<Case>{
             {"txtIndValue_9", "20:00", BookBlock::Individual, 9, "Minutes cannot be greater than 19"},
             {"txtTmValue_15", "125", BookBlock::Team, 15, "Time must be in MM:SS (Minutes:Seconds) format."},
             {"txtTmValue_3", "40000", BookBlock::Team, 3, "Record cannot be greater than 32767"},
             {"txtGmValue_6", "99999", BookBlock::Game, 6, "Record cannot be greater than 32767"},
         }) {
        SCOPED_TRACE(c.box);
        Texts t = shown(RecordBook{});
        t["txtGmValue_6"] = "70000"; // the last entry: a later refusal never wins
        // Set after the 70000 so that the last case, which uses the same box, replaces it. In the
        // other cases both values are bad, and the earlier block's refusal must be the one
        // reported.
        t[c.box] = c.typed;
        const auto r = read(RecordBook{}, t);
        ASSERT_TRUE(std::holds_alternative<BookRefusal>(r));
        const auto& why = std::get<BookRefusal>(r);
        EXPECT_EQ(why.block, c.block);
        // The refusal counts entries from 1, like the box names, so it can point straight to a
        // box.
        EXPECT_EQ(why.entry, c.entry);
        EXPECT_EQ(why.message, c.message);
    }
}
