/*
 * Recomputes the player window's dependent boxes when one of their sources changes. changed splits
 * a control name into row prefix and suffix and runs the matching rule, which reads its sources
 * through value and stores its result through write. write calls changed again for the box it has
 * just filled, so a chain runs depth first until it meets a box whose rule has nothing to write.
 * Boxes and modes are held by reference: both must outlive the object, and a new mode counts from
 * the next change on.
 */
#include "DerivedStats.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

namespace vkr {

namespace {

constexpr const char* PerfectAverage = "Cannot calculate minutes based on perfect goals against average.";
constexpr const char* EveryShotScored = "Cannot calculate goals when opponent has scored on every shot";

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::string wholeNumberText(double v) { return plainNumberText(roundHalfEven(v)); }

bool isRow(std::string_view row) { return row == "txtL" || row == "txtR"; }

} // namespace

double DerivedStats::value(const std::string& box) const { return readNumber(boxes_.text(box)); }

// Holds something besides blanks: a filled box that reads 0 is a typed zero.
bool DerivedStats::filled(const std::string& box) const { return !trimBlanks(boxes_.text(box)).empty(); }

// The first letter of the position box decides, so an empty position counts as a skater.
bool DerivedStats::isGoalie() const { return boxes_.text("txtPos").starts_with('G'); }

void DerivedStats::write(const std::string& box, const std::string& text)
{
    // The text has to be in the box before its rule runs, because the rule reads it back from
    // there.
    boxes_.put(box, text);
    changed(box);
}

bool DerivedStats::changed(std::string_view box)
{
    // The prefix alone does not prove a statistics box: txtLName passes this test and is turned
    // away by the last else, as no rule has the suffix Name.
    if (box.size() <= 4 || !isRow(box.substr(0, 4)))
        return false;
    const std::string row(box.substr(0, 4));
    const std::string_view s = box.substr(4);
    if (s == "Gls") {
        points(row);
        percentage(row, "ScPct", "Gls", nullptr);
    } else if (s == "Ast")
        points(row);
    else if (s == "SOG")
        percentage(row, "ScPct", "Gls", nullptr);
    else if (s == "CW" || s == "CL")
        percentage(row, "CPct", "CW", "CL");
    else if (s == "FOW" || s == "FOL")
        percentage(row, "FOPct", "FOW", "FOL");
    else if (s == "PassCmp" || s == "PassInc")
        percentage(row, "PassPct", "PassCmp", "PassInc");
    else if (s == "GP")
        usage();
    else if (s == "GAvg" || s == "Mins" || s == "GoalsA" || s == "Saves" || s == "Pct")
        goalie(row, s);
    else
        return false;
    return true;
}

void DerivedStats::points(const std::string& row)
{
    write(row + "Pts", plainNumberText(value(row + "Gls") + value(row + "Ast")));
}

// A share of two counts, or the scoring percentage (goals of the shots) when
// lost is null; left as it was when there is nothing to divide by.
void DerivedStats::percentage(const std::string& row, const char* target, const char* won, const char* lost)
{
    // 30 won and 20 lost give 30 / 50 * 100, shown as 60.0; 10 goals on 80 shots give 12.5.
    const double w = value(row + won);
    const double total = lost ? w + value(row + lost) : value(row + "SOG");
    if (total > 0)
        write(row + target, formatDecimals(w / total * 100, 1));
}

void DerivedStats::usage()
{
    const double real = value("txtRGP");
    // Both rows feed this one box: 41 game appearances against 82 real ones give 50.00. Without
    // real games the box is blanked, where percentage would leave its target alone.
    write("txtUsage", real > 0 ? formatDecimals(value("txtLGP") / real * 100, 2) : std::string());
}

// What a change of a goaltending box runs; the box a mode computes never
// writes its own sources, so the chains end.
void DerivedStats::goalie(const std::string& row, std::string_view which)
{
    // With both modes 0, a change of GoalsA writes SOGA, then GAvg, then Pct, and the rules of
    // those three write nothing further. With gaa 2 and pct 0, a change of Mins writes GoalsA,
    // whose own rule then refreshes SOGA and Pct.
    const int gaa = modes_.gaa, pct = modes_.svPct;
    if (which == "GAvg") {
        if (gaa == 2)
            goalsFromAverage(row);
        else if (gaa == 1)
            minutes(row, true);
    } else if (which == "Mins") {
        if (gaa == 2)
            goalsFromAverage(row);
        else if (gaa == 0)
            average(row);
    } else if (which == "GoalsA" || which == "Saves") {
        // Shots against need no mode. When a rule below writes Saves or GoalsA, the nested run
        // brings this sum up to date again.
        write(row + "SOGA", plainNumberText(value(row + "Saves") + value(row + "GoalsA")));
        if (which == "GoalsA") {
            // On this path a zero average is reported for the real-life row alone; a change of the
            // average itself reports it for either row.
            if (gaa == 0)
                average(row);
            else if (gaa == 1)
                minutes(row, row == "txtR");
            if (pct == 0)
                savePct(row);
            else if (pct == 1)
                saves(row);
        } else if (pct == 0)
            savePct(row);
        else if (pct == 2)
            goalsFromSaves(row);
    } else if (which == "Pct") {
        if (pct == 1)
            saves(row);
        else if (pct == 2)
            goalsFromSaves(row);
    }
}

// The product first, not rounded; the box keeps three characters ("4.1").
void DerivedStats::goalsFromAverage(const std::string& row)
{
    // 2.5 goals per 60 minutes over 100 minutes is 4.1666, and cutting the text, unlike rounding,
    // leaves 4.1.
    write(row + "GoalsA", plainNumberText(value(row + "GAvg") * value(row + "Mins") / 60).substr(0, 3));
}

// Only a goaltender's minutes follow his average: a skater's minutes are his
// own and stay as loaded.
void DerivedStats::minutes(const std::string& row, bool withMessage)
{
    if (!isGoalie())
        return;
    const double avg = value(row + "GAvg");
    if (avg > 0) {
        // 150 goals at an average of 3.00 give 150 * 60 / 3 = 3000 minutes.
        write(row + "Mins", wholeNumberText(value(row + "GoalsA") * 60 / avg));
        return;
    }
    // The filled test keeps an empty average box from raising the message; the minutes are blanked
    // either way.
    if (withMessage && avg == 0 && filled(row + "GAvg"))
        boxes_.inform(PerfectAverage);
    write(row + "Mins", {});
}

void DerivedStats::average(const std::string& row)
{
    const double mins = value(row + "Mins");
    // The inverse of minutes: 150 goals in 3000 minutes give 3.00. No minutes blank the average,
    // which also avoids a division by zero.
    write(row + "GAvg", mins > 0 ? formatDecimals(value(row + "GoalsA") * 60 / mins, 2) : std::string());
}

void DerivedStats::savePct(const std::string& row)
{
    const double sv = value(row + "Saves"), total = sv + value(row + "GoalsA");
    // A share between 0 and 1, not a percentage: 1800 saves and 200 goals give 0.900.
    write(row + "Pct", total > 0 ? formatDecimals(sv / total, 3) : std::string());
}

// A blank goals box (the user emptying it on the way to a new figure) blanks
// the saves without the message; a typed 0 shows it.
void DerivedStats::saves(const std::string& row)
{
    const double pct = value(row + "Pct"), ga = value(row + "GoalsA");
    // A share of exactly 1 would make the divisor below zero, and without goals the formula gives
    // no saves whatever the share is. The box is blanked for everyone, but a skater gets no
    // message.
    if (ga == 0 || pct == 1) {
        if (isGoalie() && (pct == 1 || filled(row + "GoalsA")))
            boxes_.inform(row == "txtL" ? "Cannot calculate VESK saves based on perfect save percentage."
                                        : "Cannot calculate real life saves based on perfect save percentage.");
        write(row + "Saves", {});
        return;
    }
    // Solves share = saves / (saves + goals) for the saves: 0.9 * 200 / 0.1 = 1800.
    write(row + "Saves", wholeNumberText(pct * ga / (1 - pct)));
}

// As above, a blank saves box blanks the goals silently.
void DerivedStats::goalsFromSaves(const std::string& row)
{
    const double sv = value(row + "Saves"), pct = value(row + "Pct");
    if (sv > 0 && pct > 0) {
        // The same relation solved for the goals: 1800 * 0.1 / 0.9 = 200.
        write(row + "GoalsA", wholeNumberText(sv * (1 - pct) / pct));
        return;
    }
    if ((sv == 0 && filled(row + "Saves")) || (pct == 0 && filled(row + "Pct")))
        boxes_.inform(EveryShotScored);
    write(row + "GoalsA", {});
}

std::string playerEditorCaption(std::string_view firstName, std::string_view lastName)
{
    return "VKRComm Player Editor - " + trimBlanks(RemoveNulls(firstName)) + " "
           + FormatPlayerName(trimBlanks(lastName), NameSurnameOnly);
}

std::optional<std::string> primaryPositionFromRank(int slot, std::string_view rankText)
{
    // The slot is tested first, so the index in the return below stays inside PositionNames.
    if (slot < 1 || slot > static_cast<int>(PositionNames.size()) || readNumber(rankText) != 1)
        return std::nullopt;
    return PositionNames[static_cast<std::size_t>(slot - 1)];
}

std::optional<std::string> reformatOnLeave(std::string_view box, std::string_view text)
{
    // Text that is no number is left as typed.
    if (box.size() <= 4 || !isRow(box.substr(0, 4)) || !isNumericText(text))
        return std::nullopt;
    const std::string_view s = box.substr(4);
    const double v = readNumber(text);
    if (s == "GAvg")
        return formatDecimals(v, 2);
    if (s == "Pct")
        return formatDecimals(v, 3);
    if (s == "PlusMinus") {
        const std::string whole = formatDecimals(v, 0);
        // The sign is chosen from the rounded text, so 0.4 shows as 0 and not +0, while 5 becomes
        // +5 and -3 stays.
        return whole == "0" || whole.starts_with('-') ? whole : "+" + whole;
    }
    return std::nullopt;
}

} // namespace vkr
