#pragma once
// The league's record book, RECORD.DAT: 1476 bytes, no header, three blocks
// of fixed entries back to back (11 individual, 17 team, 6 single-game
// records), each entry a fixed category with its holder and value.

#include "BookRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vkr {

inline constexpr const char* RecordBookFileName = "RECORD.DAT";
inline constexpr std::size_t RecordBookSize = 1476;

enum class BookBlock { Individual = 0, Team = 1, Game = 2 };
inline constexpr std::array<BookBlock, 3> AllBookBlocks = {BookBlock::Individual, BookBlock::Team,
                                                           BookBlock::Game};

struct BookBlockLayout {
    const char* splitFileName;  // where the block lives while the editor is open
    int entries;
    std::size_t entryLength;
    std::size_t offset;         // in RECORD.DAT, from 0
    std::size_t length() const { return static_cast<std::size_t>(entries) * entryLength; }
};
const BookBlockLayout& bookLayout(BookBlock block);

// The category of entry n (1..entries) of a block, as its row is captioned.
const char* bookCategory(BookBlock block, int entry);

// Fastest Goal and Fastest Two Goals hold whole seconds, typed as M:SS and at
// most 19:59.
bool isTimeEntry(BookBlock block, int entry);
inline constexpr int MaxBookMinutes = 19;
inline constexpr int MaxBookSeconds = 59;

class RecordBook {
public:
    // Entries read from the file's bytes. A short file reads as if the missing
    // bytes were zero; bytes past the book are not the book's.
    static RecordBook fromBytes(std::span<const std::uint8_t> bytes);
    // The whole book, RecordBookSize bytes.
    std::vector<std::uint8_t> toBytes() const;

    std::vector<std::uint8_t> blockBytes(BookBlock block) const;
    // Takes a block from bytes; missing bytes read as zero.
    void setBlockBytes(BookBlock block, std::span<const std::uint8_t> bytes);

    std::array<IndividualBookRecord, 11> individual;
    std::array<TeamBookRecord, 17> team;
    std::array<GameBookRecord, 6> game;

    friend bool operator==(const RecordBook&, const RecordBook&) = default;
};

// What a record's value box shows: a time as minutes, ":" and two-digit
// seconds (75 shows 1:15), any other value as a plain number.
std::string bookValueText(std::int16_t value, bool time);

// A value box read back. A time goes through ParseMinSec with the book's
// limits; any other text is read as a number (0 when it begins with none),
// rounded to a whole number and refused when a 16-bit entry cannot hold it.
struct BookValueResult {
    std::int16_t value = 0;
    std::string message;  // empty when accepted
    bool ok() const { return message.empty(); }
};
BookValueResult readBookValue(std::string_view text, bool time);

} // namespace vkr
