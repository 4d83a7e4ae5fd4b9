// The team profile commands through the main window's menus and toolbar:
// export, change, import back; several files with one unknown code; another
// league's profile; refused files; the profile and roster printouts; fatigue
// by position.

#include "RecordingPrintJobs.h"
#include "common/LeagueEdit.h"
#include "../mainwindow/TeamWindowFixture.h"
#include "lines/FatigueByPosition.h"
#include "lines/RosterColumns.h"
#include "lines/RosterGridView.h"
#include "lines/TeamProfile.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <filesystem>
#include <map>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

// Runs the export, import, print and fatigue commands through the main window, with scripted
// answers in place of the dialogs, and checks the profile files, the league's bytes and the
// printed text. A test starts on a league, selects a team, queues its answers in the order the
// dialogs will open and then triggers the command. Exported profiles land in the temporary folder,
// where some tests alter copies byte by byte before importing them. dlg.asked() holds file dialogs
// as well as messages, dlg.messages() the messages alone, so their indexes differ by one after a
// file dialog.
class ProfileCommands : public TeamWindowTest {
protected:
    // The bytes an import puts back: the lines and everything from the
    // forechecking to the end of the record.
    std::string strategyBytes(int recNo) const
    {
        // Each pair is a start and a length: 126 bytes from 164 and 371 bytes from 495, 497 in
        // all. A difference in the fields between the two ranges goes unnoticed.
        const vkr::TeamRecord t = session->league().readTeam(recNo);
        return t.text(164, 126) + t.text(495, 371);
    }
    void selectTeam(int index) { w->teamEditor()->cmbCode()->setCurrentIndex(index); }
    int shownRecNo() const { return session->currentTeamRecNo(); }
    QString profilePath(const QString& name) const { return QString::fromStdString(files.file(name.toStdString())); }

    // Exports the team of cmbCode entry index to name (".vsk" added).
    void exportTeam(int index, const QString& name)
    {
        // The team is selected first because the export takes the one shown, and both answers are
        // queued before the trigger because the dialogs open while it runs.
        selectTeam(index);
        dlg.answerFile(profilePath(name));
        dlg.answer(Answer::OK);
        trigger("mnuFileExport");
    }
    // Every player's Inactive value in record order.
    std::vector<int> inactiveValues() const
    {
        // Record numbers begin at 2, so the player with record number n is found at index n - 2.
        std::vector<int> v;
        session->league().forEachPlayer([&](int, const vkr::PlayerRecord& p) { v.push_back(p.Inactive()); });
        return v;
    }
    // Empties line 1 and makes every player active, in the files, and shows the team again.
    void changeTeam(int recNo)
    {
        vkr::TeamRecord t = session->league().readTeam(recNo);
        t.setLines(1, vkr::LineBlock());
        t.setIcePuck("?");
        // This goes straight to the league and past the page, which keeps showing the old lines
        // until showTeamAgain reads the team anew.
        editLeague(session->league(), [&](vkr::LeagueEdit& ed) { ed.writeTeam(recNo, t); });
        // With 30 players the records run from 2 to 31, hence the + 1 in the bound.
        for (int n = 2; n <= session->league().numPlayers() + 1; ++n) {
            vkr::PlayerRecord p = session->league().readPlayer(n);
            p.setInactive(0);
            editLeague(session->league(), [&](vkr::LeagueEdit& ed) { ed.writePlayer(n, p); });
        }
        w->teamEditor()->showTeamAgain();
    }

    // Every file of the league's folder with its bytes.
    static std::map<QString, std::string> folderBytes(const QString& dir)
    {
        // Keyed by file name, so a file added or removed makes two maps differ just as a changed
        // byte does. Subfolders are not entered.
        std::map<QString, std::string> out;
        for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files))
            out[f.fileName()] = readAll(f.filePath().toStdString());
        return out;
    }

    TempDir files;
};

