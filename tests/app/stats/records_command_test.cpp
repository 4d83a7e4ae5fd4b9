// Edit > League Records from the main window: the caption, a change saved and
// seen again on reopening, and the command without a league.

#include "../mainwindow/MainWindowFixture.h"
#include "stats/frmRecords.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "common/IoFaults.h"

#include <cerrno>
#include <filesystem>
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

// Edit > League Records, an entry changed and saved with Ctrl+S, and the disk
// full when the book is joined at closing: the saved edit is kept and said
// to be; the next opening shows it and joins it into RECORD.DAT.
TEST_F(RecordsCommand, AJoinThatFailsAtClosingKeepsTheSavedEditForTheNextOpening)
{
    const QString dir = makeLeague("lg");
    startOn(dir);
    const std::string folder = dir.toStdString();
    const std::string before = vkrtest::readAll(folder + "/RECORD.DAT");
    // Every write of the joined book fails as on a full disk.
    auto diskFull = [](vkr::io::Step step, const std::string& path) {
        const std::string name = std::filesystem::path(path).filename().string();
        return step == vkr::io::Step::Write && name.rfind("RECORD.", 0) == 0 ? ENOSPC : 0;
    };
    openRecords([&](frmRecords& r) {
        r.activateWindow();  // the keys go to the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
        QLineEdit* value = box(r, "txtIndValue_9");
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, "2:05");
        QTest::keyClick(value, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(r.findChild<QAction*>("mnuFileSave")->isEnabled()) << "Ctrl+S saved";
        const vkr::io::ScopedFaultHook full(diskFull);
        dlg.answer(Answer::OK);
        r.findChild<QAction*>("mnuFileExit")->trigger();
        EXPECT_FALSE(r.isVisible());
    });
    ASSERT_EQ(dlg.messages().size(), 1);
    const QString told = dlg.messages().front();
    EXPECT_TRUE(told.startsWith("Error saving the league records")) << told.toStdString();
    for (const char* name : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT"}) {
        EXPECT_TRUE(told.contains(dir + "/" + name)) << told.toStdString();
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << name;
    }
    EXPECT_TRUE(told.contains("kept")) << told.toStdString();
    EXPECT_EQ(vkrtest::readAll(folder + "/RECORD.DAT"), before);

    dlg.clear();
    openRecords([&](frmRecords& r) { EXPECT_EQ(box(r, "txtIndValue_9")->text(), "2:05"); });
    EXPECT_TRUE(dlg.asked().empty());
    const std::string book = vkrtest::readAll(folder + "/RECORD.DAT");
    ASSERT_GE(book.size(), 558u);
    EXPECT_EQ(book.substr(556, 2), std::string("\x7D\x00", 2));
    for (const char* name : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT", "RECORD.NEW"})
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << name;
}
