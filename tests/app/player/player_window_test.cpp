// The player window as a user drives it: loading and saving, typing, the
// save questions, the search, the locked state and closing.

#include "PlayerWindowFixture.h"
#include "common/LeagueEdit.h"

#include "common/FieldTable.h"
#include "common/NumberText.h"
#include "player/CalcModes.h"
#include "player/PlayerFields.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

using vkr::ui::Answer;
using vkr::ui::Icon;

namespace vkrtest {
namespace {

class PlayerWindow : public PlayerWindowTest {};

TEST_F(PlayerWindow, SavingAnUnchangedPlayerRewritesOnlyHisNormalisedRecord)
{
    open(3);
    const std::string players = file("PLAYERV2.DAT"), index = file("PLAYER.NDX");
    EXPECT_FALSE(w->playerDirty());
    dlg.answer(Answer::OK);
    child<QLineEdit>("txtLName")->setText(child<QLineEdit>("txtLName")->text());  // no change: still clean
    EXPECT_FALSE(w->action("mnuFileSave")->isEnabled());
    type("txtRHits", "7");
    trigger("mnuFileSave");
    EXPECT_EQ(dlg.messages(), QStringList{"Player data saved successfully."});
    EXPECT_FALSE(w->playerDirty());

    const std::string after = file("PLAYERV2.DAT");
    EXPECT_EQ(after.substr(0, 2 * 262), players.substr(0, 2 * 262));
    EXPECT_EQ(after.substr(3 * 262), players.substr(3 * 262));
    vkr::PlayerRecord expected = league().readPlayer(3);
    vkr::PlayerStatBlock real = expected.RealStats();
    EXPECT_EQ(real.Hits(), 7);
    EXPECT_EQ(file("PLAYER.NDX"), index);  // same team and position
    // Only the hits and the listed normalisations differ from the old bytes.
    vkr::PlayerRecord old(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(players.data()) + 2 * 262, 262));
    real = old.RealStats();
    real.setHits(7);
    old.setRealStats(real);
    // In the first mode the averages are computed from goals and minutes.
    auto computedAverage = [](vkr::GoalieStatBlock g, const vkr::PlayerStatBlock& s) {
        const std::string avg = s.Mins() > 0 ? vkr::formatDecimals(g.GoalsAgainst() * 60.0 / s.Mins(), 2) : "";
        g.setGAAvg(avg + std::string(vkr::GoalieStatBlock::GAAvgWidth - avg.size(), '\0'));
        return g;
    };
    old.setRealGoalie(computedAverage(old.RealGoalie(), old.RealStats()));
    old.setGameGoalie(computedAverage(old.GameGoalie(), old.GameStats()));
    for (std::size_t i = 0; i < 262; ++i)
        if (old.bytes()[i] != expected.bytes()[i])
            ADD_FAILURE() << "byte " << i << " changed";
}

TEST_F(PlayerWindow, BoxesTakeTheirKeysAndLengths)
{
    open(2);
    struct Case {
        const char* box;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {"txtRGls", "12a4", "124"},          {"txtRGls", "1234", "123"},
        {"txtSkating", "7", ""},             {"txtSkating", "6", "6"},
        {"txtRock", "4", ""},                {"txtRock", "3", "3"},
        {"txtRPlusMinus", "1-2", "1-2"},     {"txtRGoalsA", "2.5", "25"},
        {"txtGameFatigue", "12::34", "12:34"}, {"txtLastGmG", "55", "5"},
        {"txtPosRank_2", "7", ""},           {"txtShotPct_3", "x9", "9"},
        {"txtLName", "A very long surname", "A very long su"},
    };
    for (const Case& c : cases) {
        child(c.box)->clear();
        type(c.box, c.keys);
        EXPECT_EQ(child(c.box)->text(), c.text) << c.box;
    }
    EXPECT_TRUE(w->playerDirty());
    trigger("mnuEditUndo");
    EXPECT_FALSE(w->playerDirty());
    type("txtShotPct_3", "5");  // an edit only there marks the player changed
    EXPECT_TRUE(w->playerDirty());
    // A refused key leaves the whole selected text as it was.
    type("txtSkating", "9");
    EXPECT_EQ(child("txtSkating")->text(), QString::number(league().readPlayer(2).Skating()));
    EXPECT_TRUE(child("txtRPts")->isReadOnly());
    EXPECT_EQ(child("txtRPts")->focusPolicy(), Qt::NoFocus);
}

TEST_F(PlayerWindow, SaveQuestionBeforeMoving)
{
    open(3);
    const QString q = "Do you want to save your changes to " + w->findChild<QLineEdit*>("txtFName")->text() + " ";
    auto edit = [&] { type("txtRHits", "9"); };

    edit();
    dlg.answer(Answer::Cancel);
    w->findChild<QPushButton*>("cmdMoveNext")->click();
    EXPECT_EQ(w->editPlayerRecNo(), 3);
    EXPECT_TRUE(dlg.last().text.startsWith(q)) << dlg.last().text.toStdString();
    EXPECT_TRUE(dlg.last().text.endsWith(" first?"));
    EXPECT_EQ(dlg.last().icon, Icon::Question);

    dlg.answer(Answer::No);
    w->findChild<QPushButton*>("cmdMoveNext")->click();
    EXPECT_EQ(w->editPlayerRecNo(), 4);
    EXPECT_NE(league().readPlayer(3).RealStats().Hits(), 9);

    edit();
    dlg.answer(Answer::Yes);
    w->findChild<QPushButton*>("cmdMovePrev")->click();
    EXPECT_EQ(w->editPlayerRecNo(), 3);
    EXPECT_EQ(league().readPlayer(4).RealStats().Hits(), 9);

    // Autosave saves without asking; a failing validation keeps the player.
    vkr::MainOptions o = session->options();
    o.autoSave = true;
    session->setOptions(o);
    dlg.clear();
    type("txtFName", " ");
    dlg.answer(Answer::OK);
    w->findChild<QPushButton*>("cmdMoveFirst")->click();
    EXPECT_EQ(dlg.messages(), QStringList{"First name cannot be blank."});
    EXPECT_EQ(w->editPlayerRecNo(), 3);
    EXPECT_EQ(w->tabPlayer()->currentIndex(), vkr::PageStatistics);
    EXPECT_TRUE(w->playerDirty());

    // Moving past either end reloads the end player.
    type("txtFName", "Al");
    w->findChild<QPushButton*>("cmdMoveLast")->click();
    EXPECT_EQ(w->editPlayerRecNo(), league().numPlayers() + 1);
    w->findChild<QPushButton*>("cmdMoveNext")->click();
    EXPECT_EQ(w->editPlayerRecNo(), league().numPlayers() + 1);
    EXPECT_EQ(dlg.pending(), 0u);
}

TEST_F(PlayerWindow, ValidationShowsThePageAndFocusOfTheBoxToMend)
{
    open(2);
    w->activateWindow();
    type("txtPosRank_1", "1");
    type("txtPosRank_2", "1");
    w->tabPlayer()->setCurrentIndex(vkr::PageStatistics);
    dlg.answer(Answer::OK);
    EXPECT_FALSE(w->SavePlayer());
    EXPECT_EQ(dlg.last().text, "You have duplicate positions ranked as #1.");
    EXPECT_EQ(dlg.last().icon, Icon::Information);
    EXPECT_EQ(w->tabPlayer()->currentIndex(), vkr::PageRatings);
    EXPECT_EQ(QApplication::focusWidget(), child("txtPosRank_1"));
}

TEST_F(PlayerWindow, ConversionFailureIsReportedAndTheOtherFieldsAreWritten)
{
    open(2);
    child("txtShotOnGoalRating")->clear();
    type("txtRHits", "5");
    dlg.answer(Answer::OK);
    EXPECT_FALSE(w->SavePlayer());
    EXPECT_EQ(dlg.last().text, "Error saving player data.\nType mismatch");
    EXPECT_EQ(dlg.last().icon, Icon::Exclamation);
    EXPECT_EQ(league().readPlayer(2).RealStats().Hits(), 5);
    EXPECT_TRUE(w->playerDirty());
}

// A rating box takes only digits from the keys, but an input method's
// commit reaches it around the key filter. What it then holds is a number
// only when readNumber reads all of it: "1e2" and a tab before a digit are a
// conversion failure, as an empty box is, and the old rating stays.
TEST_F(PlayerWindow, ARatingThatDoesNotReadWholeIsAConversionFailure)
{
    open(2);
    const int before = league().readPlayer(2).RealStats().ShotOnGoalRating();
    for (const char* text : {"1e2", "\t5"}) {
        SCOPED_TRACE(text);
        QLineEdit* box = child("txtShotOnGoalRating");
        box->setFocus();
        box->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromLatin1(text));
        QCoreApplication::sendEvent(box, &commit);
        ASSERT_EQ(box->text(), QString::fromLatin1(text));
        dlg.answer(Answer::OK);
        trigger("mnuFileSave");
        EXPECT_EQ(dlg.last().text, "Error saving player data.\nType mismatch");
        EXPECT_EQ(league().readPlayer(2).RealStats().ShotOnGoalRating(), before);
        EXPECT_TRUE(w->playerDirty());
    }
}

