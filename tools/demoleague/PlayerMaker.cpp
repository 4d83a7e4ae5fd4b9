/*
 * Plans rosters and turns each plan into a player record. planPlayers needs the teams and their
 * strengths in place, and appends players whose plan indices later look up the totals in both
 * seasons. makePlayerRecord stores the statistics blocks first and then the ratings, because the
 * shooting and goalie ratings live inside the real-life blocks and would be lost if those were
 * stored afterwards. indexRecordFor then copies from the finished record. All random values come
 * from one Prng, so the order of the calls shapes the result.
 */
#include "PlayerMaker.h"

#include "NameLists.h"
#include "PlayerStats.h"

#include "common/FieldCodec.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <array>

namespace vkrdemo {

namespace {

// Must agree with the table below, whose first twenty entries are the lineup and last six the
// extras.
constexpr int DressedPlayers = 20;
// Roster order by position: a balanced lineup first, then the extras.
constexpr std::array<int, 26> RosterSlots = {
    SlotG, SlotC, SlotLW, SlotRW, SlotLD, SlotRD, SlotC, SlotLW, SlotRW, SlotLD, SlotRD, SlotG, SlotC,
    SlotLW, SlotRW, SlotLD, SlotRD, SlotC, SlotLW, SlotRW, SlotG, SlotC, SlotLW, SlotRW, SlotLD, SlotRD,
};

int rosterSlot(int j)
{
    // Past the table the six extras repeat: j = 26 gives index 20, a goalie, j = 27 a centre, and
    // so on up to j = 32, a goalie again.
    return j < static_cast<int>(RosterSlots.size()) ? RosterSlots[static_cast<std::size_t>(j)]
                                                    : RosterSlots[static_cast<std::size_t>(DressedPlayers + (j - DressedPlayers) % 6)];
}

// A 0..6 rating around the skill.
std::uint8_t rating6(Prng& rng, int skill, int spread)
{
    // The 0..99 scale is cut into seven steps: skill 50 with a draw of +10 gives 60 * 7 / 100 = 4.
    // Callers may pass a skill below 0 or above 99 after their adjustments; the clamp takes care
    // of both.
    return static_cast<std::uint8_t>(std::clamp((skill + rng.between(-spread, spread)) * 7 / 100, 0, 6));
}
std::uint8_t rating3(Prng& rng, int skill)
{
    // Four steps of 25: skill 50 with a draw of -10 gives 40 / 25 = 1.
    return static_cast<std::uint8_t>(std::clamp((skill + rng.between(-20, 20)) / 25, 0, 3));
}

void setNames(Prng& rng, vkr::PlayerRecord& r)
{
    const std::string first = names::firstName(rng);
    std::string last = names::lastName(rng);
    // The game keeps an initial with the surname to tell namesakes apart.
    if (rng.percent(2) && last.size() + 3 <= 14)
        last = first.substr(0, 1) + ". " + last;
    r.setLastName(vkr::encodeName(last, vkr::PlayerRecord::LastNameWidth));
    r.setFirstName(vkr::encodeName(first, vkr::PlayerRecord::FirstNameWidth));
}

// "1" for the primary slot, "2".. for the others he plays in order of
// preference; the rest "0", or a blank as the player window leaves them.
std::array<char, NumSlots> positionRanks(Prng& rng, int slot)
{
    std::array<char, NumSlots> ranks;
    ranks.fill(rng.percent(10) ? ' ' : '0');
    ranks[static_cast<std::size_t>(slot)] = '1';
    // Goalies play no other position, and leaving here also keeps the slot within the five rows of
    // the table below.
    if (slot == SlotG)
        return ranks;
    static constexpr int Others[5][2] = {
        {SlotLW, SlotRW}, {SlotRW, SlotC}, {SlotLW, SlotC}, {SlotRD, -1}, {SlotLD, -1}};
    // The rank moves on only when a position is taken, so the ranks have no gaps: a centre who
    // misses left wing but gets right wing has '2' there.
    char next = '2';
    for (int k = 0; k < 2; ++k) {
        const int other = Others[slot][k];
        if (other >= 0 && rng.percent(k == 0 ? 45 : 20))
            ranks[static_cast<std::size_t>(other)] = next++;
    }
    // A few forwards can also play defence. The table gives forwards only forward slots, so this
    // cannot overwrite a rank.
    if (slot < SlotLD && rng.percent(2))
        ranks[static_cast<std::size_t>(rng.percent(50) ? SlotLD : SlotRD)] = next++;
    return ranks;
}

void setRatings(Prng& rng, vkr::PlayerRecord& r, const PlayerPlan& p)
{
    const bool goalie = p.slot == SlotG;
    const bool defence = p.slot == SlotLD || p.slot == SlotRD;
    // Goalies get a third of their skill as skaters, so a goalie of 90 is rated like a skater of
    // 30.
    const int s = goalie ? p.skill / 3 : p.skill;
    r.setSkating(rating6(rng, s, 20));
    r.setSpeed(rating6(rng, s, 25));
    r.setPassing(rating6(rng, defence ? s - 5 : s + 5, 20));
    r.setForecheck(rating6(rng, goalie ? 0 : s, 25));
    r.setPhysical(static_cast<std::uint8_t>(p.physical));
    r.setIntimidate(static_cast<std::uint8_t>(p.intimidate));
    r.setClear(rating6(rng, defence ? s + 10 : s - 30, 15));
    r.setRock(rating3(rng, goalie ? 0 : s));
    r.setPenaltyKill(rating3(rng, goalie ? 0 : s));
    r.setBlock(rating3(rng, defence ? s + 15 : s - 25));
    // Centres do best, wingers lose 25 and defencemen 50 before the draw; a goalie gets 0 without
    // drawing.
    r.setFaceoff(goalie ? 0 : rating6(rng, p.slot == SlotC ? s + 10 : defence ? s - 50 : s - 25, 15));
}

// Shot and scoring ratings of the real-life season, as the rating tools
// would derive them: the shooter's four split 99 ways, per-slot ratings for
// every slot he plays and the goalie slot.
void setShooting(Prng& rng, vkr::PlayerRecord& r, const PlayerPlan& p, const SkaterTotals& real,
                 const std::array<char, NumSlots>& ranks)
{
    // The block already holds the season's totals; it is read, given the ratings and written back
    // whole.
    auto stats = r.RealStats();
    if (p.slot != SlotG) {
        // The upper limits add up to 70 + 18 + 11 = 99, so the fourth share, the remainder, cannot
        // fall below 0. Raising a limit would let it wrap when cast to an unsigned byte.
        const int s1 = std::clamp(25 + p.skill / 2 + rng.between(-8, 8), 10, 70);
        const int s2 = rng.between(8, 18);
        const int s3 = rng.between(4, 11);
        stats.setShotOnGoalRating(static_cast<std::uint8_t>(s1));
        stats.setShotWideRating(static_cast<std::uint8_t>(s2));
        stats.setShotDeflectedRating(static_cast<std::uint8_t>(s3));
        stats.setShotDefenseRating(static_cast<std::uint8_t>(99 - s1 - s2 - s3));
        r.setRealStats(stats);
    }
    // Twice the shooting percentage, rounded and held to 99: 30 goals on 200 shots give (6000 +
    // 100) / 200 = 30. Without shots it is 0.
    const int pct = real.sog > 0 ? std::min(99, (real.goals * 200 + real.sog / 2) / real.sog) : 0;
    // Adds ten times the goals per game, rounded, and 3: those 30 goals in 80 games give 4 + 30 +
    // 3 = 37.
    const int plus = real.gp > 0 ? std::min(99, (real.goals * 10 + real.gp / 2) / real.gp + pct + 3) : 0;
    for (int slot = 0; slot < NumSlots; ++slot) {
        // Both '0' and a blank sort below '1', so either mark means that he does not play there.
        const bool plays = ranks[static_cast<std::size_t>(slot)] >= '1' && ranks[static_cast<std::size_t>(slot)] <= '6';
        if (plays || slot == SlotG) {
            r.setShotPctRating(slot + 1, static_cast<std::uint8_t>(pct));
            r.setSOGPlusRating(slot + 1, static_cast<std::uint8_t>(plus));
        }
        if (plays)
            r.setDefenseRating(slot + 1, rating6(rng, slot == p.slot ? p.skill : p.skill - 15, 15));
    }
}

void setGoalieRatings(Prng& rng, vkr::PlayerRecord& r, const PlayerPlan& p)
{
    auto g = r.RealGoalie();
    // The four ratings add up to 99, and goals scored take what is left, so a better goalie has a
    // smaller share. With skill 80, rebound 9, a draw of 0 and clear 4 it is 99 - 9 - 46 - 4 = 40.
    // Skill is planned up to 95, which leaves at least 27.
    const int rebound = rng.between(6, 12);
    const int faceoff = 30 + p.skill / 5 + rng.between(0, 6);
    const int clear = rng.between(3, 5);
    g.setSaveReboundRating(static_cast<std::uint8_t>(rebound));
    g.setSaveFaceoffRating(static_cast<std::uint8_t>(faceoff));
    g.setSaveClearRating(static_cast<std::uint8_t>(clear));
    g.setGoalScoredRating(static_cast<std::uint8_t>(99 - rebound - faceoff - clear));
    r.setRealGoalie(g);
}

void setPenaltyRatings(Prng& rng, vkr::PlayerRecord& r, const PlayerPlan& p, const SkaterTotals& real)
{
    vkr::PenaltyBlock b;
    // Penalty minutes scaled to 82 games: 60 in 41 games count as 120, and with physical 3 the
    // rate becomes 63.
    const int perSeason = real.gp > 0 ? real.pim * 82 / real.gp : 0;
    // Planned intimidation does not exceed physical play, so an enforcer has at least 4 in
    // physical; goalies, limited to 2, cannot be one.
    const bool enforcer = p.physical + p.intimidate >= 8;
    b.setPenRate(static_cast<std::int16_t>(std::min(999, perSeason / 2 + p.physical)));
    b.setCoin(static_cast<std::int16_t>(rng.between(0, 5)));
    b.setFight(static_cast<std::int16_t>(enforcer ? rng.between(20, 80) : rng.between(0, 10)));
    b.setMajor(static_cast<std::int16_t>(p.intimidate >= 4 ? rng.between(0, 3) : 0));
    b.setMatch(static_cast<std::int16_t>(rng.percent(3) ? 1 : 0));
    b.setMiscon(static_cast<std::int16_t>(rng.between(0, 6)));
    b.setGmMisc(static_cast<std::int16_t>(rng.between(0, 10) + 2 * p.intimidate));
    b.setGrMisc(rng.percent(2) ? 1 : 0);
    r.setPenaltyRatings(b);
}

// Raw bytes the game keeps in some records; carried so that losing them shows.
std::string someBytes(Prng& rng, std::size_t n, int pct)
{
    // Here the last argument is the chance of filling the whole field with non-zero bytes;
    // otherwise it stays all zeros.
    std::string s(n, '\0');
    if (rng.percent(pct))
        for (char& c : s)
            c = static_cast<char>(rng.between(1, 255));
    return s;
}

} // namespace

void planPlayers(Prng& rng, LeaguePlan& plan, int playersPerTeam, int poolPlayers)
{
    const int teams = static_cast<int>(plan.teams.size());
    for (int t = 0; t < teams; ++t) {
        TeamPlan& team = plan.teams[static_cast<std::size_t>(t)];
        bool injured = false;
        for (int j = 0; j < playersPerTeam; ++j) {
            PlayerPlan p;
            p.team = p.realTeam = t;
            p.slot = rosterSlot(j);
            p.active = j < DressedPlayers;
            // Extras are 12 weaker: strength 50 with a draw of +10 gives a dressed player 60 and
            // an extra 48.
            p.skill = std::clamp(team.strength + rng.between(-18, 18) - (p.active ? 0 : 12), 5, 95);
            p.physical = p.slot == SlotG ? rng.between(0, 2) : std::clamp(rng.between(0, 6) + (p.slot >= SlotLD ? 1 : 0), 0, 6);
            p.intimidate = rng.between(0, p.physical);
            // At most one player a team is hurt, and he is a skater from the extras, so the lineup
            // stays complete.
            if (!p.active && !injured && p.slot != SlotG && rng.percent(50)) {
                p.gamesInjured = rng.between(1, 12);
                injured = true;
            }
            // The index is taken before the player is added, so it is the place he is about to
            // get.
            team.players.push_back(static_cast<int>(plan.players.size()));
            plan.players.push_back(p);
        }
    }
    for (int j = 0; j < poolPlayers; ++j) {
        PlayerPlan p;
        // Drawing from the roster table gives the pool a roster's mix of positions, with goalies 3
        // times in 26.
        p.slot = RosterSlots[static_cast<std::size_t>(rng.below(static_cast<int>(RosterSlots.size())))];
        p.skill = rng.between(10, 55);
        p.physical = p.slot == SlotG ? rng.between(0, 2) : rng.between(0, 6);
        p.intimidate = rng.between(0, p.physical);
        // Pool players belong to no team but may have a real-life one. Testing teams first avoids
        // a draw from an empty range.
        p.realTeam = teams > 0 && rng.percent(70) ? rng.below(teams) : -1;
        plan.players.push_back(p);
    }
}

vkr::PlayerRecord makePlayerRecord(Prng& rng, const LeaguePlan& plan, int index, const Season& real,
                                   const Season& league)
{
    const PlayerPlan& p = plan.players[static_cast<std::size_t>(index)];
    const SkaterTotals& realTotals = real.skater(index);
    const SkaterTotals& leagueTotals = league.skater(index);
    const bool goalie = p.slot == SlotG;
    vkr::PlayerRecord r;
    setNames(rng, r);
    r.setTeamCode(p.team >= 0 ? plan.teams[static_cast<std::size_t>(p.team)].code : vkr::PlayerPoolCode);
    r.setPosition(vkr::encodeName(vkr::PositionNames[static_cast<std::size_t>(p.slot)], vkr::PlayerRecord::PositionWidth));
    r.setUnknown211(someBytes(rng, 2, 12));
    r.setUnknown215(someBytes(rng, 3, 12));
    r.setUnknown257(static_cast<std::int16_t>(rng.percent(20) ? rng.between(1, 400) : 0));

    // These calls store whole blocks, so they must stay ahead of setShooting and setGoalieRatings,
    // which add to them.
    r.setRealStats(skaterBlock(realTotals));
    r.setGameStats(skaterBlock(leagueTotals));
    r.setRealGoalie(goalieBlock(real.goalie(index)));
    r.setGameGoalie(goalieBlock(league.goalie(index)));
    r.setGamePenalties(penaltyCounts(leagueTotals));
    r.setLastGameGoals(static_cast<std::uint8_t>(std::min(leagueTotals.lastGoals, 255)));
    r.setLastGameAssists(static_cast<std::int16_t>(leagueTotals.lastAssists));

    // Drawn once and shared, so that the stored ranks and the per-slot ratings agree on where he
    // plays.
    const auto ranks = positionRanks(rng, p.slot);
    for (int slot = 0; slot < NumSlots; ++slot)
        r.setPosRank(slot + 1, std::string(1, ranks[static_cast<std::size_t>(slot)]));
    setRatings(rng, r, p);
    setShooting(rng, r, p, realTotals, ranks);
    if (goalie)
        setGoalieRatings(rng, r, p);
    setPenaltyRatings(rng, r, p, realTotals);
    const int realGp = realTotals.gp;
    // For a skater this is the average ice time per game in seconds: 1200 minutes in 80 games give
    // 900. One without games gets a drawn value instead.
    r.setGameFatigue(static_cast<std::int16_t>(goalie ? 3900 : realGp > 0 ? realTotals.mins * 60 / realGp
                                                                         : rng.between(840, 1140)));
    r.setShiftFatigue(static_cast<std::int16_t>(goalie ? 0 : p.slot >= SlotLD ? 120 : 90));
    // The games missed out of 82: 70 played give 12, and 82 or more give 0.
    r.setInjuryRating(static_cast<std::uint8_t>(std::clamp(82 - realGp, 0, 255)));
    // Adding half the divisor rounds to the nearest whole: 50 assists in 1500 minutes give (989750
    // + 7500) / 15000 = 66.
    r.setAssistRating(static_cast<std::int16_t>(
        realTotals.mins > 0 ? (realTotals.assists * 19795LL + realTotals.mins * 5LL) / (realTotals.mins * 10LL) : 0));
    r.setGamesInjured(static_cast<std::uint8_t>(p.gamesInjured));
    // Pool players are not marked inactive, though their plans are not active either; the mark is
    // for roster players who sit out.
    r.setInactive(p.team >= 0 && !p.active ? 1 : 0);
    r.setRookie(vkr::YesNo(rng.percent(12)));
    return r;
}

vkr::PlayerIndexRecord indexRecordFor(const vkr::PlayerRecord& player)
{
    // Reading the finished record rather than the plan matters for the two raw fields, which were
    // drawn at random and could not be made again.
    vkr::PlayerIndexRecord x;
    x.setTeamCode(player.TeamCode());
    x.setUnknown3(player.Unknown211());
    x.setPosition(player.Position());
    x.setUnknown7(player.Unknown215());
    return x;
}

} // namespace vkrdemo
