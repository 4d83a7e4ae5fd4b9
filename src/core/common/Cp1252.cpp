/*
 * Translates single bytes to Unicode and back through one 32-entry table for 0x80 to 0x9F; the
 * other bytes equal their Unicode codes. Reading and comparing go through cp1252CodePoint, while
 * toCp1252 searches the same table backwards, so a changed entry affects both directions.
 */
#include "Cp1252.h"

#include <algorithm>

namespace vkr {

namespace {
// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// map to the C1 control of the same value so they still round-trip.
constexpr char16_t High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

char16_t cp1252CodePoint(unsigned char b)
{
    // Byte 0x80 gives 0x20AC; byte 0x81 has a 0 in the table and stays 0x81.
    if (b >= 0x80 && b <= 0x9F && High[b - 0x80] != 0)
        return High[b - 0x80];
    return static_cast<char16_t>(b);
}

int compareCharCodes(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Codes are compared, not bytes: byte 0x80 (0x20AC) sorts after byte 0xFF (0x00FF).
        const char16_t x = cp1252CodePoint(static_cast<unsigned char>(a[i]));
        const char16_t y = cp1252CodePoint(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QString fromCp1252(std::string_view bytes)
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char b : bytes)
        out += QChar(cp1252CodePoint(b));
    return out;
}

std::string toCp1252(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        char16_t c = qc.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        // Stays "?" when the search finds nothing. The loop runs over UTF-16 units, so a character
        // stored as a surrogate pair becomes two question marks.
        char b = '?';
        for (int i = 0; i < 32; ++i) {
            char16_t m = High[i] ? High[i] : static_cast<char16_t>(0x80 + i);
            if (m == c) {
                b = static_cast<char>(0x80 + i);
                break;
            }
        }
        out += b;
    }
    return out;
}

} // namespace vkr
