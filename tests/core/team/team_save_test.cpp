/*
 * Checks how an edited team form becomes stored bytes, first in memory and then in the league's
 * files. buildTeamSave turns a stored record, a form, the line slots and a roster into a plan that
 * holds the new record and the players' Inactive values; applyTeamSave puts such an edit into the
 * files, and SaveTeam asks the validation questions before it writes. The memory tests compare
 * whole records, and the file tests compare raw file contents from before and after, so a stray
 * byte shows up as well as a wrong one.
 */
#include "TeamFixtures.h"
#include "common/LeagueEdit.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "common/FieldCodec.h"
#include "common/League.h"
#include "common/NumberText.h"
#include "demoleague/DemoLeague.h"
#include "lines/RosterBuild.h"
#include "team/TeamDisplay.h"
#include "team/TeamSave.h"
#include "team/TeamStatsReset.h"

#include <gtest/gtest.h>

using namespace std::string_literals;
using namespace vkr;
using teamtest::bytesAt;

namespace {

// The values the division list offers. 0 is a real choice and is stored as the character 0, while
// an empty selection makes the save fail.
const std::vector<int> DivisionItems = {1, 2, 3, 4, 0};

struct Saved {
    TeamRecord baseline;  // the shown team saved without edits
    TeamForm form;
    LineSlots lineSlots;
};

// The baseline is the record after an unedited save and not the raw pattern. Bytes that a save
// rewrites by itself are then already in it, and a later difference can come only from the edit.
Saved shownPatternedTeam()
{
    TeamRecord stored = teamtest::patternedTeam();
    TeamForm form = teamFormFromRecord(stored, DivisionItems, {}).form;
    LineSlots lineSlots = LineSlots::fromTeam(stored);
    TeamSavePlan plan = buildTeamSave(stored, form, lineSlots, {});
    // A fatal ASSERT needs a function that returns void, so this helper can only record the
    // failure and go on.
    EXPECT_TRUE(plan.ok) << plan.failure;
    return {plan.record, form, lineSlots};
}

// One edit and the bytes it must leave at an offset of the team record. The length of stored is
// also the field's width, so it has to spell out the padding; it is a std::string because a char
// pointer would end at the first NUL.
struct FieldEdit {
    const char* control;
    std::string text;
    bool red;
    std::size_t offset;
    std::string stored;
};

// One edited box changes its own field to the stored bytes and nothing else.
TEST(TeamSave, EachKindOfFieldIsStoredByteExact)
{
    // Exactly 21 letters, the full width of the city field, so it is stored without a closing NUL.
    // The nickname starts right behind it at offset 21.
    const std::string city21 = "Abcdefghijklmnopqrstu";
    // Numbers are stored as their digits, one NUL if there is room, then blanks to the width: 65
    // in four bytes is "65", NUL, blank, while 100 in three bytes has no NUL. Integers are two
    // bytes, low byte first, so 300 is 2c 01. Weights take four bytes each from 574, ten to a
    // group, which puts the first offensive zone weight at 574 + 4 * 10 and the pairings at 694.
    // Line assignments are single bytes in groups of twenty from 738.
    const FieldEdit edits[] = {
        // Names: NUL-padded, as typed (not trimmed), cut at the width.
        {"txtCity", "Riverton", false, 0, "Riverton" + std::string(13, '\0')},
        {"txtCity", "  Rv ", false, 0, "  Rv " + std::string(16, '\0')},
        {"txtCity", city21, false, 0, city21},
        {"txtCity", city21 + "vwxy", false, 0, city21},
        {"txtNickname", " Owls ", false, 21, " Owls " + std::string(15, '\0')},
        {"txtHomeIce", std::string(26, 'H'), false, 47, std::string(25, 'H')},
        // Number texts: empty, 0, full width, too long, per picture.
        {"txtRGP", "", false, 294, "\0  "s},
        {"txtRGP", "0", false, 294, "0\0 "s},
        {"txtRGP", "100", false, 294, "100"},
        {"txtRGP", "1000", false, 294, "100"},
        {"txtLPts", "65", false, 359 + 12, "65\0 "s},
        {"txtLPIM", "", false, 359 + 60, "\0    "s},
        {"txtLPIM", "0", false, 359 + 60, "0\0   "s},
        {"txtLPIM", "12345", false, 359 + 60, "12345"},
        {"txtLPIM", "123456", false, 359 + 60, "12345"},
        {"txtRPPMin", "", false, 294 + 46, "\0      "s},
        {"txtRPPMin", "1234567", false, 294 + 46, "1234567"},
        {"txtRinkLen", "0", false, 290, "0\0  "s},
        {"txtRinkLen", "", false, 290, "\0   "s},
        {"txtRinkLen", "200", false, 290, "200\0"s},
        {"txtRinkLen", "20000", false, 290, "2000"},
        {"txtAheadMins", "0", false, 560, "\0  "s},  // "##" shows no zero
        {"txtBehindMins", "99", false, 563, "99\0"s},
        {"txtBehindMins", "100", false, 563, "100"},
        {"txtPull1", "75", false, 566, "75\0 "s},
        {"txtPull2", "", false, 570, "\0   "s},
        {"txtWeightFly_3", "7", false, 574 + 4 * 2, "7\0  "s},
        {"txtWeightOffZone_1", "0", false, 574 + 4 * 10, "\0   "s},
        {"txtWeightDefZone_10", "100", false, 574 + 4 * 29, "100\0"s},
        {"txtWeightDefPair_9", "55", false, 694 + 4 * 8, "55\0 "s},
        {"txtWeightFwd", "60", false, 730, "60\0 "s},
        {"txtWeightDef", "1000", false, 734, "1000"},
        {"txtShiftFwd_1", "", false, 522, "\0  "s},
        {"txtShiftFwd_1", "14", false, 522, "14\0"s},
        {"txtShiftDef_5", " 9", false, 537 + 12, "9\0 "s},
        // Digits and single characters: left-justified, a blank when empty.
        {"txtAhead_1", "", false, 552, " "},
        {"txtBehind_4", "3", false, 559, "3"},
        {"txtLineAssignNorm_1", "C", false, 738, "C"},
        {"txtLineAssignPull_20", "", false, 738 + 119, " "},
        {"txtLineAssignLateOff_2", "5", false, 738 + 61, "5"},
        // Flags.
        {"chkIcePuck", "0", false, 865, "N"},
        {"chkIgnoreFatigue", "1", false, 864, "Y"},
        {"chkAssignExclusive_6", "1", false, 863, "Y"},
        // Forecheck: the shown digit, plus 5 when red.
        {"txtFchkNorm_1", "3", true, 495, "8"},
        {"txtFchkNorm_1", "3", false, 495, "3"},
        {"txtFchkOff_5", "4", true, 504 + 4, "9"},
        {"txtFchkDef_9", "", false, 513 + 8, "0"},
        // Last 10: right-aligned behind blanks; more than ten keeps the last ten.
        {"txtLast10", "WWLT", false, 88, "      WWLT"},
        {"txtLast10", "WLTWLTWLTWLT", false, 88, "TWLTWLTWLT"},
        // Integers.
        {"txtHomeW", "12", false, 98, "\x0c\0"s},
        {"txtTrail2T", "300", false, 126, "\x2c\x01"s},
        {"txtStreakLong", "7", false, 86, "\x07\0"s},
        // Lists.
        {"cmbDivision", "0", false, 46, "0"},
        {"cmbDivision", "3", false, 46, "3"},
        {"cmbForeColor", "12", false, 489, "12\0"s},
        {"cmbBackColor", "0", false, 492, "0\0 "s},
    };
    const Saved shown = shownPatternedTeam();
    for (const FieldEdit& e : edits) {
        SCOPED_TRACE(std::string(e.control) + " = \"" + e.text + "\"");
        // Each edit starts from a fresh copy of the shown form, so an earlier edit cannot leak
        // into a later case.
        TeamForm form = shown.form;
        form.setText(e.control, e.text);
        // Red matters for the forecheck boxes, where it adds 5 to the digit: a red 3 is stored as
        // 8, a plain 3 as 3.
        form.setRed(e.control, e.red);
        // The save starts from the same raw pattern as the baseline did, so the two records differ
        // by the edit alone.
        TeamSavePlan plan = buildTeamSave(teamtest::patternedTeam(), form, shown.lineSlots, {});
        ASSERT_TRUE(plan.ok) << plan.failure;
        TeamRecord expected = shown.baseline;
        // The expected record is the baseline with just the edited field patched in. A save that
        // also touched a neighbour, for example by writing one byte too many, fails the
        // whole-record comparison.
        expected.setText(e.offset, e.stored.size(), e.stored);
        // Checked apart from the whole record because a failure here prints the field's bytes,
        // while the comparison below can only say that something differs.
        EXPECT_EQ(bytesAt(plan.record, e.offset, e.stored.size()), e.stored);
        EXPECT_TRUE(plan.record == expected);
    }
}

TEST(TeamSave, CurrentStreakIsStoredFromLast10)
{
    // Three wins follow the last loss in LWWLWWW, so the record must hold 3 as its current streak.
    // The lines and the roster play no part and are left empty.
    const Saved shown = shownPatternedTeam();
    TeamForm form = shown.form;
    teamtest::edit(form, "txtLast10", "LWWLWWW");
    TeamSavePlan plan = buildTeamSave(teamtest::patternedTeam(), form, {}, {});
    ASSERT_TRUE(plan.ok);
    EXPECT_EQ(plan.record.CurrentStreak(), 3);
}

TEST(TeamSave, LinesCarrySlotsInStorageOrderAndTheGoalieInAllNine)
{
    const TeamRecord stored = teamtest::patternedTeam();
    LineSlots lineSlots;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 5; ++c)
            lineSlots.set(r, c, static_cast<std::int16_t>(100 * r + c));  // c: 1 C, 2 LW, 3 RW, 4 LD, 5 RD

