#pragma once
// Every control of the player window as one table: the 146 text boxes, the
// three check boxes and the team list, each with the record field it shows,
// how its text is converted to and from that field, the most characters
// typed, the keys it takes and what a change of it does. The load, the save,
// the key filters and the window's layout all read this one table.

#include "common/FieldTable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

enum PlayerPage : int { PageStatistics = 0, PageRatings = 1 };

// How a box's text and its field convert.
enum class Conversion {
    Derived,   // shown only: no load fills it, no save reads it
    Number,    // N: decimal; saved as the number the text begins with, rounded
    Rating,    // R: the whole text must be a number
    Signed,    // S: "+5", "-5", "0"; saved as N
    Text,      // T(n): up to the first NUL; saved NUL-padded and cut
    Points,    // N, but shown as goals + assists of the same block
    Average,   // T(5) shown with two decimals ("0.00")
    SavePct,   // T(6) shown with three decimals ("0.000")
    Fatigue,   // seconds shown as minutes:seconds; saved from the validated seconds
    Rank,      // one character; a NUL shows empty, empty saves a blank
    Rookie,    // check box: "Y" / "N"
    Active,    // check box: Inactive 0 / 1
    Team,      // list: the team code
    Injured,   // check box following the games-injured box; no field
};

// What a change of the box does besides its own text.
enum class ChangeKind {
    None,    // computed or shown only
    Mark,    // marks the player changed
    Recalc,  // recalculates other boxes, then marks the player changed
};

enum class FieldType { U8, I16, Text };

// Where a field lies in the 262-byte player record.
struct PlayerField {
    std::size_t offset = 0;
    std::size_t width = 0;  // bytes: 1 or 2 for numbers, characters for texts
    FieldType type = FieldType::U8;
};

struct PlayerBox {
    FieldSpec def;
    Conversion conversion;
    ChangeKind change;
    PlayerField field;
    // Points only: the goals and assists of the same block.
    PlayerField goals{}, assists{};
};

// In the order the load fills them, the derived boxes last.
const std::vector<PlayerBox>& playerBoxes();
const PlayerBox* findPlayerBox(std::string_view name);
const FieldTable& playerFieldTable();

// The column headings of the two statistic rows' boxes, by frame: the box
// name is the row prefix ("txtR", "txtL") and the suffix.
struct StatColumn {
    const char* heading;
    const char* suffix;
};
inline constexpr std::array<StatColumn, 12> ScoringColumns = {{
    {"GP", "GP"}, {"Goals", "Gls"}, {"Asst", "Ast"}, {"Pts", "Pts"}, {"SOG", "SOG"}, {"Scr %", "ScPct"},
    {"Mins", "Mins"}, {"PG", "PPG"}, {"SG", "SHG"}, {"GW", "GWG"}, {"GT", "GTG"}, {"+/-", "PlusMinus"},
}};
inline constexpr std::array<StatColumn, 10> GoalieColumns = {{
    {"Saves", "Saves"}, {"Goals", "GoalsA"}, {"SOG", "SOGA"}, {"Avg", "GAvg"}, {"W", "W"}, {"L", "L"},
    {"T", "T"}, {"EN", "EN"}, {"ShO", "ShO"}, {"Sv Pct", "Pct"},
}};
inline constexpr std::array<StatColumn, 14> MiscColumns = {{
    {"FO W", "FOW"}, {"FO L", "FOL"}, {"FO %", "FOPct"}, {"PCmp", "PassCmp"}, {"PInc", "PassInc"},
    {"Pass%", "PassPct"}, {"CW", "CW"}, {"CL", "CL"}, {"Cor %", "CPct"}, {"FW", "FW"}, {"FL", "FL"},
    {"FD", "FD"}, {"Hits", "Hits"}, {"Blks", "Blks"},
}};
inline constexpr std::array<StatColumn, 9> PenaltyColumns = {{
    {"PIM", "PIM"}, {"Rate", "PenRate"}, {"Coin", "Coin"}, {"Fight", "Fight"}, {"Major", "Major"},
    {"Match", "Match"}, {"Miscon", "Miscon"}, {"GmMisc", "GmMisc"}, {"GrMisc", "GrMisc"},
}};

// Captions and boxes of the rating frames.
struct RatingRow {
    const char* caption;
    const char* box;
};
inline constexpr std::array<RatingRow, 4> GoalieRatingRows = {{
    {"Save+Rebound:", "txtSaveReboundRating"}, {"Save+Faceoff:", "txtSaveFaceoffRating"},
    {"Save+Clear:", "txtSaveClearRating"}, {"Goal Scored:", "txtGoalScoredRating"},
}};
inline constexpr std::array<RatingRow, 4> ShooterRatingRows = {{
    {"Shot On Goal:", "txtShotOnGoalRating"}, {"Shot Wide:", "txtShotWideRating"},
    {"Shot Deflected:", "txtShotDeflectedRating"}, {"Shot Defender:", "txtShotDefenseRating"},
}};
inline constexpr std::array<RatingRow, 15> GeneralRatingRows = {{
    {"Skating:", "txtSkating"}, {"Speed:", "txtSpeed"}, {"Passing:", "txtPassing"},
    {"Forechecking:", "txtForecheck"}, {"Physical Play:", "txtPhysical"}, {"Intimidation:", "txtIntimidate"},
    {"Clear Crease:", "txtClear"}, {"Rock:", "txtRock"}, {"Penalty Killing:", "txtPenaltyKill"},
    {"Shot Blocking:", "txtBlock"}, {"Face-offs:", "txtFaceoff"}, {"Assist Rating:", "txtAssistRate"},
    {"Injury Factor:", "txtInjury"}, {"Game Fatigue:", "txtGameFatigue"}, {"Shift Fatigue:", "txtShiftFatigue"},
}};
// The four per-position arrays, elements 1..6 = C, LW, RW, LD, RD, G.
inline constexpr std::array<RatingRow, 4> PositionRows = {{
    {"Pos. Rank:", "txtPosRank"}, {"SOG +:", "txtSOGPlus"}, {"Shot %:", "txtShotPct"}, {"Defense:", "txtDefRate"},
}};

} // namespace vkr
