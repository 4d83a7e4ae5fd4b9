#pragma once
// Every control of the shown team's pages as a table, so that a window can
// set its boxes up in one loop: name, kind, the most characters typed, which
// keys it takes, whether the program computes it and whether editing it
// marks the team changed. Also the names of the box groups other code walks.

#include "common/FieldTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// Pages of the main tab control and of the inner strategy tab control.
enum TeamPage : int { PageLeagueData = 0, PageTeamData = 1, PageRosterLines = 2, PageStrategies = 3 };
enum StrategyPage : int { NoStrategyPage = -1, StrategyPageBasic = 0, StrategyPageWeights = 1 };

using TeamControl = FieldSpec;

// All controls, in the order a page lists them.
const std::vector<TeamControl>& teamControls();
const TeamControl* findTeamControl(std::string_view name);
// The same controls as the table a form and the binder work from.
const FieldTable& teamFieldTable();

// Suffixes of the statistics boxes (txtR... real life, txtL... league play),
// in the order of the statistics block's fields.
inline constexpr std::array<const char*, 14> StatBoxSuffixes = {
    "GP", "W", "L", "T", "Pts", "GF", "GA", "PPA", "PPG", "OPPA", "OPPG", "PPMin", "SHMin", "PIM"};

// Rows of situational records; each has boxes row + "W", "L", "T".
inline constexpr std::array<const char*, 5> StoredRecordRows = {"txtHome", "txtDiv", "txtOT", "txtLead2",
                                                                "txtTrail2"};

// The six explicit line-assignment arrays (20 boxes each), in storage order.
inline constexpr std::array<const char*, 6> LineAssignArrays = {
    "txtLineAssignNorm", "txtLineAssignOff", "txtLineAssignDef",
    "txtLineAssignLateOff", "txtLineAssignLateDef", "txtLineAssignPull"};

// The three forecheck arrays (9 boxes each): normal, offensive, defensive.
inline constexpr std::array<const char*, 3> ForecheckArrays = {"txtFchkNorm", "txtFchkOff", "txtFchkDef"};

// Weight groups: box array, number of boxes, total box.
struct WeightGroup {
    const char* array;
    int count;
    const char* total;
};
inline constexpr std::array<WeightGroup, 4> WeightGroups = {{
    {"txtWeightFly", 10, "txtWeightFlyTot"},
    {"txtWeightOffZone", 10, "txtWeightOffZoneTot"},
    {"txtWeightDefZone", 10, "txtWeightDefZoneTot"},
    {"txtWeightDefPair", 9, "txtWeightDefPairTot"},
}};

} // namespace vkr
