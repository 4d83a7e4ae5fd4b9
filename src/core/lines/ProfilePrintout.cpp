/*
 * Prints a team profile section by section on a Printer whose x, y and font settings are the state
 * the sections share. PrintTeamProfile sets font and origin, takes the measures and calls the
 * sections in page order; each one after the title starts at the y the one before it left. Blocks
 * side by side are made by saving a top y and returning to it, so the block printed last decides
 * where the next section begins.
 */
#include "ProfilePrintout.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>

namespace vkr {

namespace {

double whole(double v) { return roundHalfEven(v); }

// A negative count gives no blanks, so a text longer than its field is not padded. In Arial two
// blanks are as wide as one digit: shiftPad adds two blanks before "7", weightPad four.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// Two blanks for each missing digit of a two-digit shift count.
std::string shiftPad(const std::string& t) { return blanks((2 - static_cast<int>(t.size())) * 2); }
// Two blanks for each missing digit of a three-digit weight.
std::string weightPad(const std::string& t) { return blanks((3 - static_cast<int>(t.size())) * 2); }

// NULs go first, since one behind trailing blanks would keep them from being trimmed. The string
// is built by count because the literal "\0" would convert to an empty one.
std::string nulsRemovedTrimmed(std::string_view field) { return trimBlanks(RemoveChar(field, std::string(1, '\0'))); }

std::string joined(const std::vector<std::string>& parts, std::string_view sep)
{
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? std::string(sep) : std::string()) + parts[i];
    return out;
}

// Red is shown by underlined italics. The settings stay on afterwards, so the caller has to switch
// them off after the last box.
void PrintForecheckBox(Printer& p, const ProfileForecheckBox& box)
{
    p.setUnderline(box.red);
    p.setItalic(box.red);
    p.print(box.text + "  ");
}

// PrintTeamProfile fills pageWidth before the title and the other two once the 10-point font is
// set; during printTitle they are still 0.
struct Measures {
    double pageWidth = 0;
    double lineStep = 0;
    double nameColumnWidth = 0;
};

void printTitle(Printer& p, const ProfileSheet& s, const Measures& m)
{
    const std::string title = s.city + " " + s.nickname + " Team Profile";
    // Centres the title in the page less 1500: a page of 11500 and a title of 4000 give x = 3000.
    p.x = ((m.pageWidth - 1500) - p.textWidth(title)) / 2;
    p.y = 0;
    p.printLine(title);
    p.setFontSize(12);
    p.setBold(false);
    p.x = ((m.pageWidth - 1500) - p.textWidth(s.leagueName)) / 2;
    p.printLine(s.leagueName);
}

void printFranchise(Printer& p, const ProfileSheet& s, const Measures& m)
{
    PrintLabelValue(p, "Home Ice:", s.homeIce, false);
    p.x = m.pageWidth / 2;
    PrintLabelValue(p, "Rink Length:", s.rinkLength, true);
    PrintLabelValue(p, "Colors:", s.foreColour + " on " + s.backColour, false);
    p.x = m.pageWidth / 2;
    PrintLabelValue(p, "Division:", s.division, true);
}

void printRosterLists(Printer& p, const ProfileSheet& s, const Measures& m)
{
    std::vector<std::string> active, scratched;
    for (const auto& e : s.roster)
        (e.active ? active : scratched).push_back(trimBlanks(e.name));
    p.y += m.lineStep;
    PrintLabelValue(p, "Active Roster", "", true);
    PrintWrapped(p, rosterList(active));
    p.y += m.lineStep;
    PrintLabelValue(p, "Scratched", "", true);
    PrintWrapped(p, rosterList(scratched));
    p.y += m.lineStep;
}

void printLinesTable(Printer& p, const ProfileSheet& s, const Measures& m)
{
    auto forecheckColumnX = [&] {
        return p.textWidth("Line 5") + p.textWidth("0000") + 5 * m.nameColumnWidth;
    };
    p.x = forecheckColumnX();
    PrintLabelValue(p, "Forechk     Shifts", "", true);
    for (int r = 0; r <= NumLines; ++r) {
        for (int c = 0; c <= NumSlots; ++c) {
            p.setBold(r == 0 || c == 0);
            // Column 0 stays where the line before left x. Column 3 starts two name widths right
            // of column 1.
            if (c >= 1)
                p.x = p.textWidth("Line 5") + p.textWidth("0000") + (c - 1) * m.nameColumnWidth;
            p.print(s.lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
        }
        p.x = forecheckColumnX();
        if (r == 0) {
            p.printLine(" N O D        F    D");
            continue;
        }
        p.print("  ");
        for (const auto& box : s.forecheck[static_cast<std::size_t>(r - 1)])
            PrintForecheckBox(p, box);
        p.setUnderline(false);
        p.setItalic(false);
        if (r <= 5) {
            const std::string f = trimBlanks(s.shiftsForward[static_cast<std::size_t>(r - 1)]);
            const std::string d = trimBlanks(s.shiftsDefence[static_cast<std::size_t>(r - 1)]);
            p.print("    " + shiftPad(f) + f + "   " + shiftPad(d) + d);
        }
        p.printLine();
    }
}

// Returns StrategyTop.
double printGoalieAndRule(Printer& p, const ProfileSheet& s, const Measures& m)
{
    p.y += m.lineStep;
    PrintLabelValue(p, "Starting Goalie:", s.startingGoalie, true);
    p.y += m.lineStep;
    p.drawLine(p.x, p.y, m.pageWidth - 1000, p.y);
    p.y += m.lineStep;
    return whole(p.y);
}

void printStrategy(Printer& p, const TeamRecord& t, const Measures& m, double strategyTop)
{
    const std::string B = "Offensive mode when behind by:  ";
    // Four margins, one for each heading: periods 1, 2, 3 and L3.
    auto margins = [](auto field) {
        std::vector<std::string> v;
        for (int i = 1; i <= 4; ++i)
            v.push_back(field(i));
        return joined(v, "    ");
    };
    p.setBold(true);
    // Bold is on so that B is measured as it will print; the "Period:" label with its blanks then
    // ends level with B's right edge.
    p.x = p.textWidth(B) - p.textWidth("Period:  ");
    PrintLabelValue(p, "Period:    1    2    3  L3", "", true);
    PrintLabelValue(p, B, "", false);
    p.x = p.textWidth("00") + p.textWidth(B);
    PrintLabelValue(p, "", margins([&](int i) { return t.BehindMargin(i); }), true);
    PrintLabelValue(p, "Defensive mode when ahead by:  ", "", false);
    // Placed by B, not by the label just printed, so these margins stand under the row above.
    p.x = p.textWidth("00") + p.textWidth(B);
    PrintLabelValue(p, "", margins([&](int i) { return t.AheadMargin(i); }), true);
    p.y += m.lineStep;
    const std::string nul(1, '\0');
    PrintLabelValue(p, "Pull goalie",
                    "when down by 1 goal   with " + RemoveChar(t.PullGoalieDown1(), nul) + " seconds to play.", true);
    PrintLabelValue(p, "Pull goalie",
                    "when down by 2 goals with " + RemoveChar(t.PullGoalieDown2(), nul) + " seconds to play.", true);

    // The right column starts level with the left one.
    p.y = strategyTop;
    // Both columns take five printed lines and one line step. The next section starts from the
    // right column's end, so a line added on the left alone would be overprinted.
    p.x = m.pageWidth / 2;
    PrintLabelValue(p, "Late 3rd period=", "", true);
    p.x = m.pageWidth / 2;
    PrintLabelValue(p, "Behind", "with " + nulsRemovedTrimmed(t.BehindMinutes()) + " minutes to play.", true);
    p.x = m.pageWidth / 2;
    PrintLabelValue(p, "Ahead", "", false);
    // PrintLabelValue turned bold off; it must be on to measure "Behind" as printed above, so that
    // both "with" texts start at the same x.
    p.setBold(true);
    p.x = m.pageWidth / 2 + p.textWidth("Behind");
    PrintLabelValue(p, "", "with " + nulsRemovedTrimmed(t.AheadMinutes()) + " minutes to play.", true);
    p.y += m.lineStep;
    p.x = m.pageWidth / 2;
    PrintLabelValue(p, "Ice puck when fatigued?", yesNoText(t.IcePuck()), true);
    p.x = m.pageWidth / 2;
    PrintLabelValue(p, "Ignore fatigue when matching lines?", yesNoText(t.IgnoreFatigue()), true);
}

void printAssignments(Printer& p, const TeamRecord& t, const Measures& m)
{
    static const char* const modes[6] = {"Normal",          "Offensive mode",      "Defensive mode",
                                         "Late offensive mode", "Late defensive mode", "Goalie pulled"};
    p.y += m.lineStep;
    p.setBold(true);
    p.x = 0;
    // Each opponent column restarts from here and takes three heading lines, so the mode rows
    // begin beneath them.
    const double assignTop = whole(p.y);
    p.printLine("Explicit Line");
    p.printLine("Assignments");
    // Measured in bold, as the mode names print in bold and end at this width.
    const double modeWidth = whole(p.textWidth("Late defensive mode"));
    const double oppWidth = whole(p.textWidth("Opp Line 1"));
    p.setBold(false);

    // With "000" 300 wide, modeWidth 1800 and oppWidth 900, column 1 starts at 2100 and column 3
    // at 4500. Column 6 is the Match column.
    auto oppColumnX = [&](int k) { return (p.textWidth("000") + modeWidth) + (p.textWidth("000") + oppWidth) * (k - 1); };
    for (int k = 1; k <= 5; ++k) {
        p.y = assignTop;
        const double x0 = whole(oppColumnX(k));
        p.x = x0;
        p.setBold(true);
        p.printLine("Opp Line " + std::to_string(k));
        p.setBold(false);
        const double x1 = whole((oppWidth - p.textWidth("Fwd    Def")) / 2 + x0);
        p.x = x1;
        p.printLine("Fwd    Def");
        p.x = x1;
        p.setUnderline(true);
        p.printLine("1  2     1  2");
        p.setUnderline(false);
    }
    for (int mode = 1; mode <= 6; ++mode) {
        p.setBold(true);
        p.x = modeWidth - p.textWidth(modes[mode - 1]);
        p.print(modes[mode - 1]);
        p.setBold(false);
        for (int k = 1; k <= 5; ++k) {
            p.x = (oppWidth - p.textWidth("Fwd    Def")) / 2 + oppColumnX(k);
            auto entry = [&](int j) { return PadBlankChar(t.LineAssign((mode - 1) * 20 + 4 * (k - 1) + j)); };
            const std::string group = entry(1) + "  " + entry(2) + "     " + entry(3) + "  " + entry(4);
            k < 5 ? p.print(group) : p.printLine(group);
        }
    }

    // Back to the top for the last column; its three heading lines put each Yes or No level with
    // its mode.
    p.y = assignTop;
    const double matchX = whole(oppColumnX(6));
    p.setBold(true);
    const double matchWidth = whole(p.textWidth("Only By"));
    p.x = (matchWidth - p.textWidth("Match")) / 2 + matchX;
    p.printLine("Match");
    p.x = matchX;
    p.printLine("Only By");
    p.x = (matchWidth - p.textWidth("Line #")) / 2 + matchX;
    p.setUnderline(true);
    p.printLine("Line #");
    p.setUnderline(false);
    p.setBold(false);
    for (int mode = 1; mode <= 6; ++mode) {
        const std::string v = yesNoText(t.AssignExclusive(mode));
        p.x = (matchWidth - p.textWidth(v)) / 2 + matchX;
        p.printLine(v);
    }
}

void printWeights(Printer& p, const TeamRecord& t, const Measures& m)
{
    static const char* const forwardCriteria[10] = {"Points per Game", "Skating",  "Speed",   "Passing",
                                                    "Forechecking",    "Physical/Intimidation", "Faceoffs",
                                                    "Defense",         "Rock",     "Penalty Rate"};
    static const char* const zones[3] = {"on the Fly", "Off Zone", "Def Zone"};
    static const char* const pairCriteria[9] = {"Points per Game", "Skating",      "Speed",
                                                "Passing",         "Clear Crease", "Physical",
                                                "Intimidation",    "Defense",      "Penalty Rate"};
    p.y += m.lineStep;
    p.setBold(true);
    p.x = 0;
    p.printLine("Opposing Line Selection - Weights");
    p.y += m.lineStep;
    const double criterionWidth = whole(p.textWidth("Physical/Intimidation"));
    const double zoneWidth = whole(p.textWidth("Fwd Lines"));
    const double weightsTop = whole(p.y);

    auto zoneX = [&](int z) { return (p.textWidth("0000") + criterionWidth) + (p.textWidth("0000") + zoneWidth) * (z - 1); };
    for (int z = 1; z <= 3; ++z) {
        p.y = weightsTop;
        const double xz = whole(zoneX(z));
        p.x = xz;
        p.printLine("Fwd Lines");
        p.x = (zoneWidth - p.textWidth(zones[z - 1])) / 2 + xz;
        p.printLine(zones[z - 1]);
    }
    for (int c = 1; c <= 10; ++c) {
        p.setBold(true);
        p.x = criterionWidth - p.textWidth(forwardCriteria[c - 1]);
        p.print(forwardCriteria[c - 1]);
        p.setBold(false);
        for (int z = 1; z <= 3; ++z) {
            p.x = (zoneWidth - p.textWidth("000")) / 2 + zoneX(z);
            // Ten criteria a zone: Speed in the second zone is entry 10 + 3 = 13 of 30.
            const std::string v = nulsRemovedTrimmed(t.ForwardWeights((z - 1) * 10 + c));
            z < 3 ? p.print(weightPad(v) + v) : p.printLine(weightPad(v) + v);
        }
    }

    p.setBold(true);
    // Back up beside the forward table; two heading lines here as well keep the rows of both
    // tables level.
    p.y = weightsTop;
    const double pairingsX = whole(m.pageWidth * 0.6);
    const double pairingsWidth = whole(p.textWidth("Pairings"));
    const double pairCriterionWidth = whole(p.textWidth("Points per Game"));
    const double pairTableX = p.textWidth("0000") + pairCriterionWidth + pairingsX;
    p.x = pairTableX + (pairingsWidth - p.textWidth("Defense")) / 2;
    p.printLine("Defense");
    p.x = pairTableX;
    p.printLine("Pairings");
    for (int c = 1; c <= 9; ++c) {
        p.setBold(true);
        p.x = (pairCriterionWidth - p.textWidth(pairCriteria[c - 1])) / 2 + pairingsX;
        p.print(pairCriteria[c - 1]);
        p.setBold(false);
        p.x = (p.textWidth("0000") + pairCriterionWidth + pairingsX) + (pairingsWidth - p.textWidth("000")) / 2;
        const std::string v = nulsRemovedTrimmed(t.DefPairWeights(c));
        p.printLine(weightPad(v) + v);
    }
}

} // namespace

// Two blanks follow even an empty label. Bold is off on return, so a caller that measures or
// prints in bold next must set it again.
void PrintLabelValue(Printer& p, std::string_view label, std::string_view value, bool endLine)
{
    p.setBold(true);
    p.print(std::string(label) + "  ");
    p.setBold(false);
    endLine ? p.printLine(value) : p.print(value);
}

void PrintWrapped(Printer& p, std::string text)
{
    while (!text.empty()) {
        const double limit = p.pageWidth() + p.originLeft() - 500;
        if (p.textWidth(text) <= limit) {
            PrintLabelValue(p, "", text, true);
            return;
        }
        // The longest beginning that fits and ends at a separator; failing
        // that the longest that fits; failing that one character.
        std::size_t fits = text.size();
        while (fits > 0 && p.textWidth(std::string_view(text).substr(0, fits)) > limit)
            --fits;
        // The separator stays at the end of the line. If 10 characters of "Able; Baker; Cole."
        // fit, cut falls back from 10 to 5, "Able;" is printed and "Baker; Cole." goes round
        // again. A full stop inside a name is a break as well.
        std::size_t cut = fits;
        while (cut > 0 && text[cut - 1] != ';' && text[cut - 1] != '.')
            --cut;
        // At least one character goes each time, so the loop ends even when nothing fits.
        if (cut == 0)
            cut = std::max<std::size_t>(fits, 1);
        PrintLabelValue(p, "", std::string_view(text).substr(0, cut), true);
        text = trimBlanks(std::string_view(text).substr(cut));
    }
}

std::string rosterList(const std::vector<std::string>& names)
{
    std::string list;
    for (const auto& n : names)
        list += trimBlanks(n) + "; ";
    // "Able; Baker; " is trimmed to "Able; Baker;", and the last semicolon then gives way to a
    // full stop.
    list = trimBlanks(list);
    if (list.empty())
        return list;
    list.pop_back();
    return list + ".";
}

// Any other flag, a blank or lower-case one included, gives empty text.
std::string yesNoText(std::string_view flag)
{
    if (flag == "Y")
        return "Yes";
    if (flag == "N")
        return "No";
    return {};
}

void PrintTeamProfile(Printer& p, const ProfileSheet& s)
{
    p.setFont(PrintFont{"Arial", 14, true, true, false});
    p.setOrigin(-500, -300);
    Measures m;
    m.pageWidth = p.pageWidth();
    printTitle(p, s, m);

    p.setFont(PrintFont{"Arial", 10, false, false, false});
    m.lineStep = whole(p.textHeight("X"));
    m.nameColumnWidth = whole(p.textWidth("00") + p.textWidth("Halvorsenberg"));
    p.y += m.lineStep;

    printFranchise(p, s, m);
    printRosterLists(p, s, m);
    printLinesTable(p, s, m);
    const double strategyTop = printGoalieAndRule(p, s, m);
    printStrategy(p, s.team, m, strategyTop);
    printAssignments(p, s.team, m);
    printWeights(p, s.team, m);

    // The pairings table, with nine rows, ends one row above the ten-row forward table. One step
    // would only reach the forward table's lower edge; the second leaves a gap.
    p.y += 2 * m.lineStep;
    PrintLabelValue(p, "Weight", "to place on ", false);
    PrintLabelValue(p, "forwards", nulsRemovedTrimmed(s.team.WeightForwards()), false);
    PrintLabelValue(p, " vs defense", nulsRemovedTrimmed(s.team.WeightDefence()), false);
    p.endDoc();
}

} // namespace vkr