// A stored goals-against average the reader does not read whole is shown as
// stored, not as the figure its first digits make ("1e2" is not "1.00").
// The minutes mode shows the averages as stored (the first mode computes
// them from goals and minutes instead).
TEST_F(PlayerWindow, AStoredAverageThatDoesNotReadWholeIsShownAsStored)
{
    vkr::Settings modes;
    vkr::writeCalcModes(modes, {.gaa = 1, .svPct = 0});
    vkr::PlayerRecord p = league().readPlayer(2);
    vkr::GoalieStatBlock real = p.RealGoalie(), game = p.GameGoalie();
    real.setGAAvg(std::string("1e2\0\0", 5));
    game.setGAAvg(std::string("2.5\0\0", 5));
    p.setRealGoalie(real);
    p.setGameGoalie(game);
    editLeague(league(), [&](vkr::LeagueEdit& ed) { ed.writePlayer(2, p); });
    open(2);
    EXPECT_EQ(child("txtRGAvg")->text(), "1e2");
    EXPECT_EQ(child("txtLGAvg")->text(), "2.50");
}

TEST_F(PlayerWindow, FindKeepsThePatternAndFindNextDoesNotWrap)
{
    vkr::PlayerRecord p = league().readPlayer(3);
    p.setLastName("Smith");
    p.setFirstName("John");
    editLeague(league(), [&](vkr::LeagueEdit& ed) { ed.writePlayer(3, p); });
    open(2);
    EXPECT_FALSE(w->action("mnuEditNext")->isEnabled());

    dlg.answerInput("  Smith, John ");
    trigger("mnuEditFind");
    EXPECT_EQ(w->editPlayerRecNo(), 3);
    EXPECT_EQ(w->searchText(), "Smith,John");
    EXPECT_EQ(dlg.last().title, "Player Search");
    dlg.answer(Answer::OK);
    trigger("mnuEditNext");
    EXPECT_EQ(dlg.last().text, "No further matches found for \"Smith,John\".");
    EXPECT_EQ(w->editPlayerRecNo(), 3);

    dlg.answerInput("zzz");
    dlg.answer(Answer::OK);
    trigger("mnuEditFind");
    EXPECT_EQ(dlg.last().text, "No matches found for \"zzz\".");
    dlg.answerInput("[a-");
    dlg.answer(Answer::OK);
    trigger("mnuEditFind");
    EXPECT_EQ(dlg.last().text, "No matches found for \"[a-\".");
    dlg.answerInput(std::nullopt);
    trigger("mnuEditFind");
    EXPECT_EQ(w->searchText(), "");

    // Cancel to the save question: no message at all.
    type("txtRHits", "3");
    dlg.clear();
    dlg.answerInput("Smith");
    dlg.answer(Answer::Cancel);
    trigger("mnuEditFind");
    EXPECT_EQ(dlg.asked().size(), 2u);
}

