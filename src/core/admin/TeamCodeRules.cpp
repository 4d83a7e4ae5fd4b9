/*
 * Checks a typed team code in two stages, first its form and then whether another team holds it.
 * The answer is the message for the user, or nothing when the code can be used.
 */
#include "TeamCodeRules.h"

namespace vkr {

namespace {

// A character that shows as itself: no control character, blank, no-break
// blank, soft hyphen or unassigned code of Windows-1252.
bool visible(unsigned char c)
{
    // Unsigned bytes matter here: as a negative char, an accented letter would fall below 0x20 and
    // be refused.
    if (c <= 0x20 || c == 0x7F || c == 0xA0 || c == 0xAD)
        return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

} // namespace

std::optional<std::string> teamCodeFormatProblem(std::string_view code)
{
    // Length counts bytes, and the loop can only turn the flag off, so "AB" fails whatever it
    // holds.
    bool allVisible = code.size() == 3;
    for (char c : code)
        allVisible = allVisible && visible(static_cast<unsigned char>(c));
    if (!allVisible)
        return std::string("A team code must be exactly three characters, without blanks.");
    if (code == "***")
        return std::string("*** cannot be used as a team code.");
    return std::nullopt;
}

std::optional<std::string> teamCodeProblem(const League& league, std::string_view code, int exceptTeamRecNo)
{
    if (auto problem = teamCodeFormatProblem(code))
        return problem;
    std::optional<std::string> taken;
    league.forEachTeam([&](int recNo, const TeamRecord& team) {
        // The comparison is exact, so "abc" and "ABC" are different codes. Skipping
        // exceptTeamRecNo lets a team keep its own.
        if (!taken && recNo != exceptTeamRecNo && team.code3() == code)
            taken = "Another team already has the code " + std::string(code) + ".";
    });
    return taken;
}

} // namespace vkr
