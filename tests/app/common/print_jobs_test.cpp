// Printing through the Qt page: a real PDF read back with pdftotext, the
// cancelled file dialog, failing printers reported without ending anything,
// and a table view's cells as a printable grid.

#include "RecordingPrintJobs.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "common/ItemViewPrint.h"
#include "common/PrintJobs.h"
#include "lines/ProfilePrintout.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPrinter>
#include <QProcess>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace vkr;
using vkr::ui::printDocument;

namespace {

// Runs pdftotext, with "-" sending the text to standard output and -layout keeping words placed as
// on the page. If the program is absent or fails, the result has no text, so the caller's word
// checks are what fail.
QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A sheet with one roster entry of each flag value, so both kinds of player are there to print.
// Most other fields keep their defaults.
ProfileSheet smallSheet()
{
    ProfileSheet s;
    s.city = "Boston";
    s.nickname = "Bears";
    s.leagueName = "Test League";
    s.roster = {{true, "Adams, B."}, {false, "Baker, C."}};
    // Row 0 holds the column headings, row 1 a label followed by its cells.
    s.lines[0] = {"", "C", "LW", "RW", "LD", "RD"};
    s.lines[1] = {"Line 1", "Adams, B.", "", "", "", ""};
    s.team.setIcePuck("Y");
    return s;
}

// As when the user prints to a file.
void toPdf(QPrinter& printer) { printer.setOutputFormat(QPrinter::PdfFormat); }

} // namespace

TEST(PrintJobs, TheProfileGoesToTheChosenPdfFile)
{
    vkrtest::ScriptedDialogs dialogs;
    vkrtest::TempDir dir;
    const QString path = QString::fromStdString(dir.file("profile"));  // no extension typed
    // Answered beforehand, because printDocument asks for the file while it runs.
    dialogs.answerFile(path);
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer);
    // An ASSERT, since the rest reads the file this call writes.
    ASSERT_TRUE(printDocument(nullptr, printer, vkr::ui::GuardedLeague::none(), "Boston Team Profile",
                              [](Printer& p) { PrintTeamProfile(p, smallSheet()); }));
    EXPECT_EQ(dialogs.last().kind, vkrtest::AskedDialog::Kind::SaveFile);
    // The dialog's answer was the bare path, so the extension has to be added on the way to the
    // file.
    ASSERT_TRUE(QFileInfo::exists(path + ".pdf"));
    const QString text = pdfText(path + ".pdf");
    // "Adams, B.." has one period more than the name in the sheet: the name must be followed
    // directly by a dot.
    for (const char* word : {"Boston Bears Team Profile", "Test League", "Active Roster", "Adams, B..", "Scratched",
                             "Line 1", "Forechk", "Starting Goalie:", "Explicit Line", "Opp Line 5",
                             "Ice puck when fatigued?", "Yes", "Opposing Line Selection - Weights", "Pairings"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(word))) << word << "\n" << text.toStdString();
}

