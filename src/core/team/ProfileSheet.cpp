/*
 * Gathers a printable sheet from the form's current texts, the roster rows and the lines grid.
 * List boxes hold numbers, so small helpers turn those into the names to print, and give an empty
 * string when the number matches nothing. The team record is copied in unchanged beside the form's
 * values.
 */
#include "ProfileSheet.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "team/TeamColours.h"

namespace vkr {

namespace {

// The colour list shows the name of its selected index; nothing when none is.
std::string colourName(const TeamForm& form, std::string_view list, int count)
{
    // The default -1 stands for no selection. The count matters because both lists share one
    // table: index 9 has a name as a foreground colour but none as a background.
    const int i = form.listValue(list, -1);
    return i >= 0 && i < count ? TeamColours[static_cast<std::size_t>(i)].name : std::string();
}

// The division list: the league's divisions 1..n, then "(None)" (ItemData 0).
std::string divisionName(const TeamForm& form, const LeagueRecord& league)
{
    // The default is -1 because 0 is a real choice here, "(None)".
    const int d = form.listValue("cmbDivision", -1);
    if (d == 0)
        return "(None)";
    // The count comes from a text field, so MaxDivisions also bounds the number before it is used
    // to reach a division.
    const int count = static_cast<int>(readNumber(league.NumDivisions()));
    if (d < 1 || d > count || d > LeagueRecord::MaxDivisions)
        return {};
    return TrimNull(league.Divisions(d).DivisionName());
}

std::string goalieName(const TeamForm& form, const std::vector<GoalieEntry>& goalies)
{
    // The list value is a record number, not a position in the list; 0 means no goalie.
    const int recNo = form.listValue(controlName("cmbGoalie", 0), 0);
    for (const GoalieEntry& g : goalies)
        if (recNo != 0 && g.recNo == recNo)
            return g.name;
    return {};
}

} // namespace

ProfileSheet profileSheet(const TeamForm& form, const std::string& leagueName, const LeagueRecord& league,
                          const Roster& roster, const LinesGrid& lines, const std::vector<GoalieEntry>& goalies,
                          const TeamRecord& team)
{
    ProfileSheet s;
    s.team = team;
    s.city = form.text("txtCity");
    s.nickname = form.text("txtNickname");
    s.leagueName = leagueName;
    s.homeIce = form.text("txtHomeIce");
    s.rinkLength = form.text("txtRinkLen");
    s.foreColour = colourName(form, "cmbForeColor", ForeColorCount);
    s.backColour = colourName(form, "cmbBackColor", BackColorCount);
    s.division = divisionName(form, league);
    s.startingGoalie = goalieName(form, goalies);

    for (const RosterRow& row : roster.rows)
        s.roster.push_back({row.active, row.name});

    // Row 0 holds the slot titles and column 0 the line titles, so line and slot numbers index the
    // array directly.
    for (int slot = 1; slot <= NumSlots; ++slot)
        s.lines[0][static_cast<std::size_t>(slot)] = SlotTitles[static_cast<std::size_t>(slot - 1)];
    for (int line = 1; line <= NumLines; ++line) {
        auto& row = s.lines[static_cast<std::size_t>(line)];
        row[0] = LineTitles[static_cast<std::size_t>(line - 1)];
        for (int slot = 1; slot <= NumSlots; ++slot)
            row[static_cast<std::size_t>(slot)] = lines.text(line, slot);
    }

    static const char* const forecheck[3] = {"txtFchkNorm", "txtFchkOff", "txtFchkDef"};
    for (int line = 1; line <= NumLines; ++line)
        for (int mode = 0; mode < 3; ++mode) {
            // Each cell pairs the box's text with its red flag, both read under the same control
            // name.
            const std::string name = controlName(forecheck[mode], line);
            s.forecheck[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(mode)] = {form.text(name),
                                                                                            form.red(name)};
        }
    for (int line = 1; line <= 5; ++line) {
        s.shiftsForward[static_cast<std::size_t>(line - 1)] = form.text(controlName("txtShiftFwd", line));
        s.shiftsDefence[static_cast<std::size_t>(line - 1)] = form.text(controlName("txtShiftDef", line));
    }
    return s;
}

} // namespace vkr
