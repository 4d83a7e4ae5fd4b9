// The record book's bytes: every field at its place, the blocks at theirs,
// short files read as zeros, and the value boxes' text both ways.

#include "stats/RecordBook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace vkr;

namespace {

// The fixed seed makes a failure repeatable, and random contents show up a field written to the
// wrong place better than zeros would.
std::vector<std::uint8_t> randomBytes(std::size_t n, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v)
        b = static_cast<std::uint8_t>(gen());
    return v;
}

} // namespace

TEST(RecordBook, FieldsSitWhereTheFileKeepsThem)
{
    // A book of random bytes with known values put in through the fields;
    // each must land at its byte offset in the whole file.
    RecordBook book = RecordBook::fromBytes(randomBytes(RecordBookSize, 7));
    const auto before = book.toBytes();
    book.individual[8].setValue(125);            // Fastest Goal
    book.individual[0].setTeamCode("BOS");
    book.individual[0].setPlayerName("Ray Ancel");
    // Two different bytes, so a swapped byte order would be seen: 34 must come first.
    book.team[14].setValue(0x1234);              // Fastest Two Goals
    book.team[0].setDescription("");
    book.game[5].setHomeCode("NYR");
    book.game[5].setValue(-2);
    const auto after = book.toBytes();
    ASSERT_EQ(after.size(), RecordBookSize);

    // Individual entries are 62 bytes with the value in the last two, so entry 9 has it at 8 * 62
    // + 60 = 556.
    EXPECT_EQ(after[556], 0x7D);
    EXPECT_EQ(after[557], 0x00);
    EXPECT_EQ(std::string(after.begin(), after.begin() + 4), std::string("BOS\0", 4));
    // Nine letters and 22 NULs fill the 31-byte name field.
    EXPECT_EQ(std::string(after.begin() + 4, after.begin() + 35), std::string("Ray Ancel") + std::string(22, '\0'));
    EXPECT_EQ(after[682 + 14 * 34 + 30], 0x34);
    EXPECT_EQ(after[682 + 14 * 34 + 31], 0x12);
    // The first team entry starts at 682, after 11 * 62 bytes. Its description follows the
    // four-byte code and takes 26 bytes, all cleared by the empty text.
    EXPECT_EQ(std::string(after.begin() + 682 + 4, after.begin() + 682 + 30), std::string(26, '\0'));
    EXPECT_EQ(std::string(after.begin() + 1260 + 5 * 36, after.begin() + 1260 + 5 * 36 + 4), std::string("NYR\0", 4));
    // The game block starts at 1260, which is 682 + 17 * 34. The value of its sixth entry is the
    // last two bytes of the book, and -2 is FFFE in 16 bits, so FE comes first.
    EXPECT_EQ(after[1260 + 5 * 36 + 34], 0xFE);
    EXPECT_EQ(after[1260 + 5 * 36 + 35], 0xFF);

    // Nothing else moved: the reserved bytes above all.
    std::size_t changed = 0;
    for (std::size_t i = 0; i < RecordBookSize; ++i)
        changed += before[i] != after[i];
    // The seven fields set above cover 73 bytes. This is an upper bound because a random byte may
    // already equal the one written over it.
    EXPECT_LE(changed, 2u + 4u + 31u + 2u + 26u + 4u + 2u);
    for (int n = 1; n <= 17; ++n)
        EXPECT_EQ(after[682 + (n - 1) * 34 + 32], before[682 + (n - 1) * 34 + 32]);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(after[1260 + (n - 1) * 36 + 33], before[1260 + (n - 1) * 36 + 33]);
}

TEST(RecordBook, ReadsWhatThereIsAndZerosForTheRest)
{
    const auto full = randomBytes(RecordBookSize + 40, 3);
    // Bytes past the book's size are ignored on reading, so the 40 extra ones do not come back.
    EXPECT_EQ(RecordBook::fromBytes(full).toBytes(), std::vector<std::uint8_t>(full.begin(), full.begin() + RecordBookSize));

    // The lengths cut at awkward places: nothing at all, one byte short of the first 62-byte
    // entry, 18 bytes into the team block, and one byte short of the whole, which splits the last
    // value.
    for (std::size_t len : {std::size_t{0}, std::size_t{61}, std::size_t{700}, RecordBookSize - 1}) {
        SCOPED_TRACE(len);
        const std::vector<std::uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(len));
        const auto bytes = RecordBook::fromBytes(part).toBytes();
        ASSERT_EQ(bytes.size(), RecordBookSize);
        EXPECT_TRUE(std::equal(part.begin(), part.end(), bytes.begin()));
        // Everything after the cut must be zero, including the missing half of a split value.
        EXPECT_TRUE(std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(len), bytes.end(), [](auto b) { return b == 0; }));
    }
}

