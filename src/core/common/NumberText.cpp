#include "NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace vkr {

namespace {

// The text is always C syntax ("1.5"), whatever locale the program runs in:
// the application object sets the user's locale, whose decimal point may be ",".
double parseC(const std::string& s)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(s.c_str(), nullptr, c);
}

// A number too large for a double stays too large (above every limit) rather
// than reading as 0.
double saturate(double v)
{
    if (std::isinf(v))
        return std::copysign(DBL_MAX, v);
    return std::isnan(v) ? 0 : v;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

double readRadix(std::string_view t, std::size_t i, int radix)
{
    long long v = 0;
    bool any = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c == ' ')
            continue;
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        if (d >= radix)
            break;
        v = v * radix + d;
        any = true;
        if (v > 0xFFFFFFFFLL)
            return DBL_MAX; // wider than 32 bits: too large for anything stored
    }
    if (!any)
        return 0;
    // Values that fill 16 or 32 bits read as the signed integer of that size.
    if (v <= 0xFFFF)
        return v > 0x7FFF ? double(v - 0x10000) : double(v);
    return v > 0x7FFFFFFF ? double(v - 0x100000000LL) : double(v);
}

} // namespace

double readNumber(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && isBlank(t[i]))
        ++i;
    if (i + 1 < t.size() && t[i] == '&') {
        char k = t[i + 1];
        if (k == 'H' || k == 'h')
            return readRadix(t, i + 2, 16);
        if (k == 'O' || k == 'o')
            return readRadix(t, i + 2, 8);
    }
    std::string s;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        s += t[i];
        ++i;
    }
    auto skipBlanks = [&] {
        while (i < t.size() && t[i] == ' ')
            ++i;
    };
    bool digits = false;
    for (;; ++i) {
        skipBlanks();
        if (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            s += t[i];
            digits = true;
        } else
            break;
    }
    if (i < t.size() && t[i] == '.') {
        s += '.';
        ++i;
        for (;; ++i) {
            skipBlanks();
            if (i < t.size() && t[i] >= '0' && t[i] <= '9') {
                s += t[i];
                digits = true;
            } else
                break;
        }
    }
    if (!digits)
        return 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::size_t j = i + 1;
        std::string e = "e";
        if (j < t.size() && (t[j] == '-' || t[j] == '+'))
            e += t[j++];
        bool expDigits = false;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') {
            e += t[j++];
            expDigits = true;
        }
        if (expDigits)
            s += e;
    }
    return saturate(parseC(s));
}

double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    double r = std::nearbyint(v); // the default rounding mode is to nearest, ties to even
    return r;
}

std::optional<std::int16_t> toInt16(double v)
{
    double r = roundHalfEven(v);
    if (!std::isfinite(r) || r < std::numeric_limits<std::int16_t>::min()
        || r > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::string formatPicture(long long value, std::string_view picture)
{
    std::size_t required = 0;
    for (char c : picture)
        if (c == '0')
            ++required;
    unsigned long long mag = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                       : static_cast<unsigned long long>(value);
    std::string digits = mag == 0 ? std::string() : std::to_string(mag);
    if (digits.size() < required)
        digits.insert(0, required - digits.size(), '0');
    if (value < 0 && !digits.empty())
        digits.insert(0, 1, '-');
    return digits;
}

std::string formatDecimals(double v, int decimals, bool leadingZero)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const double s = v * static_cast<double>(scale);
    // The nudge keeps values typed with these decimals (2.345) from rounding down.
    const long long n = std::llround(s + (s >= 0 ? 1e-7 : -1e-7));
    const long long whole = std::llabs(n) / scale;
    std::string frac = std::to_string(std::llabs(n) % scale);
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    std::string out = n < 0 ? "-" : "";
    if (whole != 0 || leadingZero)
        out += std::to_string(whole);
    return out + "." + frac;
}

std::string withLeadingBlank(long long value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

} // namespace vkr
