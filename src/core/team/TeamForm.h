#pragma once
// The editable copy of the shown team: what every box of the Team Data,
// Roster / Lines and Strategies pages holds, keyed by the control's name, and
// the roster and line facts that validation and the save read from the grids.
//
// Texts are the records' own single-byte (Windows-1252) bytes. Check boxes
// hold "1" or "0". Lists hold what the save needs of their selection:
// cmbForeColor and cmbBackColor the list index ("-1" for none), cmbDivision
// the selected entry's ItemData, cmbGoalie_0 the starting goalie's player
// record number ("0" for none). A forecheck box holds its shown digit and,
// separately, its red mark.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// Element i of control array base: "txtFchkNorm_3".
std::string controlName(std::string_view base, int index);

class TeamForm {
public:
    // The text of a control; empty when it was never set.
    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string value);

    bool checked(std::string_view name) const;
    void setChecked(std::string_view name, bool on);

    bool red(std::string_view name) const;
    void setRed(std::string_view name, bool on);

    // The texts of control array base, elements 1..count.
    std::vector<std::string> arrayTexts(std::string_view base, int count) const;

    // A list's value read as a whole number; fallback when it holds none.
    int listValue(std::string_view name, int fallback) const;

    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }
    friend bool operator==(const TeamForm&, const TeamForm&) = default;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> red_;
};

// Player record numbers of the lines grid: lines 1..9 (Line 1-5, PP 1, PP 2,
// SH 1, SH 2) by lineSlots 1..5 (C, LW, RW, LD, RD); 0 = empty.
class LineSlotTable {
public:
    int at(int line, int slot) const { return lineSlots_.at(line - 1).at(slot - 1); }
    void set(int line, int slot, int recNo) { lineSlots_.at(line - 1).at(slot - 1) = recNo; }
    friend bool operator==(const LineSlotTable&, const LineSlotTable&) = default;

private:
    std::array<std::array<int, 5>, 9> lineSlots_{};
};

// One player row of the roster grid.
struct RosterRow {
    int recNo = 0;
    bool active = true;
    int gamesInjured = 0;
};

// What the rules read of the roster grid and the starting-goalie list.
struct TeamRoster {
    std::vector<RosterRow> rows;   // player rows in grid order
    std::vector<int> goalies;      // goalie list entries' record numbers, in list order

    bool onRoster(int recNo) const;
};

} // namespace vkr