    // 0 stands for no starting goalie and must reach the lines as 0, just as a chosen goalie does.
    for (int goalie : {0, 17}) {
        SCOPED_TRACE(goalie);
        TeamForm form = teamFormFromRecord(stored, DivisionItems, {}).form;
        form.setText("cmbGoalie_0", std::to_string(goalie));
        TeamSavePlan plan = buildTeamSave(stored, form, lineSlots, {});
        ASSERT_TRUE(plan.ok) << plan.failure;
        for (int r = 1; r <= 9; ++r) {
            // The slots are numbered C, LW, RW, LD, RD, but the record keeps the two defencemen
            // ahead of the wings. Reading through the named fields shows whether the save mapped
            // one order to the other.
            const LineBlock line = plan.record.Lines(r);
            EXPECT_EQ(line.C(), 100 * r + 1);
            EXPECT_EQ(line.LW(), 100 * r + 2);
            EXPECT_EQ(line.RW(), 100 * r + 3);
            EXPECT_EQ(line.LD(), 100 * r + 4);
            EXPECT_EQ(line.RD(), 100 * r + 5);
            // The form has one starting goalie box, and its choice is copied into each of the nine
            // lines.
            EXPECT_EQ(line.G(), goalie);
            // These bytes have no box and no slot, so they must come from the stored record
            // unchanged.
            EXPECT_EQ(line.Reserved10(), stored.Lines(r).Reserved10());
        }
    }
}

