#pragma once
// The league leaders page: its 27 categories and the empty three-block
// table it lays out (points, goals, assists); it reads no file.

#include "ReportTable.h"

#include <array>

namespace vkr {

inline constexpr std::array<const char*, 27> LeaderCategories = {
    "Goals",        "Assists",      "Points",        "PP Goals",   "SH Goals",   "GW Goals",   "GT Goals",
    "Even Strength", "Shot Pctg",   "Plus/Minus",    "Shots",      "Min/Gm",     "FO Win Pctg", "FO Loss Pctg",
    "Rookie Points", "Def Points",  "Worst +/-",     "PIM",        "Cor Won",    "Hits",       "Fights Won",
    "Blocks",       "GAA",          "Sv Pctg",       "Wins",       "Shutouts",   "Shots/Gm"};

ReportTable leagueLeadersLayout();

} // namespace vkr
