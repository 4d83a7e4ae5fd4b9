#pragma once
// One saved game of a game file (20530 bytes), as the game writes it: the
// score, four period blocks, up to 100 goals and 100 penalties, both teams'
// records and twenty player lines a side. Player references inside events are
// slots 0..19 of the event's own side; a side byte of 1 means the home side,
// any other value the visitors. Reserved areas are kept byte for byte.

#include "common/FixedRecord.h"
#include "common/PlayerRecord.h"
#include "common/TeamRecord.h"

namespace vkr {

// Per-slot figures of one side are indexed by slot 0..19.
inline constexpr int GameSlots = 20;

// One period's figures (periods 1..3; block 4 sums every overtime period).
class PeriodStatBlock : public FixedRecord<168> {
public:
    using FixedRecord::FixedRecord;
    VK_I16(HomeGoals, 0)
    VK_I16(VisitorGoals, 2)
    VK_I16(HomeShots, 84)
    VK_I16(VisitorShots, 86)
    std::int16_t HomeGoalsAllowed(int slot) const { return i16(4 + 2 * checkedSlot(slot)); }
    void setHomeGoalsAllowed(int slot, std::int16_t v) { setI16(4 + 2 * checkedSlot(slot), v); }
    std::int16_t VisitorGoalsAllowed(int slot) const { return i16(44 + 2 * checkedSlot(slot)); }
    void setVisitorGoalsAllowed(int slot, std::int16_t v) { setI16(44 + 2 * checkedSlot(slot), v); }
    std::int16_t HomeShotsFaced(int slot) const { return i16(88 + 2 * checkedSlot(slot)); }
    void setHomeShotsFaced(int slot, std::int16_t v) { setI16(88 + 2 * checkedSlot(slot), v); }
    std::int16_t VisitorShotsFaced(int slot) const { return i16(128 + 2 * checkedSlot(slot)); }
    void setVisitorShotsFaced(int slot, std::int16_t v) { setI16(128 + 2 * checkedSlot(slot), v); }

private:
    static std::size_t checkedSlot(int slot)
    {
        checkIndex(slot + 1, GameSlots);
        return static_cast<std::size_t>(slot);
    }
};

class GoalEventBlock : public FixedRecord<14> {
public:
    using FixedRecord::FixedRecord;
    VK_U8(Team, 0)
    VK_U8(Period, 1)     // from 1; 4 is the first overtime, 5 the second ...
    VK_I16(Time, 2)      // seconds from the start of the period
    VK_I16(Scorer, 4)
    VK_I16(GoalNumber, 6)
    VK_I16(Assist1, 8)   // negative: none
    VK_I16(Assist2, 10)
    VK_I16(GoalType, 12) // 0..5, see GoalTypeNames

    bool home() const { return Team() == 1; }
};

class PenaltyEventBlock : public FixedRecord<14> {
public:
    using FixedRecord::FixedRecord;
    VK_U8(Team, 0)
    VK_U8(Period, 1)
    VK_I16(Time, 2)
    VK_I16(Player, 4)
    VK_U8(PIM, 6) // the sum of the six kinds below
    VK_U8(Minors, 7)
    VK_U8(Majors, 8)
    VK_U8(Misconducts, 9)
    VK_U8(Match, 10)
    VK_U8(GameMisconducts, 11)
    VK_U8(GrossMisconducts, 12)
    VK_U8(Reserved13, 13)

