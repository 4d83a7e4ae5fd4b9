// Ratings from real-life statistics: the published figures of each group,
// the refusals and their messages, clamps at the fields' ends, and that a
// group touches its own fields only.

#include "player/RatingCalc.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace vkr;
using namespace std::string_literals;

namespace {

// Builds a player record from a few season figures, runs CalculateRatings on it, in nearly all
// tests with a single group switched on, and compares the resulting ratings with fixed numbers.
// player() fills the record, only() picks the group, and texts() reduces the returned messages to
// their strings so that a test can demand an exact list. The calculation changes the record in
// place, so a test that expects no change copies the record first. The last two tests look at how
// groups affect each other: all seven run together, then each alone on random records.
RatingChoices only(RatingGroup g)
{
    RatingChoices c;
    c.goalie = g == RatingGroup::Goalie;
    c.shooter = g == RatingGroup::Shooter;
    c.scoring = g == RatingGroup::Scoring;
    c.assist = g == RatingGroup::Assist;
    c.fatigue = g == RatingGroup::Fatigue;
    c.injury = g == RatingGroup::Injury;
    c.penalty = g == RatingGroup::Penalty;
    return c;
}

struct Stats {
    // The game fatigue starts at 1200 and not 0 because the assist and penalty groups refuse a
    // record whose stored game fatigue is 0. A test of that refusal has to set gf0 to 0 itself.
    int gp = 0, gls = 0, ast = 0, sog = 0, pim = 0, mins = 0, lmins = 0, gf0 = 1200;
    // The s suffix keeps the NUL as a second character; a plain literal converted to std::string
    // would stop before it.
    std::string pos = "C\0"s;
};

// Spreads the figures over two stat blocks: mins goes to the real statistics, lmins to the game
// statistics. The casts narrow without a check, so games and goals must stay within 255 and the
// 16-bit figures within 32767, or the test would run on a wrapped number.
PlayerRecord player(const Stats& s)
{
    PlayerRecord r;
    PlayerStatBlock real;
    real.setGP(static_cast<std::uint8_t>(s.gp));
    real.setGoals(static_cast<std::uint8_t>(s.gls));
    real.setAssists(static_cast<std::int16_t>(s.ast));
    real.setSOG(static_cast<std::int16_t>(s.sog));
    real.setPIM(static_cast<std::int16_t>(s.pim));
    real.setMins(static_cast<std::int16_t>(s.mins));
    r.setRealStats(real);
    PlayerStatBlock game;
    game.setMins(static_cast<std::int16_t>(s.lmins));
    r.setGameStats(game);
    r.setGameFatigue(static_cast<std::int16_t>(s.gf0));
    r.setPosition(s.pos);
    return r;
}

// Keeps the messages in the order they were returned, so a comparison also fails on a wrong order,
// a duplicate or an extra message.
std::vector<std::string> texts(const std::vector<RatingMessage>& m)
{
    std::vector<std::string> out;
    for (const auto& x : m)
        out.emplace_back(x.text);
    return out;
}

TEST(RatingCalc, GoalieRatingsFromTheSavePercentage)
{
    struct Case {
        const char* sv;
        int rebound, faceoff, clear, scored;
    };
    // In the first four rows the four ratings add up to 99, for instance 8 + 41 + 3 + 47 for .900.
    // The rows held at a bound lose that sum.
    const Case cases[] = {
        {".900", 8, 41, 3, 47}, {".850", 10, 25, 4, 60}, {".800", 15, 6, 5, 73}, {".920", 7, 47, 3, 42},
        // Far outside the band the formulas leave the fields' range: held at its ends.
        {"\0\0\0\0\0\0", 255, 0, 3, 217}, {"3.0", 255, 0, 3, 0},
        // A stored figure too large for the formulas ends at a bound, not in a wrapped byte.
        {"999999", 255, 0, 3, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord r = player({});
        GoalieStatBlock g = r.RealGoalie();
        g.setSvPct(c.sv);
        r.setRealGoalie(g);
        EXPECT_TRUE(CalculateRatings(r, only(RatingGroup::Goalie)).empty());
        // g is a copy from before the calculation, so the block has to be fetched again to see the
        // new ratings.
        g = r.RealGoalie();
        EXPECT_EQ(g.SaveReboundRating(), c.rebound) << c.sv;
        EXPECT_EQ(g.SaveFaceoffRating(), c.faceoff) << c.sv;
        EXPECT_EQ(g.SaveClearRating(), c.clear) << c.sv;
        EXPECT_EQ(g.GoalScoredRating(), c.scored) << c.sv;
    }
}

TEST(RatingCalc, ShooterRatingsFromShotsPerMinute)
{
    struct Case {
        int sog, mins;
        int onGoal, wide, deflected, defence;
    };
    // The first three rows each add up to 99, such as 61 + 11 + 7 + 20. In the row without shots
    // the other three add up to 112, which is 99 + 13: they are worked out from the unclamped -13,
    // so clamping the first rating too early would change them.
    const Case cases[] = {
        {150, 1500, 61, 11, 7, 20}, {300, 1500, 93, 1, 0, 5}, {100, 1600, 44, 16, 12, 27},
        // No shots: the first rating would be -13; held at 0, the rest still sum from it.
        {0, 1500, 0, 39, 32, 41},
        // Very many shots a minute: the top of the byte, the others nothing.
        {30000, 10, 255, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Figures not named keep the defaults of Stats, so games played is 0 here and the shooter
        // ratings must come out without it.
        PlayerRecord r = player({.sog = c.sog, .mins = c.mins});
        CalculateRatings(r, only(RatingGroup::Shooter));
        const PlayerStatBlock s = r.RealStats();
        EXPECT_EQ(s.ShotOnGoalRating(), c.onGoal) << c.sog << "/" << c.mins;
        EXPECT_EQ(s.ShotWideRating(), c.wide) << c.sog << "/" << c.mins;
        EXPECT_EQ(s.ShotDeflectedRating(), c.deflected) << c.sog << "/" << c.mins;
        EXPECT_EQ(s.ShotDefenseRating(), c.defence) << c.sog << "/" << c.mins;
    }
    // No minutes: left alone, without a message.
    PlayerRecord r = player({.sog = 100});
    // Comparing the whole record shows that no byte was written, not just that the four ratings
    // stayed.
    const PlayerRecord before = r;
    EXPECT_TRUE(CalculateRatings(r, only(RatingGroup::Shooter)).empty());
    EXPECT_EQ(r, before);
}

TEST(RatingCalc, ScoringRatingsGoToThePositionsHePlaysAndTheGoalieSlot)
{
    struct Case {
        int gls, sog, gp;
        int pct, plus;
    };
    // The percentage rating in these rows is twice the share of shots that score: 30 of 200 is
    // 15%, giving 30, and 50 of 250 is 20%, giving 40. The row without shots must give 0 in spite
    // of the zero divisor, and 255 goals from one shot stops at 99.
    const Case cases[] = {{30, 200, 80, 30, 37}, {50, 250, 82, 40, 49}, {0, 0, 80, 0, 3}, {255, 1, 1, 99, 99}};
    for (const Case& c : cases) {
        PlayerRecord r = player({.gp = c.gp, .gls = c.gls, .sog = c.sog});
        for (int i = 1; i <= 6; ++i)
            r.setPosRank(i, "1");
        EXPECT_TRUE(CalculateRatings(r, only(RatingGroup::Scoring)).empty());
        EXPECT_EQ(r.ShotPctRating(1), c.pct) << c.gls;
        EXPECT_EQ(r.SOGPlusRating(1), c.plus) << c.gls;
    }

    // Ranked at C and LW only: slots 1, 2 and 6 change, the others keep theirs.
    PlayerRecord r = player({.gp = 80, .gls = 30, .sog = 200});
    // Ranks "1" and "3" count as playing the position, while "0" and the non-numeric "x" do not.
    r.setPosRank(1, "1");
    r.setPosRank(2, "3");
    r.setPosRank(3, "0");
    r.setPosRank(4, "x");
    // 77 is neither of the expected results, 30 and 37, so a slot that still holds it was not
    // written.
    for (int i = 1; i <= 6; ++i) {
        r.setShotPctRating(i, 77);
        r.setSOGPlusRating(i, 77);
    }
    CalculateRatings(r, only(RatingGroup::Scoring));
    const int pct[] = {30, 30, 77, 77, 77, 30}, plus[] = {37, 37, 77, 77, 77, 37};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(r.ShotPctRating(i), pct[i - 1]) << i;
        EXPECT_EQ(r.SOGPlusRating(i), plus[i - 1]) << i;
    }

    // No games: the shot percentage still counts, SOG+ is 0 with the message.
    r = player({.gls = 30, .sog = 200});
    EXPECT_EQ(texts(CalculateRatings(r, only(RatingGroup::Scoring))), std::vector<std::string>{ratingtexts::NoSogPlus});
    // No rank is set in this record, so the check reads slot 6, which is written whatever the
    // ranks are.
    EXPECT_EQ(r.ShotPctRating(6), 30);
    EXPECT_EQ(r.SOGPlusRating(6), 0);
}

TEST(RatingCalc, AssistAndInjuryRatings)
{
    PlayerRecord r = player({.gp = 80, .ast = 50, .mins = 1500});
    EXPECT_TRUE(CalculateRatings(r, only(RatingGroup::Assist)).empty());
    EXPECT_EQ(r.AssistRating(), 66);
    // Very few minutes: the 16-bit field's top, never a wrapped value.
    r = player({.gp = 80, .ast = 32767, .mins = 1});
    CalculateRatings(r, only(RatingGroup::Assist));
    EXPECT_EQ(r.AssistRating(), 32767);

    // Refused without games, game fatigue or minutes: the rating stays.
    const Stats refused[] = {{.gp = 0, .ast = 50, .mins = 1500},
                             {.gp = 80, .ast = 50, .mins = 1500, .gf0 = 0},
                             {.gp = 80, .ast = 50, .mins = 0}};
    for (const Stats& s : refused) {
        r = player(s);
        // A refused assist group must keep this 12; writing 0 along with the message would fail
        // the test.
        r.setAssistRating(12);
        EXPECT_EQ(texts(CalculateRatings(r, only(RatingGroup::Assist))), std::vector<std::string>{ratingtexts::NoAssist});
        EXPECT_EQ(r.AssistRating(), 12);
    }

    // The rating is the number of games missed out of 82, so 60 games give 82 - 60 = 22. More than
    // 82 games would go negative and is held at 0.
    const std::pair<int, int> injury[] = {{60, 22}, {82, 0}, {200, 0}, {1, 81}};
    for (auto [gp, rating] : injury) {
        r = player({.gp = gp});
        EXPECT_TRUE(CalculateRatings(r, only(RatingGroup::Injury)).empty());
        EXPECT_EQ(r.InjuryRating(), rating) << gp;
    }
    r = player({});
    // Unlike the assist group, a refused injury group does overwrite the old rating: the 40 must
    // become 0.
    r.setInjuryRating(40);
    EXPECT_EQ(texts(CalculateRatings(r, only(RatingGroup::Injury))), std::vector<std::string>{ratingtexts::NoInjury});
    EXPECT_EQ(r.InjuryRating(), 0);
}

TEST(RatingCalc, FatigueByPosition)
{
    struct Case {
        std::string pos;
        int gp, mins;
        int game, shift;
    };
    // Game fatigue is the seconds played per game: 1640 * 60 / 82 = 1200. The goalie row has 3600
    // * 60 / 60 = 3600 and expects 300 more. No games gives 0 instead of a division by zero, and
    // 32767 minutes in one game, 1966020 seconds, stops at 32767. Shift fatigue depends on the
    // position alone: 120 for defence, 90 for forwards, 0 for goalies.
    const Case cases[] = {
        {"LD", 82, 1640, 1200, 120}, {"RD", 82, 1640, 1200, 120}, {"C\0"s, 0, 900, 0, 90},
        {"LW", 10, 0, 0, 90},        {"G\0"s, 60, 3600, 3900, 0}, {"RW", 1, 32767, 32767, 90},
    };
    for (const Case& c : cases) {
        PlayerRecord r = player({.gp = c.gp, .mins = c.mins, .pos = c.pos});
        CalculateRatings(r, only(RatingGroup::Fatigue));
        EXPECT_EQ(r.GameFatigue(), c.game) << c.pos << c.mins;
        EXPECT_EQ(r.ShiftFatigue(), c.shift) << c.pos << c.mins;
    }
}

// The defaults give every divisor of the penalty formulas a value above 0, so with a pim above 0
// the group is not refused. The check inside reports a refusal here, before the caller compares
// ratings that were never calculated.
PenaltyBlock penaltyOf(int phys, int intim, int pim, int speed, int skating, int mins = 1500, int gp = 80,
                       int lmins = 1400)
{
    PlayerRecord r = player({.gp = gp, .pim = pim, .mins = mins, .lmins = lmins});
    r.setPhysical(static_cast<std::uint8_t>(phys));
    r.setIntimidate(static_cast<std::uint8_t>(intim));
    r.setSpeed(static_cast<std::uint8_t>(speed));
    r.setSkating(static_cast<std::uint8_t>(skating));
    EXPECT_TRUE(CalculateRatings(r, only(RatingGroup::Penalty)).empty());
    return r.PenaltyRatings();
}

TEST(RatingCalc, PenaltyRatingsAndTheirClamps)
{
    PenaltyBlock p = penaltyOf(3, 3, 60, 4, 4);
    EXPECT_EQ(p.Fight(), 39);
    // The element type is spelled out because a plain braced list in a range-for needs all its
    // elements to have the same type.
    for (int v : std::initializer_list<int>{p.Major(), p.Miscon(), p.GmMisc(), int(p.GrMisc()), p.Match(), p.Coin(), p.PenRate()})
        EXPECT_EQ(v, 0);

    p = penaltyOf(0, 0, 10, 4, 4);
    EXPECT_EQ(p.Coin(), 5);
    EXPECT_EQ(p.PenRate(), 1);
    for (int v : std::initializer_list<int>{p.Fight(), p.Major(), p.Miscon(), p.GmMisc(), int(p.GrMisc()), p.Match()})
        EXPECT_EQ(v, 0);

    // Extreme inputs stop at the fields' ends (the general rating falls far below 0).
    p = penaltyOf(255, 255, 32767, 255, 255, 1, 1, 1);
    // The upper end differs by field: 999 for these four, but 1 for GrMisc and Match.
    EXPECT_EQ(p.Fight(), 999);
    EXPECT_EQ(p.Major(), 999);
    EXPECT_EQ(p.Miscon(), 999);
    EXPECT_EQ(p.GmMisc(), 999);
    EXPECT_EQ(p.GrMisc(), 1);
    EXPECT_EQ(p.Match(), 1);
    EXPECT_EQ(p.Coin(), 0);
    EXPECT_EQ(p.PenRate(), 0);
}

TEST(RatingCalc, PenaltyGroupRefusesMissingFiguresAndZeroDivisors)
{
    // Games played and fatigue have their message; the divisors the
    // formulas need besides them have one naming those figures.
    const std::pair<Stats, const char*> refused[] = {
        {{.gp = 0, .pim = 60, .mins = 1500, .lmins = 1400}, ratingtexts::NoPenalty},
        {{.gp = 80, .pim = 60, .mins = 1500, .lmins = 1400, .gf0 = 0}, ratingtexts::NoPenalty},
        {{.gp = 0, .pim = 0, .mins = 0, .lmins = 0}, ratingtexts::NoPenalty},
        {{.gp = 80, .pim = 60, .mins = 0, .lmins = 1400}, ratingtexts::NoPenaltyMinutes},
        {{.gp = 80, .pim = 0, .mins = 1500, .lmins = 1400}, ratingtexts::NoPenaltyMinutes},
        {{.gp = 80, .pim = 60, .mins = 1500, .lmins = 0}, ratingtexts::NoPenaltyMinutes},
    };
    // The row with all figures at 0 fails both conditions and still expects one message, so the
    // check of games and fatigue comes first and ends the group.
    for (const auto& [s, message] : refused) {
        PlayerRecord r = player(s);
        PenaltyBlock p;
        // Values other than 0 make it visible if a refused group cleared the block.
        p.setFight(7);
        p.setPenRate(8);
        r.setPenaltyRatings(p);
        const PlayerRecord before = r;
        EXPECT_EQ(texts(CalculateRatings(r, only(RatingGroup::Penalty))), std::vector<std::string>{message});
        EXPECT_EQ(r, before);
    }
}

TEST(RatingCalc, StoredGameFatigueDecidesEvenWhenTheFatigueGroupSetsANewOne)
{
    // The fatigue group works out 1640 * 60 / 82 = 1200 for this player, while the stored value is
    // 0. Both refusals below must come from that stored 0, although the same call leaves 1200 in
    // the record.
    PlayerRecord r = player({.gp = 82, .ast = 50, .pim = 60, .mins = 1640, .lmins = 1400, .gf0 = 0, .pos = "LD"});
    RatingChoices all{true, true, true, true, true, true, true};
    EXPECT_EQ(texts(CalculateRatings(r, all)),
              (std::vector<std::string>{ratingtexts::NoAssist, ratingtexts::NoPenalty}));
    EXPECT_EQ(r.GameFatigue(), 1200);
    EXPECT_EQ(r.AssistRating(), 0);
}

// Each group alone, on records of random bytes: only that group's fields may change.
TEST(RatingCalc, AGroupChangesOnlyItsOwnFields)
{
    // Gives the byte offsets from off up to, but not including, off + n.
    auto range = [](std::size_t off, std::size_t n) {
        std::set<std::size_t> s;
        for (std::size_t i = 0; i < n; ++i)
            s.insert(off + i);
        return s;
    };
    const std::size_t real = PlayerRecord::RealStatsOffset, goalie = PlayerRecord::RealGoalieOffset;
    // Offsets count from the start of the player record, so a field inside a stat block needs the
    // block's offset added to its own. The 12 bytes for scoring are two ratings for each of six
    // slots. A group that gains a field needs its range widened here.
    const std::pair<RatingGroup, std::set<std::size_t>> groups[] = {
        {RatingGroup::Fatigue, range(PlayerRecord::ShiftFatigueOffset, 4)},
        {RatingGroup::Goalie, range(goalie + GoalieStatBlock::SaveReboundRatingOffset, 4)},
        {RatingGroup::Shooter, range(real + PlayerStatBlock::ShotOnGoalRatingOffset, 4)},
        {RatingGroup::Scoring, range(PlayerRecord::ShotPctRatingOffset, 12)},
        {RatingGroup::Assist, range(PlayerRecord::AssistRatingOffset, 2)},
        {RatingGroup::Injury, range(PlayerRecord::InjuryRatingOffset, 1)},
        {RatingGroup::Penalty, range(PlayerRecord::PenaltyRatingsOffset, PenaltyBlock::Size)},
    };
    // The fixed seed yields the same records on every run, so a failure can be repeated.
    std::mt19937 gen(12);
    for (int round = 0; round < 200; ++round) {
        PlayerRecord start;
        for (auto& b : start.bytes())
            b = static_cast<std::uint8_t>(gen());
        for (const auto& [group, fields] : groups) {
            // Every group starts from the same untouched bytes; otherwise changes made by an
            // earlier group would be blamed on a later one.
            PlayerRecord r = start;
            CalculateRatings(r, only(group));
            for (std::size_t i = 0; i < PlayerRecord::Size; ++i)
                if (r.bytes()[i] != start.bytes()[i] && !fields.count(i))
                    ADD_FAILURE() << "group " << static_cast<int>(group) << " changed byte " << i;
        }
    }
}

} // namespace
