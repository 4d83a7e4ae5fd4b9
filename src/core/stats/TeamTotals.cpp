/*
 * Adds up player counts per team in one pass, in a map keyed by the packed team code, so that
 * later lookups through of() cost one hash search.
 */
#include "TeamTotals.h"

namespace vkr {

// Packs three bytes, first one highest: "BOS" becomes 0x424F53. Shorter codes are filled with
// NULs, and the unsigned cast stops bytes above 127 from sign-extending.
std::uint32_t TeamTotalsTable::key(std::string_view code)
{
    std::uint32_t k = 0;
    for (std::size_t i = 0; i < 3; ++i)
        k = (k << 8) | static_cast<unsigned char>(i < code.size() ? code[i] : '\0');
    return k;
}

TeamTotalsTable::TeamTotalsTable(const League& league, bool gameStats)
{
    league.forEachPlayer([&](int, const PlayerRecord& p) {
        if (p.inPool())
            return;
        TeamTotals& t = totals_[key(p.TeamCode())];
        const PlayerStatBlock s = gameStats ? p.GameStats() : p.RealStats();
        const GoalieStatBlock g = gameStats ? p.GameGoalie() : p.RealGoalie();
        t.shg += s.SHG();
        t.sog += s.SOG();
        t.fow += s.FOW();
        t.fol += s.FOL();
        t.cornersWon += s.CornersWon();
        t.cornersLost += s.CornersLost();
        t.passCmp += s.PassCmp();
        t.passInc += s.PassInc();
        // Shots faced are saves plus goals against plus empty-net goals.
        t.oppSog += static_cast<long long>(g.Saves()) + g.GoalsAgainst() + g.EN();
        t.en += g.EN();
        t.sho += g.ShO();
    });
}

const TeamTotals& TeamTotalsTable::of(std::string_view teamCode) const
{
    if (teamCode.substr(0, 3) == std::string_view("\0\0\0", 3))
        return none_;
    const auto it = totals_.find(key(teamCode));
    return it == totals_.end() ? none_ : it->second;
}

} // namespace vkr
