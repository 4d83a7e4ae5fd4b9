// The alignment tree: built from the league record and the team records,
// changed by drops, written back as division and conference digits.
#include "admin/Alignment.h"

#include "LeagueFixture.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "common/League.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

// Character d of divConf is the conference digit of division d, and divisions past its end get
// "1": with "112", DIV3 lies in conference 2 and DIV4 to DIV8 carry "1". All four conferences and
// eight divisions are named whatever the counts say, so a tree that shows too many nodes has
// ignored the counts.
LeagueRecord leagueRecord(int conferences, int divisions, const std::string& divConf)
{
    LeagueRecord l;
    l.setLeagueName("Test League");
    l.setNumConferences(std::to_string(conferences));
    l.setNumDivisions(std::to_string(divisions));
    for (int c = 1; c <= 4; ++c)
        l.setConferenceNames(c, "Conf " + std::to_string(c));
    for (int d = 1; d <= 8; ++d) {
        // The name goes into a local block first and reaches the record only through setDivisions.
        DivisionBlock b = l.Divisions(d);
        b.setDivisionName("Div " + std::to_string(d));
        l.setDivisions(d, b);
        l.setDivisionConference(d, d <= static_cast<int>(divConf.size()) ? divConf.substr(d - 1, 1) : "1");
    }
    return l;
}

// The city carries a NUL and blanks behind it and the nickname a blank in front. A node text such
// as "Avon Blades" therefore comes out right only if the padding is cut and a single blank joins
// the two.
TeamRecord team(const std::string& city, const std::string& division)
{
    TeamRecord t;
    t.setCity(city + std::string(1, '\0') + "   ");
    t.setNickname(" Blades");
    t.setDivision(division);
    return t;
}

// Hands the teams to the tree through a callback, as a league's own reader would, without any
// files. Numbering starts at 2, so teams[0] becomes TEAM2 and teams[4] becomes TEAM6.
Alignment build(const LeagueRecord& l, const std::vector<TeamRecord>& teams)
{
    return Alignment::build(l, [&teams](const std::function<void(int, const TeamRecord&)>& fn) {
        for (std::size_t i = 0; i < teams.size(); ++i)
            fn(static_cast<int>(i) + 2, teams[i]);
    });
}

// "KEY<PARENT" for every node below the league, in the tree's order.
std::string shape(const Alignment& a)
{
    // Each entry ends in a blank, the last one too, so the expected strings below must end in one
    // as well. A parent stands before its children.
    std::string out;
    for (const std::string& k : a.keysInOrder())
        if (k != AlignmentLeagueKey)
            out += k + "<" + a.node(k)->parent + " ";
    return out;
}

} // namespace

TEST(Alignment, TwoConferencesFourDivisions)
{
    // Avon is TEAM2 and goes to DIV3, and so on down the list. Bree (TEAM3) and Eton (TEAM6) share
    // DIV1 and keep their record order there.
    const auto a = build(leagueRecord(2, 4, "1122"),
                         {team("Avon", "3"), team("Bree", "1"), team("Cole", "4"), team("Dale", "2"), team("Eton", "1")});
    EXPECT_TRUE(a.hasConferences());
    EXPECT_EQ(shape(a), "CONF1<LEAGUE DIV1<CONF1 TEAM3<DIV1 TEAM6<DIV1 DIV2<CONF1 TEAM5<DIV2 CONF2<LEAGUE "
                        "DIV3<CONF2 TEAM2<DIV3 DIV4<CONF2 TEAM4<DIV4 ");
    EXPECT_EQ(a.root().text, "Test League");
    EXPECT_TRUE(a.node("CONF2")->expanded);
    EXPECT_TRUE(a.node("DIV4")->expanded);
    EXPECT_FALSE(a.node("TEAM2")->expanded);
    EXPECT_EQ(a.node("TEAM2")->text, "Avon Blades");
    EXPECT_EQ(a.node("DIV3")->text, "Div 3");
}

TEST(Alignment, NoConferencesAndUnplaceableNodesHangUnderTheLeague)
{
    // Built by count and character, because a plain "\0" literal would give an empty string.
    std::string nul(1, '\0');
    // Only Avon names one of the two divisions. A NUL, "0", a number past the count ("7") and a
    // letter all leave the team directly under the league, behind the divisions.
    const auto a = build(leagueRecord(0, 2, "11"), {team("Avon", "2"), team("Bree", nul), team("Cole", "0"),
                                                    team("Dale", "7"), team("Eton", "x")});
    EXPECT_FALSE(a.hasConferences());
    EXPECT_EQ(shape(a), "DIV1<LEAGUE DIV2<LEAGUE TEAM2<DIV2 TEAM3<LEAGUE TEAM4<LEAGUE TEAM5<LEAGUE TEAM6<LEAGUE ");

    // Division 2 has a NUL and division 3 a "9" where only conferences 1 and 2 exist, so both
    // follow the conferences at league level. CONF2 is still listed although nothing lies in it.
    const auto c = build(leagueRecord(2, 3, "1" + nul + "9"), {});
    EXPECT_EQ(shape(c), "CONF1<LEAGUE DIV1<CONF1 CONF2<LEAGUE DIV2<LEAGUE DIV3<LEAGUE ");
}

