/*
 * Turns a roster and the typed season figures into the cell texts of a usage table. CalcUsage
 * looks up each player's record, scales his real games by usageFactor, caps the result at the
 * league's season length and derives the expected games from the team's pace. Each step works on
 * the rounded whole number of the step before, so moving a rounding changes the figures shown.
 * isNumericText stands apart: nothing here calls it, and it serves callers that test a text first.
 */
#include "UsageReport.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace vkr {

namespace {

// A single-precision value as it is written: to its 7 significant digits,
// so that 66.66667 writes 66.67 and a float just under a half does not.
double singleValue(float f)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(f));
    return readNumber(buf);
}

// Whole numbers of the report beyond what any season holds are clamped rather
// than wrapped.
long long toWhole(double v)
{
    const double r = roundHalfEven(v);
    constexpr double lim = 1e15;
    return static_cast<long long>(std::clamp(r, -lim, lim));
}

// The picture gets the magnitude and the sign is put in front by hand; a difference that rounds to
// 0 reads "E".
std::string relativeUseText(float rel)
{
    const long long v = toWhole(singleValue(rel));
    if (v > 0)
        return "+" + formatPicture(v, "##0");
    if (v < 0)
        return "-" + formatPicture(-v, "##0");
    return "E";
}

std::string positionsText(const PlayerRecord& p)
{
    // PosRank counts from 1, the array from 0. NumPositions must not exceed 6, or the loop writes
    // past the end.
    std::array<std::string, 6> ranks;
    for (int i = 1; i <= PlayerRecord::NumPositions; ++i)
        ranks[static_cast<std::size_t>(i - 1)] = p.PosRank(i);
    std::string text = RemoveNulls(p.Position()) + " " + ListSecondaryPositions(ranks);
    // Taken as unsigned char because tolower is undefined for a negative value other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// One index moves through the text and each helper consumes what it recognises, so a text passes
// only if the index reaches its end. "1." and ".5" pass; "." fails for want of a digit, "1e" for
// want of an exponent, "1 2" at the last check.
bool isNumericText(std::string_view t)
{
    std::size_t i = 0;
    auto blanks = [&] {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
            ++i;
    };
    auto digits = [&] {
        std::size_t n = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++n;
        return n;
    };
    blanks();
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t n = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        n += digits();
    }
    if (n == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    blanks();
    return i == t.size();
}

bool hasVeskLength(std::string_view veskLength) { return readNumber(veskLength) != 0; }

std::string seasonCompletedText(std::string_view teamGames, std::string_view veskLength)
{
    if (!hasVeskLength(veskLength))
        return "N/A";
    return formatDecimals(readNumber(teamGames) / readNumber(veskLength) * 100, 2);
}

float usageFactor(const UsageInputs& in)
{
    if (in.fixedFactor)
        return static_cast<float>(readNumber(in.factor));
    const double real = readNumber(in.realLength);
    if (real == 0)
        return 0;
    return static_cast<float>(readNumber(in.veskLength) / real);
}

std::vector<UsageRow> CalcUsage(const PlayerReader& read, const std::vector<UsageRosterRow>& roster,
                                const UsageInputs& in)
{
    const long long teamGames = toWhole(readNumber(in.teamGames));
    const float factor = usageFactor(in);
    const double vesk = readNumber(in.veskLength);

    std::vector<UsageRow> rows;
    if (roster.empty())
        rows.emplace_back();
    long long expected = 0; // kept from the row before when there is no season length
    for (const UsageRosterRow& r : roster) {
        const PlayerRecord p = read(r.recNo).value_or(PlayerRecord());
        const int real = p.RealStats().GP();
        const int league = p.GameStats().GP();
        long long adjusted = toWhole(static_cast<float>(real) * factor);
        // Without a season length vesk is 0, so a positive count drops to 0 here and the row reads
        // N/A.
        if (vesk < static_cast<double>(adjusted))
            adjusted = toWhole(vesk);
        // Works on the capped count. With 20 team games, lengths 40 and 80 and 66 real games, the
        // factor is 0.5, adjusted is 33 and 16.5 rounds to the even 16; 20 league games then show
        // 60.61 and +4.
        if (vesk > 0)
            expected = toWhole(static_cast<double>(teamGames) / vesk * static_cast<double>(adjusted));

        UsageRow row;
        row[0] = " " + r.name;
        row[1] = positionsText(p);
        row[2] = formatPicture(real, "##0") + " ";
        row[3] = formatPicture(adjusted, "##0") + " ";
        row[4] = formatPicture(league, "##0") + "   ";
        if (adjusted > 0) {
            const auto pctUsed = static_cast<float>(static_cast<double>(league) / static_cast<double>(adjusted) * 100);
            const auto relative = static_cast<float>(static_cast<double>(league) - static_cast<double>(expected));
            row[5] = formatDecimals(singleValue(pctUsed), 2) + " ";
            row[6] = formatPicture(expected, "##0") + " ";
            row[7] = relativeUseText(relative) + "  ";
        } else {
            row[5] = "N/A ";
            row[6] = "N/A ";
            row[7] = "N/A  ";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace vkr