TEST(RecordBook, CategoriesAndTimeEntries)
{
    EXPECT_STREQ(bookCategory(BookBlock::Individual, 9), "Fastest Goal");
    EXPECT_STREQ(bookCategory(BookBlock::Individual, 11), "Longest Point Streak");
    EXPECT_STREQ(bookCategory(BookBlock::Team, 15), "Fastest Two Goals");
    EXPECT_STREQ(bookCategory(BookBlock::Team, 17), "Most Goals Allowed");
    EXPECT_STREQ(bookCategory(BookBlock::Game, 5), "Most Shots On Goal");
    // Entries count from 1 and the game block ends at 6, so 7 is refused with an exception.
    EXPECT_THROW(bookCategory(BookBlock::Game, 7), std::out_of_range);
    int times = 0;
    // Walks all 34 entries and counts the time entries, so the two checks below name the only ones
    // there are.
    for (BookBlock b : AllBookBlocks)
        for (int n = 1; n <= bookLayout(b).entries; ++n)
            times += isTimeEntry(b, n);
    EXPECT_EQ(times, 2);
    EXPECT_TRUE(isTimeEntry(BookBlock::Individual, 9));
    EXPECT_TRUE(isTimeEntry(BookBlock::Team, 15));
}

TEST(RecordBook, ValueBoxTexts)
{
    struct Shown {
        std::int16_t value;
        bool time;
        const char* text;
    };
    // Minutes are shown without a leading zero but seconds always with two digits, so 5 becomes
    // 0:05. 1199 is 19 * 60 + 59, the longest time a box accepts.
    for (const Shown& c : std::initializer_list<Shown>{
             {75, true, "1:15"}, {0, true, "0:00"}, {1199, true, "19:59"}, {5, true, "0:05"}, {600, true, "10:00"},
             {42, false, "42"}, {0, false, "0"}, {-7, false, "-7"}, {32767, false, "32767"}})
        EXPECT_EQ(bookValueText(c.value, c.time), c.text) << c.value;

    const std::string tooBig = "Record cannot be greater than 32767";
    struct Read {
        const char* text;
        bool time;
        std::int16_t value;
        std::string message;
    };
    // A time needs the colon and is turned into seconds: 2:05 gives 2 * 60 + 5 = 125, with blanks
    // around it ignored. A plain number is more lenient: empty text or letters read as 0, and 12.5
    // as 12. Only leaving the signed 16-bit range is refused, with 32767 still accepted and 32768
    // not.
    for (const Read& c : std::initializer_list<Read>{
             {"2:05", true, 125, ""},
             {" 2:05 ", true, 125, ""},
             {"19:59", true, 1199, ""},
             {"20:00", true, 0, "Minutes cannot be greater than 19"},
             {"1:60", true, 0, "Seconds cannot be greater than 59"},
             {"125", true, 0, "Time must be in MM:SS (Minutes:Seconds) format."},
             {"", true, 0, "Time must be in MM:SS (Minutes:Seconds) format."},
             {"42", false, 42, ""},
             {"", false, 0, ""},
             {"abc", false, 0, ""},
             {"12.5", false, 12, ""},
             {"32767", false, 32767, ""},
             {"32768", false, 0, tooBig},
             {"40000", false, 0, tooBig},
             {"99999", false, 0, tooBig},
             {"-40000", false, 0, "Record cannot be less than -32768"},
         }) {
        const BookValueResult r = readBookValue(c.text, c.time);
        EXPECT_EQ(r.message, c.message) << c.text;
        // The value counts only when the text was accepted; the zeros in the refused rows above
        // are fillers and are not compared.
        if (r.ok()) {
            EXPECT_EQ(r.value, c.value) << c.text;
        }
    }
}