TEST_F(ProfileCommands, ExportChangeAndImportBackShowsTheOldLines)
{
    startOn(makeTeamLeague("round"));
    exportTeam(1, "team");
    // Read after exportTeam, which is what selected the team.
    const int recNo = shownRecNo();
    const QString code = w->teamEditor()->cmbCode()->currentText();
    EXPECT_EQ(dlg.asked().front().title, "Export Team Profile");
    EXPECT_EQ(dlg.asked().front().defaultText, w->txtPath()->text());  // starts in the league's folder
    EXPECT_EQ(dlg.last().text, "Team profile for " + code + " was exported successfully.");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Information);
    EXPECT_EQ(QFileInfo(profilePath("team.vsk")).size(), 731);

    const std::string before = strategyBytes(recNo);
    const auto inactive = inactiveValues();
    const vkr::LineSlots shownBefore = w->teamEditor()->rosterPage()->lineSlots();
    changeTeam(recNo);
    // If the change did not show, finding the old lines after the import would prove nothing.
    ASSERT_NE(w->teamEditor()->rosterPage()->lineSlots(), shownBefore);

    selectTeam(0);  // the import shows the team it changed
    dlg.clear();
    dlg.answerFiles(QStringList{profilePath("team.vsk")});
    // One OK closes the success message and the other the closing "Finished".
    dlg.answer(Answer::OK);
    dlg.answer(Answer::OK);
    trigger("mnuFileImport");
    EXPECT_EQ(dlg.messages(), (QStringList{"Team profile for " + code + " was imported successfully.", "Finished"}));
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::None);
    EXPECT_EQ(dlg.asked().front().title, "Import Team Profile");
    EXPECT_EQ(shownRecNo(), recNo);
    EXPECT_EQ(w->teamEditor()->rosterPage()->lineSlots(), shownBefore);
    EXPECT_EQ(strategyBytes(recNo), before);
    // Only the exported team's players got their active state back.
    const auto after = inactiveValues();
    // Both lists are indexed by record number less 2: the player with record 7 is compared at
    // index 5. Players outside this roster are not looked at.
    for (const auto& row : w->teamEditor()->rosterPage()->roster().rows)
        EXPECT_EQ(after[static_cast<std::size_t>(row.recNo() - 2)], inactive[static_cast<std::size_t>(row.recNo() - 2)]);
    // No answer is left over, so no expected dialog failed to open.
    EXPECT_EQ(dlg.pending(), 0u);
}

TEST_F(ProfileCommands, ExportWithUnsavedEditsAnsweredNoWritesTheStoredTeam)
{
    startOn(makeTeamLeague("dirty"));
    selectTeam(0);
    // Taken before the edit, as this is the city the file must contain.
    const QString stored = teamBox("txtCity");
    editCity("Unsaved City");
    dlg.answer(Answer::No);
    dlg.answerFile(profilePath("d"));
    dlg.answer(Answer::OK);
    trigger("mnuFileExport");
    EXPECT_EQ(dlg.asked().front().text, "Save Changes First?");
    // Answering No exports the stored team but does not throw the edit away; it stays on screen,
    // still unsaved.
    EXPECT_TRUE(session->teamDirty());
    const std::string bytes = readAll(files.file("d.vsk"));
    ASSERT_EQ(bytes.size(), 731u);
    // The city fills 21 bytes from offset 37; the null fill is trimmed and the rest decoded from
    // code page 1252 before it can be compared with the text box.
    EXPECT_EQ(vkr::fromCp1252(vkr::TrimNull(bytes.substr(37, 21))), stored);

    // Cancel at the question or in the file dialog does nothing.
    dlg.clear();
    // Cancel stops the command before the file dialog, so no file answer is queued for this run.
    dlg.answer(Answer::Cancel);
    trigger("mnuFileExport");
    dlg.answer(Answer::No);
    // An empty optional stands for a file dialog closed without a choice. A finished export would
    // have added a third message.
    dlg.answerFile(std::nullopt);
    trigger("mnuFileExport");
    EXPECT_EQ(dlg.messages().size(), 2);  // the two questions only
}

TEST_F(ProfileCommands, AFailedExportSaysSoAndKeepsTheOldFile)
{
    startOn(makeTeamLeague("failed"));
    selectTeam(0);
    writeAll(files.file("old.vsk"), "old bytes");
    // A folder already bearing the name of the target plus ".vkrtmp" makes the write fail before
    // old.vsk is touched, so its bytes survive.
    std::filesystem::create_directory(files.file("old.vsk.vkrtmp"));  // the temporary file cannot be made
    dlg.answerFile(profilePath("old.vsk"));
    dlg.answer(Answer::Yes);  // replace it
    dlg.answer(Answer::OK);
    trigger("mnuFileExport");
    EXPECT_TRUE(dlg.last().text.startsWith("Error exporting team profile.\n" + profilePath("old.vsk")))
        << dlg.last().text.toStdString();
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);
    EXPECT_EQ(readAll(files.file("old.vsk")), "old bytes");
}

