// The player window's field table and its conversions, without widgets: the
// table covers every byte of the record once, a load followed by a save
// changes only the listed normalisations, and each conversion stores or
// refuses as its kind says.

#include "LeagueFixture.h"
#include "common/NumberText.h"
#include "player/PlayerFields.h"
#include "player/PlayerForm.h"
#include "player/PlayerValidation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vkr;
using namespace std::string_literals;

namespace {

// A believable player over random bytes: the bytes no box shows stay random.
PlayerRecord samplePlayer(std::uint32_t seed = 7)
{
    // Only what the checks and the expected results depend on is set after this. A byte that a
    // save must keep holds seeded noise, so losing it shows up as a difference, which an all-zero
    // record would hide.
    PlayerRecord p = vkrtest::randomRecord<PlayerRecord>(seed);
    // The bytes after the terminator are leftovers that the form does not show. A save fills the
    // rest of the field with zeros, so XY here and Q in the first name must be gone afterwards.
    p.setLastName("Smith\0XY"s);
    p.setFirstName("John\0Q"s);
    p.setPosition("G\0"s);
    // Rank 1 holds a zero byte, ranks 2 to 5 a blank and rank 6 the primary position. The
    // validation refuses a player with no box ranked 1, so one of them must be "1" for the round
    // trip to pass.
    for (int i = 1; i <= 6; ++i)
        p.setPosRank(i, i == 6 ? "1" : (i == 1 ? "\0"s : " "));
    // The lower-case letter, and the 3 in the next field, are values the form accepts but does not
    // write itself: a save turns them into "Y" and 0.
    p.setRookie("y");
    p.setInactive(3);
    p.setGameFatigue(3900);
    // The figures satisfy the validation: 20 goals cover 5 + 1 and 3 + 1, and 60 games cover 3 + 1
    // as well as the goalie's 20 + 15 + 5. Points are left random on purpose, so that a save has
    // to work them out.
    auto stats = [](PlayerStatBlock b) {
        b.setGP(60);
        b.setGoals(20);
        b.setAssists(30);
        b.setPPG(5);
        b.setSHG(1);
        b.setGWG(3);
        b.setGTG(1);
        return b;
    };
    p.setRealStats(stats(p.RealStats()));
    p.setGameStats(stats(p.GameStats()));
    // Both texts are numbers written shorter than the form writes them, so a round trip has to
    // turn them into "2.50" and "0.900".
    auto goalie = [](GoalieStatBlock g) {
        g.setGAAvg("2.5\0\0"s);
        g.setSvPct(".9\0\0\0\0"s);
        g.setW(20);
        g.setL(15);
        g.setT(5);
        return g;
    };
    p.setRealGoalie(goalie(p.RealGoalie()));
    p.setGameGoalie(goalie(p.GameGoalie()));
    return p;
}

// Load, validate and save as the window does; fails the test when the
// validation refuses.
PlayerRecord roundTrip(const PlayerRecord& p, std::string* failure = nullptr)
{
    // The order matters: the form is filled, then checked, then stored. The validation may rewrite
    // texts in the form, and it supplies the fatigue in seconds that formToPlayer takes as an
    // argument.
    Form form(playerFieldTable());
    playerToForm(p, form);
    // The sample's team code is random bytes. With an empty team text the save leaves the stored
    // code alone, so those bytes can be compared too.
    form.setText("cmbTeam", "");  // no entry of the team list matched
    const PlayerValidation v = ValidatePlayer(form);
    EXPECT_TRUE(v.ok) << v.message;
    // The save starts from a copy of the loaded record, because bytes without a box can only come
    // from there. A blank record would lose them.
    PlayerRecord out = p;
    const std::string f = formToPlayer(form, v.gameFatigueSecs, out);
    if (failure)
        *failure = f;
    return out;
}

} // namespace

