/*
 * Describes a player's data record and index record as named fields at fixed byte offsets.
 * Statistics are grouped in nested blocks, and the player record holds each block type twice, for
 * two sets of figures, so one set can be replaced whole without touching the other. Team code and
 * position stand in both record types, so a change to either has to be written to both to keep
 * them in step.
 */
#pragma once
// PLAYERV2.DAT data record (262 bytes) and PLAYER.NDX data record (10 bytes).

#include "FixedRecord.h"

namespace vkr {

class PlayerStatBlock : public FixedRecord<48> {
public:
    using FixedRecord::FixedRecord;
    VK_U8(GP, 0)
    VK_U8(Goals, 1)
    VK_I16(Assists, 2)
    VK_I16(Points, 4)
    VK_I16(SOG, 6)
    VK_I16(FOW, 8)
    VK_I16(FOL, 10)
    VK_U8(PPG, 12)
    VK_U8(SHG, 13)
    VK_U8(GWG, 14)
    VK_U8(GTG, 15)
    VK_I16(PlusMinus, 16)
    VK_I16(PIM, 18)
    VK_I16(Mins, 20)
    VK_I16(LongPtStreak, 22)
    VK_I16(CurPtStreak, 24)
    VK_U8(ShotOnGoalRating, 26)
    VK_U8(ShotWideRating, 27)
    VK_U8(ShotDeflectedRating, 28)
    VK_U8(ShotDefenseRating, 29)
    VK_I16(PassCmp, 30)
    VK_I16(PassInc, 32)
    VK_I16(CornersWon, 34)
    VK_I16(CornersLost, 36)
    VK_I16(FightsWon, 38)
    VK_I16(FightsLost, 40)
    VK_I16(FightsDrawn, 42)
    VK_I16(Hits, 44)
    VK_I16(BlockedShots, 46)
};

// GAAvg and SvPct are stored as text beside the counts and nothing here derives them, so code that
// changes the counts has to set them as well.
class GoalieStatBlock : public FixedRecord<24> {
public:
    using FixedRecord::FixedRecord;
    VK_I16(Saves, 0)
    VK_I16(GoalsAgainst, 2)
    VK_TEXT(GAAvg, 4, 5)
    VK_U8(W, 9)
    VK_U8(L, 10)
    VK_U8(T, 11)
    VK_U8(EN, 12)
    VK_U8(ShO, 13)
    VK_TEXT(SvPct, 14, 6)
    VK_U8(SaveReboundRating, 20)
    VK_U8(SaveFaceoffRating, 21)
    VK_U8(SaveClearRating, 22)
    VK_U8(GoalScoredRating, 23)
};

// Seven 16-bit values and one byte make 15 bytes, so in PlayerRecord the block at 176 ends at 191,
// where the single InjuryRating byte fits before the second block at 192.
class PenaltyBlock : public FixedRecord<15> {
public:
    using FixedRecord::FixedRecord;
    VK_I16(PenRate, 0)
    VK_I16(Coin, 2)
    VK_I16(Fight, 4)
    VK_I16(Major, 6)
    VK_I16(Match, 8)
    VK_I16(Miscon, 10)
    VK_I16(GmMisc, 12)
    VK_U8(GrMisc, 14)
};

class PlayerRecord : public FixedRecord<262> {
public:
    using FixedRecord::FixedRecord;
    // The six-entry arrays below repeat this count as a literal; a different count would move the
    // fields after them and break the 262-byte layout.
    static constexpr int NumPositions = 6; // C, LW, RW, LD, RD, G

    VK_TEXT(LastName, 0, 15)
    VK_TEXT(FirstName, 15, 13)
    VK_BLOCK(PlayerStatBlock, RealStats, 28)
    VK_BLOCK(PlayerStatBlock, GameStats, 76)
    VK_BLOCK(GoalieStatBlock, RealGoalie, 124)
    VK_BLOCK(GoalieStatBlock, GameGoalie, 148)
    VK_I16(ShiftFatigue, 172)
    VK_I16(GameFatigue, 174)
    VK_BLOCK(PenaltyBlock, PenaltyRatings, 176)
    VK_U8(InjuryRating, 191)
    VK_BLOCK(PenaltyBlock, GamePenalties, 192)
    VK_U8(GamesInjured, 207)
    VK_TEXT(TeamCode, 208, 3)
    VK_TEXT(Unknown211, 211, 2)
    VK_TEXT(Position, 213, 2)
    VK_TEXT(Unknown215, 215, 3)
    VK_I16(AssistRating, 218)
    VK_U8(Skating, 220)
    VK_U8(Speed, 221)
    VK_U8(Passing, 222)
    VK_U8(Forecheck, 223)
    VK_U8(Physical, 224)
    VK_U8(Intimidate, 225)
    VK_U8(Clear, 226)
    VK_U8(Rock, 227)
    VK_U8(PenaltyKill, 228)
    VK_U8(Block, 229)
    VK_U8(Faceoff, 230)
    VK_U8(Inactive, 231)
    VK_U8_ARR(ShotPctRating, 232, 6)
    VK_U8_ARR(SOGPlusRating, 238, 6)
    VK_U8_ARR(DefenseRating, 244, 6)
    VK_TEXT_ARR(PosRank, 250, 1, 6)
    VK_TEXT(Rookie, 256, 1)
    VK_I16(Unknown257, 257)
    VK_U8(LastGameGoals, 259)
    VK_I16(LastGameAssists, 260)

    bool isGoalie() const { return !Position().empty() && Position()[0] == 'G'; }
    // Compares all three bytes with NULs, so a team code of three blanks is not the pool.
    bool inPool() const { return TeamCode() == std::string(3, '\0'); }
};

// Has the same layout as bytes 208 to 217 of PlayerRecord: 3, 2, 2 and 3 bytes, with Position at
// 208 + 5 = 213 there.
class PlayerIndexRecord : public FixedRecord<10> {
public:
    using FixedRecord::FixedRecord;
    VK_TEXT(TeamCode, 0, 3)
    VK_TEXT(Unknown3, 3, 2)
    VK_TEXT(Position, 5, 2)
    VK_TEXT(Unknown7, 7, 3)
};

// Three NULs: the player belongs to no team.
inline const std::string PlayerPoolCode(3, '\0');

} // namespace vkr
