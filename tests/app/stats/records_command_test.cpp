// Edit > League Records from the main window: the caption, a change saved and
// seen again on reopening, the command without a league, and saves that fail.

#include "../mainwindow/MainWindowFixture.h"
#include "stats/frmRecords.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "WriteFaults.h"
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

// Edit > League Records, an entry changed and saved with Ctrl+S while the
// disk is full for the joined book: the save is told to have failed and left
// nothing of it; closing asks about the unsaved change, and the next opening
// shows the book as it was.
TEST_F(RecordsCommand, ASaveOnAFullDiskIsToldAndLeavesTheBookAsItWas)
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
    QString shown;
    openRecords([&](frmRecords& r) {
        r.activateWindow();  // the keys go to the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
        shown = box(r, "txtIndValue_9")->text();
        QLineEdit* value = box(r, "txtIndValue_9");
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, "2:05");
        {
            const vkr::io::ScopedFaultHook full(diskFull);
            dlg.answer(Answer::OK);
            QTest::keyClick(value, Qt::Key_S, Qt::ControlModifier);
        }
        EXPECT_TRUE(r.findChild<QAction*>("mnuFileSave")->isEnabled()) << "the change is still to save";
        dlg.answer(Answer::No);
        r.close();
        EXPECT_FALSE(r.isVisible());
    });
    ASSERT_EQ(dlg.messages().size(), 2);
    const QString told = dlg.messages().front();
    EXPECT_TRUE(told.startsWith("Error saving the league records")) << told.toStdString();
    EXPECT_TRUE(told.contains(dir + "/RECORD.NEW")) << told.toStdString();
    EXPECT_EQ(dlg.messages().back(), "Do you want to save your changes first?");
    EXPECT_EQ(vkrtest::readAll(folder + "/RECORD.DAT"), before);
    for (const char* name : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT", "RECORD.NEW", "VKRCOMM.JNL"})
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << name;

    dlg.clear();
    openRecords([&](frmRecords& r) { EXPECT_EQ(box(r, "txtIndValue_9")->text(), shown); });
    EXPECT_TRUE(dlg.asked().empty());
    EXPECT_EQ(vkrtest::readAll(folder + "/RECORD.DAT"), before);
}

// Edit > League Records, an entry changed and saved with Ctrl+S as the disk
// goes bad (every write from then on fails, so the save cannot be put back
// either), and the window closed with its close box: the journal of the save
// is kept, and so are the split files it names. Once the disk is good again
// the league opens, undoing the save, and every file is as it was.
TEST_F(RecordsCommand, ASaveWhosePutBackFailsLeavesTheLeagueToOpenAgain)
{
    const QString dir = makeLeague("lg");
    startOn(dir);
    const std::string folder = dir.toStdString();
    const auto before = vkrtest::folderBytes(folder);
    QString shown;
    openRecords([&](frmRecords& r) {
        r.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
        QLineEdit* value = box(r, "txtIndValue_9");
        shown = value->text();
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, "2:05");
        // From the write after the changed entry's (the journal's first
        // append, then INDREC.DAT's entries 1 to 9): putting it back fails.
        vkrtest::FailFromNthWrite bad(11, vkrtest::FailFromNthWrite::Scope::EveryFile);
        dlg.answer(Answer::OK);
        QTest::keyClick(value, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(r.findChild<QAction*>("mnuFileSave")->isEnabled());
        dlg.answer(Answer::No);
        r.close();
        EXPECT_FALSE(r.isVisible());
    });
    ASSERT_EQ(dlg.messages().size(), 2);
    EXPECT_TRUE(dlg.messages().front().startsWith("Error saving the league records"))
        << dlg.messages().front().toStdString();
    EXPECT_TRUE(std::filesystem::exists(folder + "/VKRCOMM.JNL")) << "the save is undone at the next opening";

    dlg.clear();
    w->OpenLeague(1);
    EXPECT_TRUE(dlg.asked().empty()) << dlg.messages().join("\n").toStdString();
    EXPECT_TRUE(session->league().isOpen());
    openRecords([&](frmRecords& r) { EXPECT_EQ(box(r, "txtIndValue_9")->text(), shown); });
    const auto after = vkrtest::folderBytes(folder);
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " changed";
}
