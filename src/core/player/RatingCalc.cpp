/*
 * Copies the figures the formulas need into one Inputs value, then runs the chosen groups one
 * after another, each writing its results to the record. The formulas work from that copy, so no
 * group sees another's results. Computed values are rounded and bounded before they are narrowed
 * to a field. When a divisor is missing, a group may add a message, store 0 or keep its old
 * ratings, depending on the group.
 */
#include "RatingCalc.h"

#include "common/NumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vkr {

namespace {

constexpr long Int16Max = std::numeric_limits<std::int16_t>::max();

// Rounded half to even and held within lo..hi. The formulas can run far past
// a field for unusual statistics (or to infinity for an absurd stored save
// percentage); such values take the nearer bound instead of wrapping.
long nearestWithin(double v, long lo, long hi)
{
    // NaN must be caught first: it fails both comparisons below and would reach the cast, which is
    // undefined for it. An infinite save percentage would arrive here as NaN, because the first
    // two goalie formulas take infinity from infinity.
    if (std::isnan(v))
        return lo;
    const double r = roundHalfEven(v);
    // The bounds are compared as doubles, before the conversion, because casting a value that long
    // can't hold is undefined.
    if (r <= static_cast<double>(lo))
        return lo;
    if (r >= static_cast<double>(hi))
        return hi;
    return static_cast<long>(r);
}

std::uint8_t rating(double v) { return static_cast<std::uint8_t>(nearestWithin(v, 0, 255)); }

// Everything the formulas read, taken from the record before any group writes.
struct Inputs {
    double gp, gls, ast, sog, pim, mins, lmins, sv, gf0;
    double phys, intim, spd, skt;
    bool plays[PlayerRecord::NumPositions];
    bool goalie, defence;

