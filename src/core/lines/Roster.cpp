/*
 * Turns stored roster rows into what the grid displays: the text, colours and tip of a cell
 * addressed by grid row and column. The Roster functions settle the title row and rows without a
 * player first, because row() throws for a row number that has no player, and then ask RosterRow
 * for the cell. RosterRow keeps three columns as strings and the others as numbers with a filled
 * bit, so an empty cell stays distinct from a stored 0.
 */
#include "Roster.h"

#include "common/NumberText.h"

#include <cstdio>

namespace vkr {

std::string GetFatigue(int seconds)
{
    const int s = seconds % 60;  // keeps the sign of seconds
    const int m = (seconds - s) / 60;
    return formatPicture(m, "00") + ":" + formatPicture(s, "00");
}

bool RosterRow::isEmpty(int col) const { return isTextColumn(col) ? textOf(col).empty() : !filled[col]; }

const std::string& RosterRow::textOf(int col) const
{
    static const std::string none;
    switch (col) {
    case ColPlayer:
        return name;
    case ColPos:
        return position;
    case ColSecondary:
        return secondary;
    default:
        return none;
    }
}

std::string RosterRow::text(int col) const
{
    if (isTextColumn(col))
        return textOf(col);
    // The range tests stand before filled[col], so a column outside the grid never indexes the
    // arrays.
    if (col == ColActive || col < 0 || col > RosterLastCol || !filled[col])
        return {};
    if (col == ColFatigue)
        return GetFatigue(static_cast<int>(values[col]));
    char buf[32];
    // With one decimal, 3 goals on 17 shots (17.647) shows as "17.6"; a column with 0 decimals
    // shows a whole number.
    std::snprintf(buf, sizeof buf, "%.*f", RosterColumns[col].decimals, values[col]);
    return buf;
}

int Roster::findRecNo(int recNo) const
{
    for (int r = lastRow(); r >= RosterFirstPlayerRow; --r)
        if (row(r).recNo() == recNo)
            return r;
    // Player rows start at 2, so 0 cannot be mistaken for a match.
    return 0;
}

std::string Roster::cellText(int gridRow, int col) const
{
    if (col < 0 || col > RosterLastCol)
        return {};
    if (gridRow == RosterTitleRow)
        return RosterColumns[col].title;
    if (!isPlayerRow(gridRow))
        return {};
    return row(gridRow).text(col);
}

WinColour Roster::cellBack(int gridRow, int col) const
{
    if (gridRow == RosterTitleRow)
        return col >= 1 ? colours::Black : colours::White;
    if (!isPlayerRow(gridRow))
        return colours::White;
    return col == ColActive ? row(gridRow).boxBack : row(gridRow).back;
}

WinColour Roster::cellFore(int gridRow, int col) const
{
    if (gridRow == RosterTitleRow)
        return colours::White;
    return col >= ColRatingC && col <= ColRatingRD ? colours::Blue : colours::Black;
}

std::optional<std::string> Roster::cellTip(int gridRow, int col) const
{
    if (col < ColPlayer || !isPlayerRow(gridRow))
        return std::nullopt;
    const double games = row(gridRow).value(ColGamesInjured);
    if (games <= 0)
        return std::nullopt;
    return "Out for  " + std::to_string(static_cast<int>(games)) + " games";
}

} // namespace vkr
