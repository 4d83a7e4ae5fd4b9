/*
 * Presses menu shortcuts while the caret sits in a text box of the main window and checks that
 * they reach the menu commands. Both tests load a league and type through typeInto, then send the
 * shortcut to the same box and compare the league file byte for byte with an expected record.
 */
#include "MainWindowFixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace vkrtest {
namespace {

class MainWindowShortcuts : public MainWindowTest {
protected:
    // The window shown and active, the cursor in the named box.
    QLineEdit* typeInto(const QString& box, const QString& text)
    {
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QLineEdit* b = child(box);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
        EXPECT_EQ(b->text(), text);
        return b;
    }
};

TEST_F(MainWindowShortcuts, CtrlSInANumberBoxSaves)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    QLineEdit* periods = typeInto("txtPeriods", "4");
    QTest::keyClick(periods, Qt::Key_S, Qt::ControlModifier);
    vkr::LeagueRecord want = fixtureLeagueRecord();
    want.setNumPeriods("4");
    EXPECT_EQ(leagueFileBytes(dir), recordBytes(want));
    EXPECT_TRUE(dlg.asked().empty());
}

TEST_F(MainWindowShortcuts, CtrlZInABoxIsEditUndo)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    QSignalSpy undo(child<QAction>("mnuEditUndo"), &QAction::triggered);
    for (const char* box : {"txtPeriodLen", "txtLgName"}) {
        SCOPED_TRACE(box);
        const QString before = child(box)->text();
        QLineEdit* b = typeInto(box, "12");
        QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(child(box)->text(), before);
    }
    // One trigger for each of the two boxes. Restored text alone would prove little, since a line
    // edit's built-in undo could also bring it back.
    EXPECT_EQ(undo.count(), 2);
    EXPECT_EQ(leagueFileBytes(dir), recordBytes(fixtureLeagueRecord()));
}

} // namespace
} // namespace vkrtest