TEST(TeamSave, ColourListWithoutSelectionKeepsTheStoredIndex)
{
    TeamRecord stored = teamtest::patternedTeam();
    // An index the list does not offer. The form then shows -1, which the save must read as no
    // choice: writing it would destroy the stored 20 although nobody touched the colour.
    stored.setForeColor("20\0"s);
    TeamForm form = teamFormFromRecord(stored, DivisionItems, {}).form;
    EXPECT_EQ(form.text("cmbForeColor"), "-1");
    TeamSavePlan plan = buildTeamSave(stored, form, {}, {});
    ASSERT_TRUE(plan.ok);
    EXPECT_EQ(plan.record.ForeColor(), "20\0"s);
}

TEST(TeamSave, PlayersGetTheirActiveBoxAsInactiveByte)
{
    Roster roster;
    // The byte is the reverse of the box: an active player gets 0, an inactive one 1. The updates
    // come in roster order, each with its player's record number.
    roster.rows = {teamtest::rosterRow(5, true), teamtest::rosterRow(6, false), teamtest::rosterRow(7, true, 2)};
    TeamRecord stored = teamtest::patternedTeam();
    TeamSavePlan plan = buildTeamSave(stored, teamFormFromRecord(stored, DivisionItems, {}).form, {}, roster);
    ASSERT_TRUE(plan.ok);
    const std::vector<PlayerInactiveUpdate> expected = {{5, 0}, {6, 1}, {7, 0}};
    EXPECT_EQ(plan.players, expected);
}

