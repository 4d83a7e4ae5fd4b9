// File > Backup Utility through the main window: the window works on the
// closed league, a newcomer's round trip (zip, new folder, restore) gives
// the same bytes, the league is open again afterwards, Exit keeps the
// window's state and the close box starts it afresh; a league a journal
// keeps shut is restored, the journal set aside. File > Start New Season
// stays hidden but opens its window.

#include "../mainwindow/MainWindowFixture.h"
#include "RealFileDialogs.h"
#include "WaitingJournal.h"
#include "admin/BackupFiles.h"
#include "admin/LeagueZip.h"
#include "admin/frmBackup.h"
#include "admin/frmNewSeason.h"
#include "common/SaveTargetGuard.h"
#include "mainwindow/MainMenus.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <memory>

using vkr::ui::Answer;
using namespace vkrtest;

namespace {

class BackupCommands : public MainWindowTest {
protected:
    // Runs step on the backup window once it is up (it is modal).
    void whenShown(std::function<void(frmBackup&)> step)
    {
        QTimer::singleShot(0, [this, step] {
            auto* b = qobject_cast<frmBackup*>(QApplication::activeModalWidget());
            ASSERT_NE(b, nullptr);
            shownWindow = b;
            leagueOpenMeanwhile = session->league().isOpen();
            step(*b);
        });
    }
    static void click(frmBackup& b, const char* name) { b.findChild<QPushButton*>(name)->click(); }
    static QString restoreFolder(frmBackup& b)
    {
        auto* tree = b.findChild<QTreeView*>("Dir2");
        return qobject_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex());
    }

    frmBackup* shownWindow = nullptr;
    bool leagueOpenMeanwhile = true;
};

} // namespace

TEST_F(BackupCommands, ZipCreateFolderRestoreAndTheLeagueOpensAgain)
{
    const QString dir = makeLeague("League");
    startOn(dir);
    const std::string archive = tmp.file("backup.zip");
    QString restored;
    whenShown([&](frmBackup& b) {
        EXPECT_EQ(b.windowTitle(), "Icevault Backup Utility");
        dlg.answerFile(QString::fromStdString(archive));
        click(b, "cmdZip");
        dlg.answerInput("Restored");
        click(b, "cmdFolder");
        restored = restoreFolder(b);
        dlg.answerFile(QString::fromStdString(archive));
        dlg.answer(Answer::OK);
        click(b, "cmdRestore");
        b.findChild<QAction*>("mnuExit")->trigger();
    });
    trigger("mnuBackup");
    EXPECT_FALSE(leagueOpenMeanwhile);
    EXPECT_TRUE(session->league().isOpen());
    EXPECT_EQ(dlg.messages(), QStringList{"Finished"});
    EXPECT_EQ(restored, dir + "/Restored");
    for (const char* name : {"LEAGUE.DAT", "TEAMV3.DAT", "PLAYERV2.DAT", "PLAYER.NDX", "SCHEDULE.DAT"})
        EXPECT_EQ(readAll(restored.toStdString() + "/" + name), readAll(dir.toStdString() + "/" + name)) << name;

    // Exit only hid the window: the toolbar button finds it as it was left.
    frmBackup* first = shownWindow;
    whenShown([&](frmBackup& b) {
        EXPECT_EQ(restoreFolder(b), restored);
        b.close(); // the close box
    });
    w->menus()->toolButton(vkr::ui::ToolButtonId::Backup)->trigger();
    EXPECT_EQ(shownWindow, first);
    EXPECT_TRUE(session->league().isOpen());

    // Closed with its close box, it starts afresh in the league's directory.
    whenShown([&](frmBackup& b) {
        EXPECT_EQ(restoreFolder(b), dir);
        b.hide();
    });
    trigger("mnuBackup");
}

// Ctrl+B closes the league while the window is up; File > Zip Files must
// still refuse its files as the archive, then zip to another name.
TEST_F(BackupCommands, ZipFilesRefusesAFileOfTheClosedLeague)
{
    const QString dir = makeLeague("League");
    startOn(dir);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const QString players = dir + "/PLAYERV2.DAT";
    const std::string before = readAll(players.toStdString());
    const QString archive = QString::fromStdString(tmp.file("bk.zip"));
    whenShown([&](frmBackup& b) {
        dlg.answerFile(players);
        dlg.answer(Answer::OK); // refused
        dlg.answerFile(archive); // zipped without a word
        b.findChild<QAction*>("mnuZip")->trigger();
        b.hide();
    });
    QTest::keyClick(w.get(), Qt::Key_B, Qt::ControlModifier);
    ASSERT_NE(shownWindow, nullptr);
    EXPECT_FALSE(leagueOpenMeanwhile);
    const QStringList told = dlg.messages();
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[0].startsWith(QDir::toNativeSeparators(players) + " is a file of the open league"))
        << told[0].toStdString();
    EXPECT_EQ(shownWindow->ResultCode(), 0);
    EXPECT_EQ(readAll(players.toStdString()), before);
    EXPECT_GT(std::filesystem::file_size(archive.toStdString()), 0u);
    EXPECT_TRUE(session->league().isOpen());
}