    explicit Inputs(const PlayerRecord& rec)
    {
        const PlayerStatBlock real = rec.RealStats();
        gp = real.GP();
        gls = real.Goals();
        ast = real.Assists();
        sog = real.SOG();
        pim = real.PIM();
        mins = real.Mins();
        lmins = rec.GameStats().Mins();
        sv = readNumber(rec.RealGoalie().SvPct());
        gf0 = rec.GameFatigue();
        phys = rec.Physical();
        intim = rec.Intimidate();
        spd = rec.Speed();
        skt = rec.Skating();
        // A rank is one character: its number is above 0 exactly for "1".."9".
        for (int i = 1; i <= PlayerRecord::NumPositions; ++i) {
            const char c = static_cast<char>(rec.bytes()[PlayerRecord::PosRankOffset + static_cast<std::size_t>(i - 1)]);
            plays[i - 1] = c >= '1' && c <= '9';
        }
        goalie = rec.isGoalie();
        const std::string pos = rec.Position();
        defence = pos == "LD" || pos == "RD";
    }
};

void fatigue(PlayerRecord& rec, const Inputs& in)
{
    if (in.goalie) {
        rec.setGameFatigue(3900);  // 65:00, the whole game and overtime
        rec.setShiftFatigue(0);
        return;
    }
    const bool none = in.mins == 0 || in.gp == 0;
    // Seconds per game: 1640 minutes over 82 games give 1640 * 60 / 82 = 1200, which is 20:00.
    rec.setGameFatigue(static_cast<std::int16_t>(none ? 0 : nearestWithin(in.mins * 60 / in.gp, 0, Int16Max)));
    rec.setShiftFatigue(in.defence ? 120 : 90);
}

void goalie(PlayerRecord& rec, const Inputs& in)
{
    const double sv = in.sv;
    const double r1 = roundHalfEven(sv * sv * 348.73 - sv * 665.79 + 324.33);
    const double r2 = roundHalfEven(sv * sv * -531.42 + sv * 1258.0 - 660.42);
    const double r4 = roundHalfEven(sv * sv * -93.633 - sv * 104.92 + 217.29);
    // The clear rating takes up a small shortfall or excess so the four come to 99.
    const double diff = 99 - (r1 + r2 + 3 + r4);
    // A save percentage of 0.91 gives 7, 44 and 44, which with the 3 make 98; diff is 1 and the
    // clear rating becomes 4. Differences not listed here, NaN included, keep it at 3.
    const int clr = (diff == -1 || diff == 1 || diff == 2) ? 3 + static_cast<int>(diff) : 3;
    GoalieStatBlock g = rec.RealGoalie();
    g.setSaveReboundRating(rating(r1));
    g.setSaveFaceoffRating(rating(r2));
    g.setSaveClearRating(static_cast<std::uint8_t>(clr));
    g.setGoalScoredRating(rating(r4));
    rec.setRealGoalie(g);
}

void shooter(PlayerRecord& rec, const Inputs& in)
{
    // Unlike the assist and penalty groups, this one adds no message when the minutes are missing;
    // the old shot ratings simply stay.
    if (in.mins == 0)
        return;
    // Shots per minute: 164 shots in 1640 minutes give 0.1. The formulas then yield 61, 11 and 7,
    // which leaves 99 - 61 - 11 - 7 = 20 for s4.
    const double x = in.sog / in.mins;
    const double x2 = x * x, x3 = x2 * x;
    const double s1 = roundHalfEven(x3 * 17676 - x2 * 7375.4 + x * 1298.3 - 12.62);
    double s2 = roundHalfEven(x3 * -9086 + x2 * 3664.4 - x * 561.99 + 39.169);
    double s3 = roundHalfEven(x3 * -7553.6 + x2 * 3145.4 - x * 489.11 + 32.461);
    double s4 = 0;
    // From 97 up the small ratings are set by hand, so that the four still come to 99 when s1 is
    // 97, 98 or 99.
    if (s1 > 98) {
        s2 = s3 = 0;
    } else if (s1 == 98) {
        s2 = 1;
        s3 = 0;
    } else if (s1 == 97) {
        s2 = 1;
        s3 = 0;
        s4 = 1;
    } else {
        s4 = 99 - s1 - s2 - s3;
    }
    PlayerStatBlock real = rec.RealStats();
    real.setShotOnGoalRating(rating(s1));
    real.setShotWideRating(rating(s2));
    real.setShotDeflectedRating(rating(s3));
    real.setShotDefenseRating(rating(s4));
    rec.setRealStats(real);
}

void scoring(PlayerRecord& rec, const Inputs& in, std::vector<RatingMessage>& messages)
{
    const long pct = in.sog == 0 ? 0 : nearestWithin(in.gls * 200 / in.sog, 0, 99);
    long plus = 0;
    // Missing games played affects only plus, which is then stored as 0 over the old value; pct is
    // still computed. With 30 goals on 200 shots in 80 games, pct is 30 and plus is 3.75 + 33,
    // rounded to 37.
    if (in.gp == 0)
        messages.push_back({RatingGroup::Scoring, ratingtexts::NoSogPlus});
    else
        plus = nearestWithin(in.gls * 10 / in.gp + (static_cast<double>(pct) + 3), 0, 99);
    // Skater slots only where he plays; the goalie slot always.
    for (int i = 1; i <= PlayerRecord::NumPositions; ++i)
        if (i == PlayerRecord::NumPositions || in.plays[i - 1]) {
            rec.setShotPctRating(i, static_cast<std::uint8_t>(pct));
            rec.setSOGPlusRating(i, static_cast<std::uint8_t>(plus));
        }
}

void assist(PlayerRecord& rec, const Inputs& in, std::vector<RatingMessage>& messages)
{
    // The game fatigue is not used in the formula below, yet a stored 0 blocks the group and the
    // old rating stays.
    if (in.gp == 0 || in.gf0 == 0 || in.mins == 0) {
        messages.push_back({RatingGroup::Assist, ratingtexts::NoAssist});
        return;
    }
    rec.setAssistRating(static_cast<std::int16_t>(nearestWithin(in.ast / in.mins * 1979.5 + 0.0285, 0, Int16Max)));
}

void injury(PlayerRecord& rec, const Inputs& in, std::vector<RatingMessage>& messages)
{
    if (in.gp == 0) {
        messages.push_back({RatingGroup::Injury, ratingtexts::NoInjury});
        rec.setInjuryRating(0);
        return;
    }
    rec.setInjuryRating(static_cast<std::uint8_t>(nearestWithin(82 - in.gp, 0, 255)));
}

void penalty(PlayerRecord& rec, const Inputs& in, std::vector<RatingMessage>& messages)
{
    if (in.gp == 0 || in.gf0 == 0) {
        messages.push_back({RatingGroup::Penalty, ratingtexts::NoPenalty});
        return;
    }
    // The formulas also divide by these; the user is told which figures are
    // missing rather than pointed at games played and fatigue.
    if (in.mins == 0 || in.pim == 0 || in.lmins == 0) {
        messages.push_back({RatingGroup::Penalty, ratingtexts::NoPenaltyMinutes});
        return;
    }
    const double gp = in.gp, mins = in.mins, pim = in.pim, phys = in.phys, intim = in.intim;
    // 82 penalty minutes in 1640 give 246. pim is not 0 at this point, so rp can be divided by
    // further down.
    const double rp = pim / mins * 60 * 82;
    const double perGame = mins / gp;
    // This and the next ratings are rounded and bounded before they are used again, so coin and
    // penRate work from the same whole numbers that are stored.
    const double fight = static_cast<double>(
        nearestWithin((intim * intim + phys) * 180 / (perGame * 2.3) + rp * 0.275 - 65, 0, 999));
    const double major = static_cast<double>(nearestWithin((intim * intim + phys) * 0.1 + rp * 0.015 - 4, 0, 999));
    const double miscon =
        static_cast<double>(nearestWithin(rp * 0.0013 + (phys + intim) * 0.75 + perGame * 0.45 - 13, 0, 999));
    const double gmMisc =
        static_cast<double>(nearestWithin(rp * 0.002 + (3 * intim + phys) * 4 + perGame * 0.75 - 80, 0, 999));
    // The penalty minutes cancel out: the quotient equals 60 * 82 / (1750 * perGame), so the
    // result is 1 only below about 1.87 minutes a game.
    const double grMisc = roundHalfEven(rp / (pim / gp * 1750) - 1) > 0 ? 1 : 0;
    const double match = roundHalfEven((phys * phys + phys) * 0.05 + pim / in.lmins * 60 * 82 * 0.01 - 7) > 0 ? 1 : 0;
    const double coin = static_cast<double>(nearestWithin(
        (in.spd * 225 + in.skt * 225) / (rp * 5) - 10 * (fight + miscon + gmMisc + grMisc + major), 0, 5));
    // Unlike the sum inside coin, this one includes match. Its cube makes it weigh heavily in
    // penRate: a sum of 2 takes off 2.5 * 8 = 20, a sum of 4 already 160.
    const double sum6 = major + match + fight + miscon + gmMisc + grMisc;
    const double penRate = static_cast<double>(
        nearestWithin((rp * 0.2 - 2.5 * sum6 * sum6 * sum6) * 0.21 - (phys + intim) - 1 / perGame, 0, 999));

    PenaltyBlock p = rec.PenaltyRatings();
    p.setFight(static_cast<std::int16_t>(fight));
    p.setMajor(static_cast<std::int16_t>(major));
    p.setMiscon(static_cast<std::int16_t>(miscon));
    p.setGmMisc(static_cast<std::int16_t>(gmMisc));
    p.setGrMisc(static_cast<std::uint8_t>(grMisc));
    p.setMatch(static_cast<std::int16_t>(match));
    p.setCoin(static_cast<std::int16_t>(coin));
    p.setPenRate(static_cast<std::int16_t>(penRate));
    rec.setPenaltyRatings(p);
}

} // namespace

std::vector<RatingMessage> CalculateRatings(PlayerRecord& rec, const RatingChoices& choices)
{
    std::vector<RatingMessage> messages;
    CalculateRatings(rec, choices, messages);
    return messages;
}

void CalculateRatings(PlayerRecord& rec, const RatingChoices& choices, std::vector<RatingMessage>& messages)
{
    // Must stay ahead of the groups. If the stored game fatigue is 0 and both fatigue and assist
    // are chosen, this call reports the assist rating as missing; a second call finds the new
    // fatigue and can compute it.
    const Inputs in(rec);
    messages.clear();
    if (choices.fatigue)
        fatigue(rec, in);
    if (choices.goalie)
        goalie(rec, in);
    if (choices.shooter)
        shooter(rec, in);
    if (choices.scoring)
        scoring(rec, in, messages);
    if (choices.assist)
        assist(rec, in, messages);
    if (choices.injury)
        injury(rec, in, messages);
    if (choices.penalty)
        penalty(rec, in, messages);
}

} // namespace vkr