TEST(PlayerFields, TableHoldsThe146BoxesAndCoversEveryByteOnce)
{
    int texts = 0;
    // One counter for each byte of the record. A box whose field runs past the end makes at()
    // throw, which fails the test instead of writing outside the vector.
    std::vector<int> owner(PlayerRecord::Size, 0);
    for (const PlayerBox& b : playerBoxes()) {
        if (b.def.kind == ControlKind::Text)
            ++texts;
        // Boxes of these two conversions do not count as owners of their bytes. The check stands
        // after the text count, so a text box among them is still one of the 146.
        if (b.conversion == Conversion::Derived || b.conversion == Conversion::Injured)
            continue;
        for (std::size_t i = 0; i < b.field.width; ++i)
            ++owner.at(b.field.offset + i);
    }
    EXPECT_EQ(texts, 146);
    // The bytes no box shows, kept as read.
    const std::pair<std::size_t, std::size_t> kept[] = {
        {PlayerRecord::RealStatsOffset + PlayerStatBlock::LongPtStreakOffset, 4},
        {PlayerRecord::GameStatsOffset + PlayerStatBlock::ShotOnGoalRatingOffset, 4},
        {PlayerRecord::GameGoalieOffset + GoalieStatBlock::SaveReboundRatingOffset, 4},
        {PlayerRecord::Unknown211Offset, 2}, {PlayerRecord::Unknown215Offset, 3},
        {PlayerRecord::Unknown257Offset, 2}};
    // The kept ranges go into the same counters as the boxes. A byte that is both listed here and
    // shown by a box ends at 2, and one that is in neither place ends at 0, so a new box for a
    // kept byte also needs its range removed from the list.
    for (auto [off, n] : kept)
        for (std::size_t i = 0; i < n; ++i)
            ++owner.at(off + i);
    for (std::size_t i = 0; i < owner.size(); ++i)
        EXPECT_EQ(owner[i], 1) << "byte " << i;
}

TEST(PlayerFields, LimitsKeysAndChangeKindsFollowTheBoxes)
{
    struct Case {
        const char* name;
        int max;
        KeyClass keys;
        ChangeKind change;
        bool readOnly;
        int page;
    };
    // The rows sample the different kinds of box, not the whole table. The real and game boxes of
    // a pair may differ: txtRCoin takes one digit and txtLCoin two, so a limit cannot be carried
    // over from one to the other.
    const Case cases[] = {
        {"txtLName", 14, KeyClass::Any, ChangeKind::Recalc, false, PageStatistics},
        {"txtPos", 12, KeyClass::Any, ChangeKind::None, true, PageStatistics},
        {"txtRGls", 3, KeyClass::Digits, ChangeKind::Recalc, false, PageStatistics},
        {"txtLPlusMinus", 3, KeyClass::DigitsMinus, ChangeKind::Mark, false, PageStatistics},
        {"txtRGAvg", 0, KeyClass::Decimal, ChangeKind::Recalc, false, PageStatistics},
        {"txtLPct", 5, KeyClass::Decimal, ChangeKind::Recalc, false, PageStatistics},
        {"txtRPts", 3, KeyClass::Any, ChangeKind::None, true, PageStatistics},
        {"txtLSOGA", 4, KeyClass::Any, ChangeKind::None, true, PageStatistics},
        {"txtRCoin", 1, KeyClass::Digits, ChangeKind::Mark, false, PageRatings},
        {"txtLCoin", 2, KeyClass::Digits, ChangeKind::Mark, false, PageRatings},
        {"txtRPIM", 3, KeyClass::Digits, ChangeKind::Mark, false, PageRatings},
        {"txtRock", 1, KeyClass::ZeroToThree, ChangeKind::Mark, false, PageRatings},
        {"txtSkating", 1, KeyClass::ZeroToSix, ChangeKind::Mark, false, PageRatings},
        {"txtShotPct_3", 2, KeyClass::Digits, ChangeKind::Mark, false, PageRatings},
        {"txtPosRank_6", 1, KeyClass::ZeroToSix, ChangeKind::Recalc, false, PageRatings},
        {"txtGameFatigue", 5, KeyClass::MinSecOneColon, ChangeKind::Mark, false, PageRatings},
        {"txtShotWideRating", 0, KeyClass::Digits, ChangeKind::Mark, false, PageRatings},
        {"txtUsage", 0, KeyClass::Any, ChangeKind::None, true, PageStatistics},
    };
    for (const Case& c : cases) {
        const PlayerBox* b = findPlayerBox(c.name);
        // The assertion must end the test here, since the lines below read through the pointer.
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->def.maxLength, c.max) << c.name;
        EXPECT_EQ(b->def.keys, c.keys) << c.name;
        EXPECT_EQ(b->change, c.change) << c.name;
        EXPECT_EQ(b->def.readOnly, c.readOnly) << c.name;
        // There is no column for this flag because it follows from the change kind: a box marks
        // the player as changed exactly when its kind is not None.
        EXPECT_EQ(b->def.marksDirty, c.change != ChangeKind::None) << c.name;
        EXPECT_EQ(b->def.page, c.page) << c.name;
    }
}