TEST_F(PlayerWindow, LockedLeagueDisablesTheProtectedCommands)
{
    session->setFunctionsLocked(true);
    open(2);
    w->applyMenuRules();
    for (const char* name : {"mnuEditNew", "mnuEditClone", "mnuEditClear", "mnuEditCalc", "mnuEditDel",
                             "mnuOptCalcGAA", "mnuOptCalcSvPct"})
        EXPECT_FALSE(w->action(name)->isEnabled()) << name;
    EXPECT_TRUE(w->action("mnuFileEnable")->isEnabled());
    EXPECT_TRUE(child("txtFName")->isReadOnly());

    session->setFunctionsLocked(false);
    w->UnlockFirstName();
    w->applyMenuRules();
    EXPECT_TRUE(w->action("mnuEditNew")->isEnabled());
    EXPECT_FALSE(w->action("mnuFileEnable")->isEnabled());
    EXPECT_FALSE(child("txtFName")->isReadOnly());
}

TEST_F(PlayerWindow, ClosingAsksSavesModesAndShowsThePlayersTeam)
{
    vkr::Settings s;
    s.setValue("Options", "CalcGAA", "1");
    s.sync();
    open(2);
    EXPECT_TRUE(w->action("mnuOptGAA_1")->isChecked());
    EXPECT_TRUE(w->action("mnuOptSvPct_0")->isChecked());
    dlg.answer(Answer::OK);
    w->action("mnuOptSvPct_2")->trigger();
    EXPECT_EQ(w->calcModes(), (vkr::CalcModes{1, 2}));
    w->action("mnuOptGAA_2")->trigger();  // refused: both would compute goals allowed
    EXPECT_TRUE(dlg.last().text.startsWith("You can't calculate goals based on GAA & Minutes"));
    EXPECT_EQ(w->calcModes(), (vkr::CalcModes{1, 2}));

    type("txtRHits", "4");
    dlg.answer(Answer::Cancel);
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dlg.last().text.endsWith("?"));
    EXPECT_FALSE(dlg.last().text.endsWith("first?"));

    dlg.answer(Answer::No);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(vkr::Settings().value("Options", "CalcGAA"), " 1");
    EXPECT_EQ(vkr::Settings().value("Options", "CalcSvPct"), " 2");
    // The main window showed no team; the player's team is shown now.
    const QString code = vkr::fromCp1252(league().readPlayer(2).TeamCode());
    ASSERT_FALSE(link->selections.empty());
    EXPECT_EQ(link->selections.front(), -1);
    EXPECT_EQ(link->teamList()[static_cast<std::size_t>(link->selected - 2)].code, code);
}

} // namespace
} // namespace vkrtest
