/*
 * Works on box texts: it decides whether a text is a number, formats computed values and refreshes
 * the boxes that depend on an edited one. recomputeAfterChange reads the form's current texts, so
 * the edited text must already be in the form when it is called, and it writes the results into
 * that same form. It does not call itself for the boxes it writes; a further dependent box has to
 * be put explicitly.
 */
#include "TeamFieldRules.h"

#include "TeamControls.h"
#include "TeamForm.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <cmath>
#include <cstdio>

namespace vkr {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of the given radix from i to the end; at least one.
bool allRadixDigits(std::string_view t, std::size_t i, int radix)
{
    if (i >= t.size())
        return false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        bool ok = radix == 16 ? (isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                              : (c >= '0' && c <= '7');
        if (!ok)
            return false;
    }
    return true;
}

double boxValue(const Form& form, std::string_view name) { return readNumber(form.text(name)); }

// The array base of "txtShiftFwd_3" when the name belongs to that array.
bool inArray(std::string_view name, std::string_view base)
{
    // At least one character must follow the underscore, but it need not be a digit. Testing the
    // underscore keeps "txtWeightDef" from matching "txtWeightDefZone_1".
    return name.size() > base.size() + 1 && name.substr(0, base.size()) == base && name[base.size()] == '_';
}

} // namespace

bool isNumberText(std::string_view text)
{
    auto nul = text.find('\0');
    // The cut comes before the trim, so blanks in front of the NUL go too.
    std::string t = trimBlanks(nul == std::string_view::npos ? text : text.substr(0, nul));
    if (t.empty())
        return false;
    // A bare "&H" is too short for this branch and fails below, since "&" is no decimal digit.
    if (t.size() > 2 && t[0] == '&') {
        char k = t[1];
        if (k == 'H' || k == 'h')
            return allRadixDigits(t, 2, 16);
        if (k == 'O' || k == 'o')
            return allRadixDigits(t, 2, 8);
        return false;
    }
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-')
        ++i;
    bool digits = false;
    while (i < t.size() && isDigit(t[i])) {
        ++i;
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
            digits = true;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (!digits)
        return false;
    // D marks an exponent as well as E. The letter needs digits after it: "2d-4" passes, "1E+"
    // fails.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        bool expDigits = false;
        while (i < t.size() && isDigit(t[i])) {
            ++i;
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    return i == t.size();
}

std::string plainDecimal(double value)
{
    // Also catches negative zero, which "%.0f" would print as "-0".
    if (value == 0)
        return "0";
    char buf[40];
    // From 1e15 on, "%.15g" switches to an exponent ("1e+15"); fractions lose their binary tail,
    // so 0.1 + 0.2 shows as "0.3".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else
        std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

int currentStreakFromLast10(std::string_view last10)
{
    std::string t = trimBlanks(last10);
    int n = 0;
    // Counts back from the end and stops at the first other character: "WLWW" gives 2, "WWL" gives
    // 0.
    for (auto it = t.rbegin(); it != t.rend() && *it == 'W'; ++it)
        ++n;
    return n;
}

std::string pointsText(std::string_view wins, std::string_view ties)
{
    return plainDecimal(2 * readNumber(wins) + readNumber(ties));
}

std::string weightTotalText(const std::vector<std::string>& boxes)
{
    // Rounding inside the loop matters: three boxes of 33.3 run 33, 66, 99, while rounding once at
    // the end would give 100.
    double sum = 0;
    for (const auto& b : boxes)
        sum = roundHalfEven(sum + readNumber(b));
    return plainDecimal(sum);
}

std::array<std::string, NumShiftLines> shiftBoxes(const Form& form, std::string_view column)
{
    std::array<std::string, NumShiftLines> boxes;
    for (int j = 1; j <= NumShiftLines; ++j)
        boxes[static_cast<std::size_t>(j - 1)] = form.text(controlName(column, j));
    return boxes;
}

ForecheckBox forecheckBox(const Form& form, std::string_view name)
{
    return {form.text(name), form.red(name) ? colours::Red : colours::White};
}

void setForecheckBox(Form& form, std::string_view name, const ForecheckBox& box)
{
    form.setText(name, box.text);
    form.setRed(name, box.back == colours::Red);
}

std::vector<std::string> recomputeAfterChange(Form& form, std::string_view changed)
{
    std::vector<std::string> written;
    auto put = [&](const std::string& name, std::string value) {
        form.setText(name, std::move(value));
        written.push_back(name);
    };
    // What the league total leaves after the other two: txtLW 30, txtTrail2W 4 and txtLead2W 22
    // put 4 in txtTied2W.
    auto tied = [&](const char* col) {
        std::string c(col);
        put("txtTied2" + c,
            plainDecimal(boxValue(form, "txtL" + c) - (boxValue(form, "txtTrail2" + c) + boxValue(form, "txtLead2" + c))));
    };
    auto points = [&](const char* row) {
        std::string r(row);
        put(r + "Pts", pointsText(form.text(r + "W"), form.text(r + "T")));
    };

    for (const char* col : {"W", "L", "T"}) {
        std::string c(col);
        if (changed == "txtHome" + c)
            put("txtRoad" + c, plainDecimal(boxValue(form, "txtL" + c) - boxValue(form, "txtHome" + c)));
        if (changed == "txtLead2" + c || changed == "txtTrail2" + c)
            tied(col);
    }
    // Losses carry no points, so unlike txtLW and txtLT this one leaves txtLPts alone.
    if (changed == "txtLL")
        tied("L");
    if (changed == "txtLW") {
        tied("W");
        points("txtL");
    }
    if (changed == "txtLT") {
        tied("T");
        points("txtL");
    }
    if (changed == "txtRW" || changed == "txtRT")
        points("txtR");
    if (changed == "txtLast10")
        put("txtStreakCurr", std::to_string(currentStreakFromLast10(form.text("txtLast10"))));
    // Validation compares the totals written here with 40 and 30; it does not add up the shift
    // boxes itself.
    if (inArray(changed, "txtShiftFwd"))
        put("txtTotFwd", shiftTotalText(shiftBoxes(form, "txtShiftFwd")));
    if (inArray(changed, "txtShiftDef"))
        put("txtTotDef", shiftTotalText(shiftBoxes(form, "txtShiftDef")));
    for (const WeightGroup& g : WeightGroups)
        if (inArray(changed, g.array))
            put(g.total, weightTotalText(form.arrayTexts(g.array, g.count)));
    return written;
}

} // namespace vkr