TEST(PlayerForm, LoadThenSaveChangesOnlyTheNormalisations)
{
    const PlayerRecord p = samplePlayer();
    std::string failure;
    const PlayerRecord out = roundTrip(p, &failure);
    EXPECT_EQ(failure, "");

    // The expected record is the loaded one plus the edits below, so any other byte a save touches
    // fails. A new normalisation in the save needs its own line here.
    PlayerRecord expected = p;
    expected.setLastName("Smith");
    expected.setFirstName("John");
    // The zero byte loads as an empty box, and an empty rank is saved as a blank.
    expected.setPosRank(1, " ");
    expected.setRookie("Y");
    // A stored 3 loads as active, so the save writes 0. The value 1 is the one that the tests load
    // as inactive.
    expected.setInactive(0);
    // Goals plus assists, 20 + 30, replace the random points in both blocks. The blocks are edited
    // apart from the record, so they must be set back on it to count.
    PlayerStatBlock real = expected.RealStats(), game = expected.GameStats();
    real.setPoints(50);
    game.setPoints(50);
    expected.setRealStats(real);
    expected.setGameStats(game);
    GoalieStatBlock rg = expected.RealGoalie(), gg = expected.GameGoalie();
    for (GoalieStatBlock* g : {&rg, &gg}) {
        g->setGAAvg("2.50");
        g->setSvPct("0.900");
    }
    expected.setRealGoalie(rg);
    expected.setGameGoalie(gg);
    // Comparing byte by byte names the offset of each difference, which a comparison of whole
    // records would not.
    for (std::size_t i = 0; i < PlayerRecord::Size; ++i)
        EXPECT_EQ(out.bytes()[i], expected.bytes()[i]) << "byte " << i;

    // Saved again, nothing changes any more.
    EXPECT_EQ(roundTrip(out), out);
}