TEST(PrintJobs, CancellingTheFileDialogPrintsNothingAndSaysNothing)
{
    vkrtest::ScriptedDialogs dialogs;
    dialogs.answerFile(std::nullopt);
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer);
    // Set by the layout callback, so it shows whether any page was composed after the cancel.
    bool laidOut = false;
    EXPECT_FALSE(printDocument(nullptr, printer, vkr::ui::GuardedLeague::none(), "Roster", [&](Printer&) { laidOut = true; }));
    EXPECT_FALSE(laidOut);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST(PrintJobs, AFailingPrinterIsReportedAndTheDocumentDropped)
{
    vkrtest::ScriptedDialogs dialogs;
    {
        // The recorder lives just for this block; the PDF case below runs without it.
        vkrtest::RecordingPrintJobs jobs;
        jobs.failAtText = 3;
        dialogs.answer(vkr::ui::Answer::OK);
        QPrinter printer;
        EXPECT_FALSE(printDocument(nullptr, printer, vkr::ui::GuardedLeague::none(), "Profile", [](Printer& p) { PrintTeamProfile(p, smallSheet()); }));
        EXPECT_EQ(dialogs.last().text, "Error printing.\nThe printer is out of paper.");
        EXPECT_EQ(dialogs.last().icon, vkr::ui::Icon::Exclamation);
        // Abort has to be the final call recorded: a document that failed partway is dropped, not
        // ended as if complete.
        EXPECT_EQ(jobs.last().calls.back().kind, vkrtest::PrintCall::Abort);
    }
    // A PDF file that cannot be written.
    vkrtest::TempDir dir;
    // The new temporary directory has no such subfolder, so the file cannot be created there.
    dialogs.answerFile(QString::fromStdString(dir.file("missing/folder/x.pdf")));
    dialogs.answer(vkr::ui::Answer::OK);
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer);
    EXPECT_FALSE(printDocument(nullptr, printer, vkr::ui::GuardedLeague::none(), "Profile", [](Printer& p) { p.printLine("x"); }));
    // Only the start of the message is compared, as the temporary path differs from run to run.
    EXPECT_TRUE(dialogs.last().text.startsWith("Error printing.\nThe file ")) << dialogs.last().text.toStdString();
}

TEST(ItemViewPrint, ColumnsAsShownAndTheCellRange)
{
    QTableWidget grid(3, 4);
    grid.setHorizontalHeaderLabels({"Key", "Name", "GP", "Hidden"});
    // A hidden column must stay out of the job even when the range runs to the last column.
    grid.setColumnHidden(3, true);
    grid.setColumnWidth(1, 96);
    for (int r = 0; r < 3; ++r) {
        grid.setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        grid.setItem(r, 1, new QTableWidgetItem(QStringLiteral("Player \u00e9%1").arg(r)));
        // Only the GP cells are right-aligned, which is what the alignRight checks below tell
        // apart.
        auto* gp = new QTableWidgetItem(QString::number(r * 10));
        gp->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.setItem(r, 2, gp);
        grid.setItem(r, 3, new QTableWidgetItem("x"));
    }
    // The first pair is the row range, the second the column range, and -1 means up to the last.
    // Here that is rows 1 and 2 with columns Name and GP, plus a title row.
    const auto job = vkr::ui::itemViewPrintJob(grid, {1, -1, 1, -1, true, {}}, "/fb1/cTitle");
    EXPECT_EQ(job.header, "/fb1/cTitle");
    ASSERT_EQ(job.columns.size(), 2u);
    // Pixels divided by the grid's dots per inch give inches, at 1440 units each: 96 pixels at 96
    // dpi make 1440.
    EXPECT_DOUBLE_EQ(job.columns[0].width, 96 * 1440.0 / grid.logicalDpiX());
    EXPECT_FALSE(job.columns[0].alignRight);
    EXPECT_TRUE(job.columns[1].alignRight);
    ASSERT_EQ(job.titleRows.size(), 1u);
    EXPECT_EQ(job.titleRows[0].cells, (std::vector<std::string>{"Name", "GP"}));
    ASSERT_EQ(job.rows.size(), 2u);
    // The job's second row is grid row 2, hence "20". The accented letter is expected as the
    // single byte E9, not as UTF-8. The literal is split because a hex escape takes every hex
    // digit after it and would swallow the 2.
    EXPECT_EQ(job.rows[1].cells, (std::vector<std::string>{"Player \xe9" "2", "20"}));

    // Row 0 alone, without titles, and with column 2 left out by the final list; column 3 is
    // hidden, so Key and Name remain.
    const auto without = vkr::ui::itemViewPrintJob(grid, {0, 0, 0, -1, false, {2}}, "");
    EXPECT_TRUE(without.titleRows.empty());
    ASSERT_EQ(without.rows.size(), 1u);
    EXPECT_EQ(without.rows[0].cells, (std::vector<std::string>{"0", "Player \xe9" "0"}));
}
