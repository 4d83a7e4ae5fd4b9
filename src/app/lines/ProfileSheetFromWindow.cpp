/*
 * Fills a ProfileSheet by looking up widgets by object name beneath one window and copying the
 * text they show, converted to Cp1252. The team record is copied in whole first; the boxes, lists,
 * roster rows, lines grid, forecheck and shift boxes then follow from the screen. The window is
 * only read, and a widget that is not found leaves its part of the sheet empty instead of stopping
 * the rest.
 */
#include "ProfileSheetFromWindow.h"

#include "LinesGridView.h"
#include "RosterGridView.h"
#include "ShiftForecheckBoxes.h"
#include "common/Cp1252.h"
#include "lines/RosterColumns.h"
#include "team/TeamForm.h"

#include <QComboBox>
#include <QLineEdit>

namespace vkr::ui {

namespace {

// The search goes through all descendants and matches the type as well as the name, so a widget of
// another class with this name gives null.
template <class W>
const W* child(const QWidget& window, const std::string& name)
{
    return window.findChild<const W*>(QString::fromStdString(name));
}

std::string boxText(const QWidget& window, const std::string& name)
{
    const auto* box = child<QLineEdit>(window, name);
    return box ? toCp1252(box->text()) : std::string();
}

std::string listText(const QWidget& window, const std::string& name)
{
    const auto* list = child<QComboBox>(window, name);
    return list ? toCp1252(list->currentText()) : std::string();
}

} // namespace

vkr::ProfileSheet profileSheetFromWindow(const QWidget& window, const vkr::TeamRecord& team)
{
    vkr::ProfileSheet s;
    s.team = team;
    s.city = boxText(window, "txtCity");
    s.nickname = boxText(window, "txtNickname");
    s.leagueName = boxText(window, "txtLgName");
    s.homeIce = boxText(window, "txtHomeIce");
    s.rinkLength = boxText(window, "txtRinkLen");
    s.foreColour = listText(window, "cmbForeColor");
    s.backColour = listText(window, "cmbBackColor");
    s.division = listText(window, "cmbDivision");
    s.startingGoalie = listText(window, vkr::controlName("cmbGoalie", 0));

    // Grid row 1 is the title row, so players start at 2. With no players lastRow() is 1 and the
    // loop does not run.
    if (const auto* roster = child<RosterGridView>(window, "grdRoster"))
        for (int row = 2; row <= roster->lastRow(); ++row)
            s.roster.push_back({roster->isActive(row), toCp1252(roster->text(row, vkr::ColPlayer))});

    if (const auto* lines = child<LinesGridView>(window, "grdLines")) {
        // Row 0 of the sheet's lines takes the column titles and column 0 the line labels, which
        // leaves [line][slot] for the cells. Header items count from 0, so slot 1 takes its title
        // from item 0.
        for (int slot = 1; slot <= vkr::NumSlots; ++slot)
            if (const auto* title = lines->horizontalHeaderItem(slot - 1))
                s.lines[0][static_cast<std::size_t>(slot)] = toCp1252(title->text());
        for (int line = 1; line <= vkr::NumLines; ++line) {
            auto& row = s.lines[static_cast<std::size_t>(line)];
            if (const auto* label = lines->verticalHeaderItem(line - 1))
                row[0] = toCp1252(label->text());
            for (int slot = 1; slot <= vkr::NumSlots; ++slot)
                row[static_cast<std::size_t>(slot)] = toCp1252(lines->cellText(line, slot));
        }
    }

    static const char* const forecheck[3] = {"txtFchkNorm", "txtFchkOff", "txtFchkDef"};
    for (int line = 1; line <= vkr::NumLines; ++line)
        for (int mode = 0; mode < 3; ++mode)
            if (const auto* box = child<QLineEdit>(window, vkr::controlName(forecheck[mode], line)))
                s.forecheck[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(mode)] = {
                    toCp1252(box->text()), ShiftForecheckBoxes::isRed(box)};
    for (int line = 1; line <= 5; ++line) {
        s.shiftsForward[static_cast<std::size_t>(line - 1)] = boxText(window, vkr::controlName("txtShiftFwd", line));
        s.shiftsDefence[static_cast<std::size_t>(line - 1)] = boxText(window, vkr::controlName("txtShiftDef", line));
    }
    return s;
}

} // namespace vkr::ui