TEST(PlayerForm, ShownTexts)
{
    PlayerRecord p = samplePlayer();
    PlayerStatBlock r = p.RealStats();
    // The two blocks get opposite signs because a positive value is shown with a plus: 7 becomes
    // "+7", -4 stays "-4", and zero has no sign.
    r.setPlusMinus(-4);
    p.setRealStats(r);
    PlayerStatBlock g = p.GameStats();
    g.setPlusMinus(7);
    p.setGameStats(g);
    p.setInactive(1);
    // The injured box has no value of its own to set here: it is ticked because games injured is
    // above zero.
    p.setGamesInjured(3);
    p.setTeamCode("BOS");
    Form form(playerFieldTable());
    playerToForm(p, form);
    EXPECT_EQ(form.text("txtLName"), "Smith");
    EXPECT_EQ(form.text("txtFName"), "John");
    EXPECT_EQ(form.text("txtPos"), "G");
    EXPECT_EQ(form.text("txtRPlusMinus"), "-4");
    EXPECT_EQ(form.text("txtLPlusMinus"), "+7");
    EXPECT_EQ(form.text("txtRPts"), "50");
    EXPECT_EQ(form.text("txtRGAvg"), "2.50");
    EXPECT_EQ(form.text("txtLPct"), "0.900");
    EXPECT_EQ(form.text("txtPosRank_1"), "");
    EXPECT_EQ(form.text("txtPosRank_6"), "1");
    // 3900 seconds are 65 whole minutes. Minutes are not carried into hours.
    EXPECT_EQ(form.text("txtGameFatigue"), "65:00");
    EXPECT_EQ(form.text("cmbTeam"), "BOS");
    EXPECT_TRUE(form.checked("chkRookie"));
    EXPECT_FALSE(form.checked("chkActive"));
    EXPECT_TRUE(form.checked("chkInjured"));

    EXPECT_EQ(fatigueText(0), "0:00");
    EXPECT_EQ(fatigueText(75), "1:15");
    // The largest signed 16-bit value: 546 * 60 = 32760, which leaves 7 seconds. It can be shown
    // although the validation refuses more than 545 minutes.
    EXPECT_EQ(fatigueText(32767), "546:07");
    EXPECT_EQ(averageText("abc", 2), "abc");
    // Only a text read whole is reformatted; "1e2" is not 1 goal against.
    EXPECT_EQ(averageText("1e2", 2), "1e2");
    // A leading tab keeps the text from counting as a number, while the leading blank in the next
    // row is read and dropped.
    EXPECT_EQ(averageText("\t2.5", 2), "\t2.5");
    EXPECT_EQ(averageText(" 2.5", 2), "2.50");
    // An empty average stays empty and does not become "0.000", so a player without one can be
    // told from a player with zero.
    EXPECT_EQ(averageText("", 3), "");
    EXPECT_EQ(signedText(0), "0");

    // Skipped boxes keep what the form held.
    form.setText("txtRMins", "keep");
    playerToForm(p, form, {"txtRMins"});
    EXPECT_EQ(form.text("txtRMins"), "keep");

    // A zero record: empty names, no team, active, not a rookie, empty averages.
    Form zero(playerFieldTable());
    playerToForm(PlayerRecord(), zero);
    EXPECT_EQ(zero.text("txtLName"), "");
    // The team text is the three stored bytes as they are, not cut at the first zero as the names
    // are.
    EXPECT_EQ(zero.text("cmbTeam"), "\0\0\0"s);
    EXPECT_TRUE(zero.checked("chkActive"));
    EXPECT_FALSE(zero.checked("chkRookie"));
    EXPECT_EQ(zero.text("txtRGAvg"), "");
    EXPECT_EQ(zero.text("txtRGP"), "0");
}

