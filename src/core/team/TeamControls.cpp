/*
 * Describes the controls of the team pages as one flat list, built once and shared. buildControls
 * appends entries in page order through three small lambdas, one each for typed boxes, computed
 * boxes and other kinds. teamFieldTable wraps that list for lookup by name, and findTeamControl
 * searches the table. Names are composed from a prefix and a suffix or number, so they must match
 * the names other code composes in the same way.
 */
#include "TeamControls.h"

#include "TeamForm.h"

#include <algorithm>

namespace vkr {

namespace {

struct StatBoxLimit {
    int maxLength;
    // True for a box whose value the program works out, which sends it through the computed
    // helper; of the fourteen, only Pts is.
    bool computed;
};
// Parallel to StatBoxSuffixes.
constexpr std::array<StatBoxLimit, 14> StatBoxLimits = {{
    {2, false}, {2, false}, {2, false}, {2, false}, {3, true}, {4, false}, {4, false},
    {3, false}, {3, false}, {3, false}, {3, false}, {4, false}, {4, false}, {4, false},
}};

// The order of the calls is the order of the resulting list, so a new control belongs beside its
// neighbours on the page.
std::vector<TeamControl> buildControls()
{
    std::vector<TeamControl> c;
    auto text = [&](std::string name, int max, KeyClass keys, int page, int strat = NoStrategyPage) {
        c.push_back({std::move(name), ControlKind::Text, max, keys, false, true, page, strat});
    };
    // Unlike the other two helpers, this one takes the dirty flag from its caller, because
    // computed boxes differ in it.
    auto computed = [&](std::string name, int max, KeyClass keys, bool dirty, int page,
                        int strat = NoStrategyPage) {
        c.push_back({std::move(name), ControlKind::Text, max, keys, true, dirty, page, strat});
    };
    auto other = [&](std::string name, ControlKind kind, int page, int strat = NoStrategyPage) {
        // A forecheck box takes a single character from 0 to 4; lists and check boxes have no
        // typing limit to set, so they get 0 and any key.
        int max = kind == ControlKind::Forecheck ? 1 : 0;
        KeyClass keys = kind == ControlKind::Forecheck ? KeyClass::ZeroToFour : KeyClass::Any;
        c.push_back({std::move(name), kind, max, keys, false, true, page, strat});
    };

    // Team Data: franchise.
    text("txtCity", 12, KeyClass::Any, PageTeamData);
    text("txtNickname", 12, KeyClass::Any, PageTeamData);
    text("txtHomeIce", 24, KeyClass::Any, PageTeamData);
    text("txtRinkLen", 3, KeyClass::Digits, PageTeamData);
    other("cmbForeColor", ControlKind::List, PageTeamData);
    other("cmbBackColor", ControlKind::List, PageTeamData);
    other("cmbDivision", ControlKind::List, PageTeamData);

    // Team Data: the two season rows.
    for (const char* row : {"txtR", "txtL"})
        for (std::size_t i = 0; i < StatBoxSuffixes.size(); ++i) {
            // Suffix and limit share the index i, so the two arrays must keep the same order: i =
            // 4 gives "txtRPts" with its limit of 3.
            std::string name = std::string(row) + StatBoxSuffixes[i];
            if (StatBoxLimits[i].computed)
                computed(name, StatBoxLimits[i].maxLength, KeyClass::Any, false, PageTeamData);
            else
                text(name, StatBoxLimits[i].maxLength, KeyClass::Digits, PageTeamData);
        }

    // Team Data: situational records; Road and Tied are computed.
    for (const char* row : {"txtHome", "txtRoad", "txtDiv", "txtOT", "txtLead2", "txtTrail2", "txtTied2"})
        for (const char* col : {"W", "L", "T"}) {
            std::string name = std::string(row) + col;
            // Wrapping row in a string_view compares the characters; a plain == between two char
            // pointers would compare addresses. The Road boxes are the only computed ones listed
            // with the dirty flag set.
            if (std::string_view(row) == "txtRoad")
                computed(name, 2, KeyClass::Digits, true, PageTeamData);
            else if (std::string_view(row) == "txtTied2")
                computed(name, 2, KeyClass::Any, false, PageTeamData);
            else
                text(name, 2, KeyClass::Digits, PageTeamData);
        }

    text("txtLast10", 10, KeyClass::Last10, PageTeamData);
    // Worked out from the txtLast10 text, hence computed, while the longest streak beside it is
    // typed.
    computed("txtStreakCurr", 2, KeyClass::Any, false, PageTeamData);
    text("txtStreakLong", 2, KeyClass::Digits, PageTeamData);

    // Roster / Lines: shifts, their totals, forechecking, starting goalie.
    for (const char* col : {"txtShiftFwd", "txtShiftDef"})
        for (int j = 1; j <= 5; ++j)
            text(controlName(col, j), 2, KeyClass::Digits, PageRosterLines);
    // Nothing is typed into a total, so its length limit is 0.
    computed("txtTotFwd", 0, KeyClass::Any, false, PageRosterLines);
    computed("txtTotDef", 0, KeyClass::Any, false, PageRosterLines);
    for (const char* arr : ForecheckArrays)
        for (int i = 1; i <= 9; ++i)
            other(controlName(arr, i), ControlKind::Forecheck, PageRosterLines);
    other("cmbGoalie_0", ControlKind::List, PageRosterLines);

    // Strategies: basic strategies and explicit line assignments.
    for (const char* arr : {"txtBehind", "txtAhead"})
        for (int k = 1; k <= 4; ++k)
            text(controlName(arr, k), 1, KeyClass::Digits, PageStrategies, StrategyPageBasic);
    text("txtBehindMins", 2, KeyClass::Digits, PageStrategies, StrategyPageBasic);
    text("txtAheadMins", 2, KeyClass::Digits, PageStrategies, StrategyPageBasic);
    text("txtPull1", 3, KeyClass::Digits, PageStrategies, StrategyPageBasic);
    text("txtPull2", 3, KeyClass::Digits, PageStrategies, StrategyPageBasic);
    other("chkIcePuck", ControlKind::Check, PageStrategies, StrategyPageBasic);
    // Six arrays of twenty give 120 boxes, numbered from 1 within each array.
    for (const char* arr : LineAssignArrays)
        for (int i = 1; i <= 20; ++i)
            text(controlName(arr, i), 1, KeyClass::LineAssign, PageStrategies, StrategyPageBasic);
    for (int m = 1; m <= 6; ++m)
        other(controlName("chkAssignExclusive", m), ControlKind::Check, PageStrategies, StrategyPageBasic);
    other("chkIgnoreFatigue", ControlKind::Check, PageStrategies, StrategyPageBasic);

    // Strategies: line weights.
    for (const WeightGroup& g : WeightGroups)
        for (int k = 1; k <= g.count; ++k)
            text(controlName(g.array, k), 3, KeyClass::Digits, PageStrategies, StrategyPageWeights);
    text("txtWeightFwd", 3, KeyClass::Digits, PageStrategies, StrategyPageWeights);
    text("txtWeightDef", 3, KeyClass::Digits, PageStrategies, StrategyPageWeights);
    // The totals come from the same WeightGroups table as their boxes, so a new group brings its
    // total along.
    for (const WeightGroup& g : WeightGroups)
        computed(g.total, 0, KeyClass::Any, false, PageStrategies, StrategyPageWeights);
    return c;
}

} // namespace

const std::vector<TeamControl>& teamControls()
{
    // Built on the first call and kept until the program ends, so references and pointers to the
    // entries stay valid. Being local, it does not depend on the order in which globals are
    // initialised.
    static const std::vector<TeamControl> controls = buildControls();
    return controls;
}

const FieldTable& teamFieldTable()
{
    // Calling teamControls() here makes sure the list exists before the table is built from it.
    static const FieldTable table(teamControls());
    return table;
}

const TeamControl* findTeamControl(std::string_view name) { return teamFieldTable().find(name); }

} // namespace vkr
