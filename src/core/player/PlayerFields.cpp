/*
 * Describes the player window's boxes in one table: the control, its key filter and page, how its
 * text converts, what a change of it sets off, and which bytes of the player record hold it. build
 * fills the table through row helpers that run once for the real-life boxes (txtR) and once for
 * the game boxes (txtL) with different block offsets. playerFieldTable is made from playerBoxes in
 * the same order, and findPlayerBox depends on that order. No record is read or written here; the
 * entries just say where and how.
 */
#include "PlayerFields.h"

#include "common/PlayerRecord.h"

namespace vkr {

namespace {

// A numeric field of a block at blockOffset; Bytes (1 or 2) gives its type.
template <std::size_t Bytes>
constexpr PlayerField number(std::size_t offset)
{
    // One byte maps to U8 and two bytes to I16; a record field of another width has no type here
    // and stops the build.
    static_assert(Bytes == 1 || Bytes == 2);
    return {offset, Bytes, Bytes == 1 ? FieldType::U8 : FieldType::I16};
}
constexpr PlayerField text(std::size_t offset, std::size_t width) { return {offset, width, FieldType::Text}; }

// Pastes the name into both constants, so width and place come from the same record field:
// GamesInjured gives GamesInjuredBytes and GamesInjuredOffset.
#define PLAYER_NUM(Name) number<PlayerRecord::Name##Bytes>(PlayerRecord::Name##Offset)
// The same for a block that occurs more than once in the record: blockOff is where this copy
// starts, and the field's offset inside the block is added to it.
#define BLOCK_NUM(blockOff, Block, Name) number<Block::Name##Bytes>((blockOff) + Block::Name##Offset)

// Collects boxes in the order of the calls, which becomes the order of playerBoxes and of the
// field table.
class Builder {
public:
    std::vector<PlayerBox> boxes;