// The league fixture for the file-level tests: a small generated league.
class TeamSaveFiles : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the files written here start
    // afresh and a test may change them freely.
    void SetUp() override
    {
        vkrdemo::writeDemoLeague(dir.path(), {.teams = 3, .playersPerTeam = 6, .poolPlayers = 2});
        league.open(dir.path());
    }
    // Reads the file itself and not the league's records, so the comparisons also see bytes
    // outside the fields.
    std::string teamFile() { return vkrtest::readAll(league.teamFile().path()); }
    std::string playerFile() { return vkrtest::readAll(league.playerFile().path()); }

    // Declared before the league because members are destroyed in reverse order: the league goes
    // first, while its directory object still exists.
    vkrtest::TempDir dir;
    League league;
};

TEST_F(TeamSaveFiles, WritesOnlyTheTeamAndItsPlayersInactiveBytes)
{
    // Give the team's untouched fields bytes the save must carry through.
    TeamRecord team = league.readTeam(3);
    const TeamRecord pattern = teamtest::patternedTeam();
    // Offset and width of the ranges that no box owns. They are the gaps between the fields: 42 to
    // 45 lies between the nickname and the division, and 424 to 488 between the league statistics
    // and the text colour.
    const std::pair<std::size_t, std::size_t> unowned[] = {
        {42, 4}, {72, 12}, {128, 12}, {140, 6}, {146, 18}, {424, 65}};
    for (auto [off, width] : unowned)
        team.setText(off, width, pattern.text(off, width));
    for (int r = 1; r <= 9; ++r)
        team.setText(164 + 14 * (r - 1) + 10, 2, pattern.text(164 + 14 * (r - 1) + 10, 2));
    editLeague(league, [&](LeagueEdit& ed) { ed.writeTeam(3, team); });

    PlayerRecord maxed = league.readPlayer(4);
    // A value other than 0 or 1, to show that the save writes a plain 1 for an inactive player and
    // does not keep a byte that already means inactive.
    maxed.setInactive(3);
    editLeague(league, [&](LeagueEdit& ed) { ed.writePlayer(4, maxed); });

    // Taken after the two preparing writes; an earlier copy would report those as changes made by
    // the save.
    const std::string teamsBefore = teamFile();
    const std::string playersBefore = playerFile();
    const TeamRecord otherBefore = league.readTeam(2);

    TeamForm form = teamFormFromRecord(team, DivisionItems, {}).form;
    form.setText("txtCity", "Riverton");
    Roster roster;
    roster.rows = {teamtest::rosterRow(4, false), teamtest::rosterRow(5, true)};
    TeamSaveResult r = applyTeamSave(league, 3, form, LineSlots::fromTeam(team), roster);
    ASSERT_TRUE(r.ok) << r.message;

    const TeamRecord after = league.readTeam(3);
    EXPECT_EQ(decodeName(after.City()), "Riverton");
    for (auto [off, width] : unowned)
        EXPECT_EQ(after.text(off, width), team.text(off, width)) << "offset " << off;
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(after.Lines(r).Reserved10(), team.Lines(r).Reserved10());
    // Team 2 is the neighbour directly before the saved record, where a wrong offset would be
    // likely to hit.
    EXPECT_TRUE(league.readTeam(2) == otherBefore);

    EXPECT_EQ(league.readPlayer(4).Inactive(), 1);
    EXPECT_EQ(league.readPlayer(5).Inactive(), 0);
    // Outside record 3 and the two Inactive bytes nothing moved.
    std::string teamsAfter = teamFile();
    // Record numbers start at 1, so team 3 begins after two whole records.
    const std::size_t t3 = 2 * TeamRecord::Size;
    // The record that was allowed to change gets its old bytes back, and then the complete file
    // must equal the earlier copy.
    teamsAfter.replace(t3, TeamRecord::Size, teamsBefore.substr(t3, TeamRecord::Size));
    EXPECT_EQ(teamsAfter, teamsBefore);
    std::string playersAfter = playerFile();
    for (int p : {4, 5}) {
        // The Inactive byte is at offset 231 of a player record. Just this one byte is put back
        // for each of the two players, so a change to another byte of theirs still fails.
        const std::size_t at = (p - 1) * PlayerRecord::Size + 231;
        playersAfter[at] = playersBefore[at];
    }
    EXPECT_EQ(playersAfter, playersBefore);
}

