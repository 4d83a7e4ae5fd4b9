/*
 * Collects each team's record number, code and city from the league, then sorts the entries by
 * code.
 */
#include "TeamList.h"

#include "common/TextRoutines.h"

#include <algorithm>

namespace vkr {

namespace {

unsigned char folded(char c)
{
    // Compared unsigned, so bytes above 127 sort after ASCII. Only a to z are folded; accented
    // letters keep their case.
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

bool codeBefore(const TeamListItem& a, const TeamListItem& b)
{
    return std::lexicographical_compare(a.code.begin(), a.code.end(), b.code.begin(), b.code.end(),
                                        [](char x, char y) { return folded(x) < folded(y); });
}

} // namespace

std::vector<TeamListItem> teamListItems(const League& league)
{
    std::vector<TeamListItem> items;
    league.forEachTeam([&items](int recNo, const TeamRecord& t) {
        items.push_back({recNo, TrimNull(t.TeamCode()), TrimNull(t.City())});
    });
    std::stable_sort(items.begin(), items.end(), codeBefore);
    return items;
}

} // namespace vkr
