#include "NumberText.h"

#include <cfloat>
#include <cmath>
#include <charconv>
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

// The number readNumber takes from the start of t: its characters as C
// syntax, whether it holds a digit, and where it stopped.
struct ScannedNumber {
    std::string text;
    bool digits = false;
    std::size_t end = 0;
};

ScannedNumber scanNumber(std::string_view t, InnerBlanks inner)
{
    ScannedNumber n;
    std::size_t& i = n.end;
    while (i < t.size() && t[i] == ' ')
        ++i;
    auto skipInner = [&] {
        if (inner == InnerBlanks::Skip)
            while (i < t.size() && t[i] == ' ')
                ++i;
    };
    // A plus sign is taken as well: the plus/minus boxes show "+7".
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        n.text += t[i];
        ++i;
    }
    bool point = false;
    for (;; ++i) {
        skipInner();
        if (i >= t.size())
            break;
        if (t[i] >= '0' && t[i] <= '9') {
            n.text += t[i];
            n.digits = true;
        } else if (t[i] == '.' && !point) {
            n.text += '.';
            point = true;
        } else
            break;
    }
    return n;
}

} // namespace

double readNumber(std::string_view t, InnerBlanks inner)
{
    const ScannedNumber n = scanNumber(t, inner);
    if (!n.digits)
        return 0;
    return saturate(parseC(n.text));
}

bool isNumericText(std::string_view t)
{
    const ScannedNumber n = scanNumber(t, InnerBlanks::End);
    return n.digits && n.end == t.size();
}

double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    double r = std::nearbyint(v); // the default rounding mode is to nearest, ties to even
    return r;
}

double roundHalfAway(double v) { return std::round(v); }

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
    if (!std::isfinite(v))
        v = std::isnan(v) ? 0 : std::copysign(DBL_MAX, v);
    // The 15 significant digits and where the point falls among them.
    // to_chars, not printf: the user's locale may write the point as ",".
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14).ptr;
    const std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.')
            digits += c;
    int point = std::atoi(std::string(sci.substr(e + 1)).c_str()) + 1;  // digits before the point
    if (point <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    if (digits.size() <= keep)
        digits.append(keep + 1 - digits.size(), '0');
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        std::size_t i = keep;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(0, 1, '1');
            ++point;
        } else
            ++digits[i - 1];
    }
    std::string whole = digits.substr(0, static_cast<std::size_t>(point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty() && leadingZero)
        whole = "0";
    const std::string frac = digits.substr(static_cast<std::size_t>(point));
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (v < 0 && !zero ? "-" : "") + whole + (decimals > 0 ? "." + frac : std::string());
}

std::string plainNumberText(double v)
{
    if (v == 0 || std::isnan(v))
        return "0";
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr;
    std::string out(buf, end);
    if (const std::size_t e = out.find('e'); e != std::string::npos)
        out[e] = 'E';
    return out;
}

std::string withLeadingBlank(long long value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

} // namespace vkr
