/*
 * Turns a team record into the texts and check marks of the team form. Stored fields are copied
 * with their padding handled, and the derived boxes are then worked out from the record or from
 * boxes already filled, so the order of the steps matters. List boxes receive an index or item
 * number as text, with -1 for no selection in the colour lists. The record is not changed; a
 * background colour that needs storing anew is returned beside the form.
 */
#include "TeamDisplay.h"

#include "TeamColours.h"
#include "TeamControls.h"
#include "TeamFieldRules.h"
#include "common/FieldCodec.h"
#include "common/NumberText.h"

#include <algorithm>

namespace vkr {

namespace {

// A field up to its first NUL, blanks kept.
std::string asStored(const std::string& field) { return field.substr(0, field.find('\0')); }

// Drops blanks and NULs anywhere in the field, not just at its ends, so gaps between the results
// close up.
std::string removeBlanksAndNuls(const std::string& field)
{
    std::string out;
    for (char c : field)
        if (c != ' ' && c != '\0')
            out += c;
    return out;
}

// A numeric field's value as a list index; nothing when it holds no number.
std::optional<int> fieldIndex(const std::string& field)
{
    if (!isNumberText(field))
        return std::nullopt;
    // A number that does not convert to 16 bits becomes -1, which leaves the list unselected. That
    // differs from nullopt, where the caller picks its own default.
    auto v = toInt16(readNumberField(field));
    return v ? std::optional<int>(*v) : std::optional<int>(-1);
}

void showForeColor(TeamForm& form, const TeamRecord& rec)
{
    // A field without a number shows entry 0, Black; a number outside 0 to 15 shows no selection.
    int index = fieldIndex(rec.ForeColor()).value_or(0);
    form.setText("cmbForeColor", std::to_string(index >= 0 && index < ForeColorCount ? index : -1));
}

std::optional<std::string> showBackColor(TeamForm& form, const TeamRecord& rec)
{
    std::optional<std::string> rewrite;
    // The default for a field without a number is the last background entry, index 7.
    int index = BackColorCount - 1;
    if (auto v = fieldIndex(rec.BackColor())) {
        index = *v;
        if (index > BackColorCount - 1) {
            // Indexes 8 to 15 fold onto the eight background entries, so a stored 9 shows as 1,
            // and the new text is handed back for the record. Anything from 16 up is still out of
            // range after the subtraction and shows no selection.
            index -= BackColorCount;
            // Plain decimal, no NUL, blank-filled like any text put into a fixed field.
            std::string t = std::to_string(index).substr(0, TeamRecord::BackColorWidth);
            t.resize(TeamRecord::BackColorWidth, ' ');
            if (t != rec.BackColor())
                rewrite = t;
        }
    }
    form.setText("cmbBackColor", std::to_string(index >= 0 && index < BackColorCount ? index : -1));
    return rewrite;
}

void showDivision(TeamForm& form, const TeamRecord& rec, const std::vector<int>& itemData)
{
    // back() below needs at least one entry, so an empty list is dealt with first.
    if (itemData.empty()) {
        form.setText("cmbDivision", "");
        return;
    }
    // The last entry is the fallback when the field holds no number or one that is not in the
    // list.
    int selected = itemData.back();
    if (isNumberText(rec.Division())) {
        double v = readNumberField(rec.Division());
        // Compared as a double without rounding, so 2.5 matches no division instead of becoming 2.
        auto it = std::find_if(itemData.begin(), itemData.end(), [&](int d) { return d == v; });
        if (it != itemData.end())
            selected = *it;
    }
    form.setText("cmbDivision", std::to_string(selected));
}

void showStats(TeamForm& form, const TeamStatBlock& block, const std::string& row)
{
    for (std::size_t i = 0; i < StatBoxSuffixes.size(); ++i) {
        // TeamStatFields and StatBoxSuffixes run in parallel. The loop also fills the Pts box from
        // the record, and the step after it replaces that text.
        const TeamStatField& f = TeamStatFields[i];
        form.setText(row + StatBoxSuffixes[i], decodeName(block.text(f.offset, f.width)));
    }
    // Points follow wins and ties, and stay empty unless both hold numbers.
    form.setText(row + "Pts", isNumberText(block.W()) && isNumberText(block.T())
                                  ? plainDecimal(2 * readNumberField(block.W()) + readNumberField(block.T()))
                                  : std::string());
}

void showRecord(TeamForm& form, const std::string& row, const WinLossTieBlock& b)
{
    form.setText(row + "W", std::to_string(b.W()));
    form.setText(row + "L", std::to_string(b.L()));
    form.setText(row + "T", std::to_string(b.T()));
}

} // namespace

TeamDisplay teamFormFromRecord(const TeamRecord& rec, const std::vector<int>& divisionItemData,
                               const std::vector<GoalieEntry>& goalies)
{
    TeamDisplay out;
    TeamForm& f = out.form;

    f.setText("txtCity", decodeName(rec.City()));
    f.setText("txtNickname", decodeName(rec.Nickname()));
    f.setText("txtHomeIce", decodeName(rec.HomeIce()));
    f.setText("txtRinkLen", decodeName(rec.RinkLength()));
    showForeColor(f, rec);
    out.backColorRewrite = showBackColor(f, rec);
    showDivision(f, rec, divisionItemData);

    const TeamStatBlock real = rec.RealStats();
    const TeamStatBlock game = rec.GameStats();
    showStats(f, real, "txtR");
    showStats(f, game, "txtL");

    f.setText("txtLast10", removeBlanksAndNuls(rec.Last10()));
    // Reads the cleaned text back from the box, so txtLast10 must be set first.
    f.setText("txtStreakCurr", std::to_string(currentStreakFromLast10(f.text("txtLast10"))));
    f.setText("txtStreakLong", std::to_string(rec.LongestStreak()));

    const WinLossTieBlock home = rec.HomeWLT();
    const WinLossTieBlock lead = rec.LeadingAfter2WLT();
    const WinLossTieBlock trail = rec.TrailingAfter2WLT();
    showRecord(f, "txtHome", home);
    showRecord(f, "txtDiv", rec.DivisionWLT());
    showRecord(f, "txtOT", rec.OvertimeWLT());
    showRecord(f, "txtLead2", lead);
    showRecord(f, "txtTrail2", trail);
    // Road and tied records are what remains of the league-play totals, not the real-life ones.
    // With 30 wins, 18 of them at home, the road shows 12; with 20 when leading and 4 when
    // trailing after two periods, tied shows 6.
    const double gw = readNumberField(game.W()), gl = readNumberField(game.L()), gt = readNumberField(game.T());
    f.setText("txtRoadW", plainDecimal(gw - home.W()));
    f.setText("txtRoadL", plainDecimal(gl - home.L()));
    f.setText("txtRoadT", plainDecimal(gt - home.T()));
    f.setText("txtTied2W", plainDecimal(gw - (lead.W() + trail.W())));
    f.setText("txtTied2L", plainDecimal(gl - (lead.L() + trail.L())));
    f.setText("txtTied2T", plainDecimal(gt - (lead.T() + trail.T())));

    for (int i = 1; i <= 9; ++i) {
        const std::string fields[3] = {rec.ForecheckNormal(i), rec.ForecheckOffensive(i), rec.ForecheckDefensive(i)};
        for (int m = 0; m < 3; ++m) {
            // A value that does not fit 16 bits is shown as if it were 0.
            auto v = toInt16(readNumberField(fields[m]));
            setForecheckBox(f, controlName(ForecheckArrays[m], i), showForecheckValue(v.value_or(0)));
        }
    }
    for (int j = 1; j <= 5; ++j) {
        f.setText(controlName("txtShiftFwd", j), asStored(rec.ShiftsForward(j)));
        f.setText(controlName("txtShiftDef", j), asStored(rec.ShiftsDefence(j)));
    }
    // The totals are summed from the shift boxes, so these must be filled before.
    f.setText("txtTotFwd", shiftTotalText(shiftBoxes(f, "txtShiftFwd")));
    f.setText("txtTotDef", shiftTotalText(shiftBoxes(f, "txtShiftDef")));

    const int goalie = rec.Lines(1).G();
    // The list is given the goalie's number, not his position; a goalie missing from the list
    // becomes 0.
    f.setText("cmbGoalie_0", std::to_string(goalieIndex(goalies, goalie) >= 0 ? goalie : 0));

    for (int k = 1; k <= 4; ++k) {
        f.setText(controlName("txtBehind", k), decodeName(rec.BehindMargin(k)));
        f.setText(controlName("txtAhead", k), decodeName(rec.AheadMargin(k)));
    }
    f.setText("txtBehindMins", decodeName(rec.BehindMinutes()));
    f.setText("txtAheadMins", decodeName(rec.AheadMinutes()));
    f.setText("txtPull1", decodeName(rec.PullGoalieDown1()));
    f.setText("txtPull2", decodeName(rec.PullGoalieDown2()));
    f.setChecked("chkIcePuck", IsYes(rec.IcePuck()));
    f.setChecked("chkIgnoreFatigue", IsYes(rec.IgnoreFatigue()));

    for (int m = 1; m <= 6; ++m) {
        // The record numbers all 120 assignments in one run: array 3, box 5 is entry 45.
        for (int i = 1; i <= 20; ++i)
            f.setText(controlName(LineAssignArrays[m - 1], i), asStored(rec.LineAssign(20 * (m - 1) + i)));
        f.setChecked(controlName("chkAssignExclusive", m), IsYes(rec.AssignExclusive(m)));
    }
    for (int k = 1; k <= 10; ++k) {
        // The forward weights are one run of 30: 1 to 10, 11 to 20 and 21 to 30 for the three
        // groups. Defence pairs have only 9, hence the check on k.
        f.setText(controlName("txtWeightFly", k), asStored(rec.ForwardWeights(k)));
        f.setText(controlName("txtWeightOffZone", k), asStored(rec.ForwardWeights(10 + k)));
        f.setText(controlName("txtWeightDefZone", k), asStored(rec.ForwardWeights(20 + k)));
        if (k <= 9)
            f.setText(controlName("txtWeightDefPair", k), asStored(rec.DefPairWeights(k)));
    }
    f.setText("txtWeightFwd", asStored(rec.WeightForwards()));
    f.setText("txtWeightDef", asStored(rec.WeightDefence()));
    // Comes last because each total is taken from the weight boxes just filled.
    for (const WeightGroup& g : WeightGroups)
        f.setText(g.total, weightTotalText(f.arrayTexts(g.array, g.count)));
    return out;
}

} // namespace vkr