    bool home() const { return Team() == 1; }
};

// One dressed player: his whole player record as it stood for the game,
// then his figures of this game.
class GamePlayerBlock : public FixedRecord<350> {
public:
    using FixedRecord::FixedRecord;
    VK_BLOCK(PlayerRecord, Player, 0)
    VK_I16(Points, 262)
    VK_I16(SOG, 264)
    VK_I16(FOW, 266)
    VK_I16(FOL, 268)
    VK_U8(PPG, 270)
    VK_U8(SHG, 271)
    VK_U8(GWG, 272)
    VK_U8(GTG, 273)
    VK_I16(PlusMinus, 274)
    VK_I16(PIM, 276)
    VK_I16(Mins, 278)
    VK_TEXT(Reserved280, 280, 8)
    VK_I16(PassCmp, 288)
    VK_I16(PassInc, 290)
    VK_I16(CornersWon, 292)
    VK_I16(CornersLost, 294)
    VK_I16(FightsWon, 296)
    VK_I16(FightsLost, 298)
    VK_I16(FightsDrawn, 300)
    VK_I16(Hits, 302)
    VK_I16(BlockedShots, 304)
    VK_I16(Saves, 306)
    VK_I16(GoalsAgainst, 308)
    VK_TEXT(Reserved310, 310, 5)
    VK_U8(W, 315)
    VK_U8(L, 316)
    VK_U8(T, 317)
    VK_U8(EN, 318)
    VK_U8(ShO, 319)
    VK_TEXT(Reserved320, 320, 10)
    VK_TEXT(Reserved330, 330, 20)
};

class GameRecord : public FixedRecord<20530> {
public:
    using FixedRecord::FixedRecord;
    static constexpr int NumPeriodBlocks = 4;
    static constexpr int MaxEvents = 100;

    VK_TEXT(Caption, 0, 40)
    VK_I16(HomeGoals, 40)
    VK_I16(VisitorGoals, 42)
    VK_I16(HomeShots, 44)
    VK_I16(VisitorShots, 46)
    VK_TEXT(Reserved48, 48, 834)
    VK_TEXT(Reserved882, 882, 4)
    VK_BLOCK_ARR(PeriodStatBlock, Periods, 886, 4) // 1..3, 4 = overtime
    VK_I16(NumGoals, 1558)
    VK_BLOCK_ARR(GoalEventBlock, Goals, 1560, 100) // events 1..NumGoals
    VK_I16(NumPenalties, 2960)
    VK_BLOCK_ARR(PenaltyEventBlock, Penalties, 2962, 100)
    VK_TEXT(Reserved4362, 4362, 94)
    VK_TEXT(Reserved4456, 4456, 82)
    VK_TEXT(Reserved4538, 4538, 82)
    VK_TEXT(Reserved4620, 4620, 98)
    VK_BLOCK(TeamRecord, HomeTeam, 4718)
    VK_BLOCK(TeamRecord, VisitorTeam, 5584)
    VK_TEXT(Reserved20450, 20450, 80)

    static constexpr std::size_t HomePlayersOffset = 6450;
    static constexpr std::size_t VisitorPlayersOffset = 13450;
    // Player line of slot 0..19 of one side.
    GamePlayerBlock HomePlayers(int slot) const { return blockAt<GamePlayerBlock>(playerOffset(HomePlayersOffset, slot)); }
    void setHomePlayers(int slot, const GamePlayerBlock& b) { setBlockAt(playerOffset(HomePlayersOffset, slot), b); }
    GamePlayerBlock VisitorPlayers(int slot) const
    {
        return blockAt<GamePlayerBlock>(playerOffset(VisitorPlayersOffset, slot));
    }
    void setVisitorPlayers(int slot, const GamePlayerBlock& b) { setBlockAt(playerOffset(VisitorPlayersOffset, slot), b); }
    static std::size_t playerOffset(std::size_t sideOffset, int slot)
    {
        checkIndex(slot + 1, GameSlots);
        return sideOffset + GamePlayerBlock::Size * static_cast<std::size_t>(slot);
    }
};

// Names and newspaper suffixes of the six goal types, indexed by GoalType.
inline constexpr const char* GoalTypeNames[6] = {"EST", "PPG", "SHG", "EST/EN", "PPG/EN", "SHG/EN"};
inline constexpr const char* GoalTypeSuffixes[6] = {"", " (pp)", " (sh)", " (en)", " (pp/en)", " (sh/en)"};

} // namespace vkr