TEST_F(TeamSaveFiles, AFailingSaveWritesNothing)
{
    struct Case {
        const char* what;
        int recNo;
        const char* box;
        const char* text;
        int badPlayer;
    };
    // The failures arise at different points: a missing choice, 99999 in a two-byte integer, a
    // player number beyond the league, and team 9 in a league of three. In each case both files
    // must stay as they were.
    const Case cases[] = {
        {"no division selected", 3, "cmbDivision", "", 0},
        {"a number too large for its field", 3, "txtHomeW", "99999", 0},
        {"a roster row naming no player", 3, nullptr, nullptr, 99},
        {"a team record that does not exist", 9, nullptr, nullptr, 0},
    };
    // One copy serves all the cases, since none of them may change a file.
    const std::string teamsBefore = teamFile();
    const std::string playersBefore = playerFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TeamForm form = teamFormFromRecord(league.readTeam(3), DivisionItems, {}).form;
        // A visible edit goes into each case; without it, a save that wrote the team before
        // failing could leave the same bytes and pass.
        form.setText("txtCity", "Changed");
        if (c.box)
            form.setText(c.box, c.text);
        Roster roster;
        // The valid row comes before the bad one, so writing players one by one without checking
        // or undoing would leave player 4 changed.
        roster.rows = {teamtest::rosterRow(4, false)};
        if (c.badPlayer)
            roster.rows.push_back(teamtest::rosterRow(c.badPlayer, true));
        TeamSaveResult r = applyTeamSave(league, c.recNo, form, {}, roster);
        EXPECT_FALSE(r.ok);
        // rfind with start position 0 can match only at the beginning, so this tests the prefix.
        // The size check after it demands that a cause follows.
        EXPECT_EQ(r.message.rfind("Error saving team data.\r\n", 0), 0u) << r.message;
        EXPECT_GT(r.message.size(), std::string("Error saving team data.\r\n").size());
        EXPECT_EQ(teamFile(), teamsBefore);
        EXPECT_EQ(playerFile(), playersBefore);
    }
}

} // namespace

