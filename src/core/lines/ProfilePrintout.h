#pragma once
// The team profile printout: one page laid out in twips on a Printer. The
// window gathers what its boxes and grids show into a ProfileSheet; the
// strategy, line assignments and weights come from the team record as last
// read or saved.

#include "LineSlots.h"
#include "common/Printer.h"
#include "common/TeamRecord.h"

#include <array>
#include <string>
#include <vector>

namespace vkr {

struct ProfileForecheckBox {
    std::string text;
    bool red = false;  // the box holds the +5 form
};

// Texts as the main window shows them (Windows-1252 bytes).
struct ProfileSheet {
    std::string city, nickname;  // untrimmed
    std::string leagueName;
    std::string homeIce, rinkLength;
    std::string foreColour, backColour;  // the shown colour names
    std::string division;                // the shown division name or "(None)"
    struct RosterEntry {
        bool active = false;
        std::string name;  // column 2 as shown
    };
    std::vector<RosterEntry> roster;  // grid order
    // grdLines: row 0 the headings, rows 1..9 the lines; column 0 the row labels.
    std::array<std::array<std::string, NumSlots + 1>, NumLines + 1> lines{};
    // Forechecking per line 1..9 (index 0 = line 1): normal, offensive, defensive.
    std::array<std::array<ProfileForecheckBox, 3>, NumLines> forecheck{};
    std::array<std::string, 5> shiftsForward{}, shiftsDefence{};
    std::string startingGoalie;
    TeamRecord team;
};

// Prints the sheet as one document and ends it. Throws PrintError from the
// printer; the caller abandons the document.
void PrintTeamProfile(Printer& printer, const ProfileSheet& sheet);

// The pieces of the layout that carry rules of their own.
// Label in bold with two blanks, then the value in regular weight; bold off.
void PrintLabelValue(Printer& printer, std::string_view label, std::string_view value, bool endLine);
// A list of names on as many lines as it needs, broken after the last ";" or
// "." that fits; a piece with no such point breaks at the last character that
// fits, or after one character, so every pass moves on.
void PrintWrapped(Printer& printer, std::string text);
// "Ann; Bob; Cy." from names; empty when there are none.
std::string rosterList(const std::vector<std::string>& names);
// "Yes" for "Y", "No" for "N", nothing for anything else.
std::string yesNoText(std::string_view flag);

} // namespace vkr
