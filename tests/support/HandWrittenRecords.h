#pragma once
// Helpers for records written out by hand, byte by byte from the game's
// layouts, not by this program's own setters: each field must read its value
// from the bytes, and setting every field on an empty record must give the
// bytes again. A wrong offset or width shared by a codec and a generator made
// from it would pass a round trip; it cannot pass these.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vkrtest {

// "41 42 00" -> the three bytes; blanks between bytes are for the reader.
inline std::string hex(std::string_view text)
{
    std::string out;
    int high = -1;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                  : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        if (v < 0 || v > 15)
            throw std::invalid_argument("not a hex digit in a fixture");
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<char>(high * 16 + v));
            high = -1;
        }
    }
    if (high >= 0)
        throw std::invalid_argument("odd number of hex digits in a fixture");
    return out;
}

// n bytes of one value, for long reserved areas.
inline std::string fill(std::size_t n, std::uint8_t byte) { return std::string(n, static_cast<char>(byte)); }

// One byte, and a 16-bit number low byte first: for blocks repeated many
// times, where a per-entry helper writes the bytes.
inline std::string byte1(int v) { return std::string(1, static_cast<char>(v & 0xFF)); }
inline std::string le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// Text in a field of the given width: the text, one NUL, then blanks (the
// game's form for numbers kept as text); a text as wide as the field fills it.
inline std::string numberText(std::string_view text, std::size_t width)
{
    std::string out(text.substr(0, width));
    if (out.size() < width)
        out += '\0';
    out.resize(width, ' ');
    return out;
}

// Text padded with NULs to the field width.
inline std::string nulPadded(std::string_view text, std::size_t width)
{
    std::string out(text.substr(0, width));
    out.resize(width, '\0');
    return out;
}

template <class R>
std::string bytesOf(const R& r)
{
    return std::string(r.bytes().begin(), r.bytes().end());
}

template <class R>
R recordOf(const std::string& raw)
{
    return R(std::span(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size()));
}

// A record being written out field by field, each at the offset the layout
// gives for it: a field put at the wrong place fails where it is written,
// not as a difference somewhere in a long run of bytes.
class Layout {
public:
    Layout& at(std::size_t offset, const std::string& field)
    {
        if (offset != bytes_.size())
            ADD_FAILURE() << "a fixture field written at byte " << bytes_.size() << " where its layout puts it at "
                          << offset;
        bytes_ += field;
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

template <class R>
struct FieldCase {
    std::string name;
    std::function<void(const R&)> read; // expects the field's value
    std::function<void(R&)> write;      // sets the field to that value
};

// Reads every field from the hand-written bytes, then writes every field
// into an empty record and compares with those bytes.
template <class R>
void checkRecord(const std::string& raw, const std::vector<FieldCase<R>>& fields)
{
    ASSERT_EQ(raw.size(), R::Size) << "the fixture is not one record long";
    const R read = recordOf<R>(raw);
    for (const auto& f : fields)
        f.read(read);
    R written;
    for (const auto& f : fields)
        f.write(written);
    // The first byte that differs says which field went wrong; the whole
    // record would bury it.
    const std::string got = bytesOf(written);
    const auto diff = std::mismatch(got.begin(), got.end(), raw.begin());
    EXPECT_TRUE(diff.first == got.end()) << "setting every field gives byte " << (diff.first - got.begin())
                                         << " as " << int(static_cast<unsigned char>(*diff.first)) << " where "
                                         << int(static_cast<unsigned char>(*diff.second)) << " is written";
}

} // namespace vkrtest

// A field with the value it must read, set through its setter. The cases
// copy what they use, so they can be made in loops.
#define FIELD(Name, value)                                                                                   \
    vkrtest::FieldCase<R>{#Name, [=](const R& r) { EXPECT_EQ(r.Name(), value) << #Name; },                    \
                          [=](R& r) { r.set##Name(value); }}
#define ELEMENT(Name, i, value)                                                                              \
    vkrtest::FieldCase<R>{#Name "(" + std::to_string(i) + ")",                                               \
                          [=](const R& r) { EXPECT_EQ(r.Name(i), value) << #Name "(" << (i) << ")"; },        \
                          [=](R& r) { r.set##Name(i, value); }}
// A field of a block the record holds once, set by taking the block out,
// changing it and putting it back.
#define SUBFIELD(Block, Name, value)                                                                         \
    vkrtest::FieldCase<R>{#Block "." #Name, [=](const R& r) { EXPECT_EQ(r.Block().Name(), value) << #Block "." #Name; }, \
                          [=](R& r) {                                                                        \
                              auto b = r.Block();                                                            \
                              b.set##Name(value);                                                            \
                              r.set##Block(b);                                                               \
                          }}
// The same for element i of an array of blocks.
#define SUBELEMENT(Block, i, Name, value)                                                                    \
    vkrtest::FieldCase<R>{#Block "(" + std::to_string(i) + ")." #Name,                                       \
                          [=](const R& r) {                                                                  \
                              EXPECT_EQ(r.Block(i).Name(), value) << #Block "(" << (i) << ")." #Name;        \
                          },                                                                                 \
                          [=](R& r) {                                                                        \
                              auto b = r.Block(i);                                                           \
                              b.set##Name(value);                                                            \
                              r.set##Block(i, b);                                                            \
                          }}
