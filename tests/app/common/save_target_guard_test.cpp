// No save dialog hands back a file of the open league or one the program
// holds open: the user is told which file, may pick again or cancel, and the
// league's files stay as they were.

#include "../mainwindow/MainWindowFixture.h"
#include "ModalWindow.h"
#include "RealFileDialogs.h"

#include "admin/frmBackup.h"
#include "common/PrintJobs.h"
#include "stats/GridHelpers.h"
#include "stats/frmExport.h"
#include "stats/frmStats.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTest>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <span>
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
    // Export Player Stats (File > Stats) to each name in the league folder:
    // each is refused, the league's files stay as they were, and no answer
    // is left over.
    void expectEveryExportRefused(std::span<const QString> names)
    {
        const auto before = leagueBytes();
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            dlg.clear();
            dlg.answerFile(leagueFile(name.toLatin1().constData()));
            dlg.answer(Answer::OK);
            dlg.answerFile(std::nullopt);
            vkrtest::onModal<frmExport>([](frmExport& w) { w.findChild<QPushButton*>("cmdOK")->click(); });
            trigger("mnuFileStats");
            EXPECT_TRUE(refused(leagueFile(name.toLatin1().constData()))) << dlg.messages().join('|').toStdString();
            EXPECT_EQ(leagueBytes(), before);
            EXPECT_EQ(dlg.pending(), 0u);
        }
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
             vkr::ui::ExportGrid(grid, {}, session->league(), nullptr);
         },
         true},
        {"print to PDF", "GAMEFILE.DAT",
         [&] {
             QPrinter printer;
             printer.setOutputFormat(QPrinter::PdfFormat);
             EXPECT_FALSE(vkr::ui::printDocument(nullptr, printer, session->league(), "Roster", [](vkr::Printer&) {}));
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
    EXPECT_EQ(vkr::ui::dialogs().saveFile(nullptr, {}, session->league()), free);
    EXPECT_TRUE(refused(held)) << dlg.messages().join('|').toStdString();
    ::close(fd);
    // A new name in the league's folder is the user's own file.
    const QString fresh = leagueFile("stats.txt");
    dlg.answerFile(fresh);
    EXPECT_EQ(vkr::ui::dialogs().saveFile(nullptr, {}, session->league()), fresh);
    EXPECT_EQ(dlg.pending(), 0u);
}

// The name typed in a save dialog without an extension gets the one of the
// file written (.zip, .pdf, .vsk, the chosen grid type's) before the dialog
// hands it back, so the replace question is asked about the file that would
// be replaced: answered No, the file stays as it was and the dialog asks
// again. Each command through its own route.
TEST_F(SaveTargetGuard, TheReplaceQuestionIsAskedAboutTheNameWithItsExtension)
{
    leagueDir = makeLeague("lg");
    startOn(leagueDir);
    session->printer().setOutputFormat(QPrinter::PdfFormat);  // the PDF stand-in
    const struct {
        const char* what;
        const char* written;
        bool withType;
        std::function<void(const QString& typed)> run;
    } commands[] = {
        {"backup", "bk.zip", false,
         [&](const QString&) {
             vkrtest::onModal<frmBackup>([](frmBackup& b) {
                 b.findChild<QPushButton*>("cmdZip")->click();
                 b.findChild<QAction*>("mnuExit")->trigger();
             });
             trigger("mnuBackup");
         }},
        {"profile export", "bk.vsk", false,
         [&](const QString&) {
             child<QComboBox>("cmbCode")->setCurrentIndex(1);
             trigger("mnuFileExport");
         }},
        {"profile print to PDF", "bk.pdf", false,
         [&](const QString&) {
             child<QComboBox>("cmbCode")->setCurrentIndex(1);
             trigger("mnuFilePrint");
         }},
        {"standings grid export", "bk.xlsx", true,
         [&](const QString&) {
             trigger("mnuStats");
             frmStats* stats = nullptr;
             for (QWidget* top : QApplication::topLevelWidgets())
                 if (auto* s = qobject_cast<frmStats*>(top))
                     stats = s;
             ASSERT_NE(stats, nullptr);
             stats->findChild<QPushButton*>("cmdSaveStats_0")->click();
             stats->close();
         }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        dlg.clear();
        const QString typed = QString::fromStdString(tmp.file("bk"));
        const QString written = QString::fromStdString(tmp.file(c.written));
        vkrtest::writeAll(written.toStdString(), "the user's own file");
        if (c.withType) {
            dlg.answerFileType(vkr::ui::SaveChoice{typed, 1});
            dlg.answer(Answer::No);
            dlg.answerFileType(std::nullopt);
        } else {
            dlg.answerFile(typed);
            dlg.answer(Answer::No);
            dlg.answerFile(std::nullopt);
        }
        c.run(typed);
        EXPECT_EQ(dlg.messages(), QStringList{written + " already exists.\nDo you want to replace it?"});
        EXPECT_EQ(vkrtest::readAll(written.toStdString()), "the user's own file");
        EXPECT_FALSE(std::filesystem::exists(typed.toStdString()));
        EXPECT_EQ(dlg.pending(), 0u);
    }
}

// Another letter case of a league file's name in the league's folder is
// refused like the file itself, whether or not it exists: the league would
// not open with two spellings of one file. Names in other folders are free.
TEST_F(SaveTargetGuard, ALeagueFilesNameInAnyLetterCaseIsRefused)
{
    leagueDir = makeLeague("lg");
    vkrtest::writeAll(leagueFile("RECORD.DAT").toStdString(), std::string(16, 'r'));
    startOn(leagueDir);
    const QString names[] = {"playerv2.dat", "Teamv3.Dat", "record.dat", "league.id", "Player.Ndx"};
    expectEveryExportRefused(names);
    // The same name in another folder is the user's.
    const QString elsewhere = QString::fromStdString(tmp.file("playerv2.dat"));
    dlg.answerFile(elsewhere);
    EXPECT_EQ(vkr::ui::dialogs().saveFile(nullptr, {}, session->league()), elsewhere);
}

// The journals of the league's changes are files of the league too: a save
// under one of their names would be taken for a journal at the next opening
// and keep the league closed. Every save dialog refuses them, finished or
// not, in any letter case, though none is there while the league is open.
TEST_F(SaveTargetGuard, AJournalsNameIsRefusedInAnyLetterCase)
{
    leagueDir = makeLeague("lg");
    startOn(leagueDir);
    const QString names[] = {"VKRUNDO.JNL", "vkrundo.jn~", "VkrComm.Jnl", "VKRCOMM.JN~"};
    expectEveryExportRefused(names);
    // Another name of the same form is the user's.
    const QString own = leagueFile("VKRUNDO.TXT");
    dlg.answerFile(own);
    EXPECT_EQ(vkr::ui::dialogs().saveFile(nullptr, {}, session->league()), own);
}

// The proposed pattern ("*.txt") and a name of blanks are no file names: they
// are refused with a message and the dialog asks again.
TEST_F(SaveTargetGuard, APatternOrABlankNameIsRefusedAndAskedAgain)
{
    leagueDir = makeLeague("lg");
    startOn(leagueDir);
    const QString folder = QString::fromStdString(tmp.path());
    const struct {
        const char* what;
        QString typed;
        bool blank;
    } names[] = {
        {"the proposed pattern", folder + "/*.txt", false},
        {"a question mark", folder + "/game?.txt", false},
        {"one blank", folder + "/ ", true},
        {"blanks", folder + "/   ", true},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.what);
        dlg.clear();
        // The statistics export.
        dlg.answerFile(n.typed);
        dlg.answer(Answer::OK);
        const QString fine = folder + "/stats.txt";
        dlg.answerFile(fine);
        dlg.answer(Answer::OK);  // "... players exported."
        vkrtest::onModal<frmExport>([](frmExport& w) { w.findChild<QPushButton*>("cmdOK")->click(); });
        trigger("mnuFileStats");
        const QStringList told = dlg.messages();
        ASSERT_EQ(told.size(), 2);
        EXPECT_TRUE(n.blank ? told[0].startsWith("The file name is blank.")
                            : told[0].contains("is not a file name") && told[0].contains(n.typed))
            << told[0].toStdString();
        EXPECT_EQ(std::count_if(dlg.asked().begin(), dlg.asked().end(),
                                [](const vkrtest::AskedDialog& a) { return a.kind == vkrtest::AskedDialog::Kind::SaveFile; }),
                  2)
            << "asked again";
        EXPECT_TRUE(std::filesystem::exists(fine.toStdString()));
        std::filesystem::remove(fine.toStdString());
        EXPECT_EQ(dlg.pending(), 0u);
        for (const auto& e : std::filesystem::directory_iterator(tmp.path())) {
            const QString made = QString::fromStdString(e.path().filename().string());
            EXPECT_FALSE(made.contains('*') || made.contains('?') || made.trimmed().isEmpty()) << e.path();
        }
    }
}

// Qt's own save dialog, filled in as the user does: each save asks one
// question, about the name that is written. The dialog asks nothing by
// itself (onFileDialog fails the test on a box of its own): a league file is
// refused before any replace question, and a name typed without its
// extension is asked about with it, once.
TEST_F(SaveTargetGuard, TheRealSaveDialogAsksOneQuestionAboutTheNameWritten)
{
    leagueDir = makeLeague("lg");
    startOn(leagueDir);
    session->printer().setOutputFormat(QPrinter::PdfFormat);  // the PDF stand-in
    const QString mine = QString::fromStdString(tmp.file("mine"));
    vkrtest::writeAll(mine.toStdString(), "a file of the user's");
    vkrtest::writeAll((mine + ".pdf").toStdString(), "another file of the user's");
    const QString players = leagueFile("PLAYERV2.DAT");
    const struct {
        const char* what;
        QString typed;
        QString told;  // the one question
        Answer answer;
        std::function<void(const std::function<void()>& typeAndCancel)> run;
    } saves[] = {
        {"statistics export onto the open player file", players,
         players + " is a file of the open league and cannot be replaced.\n\nChoose another file name.", Answer::OK,
         [&](const std::function<void()>& typeAndCancel) {
             vkrtest::onModal<frmExport>([&](frmExport& w) {
                 typeAndCancel();
                 w.findChild<QPushButton*>("cmdOK")->click();
             });
             trigger("mnuFileStats");
         }},
        {"profile print to PDF as a name without its extension", mine,
         mine + ".pdf already exists.\nDo you want to replace it?", Answer::No,
         [&](const std::function<void()>& typeAndCancel) {
             child<QComboBox>("cmbCode")->setCurrentIndex(1);
             typeAndCancel();
             trigger("mnuFilePrint");
         }},
    };
    vkrtest::RealFileDialogs real(dlg);
    for (const auto& s : saves) {
        SCOPED_TRACE(s.what);
        dlg.clear();
        const auto before = leagueBytes();
        // After the one question the dialog asks again and is cancelled.
        dlg.answer(s.answer);
        s.run([&] {
            vkrtest::onFileDialog([&](QFileDialog& d) {
                vkrtest::onFileDialog([](QFileDialog& again) { again.reject(); });
                vkrtest::enterFileName(d, s.typed);
            });
        });
        EXPECT_EQ(dlg.messages().join(" | ").toStdString(), s.told.toStdString());
        EXPECT_EQ(leagueBytes(), before);
        EXPECT_EQ(vkrtest::readAll(mine.toStdString()), "a file of the user's");
        EXPECT_EQ(vkrtest::readAll((mine + ".pdf").toStdString()), "another file of the user's");
        EXPECT_EQ(dlg.pending(), 0u);
    }
}

// The statistics grid saved as tab-delimited text onto a league file: the
// refusal brings the dialog back with the type the user chose, so the next
// name typed without an extension gets ".txt", not the workbook's ".xlsx".
TEST_F(SaveTargetGuard, AfterARefusalTheGridSaveKeepsTheChosenType)
{
    leagueDir = makeLeague("lg");
    startOn(leagueDir);
    const QString textType = "Tab-delimited File(*.txt)";
    const QString teams = leagueFile("TEAMV3.DAT");
    const QString grid = QString::fromStdString(tmp.file("grid"));
    QString typeAskedAgain = "<no dialog>";
    trigger("mnuStats");
    frmStats* stats = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmStats*>(top))
            stats = s;
    ASSERT_NE(stats, nullptr);
    const auto before = leagueBytes();
    vkrtest::RealFileDialogs real(dlg);
    dlg.answer(Answer::OK);  // the refusal
    dlg.answer(Answer::OK);  // "File Saved"
    vkrtest::onFileDialog([&](QFileDialog& d) {
        vkrtest::onFileDialog([&](QFileDialog& again) {
            typeAskedAgain = again.selectedNameFilter();
            vkrtest::enterFileName(again, grid);
        });
        auto* types = d.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_End);  // the last type: tab-delimited text
        ASSERT_EQ(d.selectedNameFilter().toStdString(), textType.toStdString());
        vkrtest::enterFileName(d, teams);
    });
    stats->findChild<QPushButton*>("cmdSaveStats_0")->click();
    stats->close();

    ASSERT_EQ(dlg.messages().size(), 2);
    EXPECT_TRUE(refused(teams)) << dlg.messages().join('|').toStdString();
    EXPECT_EQ(dlg.messages()[1].toStdString(), "File Saved");
    EXPECT_EQ(typeAskedAgain.toStdString(), textType.toStdString());
    EXPECT_TRUE(std::filesystem::exists((grid + ".txt").toStdString()));
    EXPECT_FALSE(std::filesystem::exists((grid + ".xlsx").toStdString()));
    EXPECT_EQ(leagueBytes(), before);
}
