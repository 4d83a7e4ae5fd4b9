// Edit > League Records from the main window: the caption, a change saved and
// seen again on reopening, and the command without a league.

#include "../mainwindow/MainWindowFixture.h"
#include "stats/frmRecords.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

using vkr::ui::Answer;

namespace {

class RecordsCommand : public vkrtest::MainWindowTest {
protected:
    // Chooses Edit > League Records and runs step in the modal window it opens.
    void openRecords(const std::function<void(frmRecords&)>& step)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* r = qobject_cast<frmRecords*>(QApplication::activeModalWidget());
            ASSERT_NE(r, nullptr);
            ran = true;
            step(*r);
            if (r->isVisible())
                r->findChild<QAction*>("mnuFileExit")->trigger();
        });
        trigger("mnuEditRecords");
        EXPECT_TRUE(ran);
    }
    static QLineEdit* box(frmRecords& r, const char* name) { return r.findChild<QLineEdit*>(name); }
};

} // namespace

TEST_F(RecordsCommand, ChangesSavedAndSeenOnReopening)
{
    vkr::LeagueRecord rec = vkrtest::fixtureLeagueRecord();
    rec.setLeagueName("  Test League  ");
    const QString dir = makeLeague("lg", rec);
    startOn(dir);
    openRecords([&](frmRecords& r) {
        EXPECT_EQ(r.windowTitle(), "Test League - League Records");
        EXPECT_TRUE(r.isModal());
        box(r, "txtIndValue_9")->setText("2:05");
        box(r, "txtPlayer_1")->setText("Newcomer Record");
        r.findChild<QAction*>("mnuFileSave")->trigger();
    });
    EXPECT_TRUE(dlg.asked().empty());
    const std::string book = vkrtest::readAll(dir.toStdString() + "/RECORD.DAT");
    EXPECT_EQ(book.substr(556, 2), std::string("\x7D\x00", 2));

    openRecords([&](frmRecords& r) {
        EXPECT_EQ(box(r, "txtIndValue_9")->text(), "2:05");
        EXPECT_EQ(box(r, "txtPlayer_1")->text(), "Newcomer Record");
    });
}

TEST_F(RecordsCommand, WithoutALeagueNothingOpens)
{
    w = std::make_unique<frmVKRComm>(*session);
    dlg.answer(Answer::OK);
    trigger("mnuEditRecords");
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages().front().startsWith("Open a league first"));
    EXPECT_FALSE(QApplication::activeModalWidget());
}
