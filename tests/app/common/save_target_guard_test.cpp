// No save dialog hands back a file of the open league or one the program
// holds open: the user is told which file, may pick again or cancel, and the
// league's files stay as they were.

#include "../mainwindow/MainWindowFixture.h"
#include "ModalWindow.h"

#include "common/PrintJobs.h"
#include "stats/GridHelpers.h"
#include "stats/frmExport.h"

#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using vkr::ui::Answer;

namespace {

class SaveTargetGuard : public vkrtest::MainWindowTest {
protected:
    QString leagueFile(const char* name) const { return leagueDir + "/" + name; }
    // Every file of the league folder with its bytes.
    std::map<std::string, std::string> leagueBytes() const
    {
        std::map<std::string, std::string> bytes;
        for (const auto& e : std::filesystem::directory_iterator(leagueDir.toStdString()))
            bytes[e.path().filename().string()] = vkrtest::readAll(e.path().string());
        return bytes;
    }
    // The refusal naming path was shown.
    bool refused(const QString& path) const
    {
        for (const QString& m : dlg.messages())
            if (m.startsWith(path + " is ") && m.contains("cannot be replaced"))
                return true;
        return false;
    }

    QString leagueDir;
};

} // namespace

TEST_F(SaveTargetGuard, ExportPlayerStatsLeavesThePlayerFileAsItWas)
{
    leagueDir = makeLeague("lg");
    startOn(leagueDir);
    const auto before = leagueBytes();
    const QString target = leagueFile("PLAYERV2.DAT");
    dlg.answerFile(target);         // the save dialog: the open player file
    dlg.answer(Answer::OK);         // told it is a league file
    dlg.answerFile(std::nullopt);   // asked again: Cancel
    bool stillOpen = false;
    vkrtest::onModal<frmExport>([&](frmExport& w) {
        w.findChild<QPushButton*>("cmdOK")->click();
        stillOpen = w.isVisible();
    });
    trigger("mnuFileStats");

    EXPECT_EQ(leagueBytes(), before);
    EXPECT_TRUE(refused(target)) << dlg.messages().join('|').toStdString();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dlg.pending(), 0u);
    EXPECT_EQ(session->league().numPlayers(), 7);
}

TEST_F(SaveTargetGuard, EverySaveDialogRefusesTheLeaguesFiles)
{
    leagueDir = makeLeague("lg");
    vkrtest::writeAll(leagueFile("GAMEFILE.DAT").toStdString(), std::string(64, 'g'));
    vkrtest::writeAll(leagueFile("League.id").toStdString(), std::string(16, 'i'));
    startOn(leagueDir);
    // Each entry point runs with the save dialog answering the given file.
    const struct {
        const char* what;
        const char* file;
        std::function<void()> run;
        bool withType;
    } entries[] = {
        {"grid export", "TEAMV3.DAT",
         [&] {
             QTableWidget grid(1, 1);
             grid.setItem(0, 0, new QTableWidgetItem("x"));
             vkr::ui::ExportGrid(grid, {}, nullptr);
         },
         true},
        {"print to PDF", "GAMEFILE.DAT",
         [&] {
             QPrinter printer;
             printer.setOutputFormat(QPrinter::PdfFormat);
             EXPECT_FALSE(vkr::ui::printDocument(nullptr, printer, "Roster", [](vkr::Printer&) {}));
         },
         false},
        {"team profile export", "League.id",
         [&] {
             child<QComboBox>("cmbCode")->setCurrentIndex(1);
             trigger("mnuFileExport");
         },
         false},
        {"team statistics export", "LEAGUE.DAT",
         [&] {
             vkrtest::onModal<frmExport>([](frmExport& w) { w.findChild<QPushButton*>("cmdOK")->click(); });
             trigger("mnuFileTmStats");
         },
         false},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.what);
        dlg.clear();
        const auto before = leagueBytes();
        const QString target = leagueFile(e.file);
        // A link to the file is refused as the file itself.
        const QString link = QString::fromStdString(tmp.file(std::string("link-") + e.file));
        std::filesystem::create_symlink(target.toStdString(), link.toStdString());
        if (e.withType) {
            dlg.answerFileType(vkr::ui::SaveChoice{target, 3});
            dlg.answer(Answer::OK);
            dlg.answerFileType(vkr::ui::SaveChoice{link, 3});
            dlg.answer(Answer::OK);
            dlg.answerFileType(std::nullopt);
        } else {
            dlg.answerFile(target);
            dlg.answer(Answer::OK);
            dlg.answerFile(link);
            dlg.answer(Answer::OK);
            dlg.answerFile(std::nullopt);
        }
        e.run();
        EXPECT_EQ(leagueBytes(), before);
        EXPECT_TRUE(refused(target)) << dlg.messages().join('|').toStdString();
        EXPECT_TRUE(refused(link)) << dlg.messages().join('|').toStdString();
        EXPECT_EQ(dlg.pending(), 0u);
    }
}

TEST_F(SaveTargetGuard, AFileTheProgramHoldsOpenIsRefusedAndAnyOtherIsGiven)
{
    leagueDir = makeLeague("lg");
    startOn(leagueDir);
    const QString held = QString::fromStdString(tmp.file("held.txt"));
    vkrtest::writeAll(held.toStdString(), "kept");
    const int fd = ::open(held.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const QString free = QString::fromStdString(tmp.file("free.txt"));
    dlg.answerFile(held);
    dlg.answer(Answer::OK);
    dlg.answerFile(free);
    EXPECT_EQ(vkr::ui::dialogs().saveFile(nullptr, {}), free);
    EXPECT_TRUE(refused(held)) << dlg.messages().join('|').toStdString();
    ::close(fd);
    // A new name in the league's folder is the user's own file.
    const QString fresh = leagueFile("stats.txt");
    dlg.answerFile(fresh);
    EXPECT_EQ(vkr::ui::dialogs().saveFile(nullptr, {}), fresh);
    EXPECT_EQ(dlg.pending(), 0u);
}
