/*
 * Turns the form back into stored records and writes them. SaveTeam validates and then calls
 * applyTeamSave, which reads the stored team, has buildTeamSave work out the new record, prepares
 * the player records and only then opens the league edit. The helpers fill a copy of the record
 * and throw on a value they cannot store; buildTeamSave turns the exception into a plan with a
 * failure text, at a point where no file has been touched.
 */
#include "TeamSave.h"

#include "TeamControls.h"
#include "TeamFieldRules.h"
#include "common/FieldCodec.h"
#include "common/LeagueEdit.h"
#include "common/League.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vkr {

namespace {

// A step of the build that cannot be carried out.
class BuildFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of a box written with a picture: a blank box gives the empty
// text, anything else its number rounded to a whole number.
std::string pictureText(std::string_view box, std::string_view picture)
{
    if (trimBlanks(box).empty())
        return {};
    double v = roundHalfEven(readNumber(box));
    // The limit keeps the cast within long long, which ends near 9.2e18; casting a larger double
    // is undefined.
    if (std::fabs(v) < 1e18)
        return formatPicture(static_cast<long long>(v), picture);
    // Room for the longest finite double in "%.0f": 309 digits, a sign and the terminator.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::string numberField(const TeamForm& form, const std::string& box, std::string_view picture, std::size_t width)
{
    return encodeNumberText(pictureText(form.text(box), picture), width);
}

std::int16_t integerOf(double v, const std::string& what)
{
    // An empty result means the number does not fit 16 bits. The throw abandons the whole build,
    // not just this field, and the text names the box for the message.
    auto i = toInt16(v);
    if (!i)
        throw BuildFailure("Overflow: " + what + " holds a number too large to store.");
    return *i;
}

std::int16_t integerBox(const TeamForm& form, const std::string& box)
{
    return integerOf(readNumber(form.text(box)), box);
}

// The block comes in by value holding the stored bytes, so whatever it contains besides W, L and T
// is carried over.
WinLossTieBlock recordBlock(const TeamForm& form, const std::string& row, WinLossTieBlock b)
{
    b.setW(integerBox(form, row + "W"));
    b.setL(integerBox(form, row + "L"));
    b.setT(integerBox(form, row + "T"));
    return b;
}

TeamStatBlock statBlock(const TeamForm& form, const std::string& row, TeamStatBlock b)
{
    // StatBoxSuffixes and TeamStatFields run in parallel: entry i of one names the box, entry i of
    // the other its offset, width and picture. Reordering only one of them would send boxes to the
    // wrong fields.
    for (std::size_t i = 0; i < StatBoxSuffixes.size(); ++i) {
        const TeamStatField& f = TeamStatFields[i];
        b.setText(f.offset, f.width, numberField(form, row + StatBoxSuffixes[i], f.picture, f.width));
    }
    return b;
}

std::string forecheckDigit(const TeamForm& form, const std::string& box)
{
    // forecheckBox supplies the digit together with its red mark as a colour, so both go into the
    // one stored digit.
    return encodeDigit(formatPicture(getForecheckValue(forecheckBox(form, box)), "#0"));
}

// The franchise lists: a colour list with no entry selected (a stored index
// it cannot show) keeps the stored field.
void writeColour(TeamRecord& rec, const TeamForm& form, const char* list, bool fore)
{
    int index = form.listValue(list, -1);
    if (index < 0)
        return;
    std::string field = encodeNumber(index, "#0", TeamRecord::ForeColorWidth);
    fore ? rec.setForeColor(field) : rec.setBackColor(field);
}

void writeDivision(TeamRecord& rec, const TeamForm& form)
{
    const std::string& itemData = form.text("cmbDivision");
    // Tested first because readNumber counts a text that is no number as 0, which would be stored
    // as division 0.
    if (!isNumberText(itemData))
        throw BuildFailure("No division is selected.");
    rec.setDivision(encodeDigit(std::to_string(integerOf(readNumber(itemData), "cmbDivision"))));
}

void writeLines(TeamRecord& rec, const TeamForm& form, const LineSlots& lineSlots)
{
    const std::int16_t goalie = integerOf(form.listValue("cmbGoalie_0", 0), "cmbGoalie_0");
    // The skaters go into rec first; the loop then reads each line back and changes only its
    // goalie. The same starting goalie goes into all nine lines, 0 when none is chosen.
    lineSlots.writeTo(rec);
    for (int r = 1; r <= TeamRecord::NumLines; ++r) {
        LineBlock line = rec.Lines(r);
        line.setG(goalie);
        rec.setLines(r, line);
        rec.setForecheckNormal(r, forecheckDigit(form, controlName("txtFchkNorm", r)));
        rec.setForecheckOffensive(r, forecheckDigit(form, controlName("txtFchkOff", r)));
        rec.setForecheckDefensive(r, forecheckDigit(form, controlName("txtFchkDef", r)));
        if (r <= 5) {
            rec.setShiftsForward(r, numberField(form, controlName("txtShiftFwd", r), "#0", 3));
            rec.setShiftsDefence(r, numberField(form, controlName("txtShiftDef", r), "#0", 3));
        }
    }
}

void writeStrategy(TeamRecord& rec, const TeamForm& form)
{
    for (int k = 1; k <= 4; ++k) {
        rec.setAheadMargin(k, encodeDigit(form.text(controlName("txtAhead", k))));
        rec.setBehindMargin(k, encodeDigit(form.text(controlName("txtBehind", k))));
    }
    rec.setAheadMinutes(numberField(form, "txtAheadMins", "##", TeamRecord::AheadMinutesWidth));
    rec.setBehindMinutes(numberField(form, "txtBehindMins", "##", TeamRecord::BehindMinutesWidth));
    rec.setPullGoalieDown1(numberField(form, "txtPull1", "###", TeamRecord::PullGoalieDown1Width));
    rec.setPullGoalieDown2(numberField(form, "txtPull2", "###", TeamRecord::PullGoalieDown2Width));
    rec.setIcePuck(YesNo(form.checked("chkIcePuck")));
    rec.setIgnoreFatigue(YesNo(form.checked("chkIgnoreFatigue")));

    for (int m = 1; m <= 6; ++m) {
        // Six groups of 20 share one flat run of fields: group 2, box 1 is field 21, and group 6,
        // box 20 is field 120.
        for (int i = 1; i <= 20; ++i)
            rec.setLineAssign(20 * (m - 1) + i, encodeDigit(form.text(controlName(LineAssignArrays[m - 1], i))));
        rec.setAssignExclusive(m, YesNo(form.checked(controlName("chkAssignExclusive", m))));
    }
    const std::size_t w = TeamRecord::ForwardWeightsWidth;
    // Three tables of ten lie end to end in ForwardWeights, so k = 3 fills entries 3, 13 and 23.
    // The defence pairs have their own field and only nine entries.
    for (int k = 1; k <= 10; ++k) {
        rec.setForwardWeights(k, numberField(form, controlName("txtWeightFly", k), "###", w));
        rec.setForwardWeights(10 + k, numberField(form, controlName("txtWeightOffZone", k), "###", w));
        rec.setForwardWeights(20 + k, numberField(form, controlName("txtWeightDefZone", k), "###", w));
        if (k <= 9)
            rec.setDefPairWeights(k, numberField(form, controlName("txtWeightDefPair", k), "###", w));
    }
    rec.setWeightForwards(numberField(form, "txtWeightFwd", "###", w));
    rec.setWeightDefence(numberField(form, "txtWeightDef", "###", w));
}

TeamRecord buildRecord(TeamRecord rec, const TeamForm& form, const LineSlots& lineSlots)
{
    // rec is a by-value copy of the stored record. A throw from any step below discards the
    // half-filled copy and leaves the caller's record alone.
    rec.setCity(encodeName(form.text("txtCity"), TeamRecord::CityWidth));
    rec.setNickname(encodeName(form.text("txtNickname"), TeamRecord::NicknameWidth));
    writeDivision(rec, form);
    rec.setHomeIce(encodeName(form.text("txtHomeIce"), TeamRecord::HomeIceWidth));
    rec.setRinkLength(numberField(form, "txtRinkLen", "##0", TeamRecord::RinkLengthWidth));
    writeColour(rec, form, "cmbForeColor", true);
    writeColour(rec, form, "cmbBackColor", false);

    // The most recent ten results, right-aligned behind blanks.
    const std::string last10 = std::string(10, ' ') + form.text("txtLast10");
    // The ten blanks in front guarantee that ten characters exist to cut: "WWL" becomes seven
    // blanks and "WWL", and a longer text keeps its last ten.
    rec.setLast10(last10.substr(last10.size() - 10));

    rec.setHomeWLT(recordBlock(form, "txtHome", rec.HomeWLT()));
    rec.setDivisionWLT(recordBlock(form, "txtDiv", rec.DivisionWLT()));
    rec.setOvertimeWLT(recordBlock(form, "txtOT", rec.OvertimeWLT()));
    rec.setLeadingAfter2WLT(recordBlock(form, "txtLead2", rec.LeadingAfter2WLT()));
    rec.setTrailingAfter2WLT(recordBlock(form, "txtTrail2", rec.TrailingAfter2WLT()));
    rec.setLongestStreak(integerBox(form, "txtStreakLong"));
    rec.setCurrentStreak(integerBox(form, "txtStreakCurr"));

    writeLines(rec, form, lineSlots);
    rec.setRealStats(statBlock(form, "txtR", rec.RealStats()));
    rec.setGameStats(statBlock(form, "txtL", rec.GameStats()));
    writeStrategy(rec, form);
    return rec;
}

TeamSaveResult failed(const std::string& why) { return {false, "Error saving team data.\r\n" + why}; }

} // namespace

TeamSavePlan buildTeamSave(const TeamRecord& stored, const TeamForm& form, const LineSlots& lineSlots,
                           const Roster& roster)
{
    TeamSavePlan plan;
    try {
        plan.record = buildRecord(stored, form, lineSlots);
    } catch (const std::exception& e) {
        plan.failure = e.what();
        return plan;
    }
    // Every roster row is listed, whether or not its Active box changed.
    for (const RosterRow& row : roster.rows)
        plan.players.push_back({row.recNo(), static_cast<std::uint8_t>(row.active ? 0 : 1)});
    plan.ok = true;
    return plan;
}

TeamSaveResult applyTeamSave(League& league, int recNo, const TeamForm& form, const LineSlots& lineSlots,
                             const Roster& roster)
{
    TeamRecord stored;
    try {
        stored = league.readTeam(recNo);
    } catch (const std::exception& e) {
        return failed(errorText(e));
    }
    TeamSavePlan plan = buildTeamSave(stored, form, lineSlots, roster);
    if (!plan.ok)
        return failed(plan.failure);

    // Entry i belongs to plan.players[i]; the write loop pairs the two by index. All players are
    // read before the edit opens, so a failing read leaves nothing to undo.
    std::vector<PlayerRecord> changed;
    try {
        for (const PlayerInactiveUpdate& u : plan.players) {
            changed.push_back(league.readPlayer(u.recNo));
            changed.back().setInactive(u.inactive);
        }
    } catch (const std::exception& e) {
        return failed(errorText(e));
    }

    try {
        editLeague(league, [&](LeagueEdit& edit) {
            std::vector<int> players;
            for (const PlayerInactiveUpdate& u : plan.players)
                players.push_back(u.recNo);
            // Both files' records are announced before the first write. These lists must cover the
            // writes that follow, so a new write needs its record added here.
            edit.willWrite(league.playerFile(), players);
            edit.willWrite(league.teamFile(), std::span<const int>(&recNo, 1));
            for (std::size_t i = 0; i < changed.size(); ++i)
                edit.writePlayer(plan.players[i].recNo, changed[i]);
            edit.writeTeam(recNo, plan.record);
        });
    } catch (const std::exception& e) {
        return failed(errorText(e));
    }
    return {true, {}};
}

bool SaveTeam(League& league, int recNo, const TeamForm& form, const Roster& roster,
              const std::vector<GoalieEntry>& goalies, const LinesGrid& lines, const TeamValidationOptions& options,
              const TeamSaveDialogs& dialogs)
{
    // dialogs.ask must be set whenever validation can give a warning; stopped and failed may be
    // left empty. Nothing is read from or written to the league until this has passed.
    const TeamValidationOutcome checked =
        resolveTeamFindings(ValidateTeam(form, roster, goalies, lines, options), dialogs.ask);
    if (!checked.ok) {
        // stoppedAt holds a finding whenever ok is false, so it can be dereferenced here.
        if (dialogs.stopped)
            dialogs.stopped(*checked.stoppedAt);
        return false;
    }
    const TeamSaveResult saved = applyTeamSave(league, recNo, form, lines.lineSlots, roster);
    if (!saved.ok && dialogs.failed)
        dialogs.failed(saved.message);
    // False covers both a save stopped by validation and one that failed later; only the dialog
    // called tells them apart.
    return saved.ok;
}

} // namespace vkr