// A league that failed to open leaves its path in the directory box; the
// window starts there, not in the program's working folder.
TEST_F(BackupCommands, AfterAFailedOpenTheWindowStartsInTheLeagueDirectoryBox)
{
    const QString a = makeLeague("A"), b = makeLeague("B");
    startOn(a);
    auto otherCopy = std::make_unique<vkr::League>();
    otherCopy->open(b.toStdString());
    dlg.answerFile(b + "/LEAGUE.DAT");
    dlg.answer(Answer::OK);  // in use
    w->OpenLeague(0);
    ASSERT_FALSE(session->league().isOpen());
    ASSERT_EQ(w->txtPath()->text(), b);

    QString source, target;
    whenShown([&](frmBackup& bk) {
        auto* tree = bk.findChild<QTreeView*>("Dir1");
        source = qobject_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex());
        target = restoreFolder(bk);
        otherCopy.reset();  // free again, so the league opens after the window
        bk.hide();
    });
    trigger("mnuBackup");
    EXPECT_EQ(source, b);
    EXPECT_EQ(target, b);
    EXPECT_TRUE(session->league().isOpen());
}

// A journal the recovery cannot use keeps the league from opening; the
// way out is Tools > Backup: restoring the whole league sets the journal
// aside once the user agrees, and the league opens after the window.
TEST_F(BackupCommands, RestoringTheLeagueSetsAJournalThatKeepsItShutAside)
{
    const QString a = makeLeague("A"), b = makeLeague("B");
    const std::string archive = tmp.file("b.zip");
    std::vector<std::string> files; // what the window selects: every league file
    for (const QString& name : QDir(b).entryList(QDir::Files))
        if (vkr::isLeagueDataFile(name.toStdString()))
            files.push_back(name.toStdString());
    ASSERT_GE(files.size(), 7u);
    ASSERT_EQ(vkr::zipFiles({archive, b.toStdString(), files, false}, {}).code, vkr::zipcode::Success);
    std::map<std::string, std::string> backedUp;
    for (const std::string& name : files)
        backedUp[name] = readAll(b.toStdString() + "/" + name);
    vkrtest::leaveForeignJournal(b.toStdString());
    const QString journal = b + "/VKRCOMM.JNL";

    startOn(a);
    dlg.answerFile(b + "/LEAGUE.DAT");
    dlg.answer(Answer::OK); // the journal cannot be used
    w->OpenLeague(0);
    ASSERT_FALSE(session->league().isOpen());

    whenShown([&](frmBackup& bk) {
        dlg.clear();
        dlg.answerFile(QString::fromStdString(archive));
        dlg.answer(Answer::Yes);
        dlg.answer(Answer::OK);
        click(bk, "cmdRestore");
        bk.hide();
    });
    trigger("mnuBackup");
    const QStringList told = dlg.messages();
    ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[0].contains("sets " + journal + " aside")) << told[0].toStdString();
    ASSERT_EQ(dlg.asked().size(), 3u); // the archive, the question, the outcome
    EXPECT_EQ(dlg.asked()[1].buttons, vkr::ui::Buttons::YesNo);
    EXPECT_TRUE(told[1].startsWith("Finished\n\nThe journal " + journal + " ")) << told[1].toStdString();
    EXPECT_TRUE(told[1].contains("set aside as " + journal + ".aside")) << told[1].toStdString();
    EXPECT_TRUE(session->league().isOpen());
    for (const auto& [name, bytes] : backedUp)
        EXPECT_EQ(readAll(b.toStdString() + "/" + name), bytes) << name;
}

TEST_F(BackupCommands, NewSeasonItemIsHiddenAndOpensItsWindowModeless)
{
    startOn(makeLeague("League"));
    QAction* item = w->findChild<QAction*>("mnuNewSeason");
    ASSERT_NE(item, nullptr);
    w->menus()->applyState();
    EXPECT_FALSE(item->isVisible());
    item->trigger();
    auto* season = w->findChild<frmNewSeason*>("frmNewSeason");
    ASSERT_NE(season, nullptr);
    EXPECT_TRUE(season->isVisible());
    EXPECT_FALSE(season->isModal());
    item->trigger();
    EXPECT_EQ(w->findChildren<frmNewSeason*>().size(), 1);
}

// The backup window remembers the last archive: the next Zip Files, and
// the Restore button's dialog, open Qt's own dialog in the folder the
// archive went to, with its name, not in the league's folder with a name
// that is not there.
TEST_F(BackupCommands, ArchiveDialogsOpenWhereTheLastArchiveWent)
{
    const QString dir = makeLeague("League");
    startOn(dir);
    const QString elsewhere = QString::fromStdString(tmp.file("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QStringList shown;  // each dialog's folder and name
    vkrtest::RealFileDialogs real(dlg);
    whenShown([&](frmBackup& b) {
        vkrtest::onFileDialog([&](QFileDialog& d) { vkrtest::enterFileName(d, elsewhere + "/bk"); });
        click(b, "cmdZip");
        for (const char* button : {"cmdZip", "cmdRestore"}) {
            vkrtest::onFileDialog([&](QFileDialog& d) {
                shown << button + (": " + d.directory().absolutePath() + "/" + vkrtest::fileNameBox(d)->text());
                d.reject();
            });
            click(b, button);
        }
        b.findChild<QAction*>("mnuExit")->trigger();
    });
    trigger("mnuBackup");
    EXPECT_GT(std::filesystem::file_size((elsewhere + "/bk.zip").toStdString()), 0u);
    EXPECT_EQ(shown.join(" | ").toStdString(),
              ("cmdZip: " + elsewhere + "/bk.zip | cmdRestore: " + elsewhere + "/bk.zip").toStdString());
    EXPECT_TRUE(dlg.asked().empty()) << dlg.messages().join(" | ").toStdString();
}
