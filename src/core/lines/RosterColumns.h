#pragma once
// The roster grid's columns, numbered as every window and tool addresses
// them: 0 is the hidden record-number key, 1..30 the data columns. Grid row 1
// is the title row; player rows start at row 2.

#include <array>

namespace vkr {

enum RosterCol : int {
    ColRecNo = 0,
    ColActive = 1,
    ColPlayer = 2,
    ColPos = 3,
    ColSecondary = 4,
    ColGP = 5,
    ColGoals = 6,
    ColAssists = 7,
    ColPoints = 8,
    ColPIM = 9,
    ColPosRank = 10,
    ColShotPct = 11,
    ColFatigue = 12,
    ColRatingC = 13,  // 13..17: defence ratings at C, LW, RW, LD, RD
    ColRatingRD = 17,
    ColSkating = 18,
    ColSpeed = 19,
    ColPassing = 20,
    ColForecheck = 21,
    ColPhysical = 22,
    ColIntimidate = 23,
    ColClear = 24,
    ColRock = 25,
    ColBlock = 26,
    ColPenaltyKill = 27,
    ColFaceoff = 28,
    ColAssistRating = 29,
    ColGamesInjured = 30,
};
inline constexpr int RosterLastCol = 30;
inline constexpr int RosterTitleRow = 1;
inline constexpr int RosterFirstPlayerRow = 2;

enum class RosterCellKind { Text, CheckBox, Number };

struct RosterColumn {
    const char* title;
    // In characters of the grid's font; 0 = hidden. The Player column's is
    // its narrowest: it widens to its names where the grid has room.
    int width;
    RosterCellKind kind;
    int decimals;       // number cells
    bool titleRight;    // title right-aligned
};

inline constexpr std::array<RosterColumn, 31> RosterColumns = {{
    {"", 0, RosterCellKind::Text, 0, false},
    {"", 2, RosterCellKind::CheckBox, 0, false},
    {"Player", 9, RosterCellKind::Text, 0, false},
    {"Pos", 3, RosterCellKind::Text, 0, false},
    {"", 6, RosterCellKind::Text, 0, false},
    {"GP", 3, RosterCellKind::Number, 0, true},
    {"G", 3, RosterCellKind::Number, 0, true},
    {"A", 3, RosterCellKind::Number, 0, true},
    {"Pts", 3, RosterCellKind::Number, 0, true},
    {"PIM", 3, RosterCellKind::Number, 0, true},
    {"POSRANK", 0, RosterCellKind::Number, 0, true},
    {"Sh%", 4, RosterCellKind::Number, 1, true},
    {"GF", 5, RosterCellKind::Text, 0, true},
    {"C", 3, RosterCellKind::Number, 0, true},
    {"LW", 3, RosterCellKind::Number, 0, true},
    {"RW", 3, RosterCellKind::Number, 0, true},
    {"LD", 3, RosterCellKind::Number, 0, true},
    {"RD", 3, RosterCellKind::Number, 0, true},
    {"Sk", 3, RosterCellKind::Number, 0, true},
    {"Sp", 3, RosterCellKind::Number, 0, true},
    {"Pa", 3, RosterCellKind::Number, 0, true},
    {"4Ck", 3, RosterCellKind::Number, 0, true},
    {"Ph", 3, RosterCellKind::Number, 0, true},
    {"In", 3, RosterCellKind::Number, 0, true},
    {"Cl", 3, RosterCellKind::Number, 0, true},
    {"Rk", 3, RosterCellKind::Number, 0, true},
    {"Bl", 3, RosterCellKind::Number, 0, true},
    {"PK", 3, RosterCellKind::Number, 0, true},
    {"FO", 3, RosterCellKind::Number, 0, true},
    {"AR", 3, RosterCellKind::Number, 0, true},
    {"GamesInj", 0, RosterCellKind::Text, 0, false},
}};

} // namespace vkr