TEST(Alignment, AllowedAndIgnoredDrops)
{
    // One drop on a fresh tree; conferences chooses between a league with two of them and one with
    // none.
    struct Case {
        bool conferences;
        const char* dragged;
        const char* target;
        bool allowed;
    };
    // A team may go to a division or the league. A division may go to a conference, or to the
    // league only when there are no conferences. A drop on the present parent, such as DIV1 on
    // CONF1, counts as allowed. TEAM9 and DIV9 are keys without a node.
    const Case cases[] = {
        {true, "TEAM2", "LEAGUE", true},  {true, "TEAM2", "DIV2", true},   {true, "TEAM2", "DIV3", true},
        {true, "DIV1", "CONF2", true},    {true, "DIV1", "CONF1", true},   {true, "DIV1", "LEAGUE", false},
        {true, "TEAM2", "TEAM3", false},  {true, "TEAM2", "CONF1", false}, {true, "DIV1", "DIV2", false},
        {true, "DIV1", "TEAM2", false},   {true, "CONF1", "LEAGUE", false}, {true, "LEAGUE", "CONF1", false},
        {true, "TEAM2", "TEAM2", false},  {true, "TEAM9", "DIV1", false},  {true, "TEAM2", "DIV9", false},
        {false, "DIV1", "LEAGUE", true},  {false, "TEAM2", "LEAGUE", true}, {false, "TEAM2", "DIV2", true},
        {false, "DIV1", "DIV2", false},   {false, "DIV1", "TEAM2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dragged) + " on " + c.target + (c.conferences ? " with" : " without"));
        // Built anew for each case, so that an allowed drop cannot alter the start of the next
        // one. TEAM2 starts in DIV1 and TEAM3 in DIV3.
        auto a = build(leagueRecord(c.conferences ? 2 : 0, 3, "112"), {team("Avon", "1"), team("Bree", "3")});
        const std::string before = shape(a);
        // canDrop is asked before drop changes the tree, and the two must give the same answer.
        EXPECT_EQ(a.canDrop(c.dragged, c.target), c.allowed);
        EXPECT_EQ(a.drop(c.dragged, c.target), c.allowed);
        if (c.allowed) {
            EXPECT_EQ(a.node(c.dragged)->parent, c.target);
        } else {
            EXPECT_EQ(shape(a), before);
        }
    }
    EXPECT_TRUE(Alignment::canDrag("TEAM2"));
    EXPECT_TRUE(Alignment::canDrag("DIV1"));
    EXPECT_FALSE(Alignment::canDrag("CONF1"));
    EXPECT_FALSE(Alignment::canDrag("LEAGUE"));
}

TEST(Alignment, DivisionMovesWithItsTeamsAndOwnParentKeepsItsPlace)
{
    auto a = build(leagueRecord(2, 4, "1122"), {team("Avon", "2"), team("Bree", "1"), team("Cole", "1")});
    // DIV2 goes behind DIV3 and DIV4, the divisions CONF2 already has, and TEAM2 stays its child.
    EXPECT_TRUE(a.drop("DIV2", "CONF2"));
    EXPECT_EQ(shape(a), "CONF1<LEAGUE DIV1<CONF1 TEAM3<DIV1 TEAM4<DIV1 CONF2<LEAGUE DIV3<CONF2 DIV4<CONF2 "
                        "DIV2<CONF2 TEAM2<DIV2 ");
    // A drop on the own parent succeeds but moves nothing; taking TEAM3 out and appending it again
    // would give TEAM4, TEAM3.
    EXPECT_TRUE(a.drop("TEAM3", "DIV1"));
    EXPECT_EQ(a.node("DIV1")->children, (std::vector<std::string>{"TEAM3", "TEAM4"}));
    EXPECT_TRUE(a.drop("TEAM3", "DIV2"));
    EXPECT_EQ(a.node("DIV2")->children, (std::vector<std::string>{"TEAM2", "TEAM3"}));
}

TEST(Alignment, SavedBytes)
{
    vkrtest::TempDir dir;
    vkrtest::LeagueFixture f;
    f.league = leagueRecord(2, 4, "1122");
    // The fixture numbers its teams from 2, so a, b and c are TEAM2, TEAM3 and TEAM4 in the drops
    // below.
    const int a = f.addTeam("AAA"), b = f.addTeam("BBB"), c = f.addTeam("CCC");
    f.team(a).setDivision("1");
    f.team(b).setDivision("3");
    f.team(c).setDivision(std::string(1, '\0'));
    // Replaces the "2" from "1122", so DIV4 starts under the league and its conference byte has to
    // survive the save as a NUL.
    f.league.setDivisionConference(4, std::string(1, '\0'));
    f.write(dir.path());

    League lg;
    lg.open(dir.path());
    LeagueRecord rec = lg.readLeague();
    auto tree = Alignment::build(rec, lg);
    EXPECT_EQ(tree.node("DIV4")->parent, AlignmentLeagueKey);
    ASSERT_TRUE(tree.drop("DIV2", "CONF2"));
    ASSERT_TRUE(tree.drop("TEAM2", "DIV4"));
    ASSERT_TRUE(tree.drop("TEAM3", "LEAGUE"));
    ASSERT_TRUE(tree.drop("TEAM4", "DIV2"));
    SaveAlignment(tree, rec, lg);
    lg.close();

    // Only the division byte of each team changes, and the league record is
    // written with the new conferences in the same batch.
    const std::string teams = vkrtest::readAll(dir.file("TEAMV3.DAT"));
    // The fixture is brought to the expected state by hand: TEAM2 went to DIV4, TEAM3 to the
    // league, which is saved as "0", and TEAM4 to DIV2.
    f.team(a).setDivision("4");
    f.team(b).setDivision("0");
    f.team(c).setDivision("2");
    EXPECT_EQ(vkrtest::byteDifference(teams, f.teamBytes()), "");
    // Looks at offset 912 of the file directly, so this check does not depend on how the fixture
    // lays out its bytes.
    EXPECT_EQ(teams[866 + 46], '4');
    // SaveAlignment also updates the caller's record. DIV1 keeps 1, DIV2 now has 2, DIV3 keeps 2
    // and DIV4 keeps its NUL, which is appended as a character because a literal would end there.
    EXPECT_EQ(rec.text(441, 8).substr(0, 4), std::string("12") + "2" + '\0');
    // Divisions 5 to 8 lie past the division count and must keep their digits.
    EXPECT_EQ(rec.text(445, 4), f.league.text(445, 4));
    f.league.setDivisionConference(2, "2");
    EXPECT_EQ(vkrtest::byteDifference(vkrtest::readAll(dir.file("LEAGUE.DAT")), f.leagueBytes()), "");
}

TEST(Alignment, WithoutConferencesTheLeagueRecordStays)
{
    // The "9" names no conference; with a conference count of 0, applyToLeague must leave even
    // such a digit alone.
    auto a = build(leagueRecord(0, 2, "91"), {team("Avon", "1")});
    ASSERT_TRUE(a.drop("DIV1", "LEAGUE"));
    LeagueRecord rec = leagueRecord(0, 2, "91");
    const LeagueRecord before = rec;
    a.applyToLeague(rec);
    EXPECT_EQ(rec, before);
    EXPECT_EQ(a.teamDivision(2), '1');
    // A team number that is not in the tree gives the same digit as a team under the league.
    EXPECT_EQ(a.teamDivision(99), '0');
}

TEST(Alignment, AFailedTeamWritePutsBackTheTeamsAlreadyWritten)
{
    auto make = [](const std::string& dir) {
        vkrtest::LeagueFixture f;
        f.league = leagueRecord(2, 4, "1122");
        for (const char* code : {"AAA", "BBB", "CCC"})
            f.team(f.addTeam(code)).setDivision("1");
        f.write(dir);
    };
    vkrtest::expectEveryFailedWritePutsBack(make, [](League& lg) {
        LeagueRecord rec = lg.readLeague();
        auto tree = Alignment::build(rec, lg);
        // The four drops change three team records and the league record, so there are writes to
        // fail in both files.
        tree.drop("TEAM2", "DIV4");
        tree.drop("TEAM3", "DIV2");
        tree.drop("TEAM4", "DIV3");
        tree.drop("DIV2", "CONF2");
        return vkrtest::failureOf([&] { SaveAlignment(tree, rec, lg); });
    });
}

TEST(Alignment, AFailedLeagueWritePutsBackTheTeamMoves)
{
    // The league record is written after the teams: when it fails, the teams
    // go back too and the caller's record keeps its conferences.
    vkrtest::TempDir dir;
    vkrtest::LeagueFixture f;
    f.league = leagueRecord(2, 4, "1122");
    for (const char* code : {"AAA", "BBB"})
        f.team(f.addTeam(code)).setDivision("1");
    f.write(dir.path());
    League lg;
    lg.open(dir.path());
    // Taken after the league was opened, so that only what the save does can show up as a
    // difference.
    const auto before = vkrtest::folderBytes(dir.path());
    LeagueRecord rec = lg.readLeague();
    const LeagueRecord read = rec;
    auto tree = Alignment::build(rec, lg);
    ASSERT_TRUE(tree.drop("TEAM2", "DIV4"));
    ASSERT_TRUE(tree.drop("DIV2", "CONF2"));
    {
        int leagueWrites = 0;
        // The counter rises only for writes to LEAGUE.DAT, and just the first of them fails with
        // ENOSPC. Later writes succeed, which lets the teams be put back.
        io::ScopedFaultHook full([&](io::Step step, const std::string& path) {
            return step == io::Step::Write && path.ends_with("/LEAGUE.DAT") && ++leagueWrites == 1 ? ENOSPC : 0;
        });
        const std::string message = vkrtest::failureOf([&] { SaveAlignment(tree, rec, lg); });
        EXPECT_NE(message.find("LEAGUE.DAT"), std::string::npos) << message;
    }
    EXPECT_EQ(rec, read);
    EXPECT_TRUE(vkrtest::folderBytes(dir.path()) == before);
}
