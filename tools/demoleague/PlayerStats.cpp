/*
 * Packs season totals into the record's statistics blocks, narrowing each number to its field and
 * writing the goalie averages as text. The block builders keep no state and draw nothing, so equal
 * totals give equal blocks. The averages are worked out from the full totals, before any
 * narrowing.
 */
#include "PlayerStats.h"

#include "common/FieldCodec.h"

#include <algorithm>

namespace vkrdemo {

namespace {

// Too large a total stops at the field's limit instead of wrapping: 300 is stored as 255, not 44.
std::uint8_t u8(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
std::int16_t i16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

// value / 10^decimals as text, value not negative.
std::string decimal(long long value, int decimals)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // The remainder loses its leading zeros as text, so they are put back: 205 with two decimals
    // is 2 and "5", which becomes "2.05".
    std::string frac = std::to_string(value % scale);
    return std::to_string(value / scale) + "." + std::string(static_cast<std::size_t>(decimals) - frac.size(), '0') + frac;
}

} // namespace

std::string goalsAgainstAverage(int goalsAgainst, int minutes)
{
    if (minutes <= 0)
        return {};
    // Both sides are doubled so that adding the minutes adds exactly one half, even for an odd
    // number: 152 goals in 3600 minutes give 1827600 / 7200 = 253, or "2.53".
    const long long hundredths = (2LL * goalsAgainst * 6000 + minutes) / (2LL * minutes);
    return decimal(hundredths, 2);
}

std::string savePercentage(int saves, int goalsAgainst)
{
    const long long shots = static_cast<long long>(saves) + goalsAgainst;
    if (shots <= 0)
        return {};
    // The same rounding in thousandths: 45 saves and 4 goals give 90049 / 98 = 918, or "0.918";
    // without goals against it is "1.000".
    return decimal((2LL * saves * 1000 + shots) / (2 * shots), 3);
}

vkr::PlayerStatBlock skaterBlock(const SkaterTotals& t)
{
    vkr::PlayerStatBlock b;
    b.setGP(u8(t.gp));
    b.setGoals(u8(t.goals));
    b.setAssists(i16(t.assists));
    // Goals are limited as in their own field, so the points match the stored goals plus assists:
    // 300 and 100 give 355.
    b.setPoints(i16(std::min(t.goals, 255) + t.assists));
    b.setSOG(i16(t.sog));
    b.setFOW(i16(t.fow));
    b.setFOL(i16(t.fol));
    b.setPPG(u8(t.ppg));
    b.setSHG(u8(t.shg));
    b.setGWG(u8(t.gwg));
    b.setGTG(u8(t.gtg));
    b.setPlusMinus(i16(t.plusMinus));
    b.setPIM(i16(t.pim));
    b.setMins(i16(t.mins));
    b.setLongPtStreak(i16(t.longStreak));
    b.setCurPtStreak(i16(t.curStreak));
    b.setPassCmp(i16(t.passCmp));
    b.setPassInc(i16(t.passInc));
    b.setCornersWon(i16(t.cornersWon));
    b.setCornersLost(i16(t.cornersLost));
    b.setFightsWon(i16(t.fightsWon));
    b.setFightsLost(i16(t.fightsLost));
    b.setFightsDrawn(i16(t.fightsDrawn));
    b.setHits(i16(t.hits));
    b.setBlockedShots(i16(t.blocks));
    return b;
}

vkr::GoalieStatBlock goalieBlock(const GoalieTotals& g)
{
    vkr::GoalieStatBlock b;
    if (g.gp == 0)
        return b;
    b.setSaves(i16(g.saves));
    b.setGoalsAgainst(i16(g.ga));
    b.setGAAvg(vkr::encodeName(goalsAgainstAverage(g.ga, g.mins), vkr::GoalieStatBlock::GAAvgWidth));
    b.setW(u8(g.w));
    b.setL(u8(g.l));
    b.setT(u8(g.t));
    b.setEN(u8(g.en));
    b.setShO(u8(g.shutouts));
    b.setSvPct(vkr::encodeName(savePercentage(g.saves, g.ga), vkr::GoalieStatBlock::SvPctWidth));
    return b;
}

vkr::PenaltyBlock penaltyCounts(const SkaterTotals& t)
{
    vkr::PenaltyBlock b;
    // In this block the field holds the total of the penalties, not a rating: 20 minors, 3 fights,
    // 2 misconducts and 1 game misconduct give 26.
    b.setPenRate(i16(t.minors + t.fights + t.miscons + t.gameMiscons));
    b.setCoin(i16(t.fights)); // fighting majors are coincidental
    b.setFight(i16(t.fights));
    b.setMiscon(i16(t.miscons));
    b.setGmMisc(i16(t.gameMiscons));
    return b;
}

} // namespace vkrdemo
