/*
 * Holds the less frequent conversions; the number texts share putNum with the inline appends.
 */
#include "ExportText.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vkr {

char* exporttext::putAnyNum(char* p, long long v) { return std::to_chars(p, p + MaxNumChars, v).ptr; }

std::string wholeText(double v)
{
    const double r = roundHalfAway(v);
    // A value such as -0.4 rounds to negative zero, which "%.0f" would print as "-0".
    if (r == 0 || std::isnan(r))
        return "0";
    // The limit lies below 2^63, about 9.22e18, so the cast cannot overflow. Larger values go
    // through snprintf; the largest double has 309 digits, which fit in the buffer.
    if (std::fabs(r) < 9.0e18)
        return numText(static_cast<long long>(r));
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}

std::string storedValueText(std::string_view stored) { return wholeText(readNumber(stored)); }

std::string plusMinusText(long long v)
{
    std::string s;
    appendPlusMinus(s, v);
    return s;
}

std::string cleanedText(std::string_view text) { return RemoveNulls(text); }

void appendField(std::string& out, std::string_view text, std::size_t width)
{
    const std::size_t n = std::min(text.size(), width);
    out.append(text.data(), n);
    out.append(width - n, ' ');
}

} // namespace vkr
