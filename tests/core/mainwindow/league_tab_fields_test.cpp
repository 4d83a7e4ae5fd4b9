/*
 * Checks how a league record turns into the texts and ticks of a tab and back again. The tests
 * fill a record through its setters, load it with leagueTabFromRecord, edit the fields, and save
 * with leagueTabToRecord into that same record, since bytes without a field on the tab must
 * survive the save. The last two tests need no record: they cover counting names and checking the
 * league's name and division conferences.
 */
#include "mainwindow/LeagueTabFields.h"
#include "common/TextRoutines.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

// Copies by length from the raw image, so NUL bytes take part in the comparison instead of ending
// it.
std::string bytes(const LeagueRecord& r, std::size_t off, std::size_t n)
{
    return std::string(reinterpret_cast<const char*>(r.bytes().data()) + off, n);
}

// Overtime holds a small y and SuddenDeath a blank before its Y, so a test that needs the forms a
// save writes must replace both first.
LeagueRecord storedLeague()
{
    LeagueRecord r;
    r.setLeagueName("North League");
    r.setNumConferences("2");
    r.setConferenceNames(1, "East");
    r.setConferenceNames(2, "West");
    r.setNumPeriods("3");
    r.setPeriodLength("20");
    r.setOvertime("y");
    r.setSuddenDeath(" Y");
    r.setOTLength("5");
    r.setNumDivisions("1");
    DivisionBlock d;
    d.setDivisionName("Atlantic");
    d.setReserved26("\x01\x02\x03\x04\x05\x06\x07");
    r.setDivisions(1, d);
    r.setDivisionConference(1, "1");
    r.setReserved451(0x1234);
    r.setSiren("N");
    return r;
}

} // namespace

TEST(LeagueTabFields, LoadShowsTextUpToTheNulAndTicksOnlyYesFlags)
{
    LeagueRecord r = storedLeague();
    // The explicit length 8 carries the NUL and the four characters after it into the string;
    // built from the bare literal it would end at Old and the cut on load would go untested.
    r.setConferenceNames(3, std::string("Old\0junk", 8));
    const LeagueTabFields f = leagueTabFromRecord(r);
    EXPECT_EQ(f.lgName, "North League");
    EXPECT_EQ(f.confName[2], "Old");
    EXPECT_EQ(f.periodLen, "20");
    EXPECT_EQ(f.divName[0], "Atlantic");
    EXPECT_TRUE(f.ot);            // lower-case y
    EXPECT_FALSE(f.suddenDeath);  // a blank before the Y
    EXPECT_FALSE(f.siren);
}

TEST(LeagueTabFields, SaveWritesTheFieldEncodingsAndKeepsUnmappedBytes)
{
    LeagueRecord r = storedLeague();
    LeagueTabFields f = leagueTabFromRecord(r);
    f.lgName = std::string(32, 'L');
    // Empty texts are stored in two ways: the period count and the conference number become one
    // blank, the period length becomes three NULs.
    f.periods = "";
    f.periodLen = "";
    f.confNum[0] = "";
    f.divName[1] = "Pacific";
    f.confNum[1] = "0";
    f.zamboni = true;
    leagueTabToRecord(f, r);

    EXPECT_EQ(r.LeagueName(), std::string(32, 'L') + '\0');
    EXPECT_EQ(r.NumPeriods(), " ");
    EXPECT_EQ(r.PeriodLength(), std::string(3, '\0'));
    EXPECT_EQ(r.DivisionConference(1), " ");
    EXPECT_EQ(r.DivisionConference(2), "0");
    EXPECT_EQ(r.Divisions(2).DivisionName(), std::string("Pacific") + std::string(19, '\0'));
    // These two flags were not edited, yet the save rewrites them from the ticks: y loaded as
    // ticked comes back as Y, and the Y behind a blank loaded as unticked comes back as N.
    EXPECT_EQ(r.Overtime(), "Y");
    EXPECT_EQ(r.SuddenDeath(), "N");
    EXPECT_EQ(r.Zamboni(), "Y");
    EXPECT_EQ(r.Reserved451(), 0x1234);
    EXPECT_EQ(r.Divisions(1).Reserved26(), "\x01\x02\x03\x04\x05\x06\x07");
}

TEST(LeagueTabFields, UnchangedTabWritesTheStoredRecordBack)
{
    // Load and save give identical bytes only if the record already holds what a save writes, so
    // the flags are set to Y or N and the unused division conferences to one blank.
    const LeagueRecord stored = [] {
        LeagueRecord r = storedLeague();
        r.setOvertime("Y");
        r.setSuddenDeath("N");
        for (int i = 2; i <= 8; ++i)
            r.setDivisionConference(i, " ");
        r.setContinueIfTied("N");
        r.setZamboni("N");
        r.setFatigue("N");
        r.setEjectInstigator("N");
        r.setReplaceCoincidentalMinors("N");
        r.setInjuries("N");
        return r;
    }();
    LeagueRecord r = stored;
    leagueTabToRecord(leagueTabFromRecord(r), r);
    EXPECT_EQ(bytes(r, 0, LeagueRecord::Size), bytes(stored, 0, LeagueRecord::Size));
}

TEST(LeagueTabFields, CountsNamesWhereverTheyStand)
{
    // Two of these count: blanks around West do not matter, and a text of blanks alone is no name.
    const std::array<std::string, 4> confs = {"East", "", "  West ", "   "};
    EXPECT_EQ(countNames(confs), 2);
}

TEST(LeagueTabFields, CheckLeagueRules)
{
    struct Case {
        const char* what;
        std::string name;
        std::string conf3;
        std::string div2, conf2;
        LeagueCheck::Result result;
        // Number of the division at fault, counted from 1, so a bad divName[1] gives 2; 0 when no
        // division is at fault.
        int division;
    };
    const Case cases[] = {
        {"blank name", "   ", "Third", "Central", "3", LeagueCheck::Result::BlankName, 0},
        {"named conference", "L", "Third", "Central", "3", LeagueCheck::Result::Ok, 0},
        {"conference without name", "L", " ", "Central", "3", LeagueCheck::Result::BadConference, 2},
        {"no such conference", "L", "Third", "Central", "5", LeagueCheck::Result::BadConference, 2},
        {"conference 0", "L", "", "Central", "0", LeagueCheck::Result::Ok, 0},
        {"empty conference box", "L", "", "Central", "", LeagueCheck::Result::Ok, 0},
        {"unnamed division not examined", "L", "", "  ", "9", LeagueCheck::Result::Ok, 0},
    };
    for (const Case& c : cases) {
        LeagueTabFields f;
        f.lgName = c.name;
        f.confName = {"East", "", c.conf3, ""};
        f.divName[0] = "North";
        f.confNum[0] = "1";
        f.divName[1] = c.div2;
        f.confNum[1] = c.conf2;
        const LeagueCheck r = checkLeague(f);
        EXPECT_EQ(r.result, c.result) << c.what;
        EXPECT_EQ(r.division, c.division) << c.what;
        if (r.result == LeagueCheck::Result::Ok) {
            EXPECT_EQ(r.divisions, isBlankText(c.div2) ? 1 : 2) << c.what;
        }
    }
}