TEST_F(ProfileCommands, ThreeFilesWithAnUnknownCodeInTheMiddle)
{
    startOn(makeTeamLeague("three"));
    exportTeam(0, "a");
    exportTeam(2, "c");
    const int lastRecNo = shownRecNo();
    std::string b = readAll(files.file("a.vsk"));
    // The team code is the first three bytes, so this copy of a.vsk is whole but names a team the
    // league does not have.
    b.replace(0, 3, "QQQ");
    writeAll(files.file("b.vsk"), b);
    // Neither imported team is on screen beforehand, so the final check on the shown team can only
    // pass if the import switched to it.
    selectTeam(1);

    dlg.clear();
    dlg.answerFiles(QStringList{profilePath("a.vsk"), profilePath("b.vsk"), profilePath("c.vsk")});
    dlg.answer(Answer::OK);
    dlg.answer(Answer::OK);
    trigger("mnuFileImport");
    // With several files the successful ones add no message of their own, unlike the import of a
    // single file; only the failure and the end are reported. The failure in the middle does not
    // stop c.vsk.
    EXPECT_EQ(dlg.messages(),
              (QStringList{"Team code QQQ could not be found in TEAMV3.DAT.  Import failed.", "Finished"}));
    EXPECT_EQ(dlg.asked()[1].icon, vkr::ui::Icon::Exclamation);
    EXPECT_EQ(shownRecNo(), lastRecNo);  // the last team imported is shown
}

TEST_F(ProfileCommands, AnotherLeaguesProfileAsksAndRefusedFilesChangeNothing)
{
    const QString dir = makeTeamLeague("refused");
    startOn(dir);
    exportTeam(0, "p");
    std::string other = readAll(files.file("p.vsk"));
    // The league name starts at byte 4. "Test League" has 11 characters and "Other League" 12, so
    // the replacement also covers the byte after the old name, and the file keeps its length of
    // 731.
    other.replace(4, 12, "Other League");
    writeAll(files.file("other.vsk"), other);
    // Cut from the other league's profile, it carries the wrong name too. No second question about
    // the league is expected, so the length is checked before the name.
    writeAll(files.file("short.vsk"), other.substr(0, 700));
    // Taken after the export and before the import, so a difference can only come from the import.
    const auto before = folderBytes(dir);

    dlg.clear();
    dlg.answerFiles(QStringList{profilePath("other.vsk"), profilePath("short.vsk")});
    // No declines other.vsk, the first OK closes the error about short.vsk and the second the
    // "Finished" message.
    dlg.answer(Answer::No);
    dlg.answer(Answer::OK);
    dlg.answer(Answer::OK);
    trigger("mnuFileImport");
    ASSERT_EQ(dlg.messages().size(), 3);
    EXPECT_EQ(dlg.messages()[0], "Current league name does not match the league name in the import file.\n"
                                 "League file:  Test League\nImport file:    Other League\n\nImport anyway?");
    EXPECT_EQ(dlg.asked()[1].buttons, vkr::ui::Buttons::YesNo);
    EXPECT_EQ(dlg.messages()[1], "Error opening import file " + profilePath("short.vsk")
                                     + ".\nThe file is shorter than a team profile (731 bytes).");
    EXPECT_EQ(dlg.messages()[2], "Finished");
    EXPECT_EQ(folderBytes(dir), before);
}

TEST_F(ProfileCommands, PrintProfileFromTheMenuAndTheToolbar)
{
    RecordingPrintJobs jobs;
    startOn(makeTeamLeague("print"));
    w->menus()->toolButton(vkr::ui::ToolButtonId::Print)->trigger();  // no team shown: nothing to print
    EXPECT_TRUE(jobs.documents.empty());

    selectTeam(0);
    editCity("Edited City");  // printed as shown, unsaved
    trigger("mnuFilePrint");
    ASSERT_EQ(jobs.documents.size(), 1u);
    const RecordingPrinter& page = jobs.last();
    const QString nickname = teamBox("txtNickname");
    EXPECT_EQ(jobs.documents[0]->name, "Edited City " + nickname + " Team Profile");
    // Printed text is recorded in code page 1252, so a QString has to be converted before the
    // search.
    EXPECT_NE(page.find(vkr::toCp1252("Edited City " + nickname + " Team Profile")), nullptr);
    EXPECT_NE(page.find("Test League"), nullptr);
    EXPECT_NE(page.find("Active Roster  "), nullptr);
    EXPECT_NE(page.find("Line 5"), nullptr);
    EXPECT_EQ(page.calls.back().kind, PrintCall::EndDoc);

    w->menus()->toolButton(vkr::ui::ToolButtonId::Print)->trigger();
    EXPECT_EQ(jobs.documents.size(), 2u);
    // Printing the unsaved city raises no question, whereas an export asks to save first.
    EXPECT_TRUE(dlg.messages().isEmpty());
}

