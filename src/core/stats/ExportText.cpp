#include "ExportText.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <cmath>
#include <cstdio>

namespace vkr {

std::string wholeText(double v)
{
    const double r = std::round(v); // halves away from zero
    if (r == 0 || std::isnan(r))
        return "0";
    if (std::fabs(r) < 9.0e18)
        return numText(static_cast<long long>(r));
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}

std::string storedValueText(std::string_view stored) { return wholeText(readNumber(stored)); }

std::string plusMinusText(long long v) { return v > 0 ? "+" + numText(v) : numText(v); }

std::string cleanedText(std::string_view text) { return RemoveNulls(text); }

void appendField(std::string& out, std::string_view text, std::size_t width)
{
    const std::size_t n = std::min(text.size(), width);
    out.append(text.data(), n);
    out.append(width - n, ' ');
}

} // namespace vkr