TEST(PlayerForm, ConversionsStoreOrKeepTheOldValue)
{
    struct Case {
        const char* box;
        const char* text;
        const char* failure;
        // Reads back the one stored value a row is about. The wide return type lets unsigned,
        // signed and 16-bit fields share the table.
        std::function<long long(const PlayerRecord&)> field;
        long long expected;
    };
    auto realGoals = [](const PlayerRecord& p) { return p.RealStats().Goals(); };
    auto assistRate = [](const PlayerRecord& p) { return p.AssistRating(); };
    auto plusMinus = [](const PlayerRecord& p) { return p.RealStats().PlusMinus(); };
    auto shotOnGoal = [](const PlayerRecord& p) { return p.RealStats().ShotOnGoalRating(); };
    auto saveRebound = [](const PlayerRecord& p) { return p.RealGoalie().SaveReboundRating(); };
    const PlayerRecord base = samplePlayer();
    // The ratings come from the random bytes, so the old values are taken from the record for the
    // rows that must leave them unchanged.
    const long long oldSog = base.RealStats().ShotOnGoalRating();
    const long long oldRebound = base.RealGoalie().SaveReboundRating();
    const long long oldAssist = base.AssistRating();
    // Two ways of reading show here. Goals and plus/minus take the leading number, so "12abc"
    // gives 12 and an empty box 0, while these ratings refuse such texts. Halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. A value too large for its field, such as 999 goals
    // where 255 is the top, keeps the old one.
    const Case cases[] = {
        {"txtRGls", "999", "Overflow", realGoals, 20},
        {"txtRGls", "255", "", realGoals, 255},
        {"txtRGls", "2.5", "", realGoals, 2},
        {"txtRGls", "3.5", "", realGoals, 4},
        {"txtRGls", "", "", realGoals, 0},
        {"txtRGls", "12abc", "", realGoals, 12},
        {"txtAssistRate", "40000", "Overflow", assistRate, oldAssist},
        {"txtAssistRate", "32767", "", assistRate, 32767},
        {"txtRPlusMinus", "-12", "", plusMinus, -12},
        {"txtRPlusMinus", "1-2", "", plusMinus, 1},
        {"txtRPlusMinus", "+3", "", plusMinus, 3},
        {"txtShotOnGoalRating", "", "Type mismatch", shotOnGoal, oldSog},
        {"txtShotOnGoalRating", "1-2", "Type mismatch", shotOnGoal, oldSog},
        // A rating is a number only when readNumber reads all of it: leading
        // blanks are read, a trailing blank, a tab or an exponent is not.
        {"txtShotOnGoalRating", " 7", "", shotOnGoal, 7},
        {"txtShotOnGoalRating", " 7 ", "Type mismatch", shotOnGoal, oldSog},
        {"txtShotOnGoalRating", "1e2", "Type mismatch", shotOnGoal, oldSog},
        {"txtShotOnGoalRating", "\t5", "Type mismatch", shotOnGoal, oldSog},
        {"txtShotOnGoalRating", "256", "Overflow", shotOnGoal, oldSog},
        {"txtSaveReboundRating", "", "Type mismatch", saveRebound, oldRebound},
    };
    for (const Case& c : cases) {
        Form form(playerFieldTable());
        playerToForm(base, form);
        form.setText("cmbTeam", "");
        form.setText(c.box, c.text);
        // Each row gets a new form and a new copy of the record, so a value stored by one row
        // cannot pass for the old value in the next.
        PlayerRecord rec = base;
        // The validation is left out, so that texts it might refuse still reach the conversion.
        EXPECT_EQ(formToPlayer(form, base.GameFatigue(), rec), c.failure) << c.box << " " << c.text;
        EXPECT_EQ(c.field(rec), c.expected) << c.box << " " << c.text;
        // Every other box still converted: the points were set.
        EXPECT_EQ(rec.GameStats().Points(), 50) << c.box;
    }
}

TEST(PlayerForm, SpecialRowsSave)
{
    const PlayerRecord base = samplePlayer();
    Form form(playerFieldTable());
    playerToForm(base, form);
    form.setText("txtPosRank_2", "");
    form.setText("txtLGAvg", "");
    // Fourteen characters are the most the box takes. The field has 15 bytes, so a terminating
    // zero still fits.
    form.setText("txtLName", "Fourteen-chars");
    form.setText("cmbTeam", "NYR");
    form.setChecked("chkActive", false);
    form.setChecked("chkRookie", false);
    PlayerRecord rec = base;
    // The 75 seconds come from the argument. The fatigue box still says 65:00, so the stored 75
    // shows that the save does not read its text.
    EXPECT_EQ(formToPlayer(form, 75, rec), "");
    EXPECT_EQ(rec.PosRank(2), " ");
    // An emptied average is stored as zero bytes, whereas the emptied rank above it is stored as a
    // blank.
    EXPECT_EQ(rec.GameGoalie().GAAvg(), std::string(5, '\0'));
    EXPECT_EQ(rec.LastName(), "Fourteen-chars\0"s);
    EXPECT_EQ(rec.TeamCode(), "NYR");
    EXPECT_EQ(rec.Inactive(), 1);
    EXPECT_EQ(rec.Rookie(), "N");
    EXPECT_EQ(rec.GameFatigue(), 75);

    form.setText("cmbTeam", "");  // no team chosen: the stored code stays
    // The code is changed in the record after NYR was saved, so the check shows that the save
    // keeps what the record holds now and not the last team chosen.
    rec.setTeamCode("\0\0\0"s);
    formToPlayer(form, 75, rec);
    EXPECT_EQ(rec.TeamCode(), "\0\0\0"s);
}