TEST_F(ProfileCommands, RosterPrintoutHeaderAndColumnsAsShown)
{
    RecordingPrintJobs jobs;
    startOn(makeTeamLeague("roster"));
    selectTeam(1);
    const auto* grid = w->teamEditor()->rosterPage()->rosterGrid();
    child<QPushButton>("cmdPrintRoster")->click();
    ASSERT_EQ(jobs.documents.size(), 1u);
    const RecordingPrinter& page = jobs.last();
    const std::string team = vkr::toCp1252(teamBox("txtCity") + " " + teamBox("txtNickname"));
    EXPECT_EQ(page.lineAt(0), "Test League");
    // The team name is looked up as one printed piece together with " Roster", so it must be drawn
    // in a single call.
    EXPECT_EQ(page.find(team + " Roster")->font.bold, true);
    // The title row: "Player" to "AR", without the hidden columns and PIM.
    EXPECT_EQ(page.lineAt(page.find("Player")->y),
              "Player|Pos|GP|G|A|Pts|Sh%|GF|C|LW|RW|LD|RD|Sk|Sp|Pa|4Ck|Ph|In|Cl|Rk|Bl|PK|FO|AR");
    // Row 2 is the first player, as row 1 of the grid holds the titles.
    EXPECT_NE(page.find(vkr::toCp1252(grid->text(2, vkr::ColPlayer))), nullptr);
    // PIM stays on screen.
    EXPECT_FALSE(grid->isColumnHidden(vkr::ColPIM));
    // Hidden and zero width are tested apart, since either would take the column off the screen
    // after printing.
    EXPECT_GT(grid->columnWidth(vkr::ColPIM), 0);
}

TEST_F(ProfileCommands, RosterPrintoutToAPdfFile)
{
    startOn(makeTeamLeague("pdf"));
    selectTeam(0);
    // No recorder is set up in this test, so the printout goes through the session's real printer,
    // which in PDF format needs a file name from the dialog.
    session->printer().setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = profilePath("roster.pdf");
    dlg.answerFile(pdf);
    child<QPushButton>("cmdPrintRoster")->click();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    QProcess p;
    // The pdftotext program must be on the path. The last "-" sends the text to standard output,
    // where it is read back after a wait of at most 30 seconds.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const auto* grid = w->teamEditor()->rosterPage()->rosterGrid();
    // Words are searched one at a time, because the spacing between columns in the extracted text
    // is not fixed.
    for (const QString& word : {QStringLiteral("Test League"), teamBox("txtNickname") + " Roster", QStringLiteral("Player"),
                                QStringLiteral("Sh%"), QStringLiteral("AR"), grid->text(2, vkr::ColPlayer)})
        EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();
}

TEST_F(ProfileCommands, FatigueByPositionFromTheToolsMenu)
{
    startOn(makeTeamLeague("fatigue"));
    selectTeam(0);
    dlg.answer(Answer::Cancel);  // the answer is not used
    trigger("mnuToolFatigue");
    // The expected text comes from the same functions the command relies on, so this checks that
    // the shown lines reach them and not the arithmetic itself.
    const auto expected = vkr::fatigueMessage(vkr::fatigueByPosition(w->teamEditor()->rosterPage()->lineSlots(), session->league()));
    EXPECT_EQ(dlg.last().text, vkr::fromCp1252(expected.text));
    EXPECT_EQ(dlg.last().title, "Total Game Fatigue Minutes");
    EXPECT_EQ(dlg.last().buttons, vkr::ui::Buttons::OKCancel);
    EXPECT_TRUE(dlg.last().text.startsWith("C:\t "));
    EXPECT_FALSE(dlg.last().text.startsWith("C:\t 0:00"));  // the demo lines carry fatigue
}

} // namespace
} // namespace vkrtest
