/*
 * Moves league settings between the stored record and the plain strings and flags of the tab, and
 * checks the tab's names. Reading cuts text at the first NUL; writing encodes it again to the
 * fixed widths and turns flags into yes/no values. The check works on the tab's fields alone, so
 * it can run before anything is put into a record.
 */
#include "LeagueTabFields.h"

#include "common/FieldCodec.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

namespace vkr {

namespace {

// Widths of the text fields the tab writes.
constexpr std::size_t NameWidth = 33;
constexpr std::size_t LengthWidth = 3;
constexpr std::size_t DivisionNameWidth = 26;

// A field filled to its last character has no NUL and is returned whole.
std::string upToNul(const std::string& field)
{
    const auto p = field.find('\0');
    return p == std::string::npos ? field : field.substr(0, p);
}

} // namespace

LeagueTabFields leagueTabFromRecord(const LeagueRecord& rec)
{
    LeagueTabFields f;
    f.lgName = upToNul(rec.LeagueName());
    // The record counts conferences and divisions from 1, the tab's arrays from 0, hence i - 1
    // here and in the loops below.
    for (int i = 1; i <= LeagueRecord::MaxConferences; ++i)
        f.confName[i - 1] = upToNul(rec.ConferenceNames(i));
    f.numConfs = upToNul(rec.NumConferences());
    for (int i = 1; i <= LeagueRecord::MaxDivisions; ++i) {
        f.divName[i - 1] = upToNul(rec.Divisions(i).DivisionName());
        f.confNum[i - 1] = upToNul(rec.DivisionConference(i));
    }
    f.numDivs = upToNul(rec.NumDivisions());
    f.periods = upToNul(rec.NumPeriods());
    f.periodLen = upToNul(rec.PeriodLength());
    f.otLen = upToNul(rec.OTLength());
    f.ot = IsYes(rec.Overtime());
    f.suddenDeath = IsYes(rec.SuddenDeath());
    f.multiOT = IsYes(rec.ContinueIfTied());
    f.zamboni = IsYes(rec.Zamboni());
    f.fatigue = IsYes(rec.Fatigue());
    f.ejectInst = IsYes(rec.EjectInstigator());
    f.coinReplace = IsYes(rec.ReplaceCoincidentalMinors());
    f.injuries = IsYes(rec.Injuries());
    f.siren = IsYes(rec.Siren());
    return f;
}

void leagueTabToRecord(const LeagueTabFields& f, LeagueRecord& rec)
{
    rec.setLeagueName(encodeName(f.lgName, NameWidth));
    rec.setNumConferences(encodeDigit(f.numConfs));
    for (int i = 1; i <= LeagueRecord::MaxConferences; ++i)
        rec.setConferenceNames(i, encodeName(f.confName[i - 1], NameWidth));
    rec.setNumPeriods(encodeDigit(f.periods));
    rec.setPeriodLength(encodeName(f.periodLen, LengthWidth));
    rec.setOvertime(YesNo(f.ot));
    rec.setSuddenDeath(YesNo(f.suddenDeath));
    rec.setOTLength(encodeName(f.otLen, LengthWidth));
    rec.setContinueIfTied(YesNo(f.multiOT));
    rec.setNumDivisions(encodeDigit(f.numDivs));
    for (int i = 1; i <= LeagueRecord::MaxDivisions; ++i) {
        // The block is read from the record first, so that replacing the name leaves the rest of
        // the division's data as it was.
        DivisionBlock d = rec.Divisions(i);
        d.setDivisionName(encodeName(f.divName[i - 1], DivisionNameWidth));
        rec.setDivisions(i, d);
        rec.setDivisionConference(i, encodeDigit(f.confNum[i - 1]));
    }
    rec.setZamboni(YesNo(f.zamboni));
    rec.setFatigue(YesNo(f.fatigue));
    rec.setEjectInstigator(YesNo(f.ejectInst));
    rec.setReplaceCoincidentalMinors(YesNo(f.coinReplace));
    rec.setInjuries(YesNo(f.injuries));
    rec.setSiren(YesNo(f.siren));
}

// Gaps do not matter: East, a blank and West count as 2.
int countNames(std::span<const std::string> names)
{
    int n = 0;
    for (const auto& name : names)
        if (!isBlankText(name))
            ++n;
    return n;
}

// Stops at the first problem. After a blank league name no counts are filled in; after a bad
// conference the conference count is set but the division count is not.
LeagueCheck checkLeague(const LeagueTabFields& f)
{
    LeagueCheck c;
    if (isBlankText(f.lgName)) {
        c.result = LeagueCheck::Result::BlankName;
        return c;
    }
    c.conferences = countNames(f.confName);
    int named = 0;
    for (int i = 1; i <= LeagueRecord::MaxDivisions; ++i) {
        // A division without a name is neither counted nor checked, whatever its conference number
        // says.
        if (isBlankText(f.divName[i - 1]))
            continue;
        ++named;
        const double conf = readNumber(f.confNum[i - 1]);
        if (conf <= 0)
            continue;  // no conference
        // The range is tested before the conversion to int and the array access, both of which
        // depend on it. With 2 the second conference must have a name; 1.5 fails because it
        // differs from its whole part 1.
        const bool names = conf <= LeagueRecord::MaxConferences && conf == static_cast<int>(conf)
                           && !isBlankText(f.confName[static_cast<int>(conf) - 1]);
        if (!names) {
            c.result = LeagueCheck::Result::BadConference;
            c.division = i;
            return c;
        }
    }
    c.divisions = named;
    return c;
}

} // namespace vkr
