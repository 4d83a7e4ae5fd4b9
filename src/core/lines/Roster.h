#pragma once
// The roster grid's contents: one row per player of the shown team, with the
// texts, values and colours the grid shows. The window copies them into its
// table and hands every event back to the functions of this folder.

#include "RosterColumns.h"
#include "common/WinColour.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

namespace vkr {

// One player row. Columns 2 to 4 hold text; every other column a value
// (column 1 the Active box as 1 or 0, column 12 the fatigue seconds), from
// which the shown text follows.
struct RosterRow {
    std::array<double, RosterLastCol + 1> values{};
    std::bitset<RosterLastCol + 1> filled;  // value columns that are not empty
    std::string name, position, secondary;  // columns 2, 3, 4 (Windows-1252 bytes)
    bool active = false;                    // the Active box
    WinColour boxBack = colours::White;     // background of column 1
    WinColour back = colours::White;        // background of columns 2..30

    static bool isTextColumn(int col) { return col >= ColPlayer && col <= ColSecondary; }
    int recNo() const { return static_cast<int>(values[ColRecNo]); }
    // A cell's numeric value; an empty cell counts as 0.
    double value(int col) const { return filled[col] ? values[col] : 0; }
    bool isEmpty(int col) const;
    void setValue(int col, double v)
    {
        values[col] = v;
        filled.set(col);
    }
    void setActive(bool on)
    {
        active = on;
        setValue(ColActive, on ? 1 : 0);
    }
    // The cell as shown: empty for the check box and for empty cells.
    std::string text(int col) const;
    // The text of columns 2 to 4; empty for other columns.
    const std::string& textOf(int col) const;
};

class Roster {
public:
    std::vector<RosterRow> rows;  // rows[i] is grid row i + 2

    // The grid's last row (1 when there is no player): RosterRowCount.
    int lastRow() const { return static_cast<int>(rows.size()) + 1; }
    bool isPlayerRow(int row) const { return row >= RosterFirstPlayerRow && row <= lastRow(); }
    RosterRow& row(int gridRow) { return rows.at(static_cast<std::size_t>(gridRow - RosterFirstPlayerRow)); }
    const RosterRow& row(int gridRow) const
    {
        return rows.at(static_cast<std::size_t>(gridRow - RosterFirstPlayerRow));
    }
    // The grid row of the last row carrying recNo; 0 when none does.
    int findRecNo(int recNo) const;

    // What the grid shows in a cell: the title row included. The check box
    // of column 1 has no text: it shows the row's active flag.
    std::string cellText(int gridRow, int col) const;
    WinColour cellBack(int gridRow, int col) const;
    WinColour cellFore(int gridRow, int col) const;
    bool cellBold(int gridRow) const { return gridRow == RosterTitleRow; }
    // The tip over a cell: "Out for  3 games" for an injured player.
    std::optional<std::string> cellTip(int gridRow, int col) const;
};

// "MM:SS" of a number of seconds: minutes with at least two digits (307 ->
// "05:07", 7500 -> "125:00").
std::string GetFatigue(int seconds);

// The stripe of a player row: white on even rows, light grey on odd ones.
inline WinColour stripeColour(int gridRow) { return gridRow % 2 == 0 ? colours::White : colours::LightGrey; }

} // namespace vkr
