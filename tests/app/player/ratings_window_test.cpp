// The rating options window, Calculate Ratings in the player window and
// Rerate All Players in the main window: the save question first, only the
// ticked groups written, and the close box cancelling.

#include "../mainwindow/MainWindowFixture.h"
#include "common/LeagueEdit.h"
#include "ModalWindow.h"
#include "PlayerWindowFixture.h"
#include "common/NumberText.h"
#include "common/WholeFiles.h"
#include "player/RatingCalc.h"
#include "player/RerateAll.h"
#include "player/frmRatings.h"

#include <QGroupBox>

using vkr::ui::Answer;
using vkr::ui::Icon;

namespace vkrtest {
namespace {

// Tests register a handler with onModal, queue the message box answers, and only then run the
// command that opens the rating options window, so the handler works its controls while that
// command waits. The window is first tried alone through askRatingChoices, then from mnuEditCalc
// for one player and from mnuRerate for the whole league. Results are judged by the bytes of the
// player file and by running CalculateRatings directly with the same choices.
template <class T = QWidget>
T* part(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST(RatingsWindow, TicksPenaltyBoxesAndOkOrCloseBox)
{
    ScriptedDialogs dlg;
    QWidget top;
    onModal<frmRatings>([](frmRatings& w) {
        EXPECT_EQ(w.windowTitle(), "Calculate Player Ratings");
        const char* boxes[] = {"chkGoalie", "chkShooter", "chkScoring", "chkAssist",
                               "chkFatigue", "chkInjury", "chkPenalty"};
        // Wrapping the name in std::string makes this a comparison of characters, not of pointers.
        // Only the goalie box starts ticked.
        for (const char* b : boxes)
            EXPECT_EQ(part<QCheckBox>(w, b)->isChecked(), b == std::string("chkGoalie")) << b;
        EXPECT_FALSE(part<QCheckBox>(w, "chkRecalc")->isVisible());
        QLineEdit* fight = part<QLineEdit>(w, "txtFight");
        EXPECT_EQ(fight->text(), "0");
        EXPECT_FALSE(part(w, "fraPenalty")->isEnabled());
        EXPECT_TRUE(fight->isReadOnly());
        EXPECT_EQ(fight->focusPolicy(), Qt::NoFocus);

        part<QCheckBox>(w, "chkPenalty")->click();
        EXPECT_TRUE(part(w, "fraPenalty")->isEnabled());
        EXPECT_FALSE(fight->isReadOnly());
        fight->setFocus();
        // With the old 0 selected the 1 replaces it, the letter is refused and the 4 finds the
        // three places full, so 123 remains.
        fight->selectAll();
        QTest::keyClicks(fight, "1a234");
        EXPECT_EQ(fight->text(), "123");
        part<QCheckBox>(w, "chkScoring")->click();
        part<QPushButton>(w, "cmdOK")->click();
    });
    std::optional<vkr::RatingChoices> got = vkr::ui::askRatingChoices(&top);
    ASSERT_TRUE(got);
    // The goalie group is not set here because a default RatingChoices already includes it, as the
    // window does with its first tick.
    vkr::RatingChoices expected;
    expected.scoring = expected.penalty = true;
    EXPECT_EQ(*got, expected);

    // Hidden but loaded: a window under the same top window sees the same ticks.
    frmRatings* loaded = top.findChild<frmRatings*>("frmRatings");
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->isVisible());
    QWidget child(&top);
    onModal<frmRatings>([](frmRatings& w) {
        EXPECT_TRUE(part<QCheckBox>(w, "chkScoring")->isChecked());
        EXPECT_EQ(part<QLineEdit>(w, "txtFight")->text(), "123");
        w.close();  // the close box cancels and unloads
    });
    // A cancelled window gives an empty optional. It is also gone from top afterwards, whereas OK
    // only hid it.
    EXPECT_FALSE(vkr::ui::askRatingChoices(&child));
    EXPECT_EQ(top.findChild<frmRatings*>("frmRatings"), nullptr);
}

class PlayerRatings : public PlayerWindowTest {};

// OK with the given groups ticked besides Goalie Ratings.
void chooseOnOk(std::vector<const char*> ticks)
{
    // The list is captured by value because the handler runs after this function has returned.
    onModal<frmRatings>([ticks](frmRatings& w) {
        // A click toggles, so naming a box that is already ticked would clear it. An empty list
        // accepts the ticks as they stand.
        for (const char* t : ticks)
            part<QCheckBox>(w, t)->click();
        part<QPushButton>(w, "cmdOK")->click();
    });
}

TEST_F(PlayerRatings, AsksToSaveFirstAndWritesOnlyTheTickedGroups)
{
    // No real-life games: the injury group refuses with its message.
    vkr::PlayerRecord p = league().readPlayer(3);
    vkr::PlayerStatBlock real = p.RealStats();
    real.setGP(0);
    real.setGWG(0);
    real.setGTG(0);
    p.setRealStats(real);
    // Starting from 40 makes the 0 expected in txtInjury below a visible effect of the
    // calculation.
    p.setInjuryRating(40);
    editLeague(league(), [&](vkr::LeagueEdit& ed) { ed.writePlayer(3, p); });
    open(3);
    const std::string before = file("PLAYERV2.DAT");

    type("txtRHits", "9");
    dlg.answer(Answer::Cancel);
    // No handler is registered for this run, since Cancel ends the command before the rating
    // window opens.
    trigger("mnuEditCalc");
    EXPECT_TRUE(dlg.last().text.endsWith(" first?"));
    EXPECT_EQ(file("PLAYERV2.DAT"), before);
    EXPECT_TRUE(w->playerDirty());

    // Answers are used in the order of the questions: No to saving, then OK to the injury message
    // that follows the rating window.
    dlg.answer(Answer::No);
    chooseOnOk({"chkInjury"});
    dlg.answer(Answer::OK);
    trigger("mnuEditCalc");
    EXPECT_EQ(dlg.last().text, vkr::ratingtexts::NoInjury);
    EXPECT_EQ(dlg.last().icon, Icon::Information);
    // p is still the record from before the 9 was typed, so the same calculation on it must give
    // exactly what the command stored.
    vkr::RatingChoices choices;
    choices.injury = true;
    vkr::CalculateRatings(p, choices);
    EXPECT_EQ(league().readPlayer(3), p);  // the hits given up, goalie and injury ratings new
    const std::string after = file("PLAYERV2.DAT");
    // Records are 262 bytes and numbered from 1, so record 3 fills bytes 524 to 785. Everything
    // before and after it must be untouched.
    EXPECT_EQ(after.substr(0, 2 * 262), before.substr(0, 2 * 262));
    EXPECT_EQ(after.substr(3 * 262), before.substr(3 * 262));
    EXPECT_EQ(child("txtInjury")->text(), "0");
    EXPECT_FALSE(w->playerDirty());
    EXPECT_EQ(w->findChild<frmRatings*>(), nullptr);  // the next one starts afresh

    // Yes saves the edit; the close box then computes and writes nothing more.
    type("txtRHits", "9");
    dlg.answer(Answer::Yes);
    onModal<frmRatings>([](frmRatings& w) {
        EXPECT_FALSE(part<QCheckBox>(w, "chkInjury")->isChecked());
        part<QCheckBox>(w, "chkShooter")->click();
        w.close();
    });
    trigger("mnuEditCalc");
    const vkr::PlayerRecord saved = league().readPlayer(3);
    EXPECT_EQ(saved.RealStats().Hits(), 9);
    // An unchanged rating shows that the shooter tick made before closing was not acted on.
    EXPECT_EQ(saved.RealStats().ShotOnGoalRating(), p.RealStats().ShotOnGoalRating());
    // The save also writes the average the first goalie mode computes.
    vkr::GoalieStatBlock goalie = p.RealGoalie();
    const std::int16_t mins = p.RealStats().Mins();
    // For example, 150 goals against in 3000 minutes give 3.00. Without minutes the text is empty,
    // which also avoids dividing by zero.
    const std::string avg = mins > 0 ? vkr::formatDecimals(goalie.GoalsAgainst() * 60.0 / mins, 2) : "";
    // The text is filled up with null characters to the full field width, so that the blocks
    // compare equal.
    goalie.setGAAvg(avg + std::string(vkr::GoalieStatBlock::GAAvgWidth - avg.size(), '\0'));
    EXPECT_EQ(saved.RealGoalie(), goalie);
    EXPECT_EQ(w->findChild<frmRatings*>(), nullptr);
    EXPECT_EQ(dlg.pending(), 0u);
}

class RerateAllPlayers : public MainWindowTest {};

TEST_F(RerateAllPlayers, CloseBoxAndNoWriteNothingYesRatesEveryPlayer)
{
    startOn(makeTeamLeague("lg"));
    const std::string players = session->league().playerFile().path();
    const std::string before = readAll(players);

    onModal<frmRatings>([](frmRatings& w) { w.close(); });
    trigger("mnuRerate");
    EXPECT_EQ(readAll(players), before);
    // The confirmation belongs to OK, so closing the window must not raise it.
    EXPECT_TRUE(dlg.asked().empty());

    chooseOnOk({"chkAssist", "chkPenalty"});
    dlg.answer(Answer::No);
    trigger("mnuRerate");
    EXPECT_EQ(dlg.last().text,
              "Are you SURE you want to recalculate the ratings of EVERY PLAYER in the ENTIRE LEAGUE?");
    EXPECT_EQ(dlg.last().buttons, vkr::ui::Buttons::YesNo);
    EXPECT_EQ(readAll(players), before);

    // The window kept its ticks: OK alone takes them again.
    std::vector<vkr::PlayerRecord> expected = vkr::readAllPlayers(session->league());
    // The expected records and counts are worked out before the command runs, because afterwards
    // the file holds the new ratings.
    vkr::RerateSummary summary;
    vkr::RatingChoices choices;
    choices.assist = choices.penalty = true;
    for (auto& p : expected) {
        ++summary.players;
        const auto m = vkr::CalculateRatings(p, choices);
        // A player with two messages counts once here but adds two to the group counts.
        summary.playersWithMessages += m.empty() ? 0 : 1;
        for (const auto& x : m)
            ++summary.byGroup[static_cast<std::size_t>(x.group)];
    }
    chooseOnOk({});
    dlg.answer(Answer::Yes);
    dlg.answer(Answer::OK);
    trigger("mnuRerate");
    EXPECT_EQ(dlg.last().text.toStdString(), vkr::rerateSummaryText(summary));
    EXPECT_EQ(vkr::readAllPlayers(session->league()), expected);
    // The comparison above would also hold if the ratings had come out unchanged; this shows that
    // the file really changed.
    EXPECT_NE(readAll(players), before);
    EXPECT_EQ(dlg.pending(), 0u);
}

} // namespace
} // namespace vkrtest