    void add(std::string name, Conversion conv, ChangeKind change, PlayerField field, int max, KeyClass keys,
             int page, ControlKind kind = ControlKind::Text)
    {
        // ChangeKind::None makes a text box computed but not a check box such as chkInjured;
        // neither kind marks the player changed.
        const bool computed = change == ChangeKind::None && kind == ControlKind::Text;
        FieldSpec def{std::move(name), kind, max, keys, computed, change != ChangeKind::None, page};
        boxes.push_back({std::move(def), conv, change, field});
    }
    void num(std::string name, PlayerField f, int max, KeyClass keys, ChangeKind change, int page)
    {
        add(std::move(name), Conversion::Number, change, f, max, keys, page);
    }
    // The record field stays empty because these figures have no bytes of their own; DerivedStats
    // writes the boxes by name.
    void derived(std::string name, int max, int page)
    {
        add(std::move(name), Conversion::Derived, ChangeKind::None, {}, max, KeyClass::Any, page);
    }
};

using C = ChangeKind;
using K = KeyClass;

// One statistic row: prefix "txtR" with RealStats, "txtL" with GameStats.
void statRow(Builder& b, const char* row, std::size_t blk)
{
    using S = PlayerStatBlock;
    const std::string r = row;
    // Decides what follows the common boxes: shooter ratings in the real-life row, streaks in the
    // game row.
    const bool real = r == "txtR";
    // In this row Recalc goes to the boxes that have a rule in DerivedStats::changed, and Mark to
    // those whose change is just an edit. A new rule there needs Recalc here.
    b.num(r + "GP", BLOCK_NUM(blk, S, GP), 2, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "Mins", BLOCK_NUM(blk, S, Mins), 4, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "Gls", BLOCK_NUM(blk, S, Goals), 3, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "Ast", BLOCK_NUM(blk, S, Assists), 3, K::Digits, C::Recalc, PageStatistics);
    // Points have a field in the record, yet the window computes them, so the box has no change
    // kind.
    b.add(r + "Pts", Conversion::Points, C::None, BLOCK_NUM(blk, S, Points), 3, K::Any, PageStatistics);
    // back() is the Pts box added just above, so these two lines must directly follow it. They
    // give the Points conversion the places of both sources beside the points field itself.
    b.boxes.back().goals = BLOCK_NUM(blk, S, Goals);
    b.boxes.back().assists = BLOCK_NUM(blk, S, Assists);
    b.num(r + "SOG", BLOCK_NUM(blk, S, SOG), 4, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "PPG", BLOCK_NUM(blk, S, PPG), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "SHG", BLOCK_NUM(blk, S, SHG), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "GWG", BLOCK_NUM(blk, S, GWG), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "GTG", BLOCK_NUM(blk, S, GTG), 2, K::Digits, C::Mark, PageStatistics);
    // The one box of this row that accepts a minus sign, hence its own conversion and key filter;
    // three characters hold a sign and two digits.
    b.add(r + "PlusMinus", Conversion::Signed, C::Mark, BLOCK_NUM(blk, S, PlusMinus), 3, K::DigitsMinus,
          PageStatistics);
    // Stored with the other statistics but shown on the ratings page.
    b.num(r + "PIM", BLOCK_NUM(blk, S, PIM), 3, K::Digits, C::Mark, PageRatings);
    b.num(r + "FOW", BLOCK_NUM(blk, S, FOW), 4, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "FOL", BLOCK_NUM(blk, S, FOL), 4, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "PassCmp", BLOCK_NUM(blk, S, PassCmp), 4, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "PassInc", BLOCK_NUM(blk, S, PassInc), 4, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "CW", BLOCK_NUM(blk, S, CornersWon), 3, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "CL", BLOCK_NUM(blk, S, CornersLost), 3, K::Digits, C::Recalc, PageStatistics);
    b.num(r + "FW", BLOCK_NUM(blk, S, FightsWon), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "FL", BLOCK_NUM(blk, S, FightsLost), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "FD", BLOCK_NUM(blk, S, FightsDrawn), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "Hits", BLOCK_NUM(blk, S, Hits), 4, K::Digits, C::Mark, PageStatistics);
    b.num(r + "Blks", BLOCK_NUM(blk, S, BlockedShots), 3, K::Digits, C::Mark, PageStatistics);
    if (real) {
        // The shooter ratings live in the real-life block.
        const PlayerField f[] = {BLOCK_NUM(blk, S, ShotOnGoalRating), BLOCK_NUM(blk, S, ShotWideRating),
                                 BLOCK_NUM(blk, S, ShotDeflectedRating), BLOCK_NUM(blk, S, ShotDefenseRating)};
        // Rows and fields are paired by index alone, so f has to keep the order and length of
        // ShooterRatingRows.
        for (std::size_t i = 0; i < ShooterRatingRows.size(); ++i)
            b.add(ShooterRatingRows[i].box, Conversion::Rating, C::Mark, f[i], 0, K::Digits, PageRatings);
    } else {
        // txtLStreak looks like a row box, but DerivedStats has no rule for the suffix Streak, so
        // a change of it is just marked.
        b.num("txtLStreak", BLOCK_NUM(blk, S, LongPtStreak), 2, K::Digits, C::Mark, PageStatistics);
        b.num("txtStreak", BLOCK_NUM(blk, S, CurPtStreak), 2, K::Digits, C::Mark, PageStatistics);
    }
}

// Adds one goaltending row. The average and the save percentage are stored as text, unlike the
// counts around them, so each has its own conversion and a decimal key filter. The minutes are not
// added here, because statRow does that for every player.
void goalieRow(Builder& b, const char* row, std::size_t blk)
{
    using G = GoalieStatBlock;
    const std::string r = row;
    b.num(r + "GoalsA", BLOCK_NUM(blk, G, GoalsAgainst), 3, K::Digits, C::Recalc, PageStatistics);
    b.add(r + "GAvg", Conversion::Average, C::Recalc, text(blk + G::GAAvgOffset, G::GAAvgWidth), 0,
          K::Decimal, PageStatistics);
    b.num(r + "Saves", BLOCK_NUM(blk, G, Saves), 4, K::Digits, C::Recalc, PageStatistics);
    // Five characters hold a share with three decimals, such as 0.900.
    b.add(r + "Pct", Conversion::SavePct, C::Recalc, text(blk + G::SvPctOffset, G::SvPctWidth), 5, K::Decimal,
          PageStatistics);
    b.num(r + "W", BLOCK_NUM(blk, G, W), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "L", BLOCK_NUM(blk, G, L), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "T", BLOCK_NUM(blk, G, T), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "EN", BLOCK_NUM(blk, G, EN), 2, K::Digits, C::Mark, PageStatistics);
    b.num(r + "ShO", BLOCK_NUM(blk, G, ShO), 2, K::Digits, C::Mark, PageStatistics);
    if (r == "txtR") {
        // Paired by index with GoalieRatingRows, so the two lists must change together.
        const PlayerField f[] = {BLOCK_NUM(blk, G, SaveReboundRating), BLOCK_NUM(blk, G, SaveFaceoffRating),
                                 BLOCK_NUM(blk, G, SaveClearRating), BLOCK_NUM(blk, G, GoalScoredRating)};
        for (std::size_t i = 0; i < GoalieRatingRows.size(); ++i)
            b.add(GoalieRatingRows[i].box, Conversion::Rating, C::Mark, f[i], 0, K::Digits, PageRatings);
    }
}

// Adds one penalty row; the ratings and the game penalties share the PenaltyBlock layout. No
// derived figure uses these boxes, so all of them are just marked.
void penaltyRow(Builder& b, const char* row, std::size_t blk)
{
    using P = PenaltyBlock;
    const std::string r = row;
    const bool real = r == "txtR";
    b.num(r + "PenRate", BLOCK_NUM(blk, P, PenRate), 4, K::Digits, C::Mark, PageRatings);
    // The one limit that depends on the row: a single digit for the real-life box, two for the
    // game box.
    b.num(r + "Coin", BLOCK_NUM(blk, P, Coin), real ? 1 : 2, K::Digits, C::Mark, PageRatings);
    b.num(r + "Fight", BLOCK_NUM(blk, P, Fight), 5, K::Digits, C::Mark, PageRatings);
    b.num(r + "Major", BLOCK_NUM(blk, P, Major), 3, K::Digits, C::Mark, PageRatings);
    b.num(r + "Match", BLOCK_NUM(blk, P, Match), 3, K::Digits, C::Mark, PageRatings);
    b.num(r + "Miscon", BLOCK_NUM(blk, P, Miscon), 3, K::Digits, C::Mark, PageRatings);
    b.num(r + "GmMisc", BLOCK_NUM(blk, P, GmMisc), 3, K::Digits, C::Mark, PageRatings);
    b.num(r + "GrMisc", BLOCK_NUM(blk, P, GrMisc), 3, K::Digits, C::Mark, PageRatings);
}

// Builds the whole table. Control names must be unique across it, since a lookup by name can
// return just one box.
std::vector<PlayerBox> build()
{
    using R = PlayerRecord;
    Builder b;
    // Biographical and status.
    b.add("txtFName", Conversion::Text, C::Recalc, text(R::FirstNameOffset, R::FirstNameWidth), 12, K::Any,
          PageStatistics);
    b.add("txtLName", Conversion::Text, C::Recalc, text(R::LastNameOffset, R::LastNameWidth), 14, K::Any,
          PageStatistics);
    // Follows the position ranks; computed, so it marks nothing itself.
    b.add("txtPos", Conversion::Text, C::None, text(R::PositionOffset, R::PositionWidth), 12, K::Any,
          PageStatistics);
    b.add("chkRookie", Conversion::Rookie, C::Mark, text(R::RookieOffset, R::RookieWidth), 0, K::Any,
          PageStatistics, ControlKind::Check);
    // The box is bound to the field named Inactive, which is why it has a conversion of its own
    // and not the plain number one.
    b.add("chkActive", Conversion::Active, C::Mark, PLAYER_NUM(Inactive), 0, K::Any, PageStatistics,
          ControlKind::Check);
    b.num("txtGamesInj", PLAYER_NUM(GamesInjured), 2, K::Digits, C::Recalc, PageStatistics);
    b.num("txtLastGmG", PLAYER_NUM(LastGameGoals), 1, K::Digits, C::Mark, PageStatistics);
    b.num("txtLastGmA", PLAYER_NUM(LastGameAssists), 1, K::Digits, C::Mark, PageStatistics);

    // Each pair of calls adds the same boxes twice, and prefix and offset must match: a txtR row
    // with a game offset would tie real-life boxes to game figures.
    statRow(b, "txtR", R::RealStatsOffset);
    statRow(b, "txtL", R::GameStatsOffset);
    goalieRow(b, "txtR", R::RealGoalieOffset);
    goalieRow(b, "txtL", R::GameGoalieOffset);
    penaltyRow(b, "txtR", R::PenaltyRatingsOffset);
    penaltyRow(b, "txtL", R::GamePenaltiesOffset);

    for (int i = 1; i <= R::NumPositions; ++i) {
        // Boxes count from 1 and the rating arrays hold one byte per position from 0, so defense
        // box 3 lies at DefenseRatingOffset + 2.
        const auto slot = static_cast<std::size_t>(i - 1);
        b.num(controlName("txtDefRate", i), {R::DefenseRatingOffset + slot, 1, FieldType::U8}, 1, K::ZeroToSix,
              C::Mark, PageRatings);
        // Marked and filtered like the arrays beside it, so an edit made only
        // here is saved.
        b.num(controlName("txtShotPct", i), {R::ShotPctRatingOffset + slot, 1, FieldType::U8}, 2, K::Digits,
              C::Mark, PageRatings);
        b.num(controlName("txtSOGPlus", i), {R::SOGPlusRatingOffset + slot, 1, FieldType::U8}, 2, K::Digits,
              C::Mark, PageRatings);
        // Unlike the ratings above, a rank is stored as a character. It is Recalc because a rank
        // of 1 sets the primary position.
        b.add(controlName("txtPosRank", i), Conversion::Rank, C::Recalc, text(R::PosRankOffset + slot, 1), 1,
              K::ZeroToSix, PageRatings);
    }

    // Takes minutes and seconds with one colon; five characters hold an entry such as 12:30.
    b.add("txtGameFatigue", Conversion::Fatigue, C::Mark, PLAYER_NUM(GameFatigue), 5, K::MinSecOneColon, PageRatings);
    b.num("txtShiftFatigue", PLAYER_NUM(ShiftFatigue), 3, K::Digits, C::Mark, PageRatings);
    // Must keep the order of GeneralRatingRows, whose box names are taken by index below. Swapping
    // two fields here would still compile and would tie each box to the other's byte.
    const PlayerField general[] = {PLAYER_NUM(Skating),  PLAYER_NUM(Speed),      PLAYER_NUM(Passing),
                                   PLAYER_NUM(Forecheck), PLAYER_NUM(Physical),  PLAYER_NUM(Intimidate),
                                   PLAYER_NUM(Clear),    PLAYER_NUM(Rock),       PLAYER_NUM(PenaltyKill),
                                   PLAYER_NUM(Block),    PLAYER_NUM(Faceoff)};
    for (std::size_t i = 0; i < std::size(general); ++i) {
        const std::string_view name = GeneralRatingRows[i].box;
        // These three ratings take 0 to 3 and the others 0 to 6. Choosing by name keeps the right
        // filter when rows are reordered.
        const bool upToThree = name == "txtRock" || name == "txtPenaltyKill" || name == "txtBlock";
        b.num(std::string(name), general[i], 1, upToThree ? K::ZeroToThree : K::ZeroToSix, C::Mark, PageRatings);
    }
    b.num("txtAssistRate", PLAYER_NUM(AssistRating), 5, K::Digits, C::Mark, PageRatings);
    b.num("txtInjury", PLAYER_NUM(InjuryRating), 2, K::Digits, C::Mark, PageRatings);
    b.add("cmbTeam", Conversion::Team, C::Mark, text(R::TeamCodeOffset, R::TeamCodeWidth), 0, K::Any,
          PageStatistics, ControlKind::List);

    // Derived: shown only.
    for (const char* row : {"txtR", "txtL"}) {
        const std::string r = row;
        b.derived(r + "ScPct", 0, PageStatistics);
        b.derived(r + "SOGA", 4, PageStatistics);
        b.derived(r + "FOPct", 0, PageStatistics);
        b.derived(r + "PassPct", 0, PageStatistics);
        b.derived(r + "CPct", 0, PageStatistics);
    }
    b.derived("txtUsage", 0, PageStatistics);
    // Has neither a record field nor a change kind, so a change of it does not mark the player
    // changed.
    b.add("chkInjured", Conversion::Injured, C::None, {}, 0, K::Any, PageStatistics, ControlKind::Check);
    return b.boxes;
}

#undef PLAYER_NUM
#undef BLOCK_NUM

// Copies the control part of each box in table order; skipping or sorting entries here would break
// the index that findPlayerBox works out.
std::vector<FieldSpec> specs()
{
    std::vector<FieldSpec> out;
    for (const PlayerBox& b : playerBoxes())
        out.push_back(b.def);
    return out;
}

} // namespace

const std::vector<PlayerBox>& playerBoxes()
{
    // Built at first use and never changed afterwards, so the pointers findPlayerBox hands out
    // stay valid.
    static const std::vector<PlayerBox> boxes = build();
    return boxes;
}

const FieldTable& playerFieldTable()
{
    // The call to specs builds playerBoxes first if nothing has asked for it yet.
    static const FieldTable table(specs());
    return table;
}

// Looks the name up in the field table and returns the entry at the same position in playerBoxes,
// or null for an unknown name.
const PlayerBox* findPlayerBox(std::string_view name)
{
    const FieldSpec* def = playerFieldTable().find(name);
    if (!def)
        return nullptr;
    // The distance from the start of the spec array is the index: for the third spec it is 2,
    // which picks the third box. This needs find to return a pointer into that array, not to a
    // copy.
    return &playerBoxes()[static_cast<std::size_t>(def - playerFieldTable().fields().data())];
}

} // namespace vkr
