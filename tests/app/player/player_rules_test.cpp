// The player window's box rules as a user meets them: the goalie modes and
// their locks, a chain of figures typed into the boxes, a skater's minutes
// in the minutes mode, the caption, the ranks, the fatigue box's colon, the
// reformat on leaving and the position hint.

#include "PlayerWindowFixture.h"
#include "common/LeagueEdit.h"

#include <QApplication>

#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "player/DerivedStats.h"
#include "player/PlayerFields.h"

using vkr::ui::Answer;

namespace vkrtest {
namespace {

class PlayerRules : public PlayerWindowTest {
protected:
    // The first goaltender (or skater) of the league.
    int firstPlayer(bool goalie)
    {
        int found = 0;
        league().forEachPlayer([&](int n, const vkr::PlayerRecord& p) {
            if (!found && p.isGoalie() == goalie)
                found = n;
        });
        EXPECT_NE(found, 0);
        return found;
    }
    frmPlayer& openActive(int recNo)
    {
        open(recNo);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return *w;
    }
    void chooseModes(int gaa, int pct)
    {
        trigger(QString("mnuOptGAA_%1").arg(gaa));
        trigger(QString("mnuOptSvPct_%1").arg(pct));
    }
    // The goaltending boxes locked in both rows, each in one of the states.
    std::string lockedBoxes()
    {
        std::string out;
        for (const char* s : {"GAvg", "Mins", "GoalsA", "Saves", "Pct"}) {
            QLineEdit* l = child(QString("txtL") + s);
            QLineEdit* r = child(QString("txtR") + s);
            const bool locked = l->isReadOnly();
            EXPECT_EQ(r->isReadOnly(), locked) << s;
            EXPECT_EQ(l->focusPolicy(), locked ? Qt::NoFocus : Qt::StrongFocus) << s;
            EXPECT_EQ(l->palette().color(QPalette::Base), locked ? QColor(192, 192, 255) : QColor(Qt::white)) << s;
            if (locked)
                out += (out.empty() ? "" : " ") + std::string(s);
        }
        return out;
    }
    void tabOut(const QString& box) { QTest::keyClick(child(box), Qt::Key_Tab); }
};

TEST_F(PlayerRules, ModesLockTheirBoxesAndGoalsAreComputedOnce)
{
    openActive(firstPlayer(true));
    EXPECT_EQ(lockedBoxes(), "GAvg Pct");  // first use
    // Tab passes over the computed and the locked boxes.
    auto nextAfter = [this](const char* box) {
        child(box)->setFocus();
        QTest::keyClick(child(box), Qt::Key_Tab);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    EXPECT_EQ(nextAfter("txtRGoalsA"), "txtRW");
    const char* table[3][3] = {
        {"GAvg Pct", "GAvg Saves", "GAvg GoalsA"},
        {"Mins Pct", "Mins Saves", "Mins GoalsA"},
        {"GoalsA Pct", "GoalsA Saves", nullptr},
    };
    const QString mins = child("txtRMins")->text();
    for (int gaa = 0; gaa < 3; ++gaa)
        for (int pct = 0; pct < 3; ++pct) {
            if (!table[gaa][pct])
                continue;
            trigger("mnuOptGAA_0");
            trigger("mnuOptSvPct_0");
            chooseModes(gaa, pct);
            EXPECT_EQ(w->calcModes(), (vkr::CalcModes{gaa, pct}));
            EXPECT_EQ(lockedBoxes(), table[gaa][pct]) << gaa << "/" << pct;
        }
    EXPECT_FALSE(w->playerDirty());  // choosing modes changes nothing shown
    trigger("mnuOptGAA_1");
    EXPECT_EQ(nextAfter("txtRGoalsA"), "txtRGAvg");
    EXPECT_EQ(child("txtRMins")->text(), mins);

    // Goals from saves: goals from the average is refused, the item before stays ticked.
    chooseModes(1, 2);
    dlg.answer(Answer::OK);
    trigger("mnuOptGAA_2");
    EXPECT_EQ(dlg.last().text,
              "You can't calculate goals based on GAA & Minutes if you are already calculating by Sv Pct & Saves.");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Information);
    EXPECT_TRUE(w->action("mnuOptGAA_1")->isChecked());
    EXPECT_FALSE(w->action("mnuOptGAA_2")->isChecked());
    EXPECT_EQ(lockedBoxes(), "Mins GoalsA");
    trigger("mnuOptGAA_0");
    EXPECT_EQ(lockedBoxes(), "GAvg GoalsA");
    trigger("mnuOptSvPct_0");
    trigger("mnuOptGAA_2");
    dlg.answer(Answer::OK);
    trigger("mnuOptSvPct_2");
    EXPECT_TRUE(dlg.last().text.startsWith("You can't calculate goals based on Sv Pct & Saves"));
    EXPECT_TRUE(w->action("mnuOptSvPct_0")->isChecked());
    EXPECT_EQ(w->calcModes(), (vkr::CalcModes{2, 0}));
}

TEST_F(PlayerRules, FiguresTypedIntoTheBoxesFollowEachKeyAndAreSaved)
{
    const int g = firstPlayer(true);
    openActive(g);
    // The first modes: saves and goals give the save percentage.
    type("txtRSaves", "1500");
    type("txtRGoalsA", "150");
    EXPECT_EQ(child("txtRPct")->text(), "0.909");
    EXPECT_EQ(child("txtRSOGA")->text(), "1650");

    // Goals from saves, minutes from goals: one key sets off the chain.
    chooseModes(1, 2);
    dlg.answer(Answer::OK);  // the point alone reads 0
    type("txtRPct", ".909");
    tabOut("txtRPct");
    EXPECT_EQ(child("txtRPct")->text(), "0.909");
    dlg.answer(Answer::OK);
    type("txtRGAvg", "0");
    type("txtRGAvg", "2.65");
    EXPECT_EQ(dlg.messages(), (QStringList{"Cannot calculate goals when opponent has scored on every shot",
                                           "Cannot calculate minutes based on perfect goals against average."}));
    type("txtRSaves", "1500");
    EXPECT_EQ(child("txtRGoalsA")->text(), "150");
    EXPECT_EQ(child("txtRSOGA")->text(), "1650");
    EXPECT_EQ(child("txtRMins")->text(), "3396");
    type("txtLGP", "41");
    type("txtRGP", "82");
    EXPECT_EQ(child("txtUsage")->text(), "50.00");
    EXPECT_TRUE(w->playerDirty());

    dlg.answer(Answer::OK);
    trigger("mnuFileSave");
    const vkr::PlayerRecord p = league().readPlayer(g);
    EXPECT_EQ(p.RealGoalie().Saves(), 1500);
    EXPECT_EQ(p.RealGoalie().GoalsAgainst(), 150);
    EXPECT_EQ(p.RealStats().Mins(), 3396);
    EXPECT_EQ(p.RealGoalie().GAAvg().substr(0, 4), "2.65");
    // Shown again in these modes, the goaltender's minutes come from the rules.
    EXPECT_TRUE(w->LoadPlayer(g));
    EXPECT_EQ(child("txtRMins")->text(), "3396");
    EXPECT_EQ(child("txtRGoalsA")->text(), "150");
    EXPECT_FALSE(w->playerDirty());
}

// A save straight after typing (Ctrl+S while the caret is still in the box)
// reformats the average or percentage first; the figures the mode computes
// from it must be stored as computed from the reformatted text, so that the
// file holds what the clean window shows.
TEST_F(PlayerRules, SaveStoresWhatTheBoxesShowAfterTheReformat)
{
    struct Case {
        int gaa, pct;
        const char* box;
        const char* typed;
    };
    const Case cases[] = {
        {0, 1, "txtRPct", ".9125"},   // Calc. Saves
        {1, 0, "txtRGAvg", "2.555"},  // Calc. Minutes
        {2, 0, "txtRGAvg", "2.555"},  // Calc. Goals Allowed from the average
    };
    const int g = firstPlayer(true);
    openActive(g);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + std::string(" ") + c.typed);
        chooseModes(0, 0);
        chooseModes(c.gaa, c.pct);
        type("txtRGoalsA", "237");
        type("txtRMins", "5500");
        type("txtRSaves", "2400");
        type(c.box, c.typed);
        dlg.answer(Answer::OK);
        QTest::keyClick(child(c.box), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(dlg.messages().last(), "Player data saved successfully.");
        EXPECT_FALSE(w->playerDirty());
        const vkr::PlayerRecord p = league().readPlayer(g);
        const auto r = p.RealGoalie();
        auto text = [](const std::string& t) { return vkr::fromCp1252(vkr::trimBlanks(vkr::RemoveNulls(t))); };
        EXPECT_EQ(QString::number(r.Saves()), child("txtRSaves")->text());
        EXPECT_EQ(QString::number(r.GoalsAgainst()), child("txtRGoalsA")->text());
        EXPECT_EQ(QString::number(p.RealStats().Mins()), child("txtRMins")->text());
        EXPECT_EQ(text(r.SvPct()), child("txtRPct")->text());
        EXPECT_EQ(text(r.GAAvg()), child("txtRGAvg")->text());
    }
}

// Validation rewrites the averages and percentages as they are shown; a
// rewrite that leaves a box's text as it was is no change, so the figures a
// newly chosen mode would compute from it keep what the user sees.
TEST_F(PlayerRules, SaveKeepsFiguresTheNewModeWouldComputeWhenTheRowWasNotEdited)
{
    struct Case {
        int gaa, pct;
        const char* mode;
        std::int16_t saves, goals;
    };
    // 173 saves on 20 goals show 0.896, which would give 172 saves; 20 goals
    // in 8300 minutes show 0.14, which would give 19 goals.
    const Case cases[] = {
        {0, 1, "mnuOptSvPct_1", 173, 20},  // Calc. Saves
        {2, 0, "mnuOptGAA_2", 173, 20},    // Calc. Goals Allowed
    };
    const int g = firstPlayer(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        vkr::PlayerRecord p = league().readPlayer(g);
        vkr::GoalieStatBlock vesk = p.GameGoalie();
        vesk.setSaves(173);
        vesk.setGoalsAgainst(20);
        p.setGameGoalie(vesk);
        vkr::PlayerStatBlock stats = p.GameStats();
        stats.setMins(8300);
        p.setGameStats(stats);
        editLeague(league(), [&](vkr::LeagueEdit& ed) { ed.writePlayer(g, p); });
        openActive(g);
        chooseModes(0, 0);
        ASSERT_EQ(child("txtLPct")->text(), "0.896");
        ASSERT_EQ(child("txtLGAvg")->text(), "0.14");
        trigger(c.mode);
        EXPECT_EQ(child("txtLSaves")->text(), "173");
        EXPECT_EQ(child("txtLGoalsA")->text(), "20");
        const int games = child("txtRGP")->text().toInt() + 1;  // a Real-row edit that passes the checks
        ASSERT_LE(games, 255);
        type("txtRGP", QString::number(games));
        dlg.answer(Answer::OK);
        QTest::keyClick(child("txtRGP"), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(dlg.messages().last(), "Player data saved successfully.");
        const vkr::PlayerRecord saved = league().readPlayer(g);
        EXPECT_EQ(saved.GameGoalie().Saves(), c.saves);
        EXPECT_EQ(saved.GameGoalie().GoalsAgainst(), c.goals);
        EXPECT_EQ(saved.RealStats().GP(), games);
        EXPECT_EQ(child("txtLSaves")->text(), "173");
        EXPECT_EQ(child("txtLGoalsA")->text(), "20");
        w.reset();
    }
}

// Forward Tab from Active leaves the page for the move buttons and the page
// tabs without a question on the way; a click on Injured still explains how
// a player is marked injured and puts the focus into Games Inj.
TEST_F(PlayerRules, TabFromActiveReachesTheMoveButtonsAndTabsAndInjuredKeepsItsHint)
{
    openActive(firstPlayer(false));
    w->tabPlayer()->setCurrentIndex(vkr::PageStatistics);
    child<QCheckBox>("chkActive")->setFocus();
    QStringList walked;
    for (int i = 0; i < 150; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = QApplication::focusWidget()->objectName();
        if (name == "chkActive")
            break;
        walked << name;
    }
    EXPECT_EQ(dlg.messages(), QStringList());
    EXPECT_FALSE(walked.contains("chkInjured"));
    for (const char* reached : {"cmdMoveFirst", "cmdMoveLast", "qt_tabwidget_tabbar", "txtLName"})
        EXPECT_TRUE(walked.contains(reached)) << reached << ": " << walked.join(' ').toStdString();

    dlg.answer(Answer::OK);
    QTest::mouseClick(child<QCheckBox>("chkInjured"), Qt::LeftButton);
    EXPECT_EQ(dlg.messages(), QStringList{"To mark a player injured, enter the number of games he will miss."});
    EXPECT_EQ(QApplication::focusWidget(), child("txtGamesInj"));
}

TEST_F(PlayerRules, MinutesModeKeepsASkatersMinutesAndComputesAGoaltenders)
{
    const int s = firstPlayer(false);
    const std::int16_t stored = league().readPlayer(s).RealStats().Mins();
    ASSERT_GT(stored, 0);
    vkr::Settings settings;
    settings.setValue("Options", "CalcGAA", " 1");
    settings.sync();
    openActive(s);
    EXPECT_EQ(child("txtRMins")->text(), QString::number(stored));
    EXPECT_TRUE(child("txtRMins")->isReadOnly());
    type("txtRGoalsA", "3");  // no goaltender: no message, minutes kept
    EXPECT_EQ(child("txtRMins")->text(), QString::number(stored));
    dlg.answer(Answer::OK);
    trigger("mnuFileSave");
    EXPECT_EQ(dlg.messages(), QStringList{"Player data saved successfully."});
    EXPECT_EQ(league().readPlayer(s).RealStats().Mins(), stored);

    // A goaltender's minutes come from his goals and average, not from the record.
    const vkr::PlayerRecord g = league().readPlayer(firstPlayer(true));
    const double minutes = vkr::roundHalfEven(g.RealGoalie().GoalsAgainst() * 60 / vkr::readNumber(g.RealGoalie().GAAvg()));
    ASSERT_NE(minutes, g.RealStats().Mins());
    w->LoadPlayer(firstPlayer(true));
    EXPECT_EQ(child("txtRMins")->text(), QString::number(minutes));
}

TEST_F(PlayerRules, LinkedBoxesFollowTheirSources)
{
    const int s = firstPlayer(false);
    openActive(s);
    const vkr::PlayerRecord p = league().readPlayer(s);
    EXPECT_EQ(w->windowTitle(), vkr::fromCp1252(vkr::playerEditorCaption(p.FirstName(), p.LastName())));
    type("txtFName", "Jean");
    type("txtLName", "J. Smith");
    EXPECT_EQ(w->windowTitle(), "VKRComm Player Editor - Jean Smith");

    type("txtGamesInj", "3");
    EXPECT_TRUE(child<QCheckBox>("chkInjured")->isChecked());
    type("txtGamesInj", "0");
    EXPECT_FALSE(child<QCheckBox>("chkInjured")->isChecked());

    w->tabPlayer()->setCurrentIndex(vkr::PageRatings);
    type("txtPosRank_2", "1");
    EXPECT_EQ(child("txtPos")->text(), "LW");
    type("txtPosRank_2", "2");
    EXPECT_EQ(child("txtPos")->text(), "LW");

    type("txtGameFatigue", "12:3");
    QTest::keyClicks(child("txtGameFatigue"), ":4");
    EXPECT_EQ(child("txtGameFatigue")->text(), "12:34");
    type("txtGameFatigue", ":");  // the whole text selected still holds its colon
    EXPECT_EQ(child("txtGameFatigue")->text(), "12:34");

    w->tabPlayer()->setCurrentIndex(vkr::PageStatistics);
    const std::pair<const char*, const char*> leave[] = {
        {"5", "+5"}, {"-5", "-5"}, {"0", "0"}, {"", ""}, {"123", "+123"}};
    for (const auto& [typed, shown] : leave) {
        child("txtLPlusMinus")->clear();
        type("txtLPlusMinus", typed);
        tabOut("txtLPlusMinus");
        EXPECT_EQ(child("txtLPlusMinus")->text(), shown) << typed;
    }

    dlg.answer(Answer::OK);
    QTest::mouseClick(child("txtPos"), Qt::LeftButton);
    EXPECT_EQ(dlg.last().text, "To change the player's primary position, change his position ranking in the "
                               "Position Ratings section.");
    EXPECT_TRUE(child("txtPos")->isReadOnly());
}

} // namespace
} // namespace vkrtest