namespace {

TEST_F(TeamSaveFiles, SaveTeamWritesOnlyWhenValidationPasses)
{
    struct Case {
        const char* what;
        const char* city;
        bool answer;  // to every warning
        bool ok;
    };
    // A new team: statistics blank, default strategy; only warnings are left.
    TeamRecord fresh;
    // The new record keeps the old team code, so record 3 still belongs to the same team.
    fresh.setTeamCode(league.readTeam(3).TeamCode());
    SetDefaultTeamStrategy(fresh);
    editLeague(league, [&](LeagueEdit& ed) { ed.writeTeam(3, fresh); });

    // The refused cases come first because they leave the file alone; the last one really saves
    // and changes what later cases would read.
    const Case cases[] = {
        {"an error refuses", "", true, false},
        {"a warning answered No refuses", "Riverton", false, false},
        {"warnings answered Yes save", "Riverton", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string teamsBefore = teamFile();
        const std::string playersBefore = playerFile();
        TeamForm form = teamFormFromRecord(league.readTeam(3), DivisionItems, {}).form;
        form.setText("txtCity", c.city);
        Roster roster;
        roster.rows = {teamtest::rosterRow(4, true)};  // one active player: a warning
        int asked = 0;
        std::optional<TeamFinding> stopped;
        // The three callbacks are the question for a warning, the finding that stopped the save,
        // and the message of a failed write. The last must not be called here, so it fails the
        // test.
        TeamSaveDialogs dialogs{[&](const TeamFinding&) {
                                    ++asked;
                                    return c.answer;
                                },
                                [&](const TeamFinding& f) { stopped = f; },
                                [&](const std::string& m) { ADD_FAILURE() << m; }};
        EXPECT_EQ(SaveTeam(league, 3, form, roster, {}, LinesGrid{}, {}, dialogs), c.ok);
        // A refusal has to name the finding that caused it, and a successful save must name none.
        EXPECT_EQ(stopped.has_value(), !c.ok);
        EXPECT_EQ(teamFile() != teamsBefore, c.ok);
        if (!c.ok) {
            EXPECT_EQ(playerFile(), playersBefore);
        } else {
            // Without this check the last case could pass even if the warnings had never been put
            // to the user.
            EXPECT_GT(asked, 0);
        }
    }
}

} // namespace

namespace {

// Saving a team unedited and showing it again gives the same boxes, for
// every team of a generated league.
TEST(TeamSaveRoundTrip, UneditedTeamsShowTheSameAfterSaving)
{
    vkrtest::TempDir dir;
    vkrdemo::writeDemoLeague(dir.path(), {.teams = 6});
    League league;
    league.open(dir.path());
    std::vector<int> divisions;
    for (int d = 1; d <= readNumber(league.readLeague().NumDivisions()); ++d)
        divisions.push_back(d);
    // 0 is added by hand because the loop gives only the numbers from 1 to the league's division
    // count.
    divisions.push_back(0);

    league.forEachTeam([&](int recNo, const TeamRecord& team) {
        SCOPED_TRACE(recNo);
        // The form needs the team's real goalies for its goalie list, so the roster is built
        // before the form.
        const TeamRoster shown = buildTeamRoster(league, team.code3());
        const TeamForm form = teamFormFromRecord(team, divisions, shown.goalies).form;
        const TeamSavePlan plan = buildTeamSave(team, form, LineSlots::fromTeam(team), shown.roster);
        // This returns from the lambda only, so the remaining teams are still tried.
        ASSERT_TRUE(plan.ok) << plan.failure;
        // Compares what is shown and not the bytes, because a save may write the same value with
        // different padding. The line slots are not part of the form and get their own check.
        EXPECT_EQ(teamFormFromRecord(plan.record, divisions, shown.goalies).form, form);
        EXPECT_TRUE(LineSlots::fromTeam(plan.record) == LineSlots::fromTeam(team));
    });
}

} // namespace

TEST(TeamSaveWrites, AFailedWritePutsBackThePlayersAlreadyWritten)
{
    auto make = [](const std::string& dir) {
        vkrdemo::DemoOptions o;
        o.teams = 2;
        o.playersPerTeam = 4;
        vkrdemo::writeDemoLeague(dir, o);
    };
    // The helper gets two parts: one that makes a league in a directory, and one that saves and
    // returns the error message, empty on success.
    vkrtest::expectEveryFailedWritePutsBack(make, [](League& league) {
        const TeamRecord team = league.readTeam(2);
        TeamForm form = teamFormFromRecord(team, DivisionItems, {}).form;
        form.setText("txtCity", "Riverton");
        // Every Active flag flips, so a record not put back shows; player 4
        // is listed twice and must end as he started.
        auto flipped = [&](int recNo) { return teamtest::rosterRow(recNo, league.readPlayer(recNo).Inactive() != 0); };
        Roster roster;
        // Both rows of player 4 are made before the save, so they ask for the same value. His
        // second write finds a record that the first one already changed; putting back just what
        // the second found would leave him flipped.
        roster.rows = {flipped(2), flipped(3), flipped(4), flipped(4)};
        const TeamSaveResult r = applyTeamSave(league, 2, form, LineSlots::fromTeam(team), roster);
        // The helper sees only the message, so an empty one has to mean success and nothing else.
        EXPECT_EQ(r.ok, r.message.empty());
        return r.message;
    });
}
