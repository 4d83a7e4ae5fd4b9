// Opening the player window from the main window: the roster pop-up's Edit,
// Edit > Player, and the main window showing the player's team afterwards.

#include "../mainwindow/MainWindowFixture.h"

#include "common/TextRoutines.h"
#include "lines/RosterGridView.h"
#include "lines/RosterLinesPage.h"
#include "player/frmPlayer.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

class EditPlayer : public MainWindowTest {
protected:
    // Runs fn on the player window once it is shown modally, then closes it.
    void whenShown(std::function<void(frmPlayer&)> fn)
    {
        auto* timer = new QTimer(w.get());
        QObject::connect(timer, &QTimer::timeout, [timer, fn] {
            auto* p = qobject_cast<frmPlayer*>(QApplication::activeModalWidget());
            if (!p || !p->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            fn(*p);
            p->close();
        });
        timer->start(5);
    }
};

TEST_F(EditPlayer, RosterEditOpensThePlayerAndClosingOnAnotherTeamShowsIt)
{
    startOn(makeTeamLeague("Lg"));
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    vkr::ui::RosterGridView* grid = w->teamEditor()->rosterPage()->rosterGrid();
    grid->setCurrentGridRow(3);
    const int recNo = grid->text(3, 0).toInt();

    // A player of another team, found in the player file.
    const QString firstCode = w->teamEditor()->cmbCode()->currentText();
    int other = 0;
    session->league().forEachPlayer([&](int n, const vkr::PlayerRecord& p) {
        if (!other && !p.inPool() && vkr::TrimNull(p.TeamCode()) != firstCode.toStdString())
            other = n;
    });
    ASSERT_GT(other, 0);
    const QString otherCode = QString::fromStdString(session->league().readPlayer(other).TeamCode());

    int shown = 0;
    whenShown([&](frmPlayer& p) {
        shown = p.editPlayerRecNo();
        p.GoToPlayer(other);
    });
    trigger("mnuPlyrEdit");
    EXPECT_EQ(shown, recNo);
    EXPECT_EQ(session->editPlayerRecNo(), other);
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentText(), otherCode);
}

TEST_F(EditPlayer, EditMenuTakesTheFirstPlayerWithoutARosterRowAndAsksForTeamEdits)
{
    startOn(makeTeamLeague("Lg"));
    int shown = 0;
    whenShown([&](frmPlayer& p) { shown = p.editPlayerRecNo(); });
    trigger("mnuEditPlyr");
    EXPECT_EQ(shown, 2);

    // Unsaved team edits: Cancel to the question keeps the window closed.
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    session->setTeamDirty(true);
    dlg.answer(Answer::Cancel);
    trigger("mnuEditPlyr");  // no window: nothing is armed to close one
    EXPECT_EQ(dlg.last().text, "If you change player data, your team changes may be lost unless you save them now.  "
                               "Save changes now?");
    EXPECT_EQ(dlg.pending(), 0u);
}

} // namespace
} // namespace vkrtest
