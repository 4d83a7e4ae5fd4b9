/*
 * Converts the record book between its flat bytes and three arrays of typed entries, and one
 * entry's value between a number and its box text. The layout table drives reading: fromBytes cuts
 * the input at each block's offset and setBlockBytes splits the piece into entries. Writing goes
 * the other way, toBytes joining what blockBytes returns for each block in enum order. Entry
 * numbers given by callers start at 1, while the arrays start at 0.
 */
#include "RecordBook.h"

#include "common/LeagueDir.h"
#include "common/MinSec.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <stdexcept>

namespace vkr {

namespace {

// Indexed by BookBlock's numeric value, so the rows must stay in enum order. Each offset must be
// where the block before ends, because toBytes joins the blocks without consulting offsets: 11
// individual entries of 62 bytes put the team block at 682, and 17 of 34 put the game block at
// 1260.
constexpr std::array<BookBlockLayout, 3> Layouts = {{
    {RecordBookSplitFiles[0], 11, IndividualBookRecord::Size, 0},
    {RecordBookSplitFiles[1], 17, TeamBookRecord::Size, 682},
    {RecordBookSplitFiles[2], 6, GameBookRecord::Size, 1260},
}};
static_assert(Layouts[2].offset + Layouts[2].entries * Layouts[2].entryLength == RecordBookSize);

constexpr std::array<const char*, 11> IndividualCategories = {
    "Most Goals",        "Most Shots on Goal",    "Most Penalty Minutes", "Most Assists",
    "Most Points",       "Most Faceoffs Won",     "Most Power Play Goals", "Most Saves",
    "Fastest Goal",      "Most Goals Allowed",    "Longest Point Streak"};
constexpr std::array<const char*, 17> TeamCategories = {
    "Most Goals",           "Most Shots on Goal",    "Most Penalty Minutes", "Most Assists",
    "Most Points",          "Most Faceoffs Won",     "Most Power Play Goals", "Most Saves",
    "Fewest Shots on Goal", "Fewest Faceoffs Won",   "Most Power Play Opps", "Fewest SOG Allowed",
    "Most SOG, One Period", "Fewest SOG, One Period", "Fastest Two Goals",   "Longest Winning Streak",
    "Most Goals Allowed"};
constexpr std::array<const char*, 6> GameCategories = {"Most Goals",           "Most Assists",
                                                       "Most Points",          "Most Penalty Minutes",
                                                       "Most Shots On Goal",   "Most Saves"};

// Copies count records out of bytes (zero where they run short).
template <class R, std::size_t N>
void readEntries(std::array<R, N>& out, std::span<const std::uint8_t> bytes)
{
    // Each entry starts from a zeroed buffer, so a span ending inside an entry keeps the bytes it
    // has: 100 bytes of 62-byte entries give the second one 38 bytes and 24 zeros. The test on
    // from also keeps the unsigned subtraction from wrapping.
    for (std::size_t i = 0; i < N; ++i) {
        std::array<std::uint8_t, R::Size> raw{};
        const std::size_t from = i * R::Size;
        if (from < bytes.size())
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), std::min(R::Size, bytes.size() - from),
                        raw.begin());
        out[i] = R(raw);
    }
}

template <class R, std::size_t N>
std::vector<std::uint8_t> entryBytes(const std::array<R, N>& entries)
{
    std::vector<std::uint8_t> out;
    out.reserve(N * R::Size);
    for (const R& r : entries)
        out.insert(out.end(), r.bytes().begin(), r.bytes().end());
    return out;
}

void checkEntry(BookBlock block, int entry)
{
    // Entry 0 has to be refused here, since the caller's entry - 1 would otherwise become a huge
    // index.
    if (entry < 1 || entry > bookLayout(block).entries)
        throw std::out_of_range("no record book entry " + std::to_string(entry));
}

} // namespace

const BookBlockLayout& bookLayout(BookBlock block) { return Layouts[static_cast<std::size_t>(block)]; }

const char* bookCategory(BookBlock block, int entry)
{
    checkEntry(block, entry);
    const auto i = static_cast<std::size_t>(entry - 1);
    switch (block) {
    case BookBlock::Individual: return IndividualCategories[i];
    case BookBlock::Team: return TeamCategories[i];
    case BookBlock::Game: return GameCategories[i];
    }
    return "";
}

bool isTimeEntry(BookBlock block, int entry)
{
    // These are positions in the category tables counted from 1, so reordering those tables means
    // changing the numbers here.
    return (block == BookBlock::Individual && entry == 9) || (block == BookBlock::Team && entry == 15);
}

RecordBook RecordBook::fromBytes(std::span<const std::uint8_t> bytes)
{
    RecordBook book;
    for (BookBlock b : AllBookBlocks) {
        const BookBlockLayout& l = bookLayout(b);
        // subspan needs a start within the span, so the offset is clamped first. A 700-byte file
        // fills the individual block, gives the team block 18 bytes and leaves the game block an
        // empty span, which reads as zeros.
        const std::size_t from = std::min(l.offset, bytes.size());
        book.setBlockBytes(b, bytes.subspan(from, std::min(l.length(), bytes.size() - from)));
    }
    return book;
}

std::vector<std::uint8_t> RecordBook::toBytes() const
{
    std::vector<std::uint8_t> out;
    out.reserve(RecordBookSize);
    for (BookBlock b : AllBookBlocks) {
        const auto block = blockBytes(b);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

std::vector<std::uint8_t> RecordBook::blockBytes(BookBlock block) const
{
    switch (block) {
    case BookBlock::Individual: return entryBytes(individual);
    case BookBlock::Team: return entryBytes(team);
    case BookBlock::Game: return entryBytes(game);
    }
    return {};
}

void RecordBook::setBlockBytes(BookBlock block, std::span<const std::uint8_t> bytes)
{
    // The whole block is replaced: entries beyond a short span become zero and do not keep their
    // earlier values.
    switch (block) {
    case BookBlock::Individual: readEntries(individual, bytes); break;
    case BookBlock::Team: readEntries(team, bytes); break;
    case BookBlock::Game: readEntries(game, bytes); break;
    }
}

std::string bookValueText(std::int16_t value, bool time)
{
    if (!time)
        return std::to_string(value);
    // Whole minutes and what is left, as the division truncates.
    const int minutes = value / 60;
    // For example, 1199 gives 19 minutes and 1199 - 1140 = 59 seconds.
    const int seconds = value - 60 * minutes;
    return formatPicture(minutes, "#0") + ":" + formatPicture(seconds, "00");
}

BookValueResult readBookValue(std::string_view text, bool time)
{
    if (time) {
        const MinSecResult t = ParseMinSec(trimBlanks(text), MaxBookMinutes, MaxBookSeconds);
        if (!t.ok())
            return {0, t.message};
        // The cast cannot overflow within the limits passed above: 19 * 60 + 59 = 1199.
        return {static_cast<std::int16_t>(t.seconds), {}};
    }
    // Rounding comes before the range check, so 32767.4 is accepted as 32767.
    const double v = roundHalfEven(readNumber(text));
    if (const auto n = toInt16(v))
        return {*n, {}};
    // Five typed digits can exceed what the entry holds; a pasted minus sign
    // can go below it.
    return {0, v > 0 ? "Record cannot be greater than 32767" : "Record cannot be less than -32768"};
}

} // namespace vkr
