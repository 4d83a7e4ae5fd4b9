/*
 * Drives the box-score list window through preview, printing and dragging on generated games. A
 * test writes the game file with makeLeague, opens the window on it, selects lines and then
 * triggers a menu action. The preview is modal, so its checks sit in a handler registered before
 * the action, and where a seen flag is used it proves that the handler ran. Printing mostly goes
 * to a recorder that keeps the documents and their calls; one test writes a real PDF and reads its
 * text back.
 */
#include "BrevixFixture.h"
#include "ModalWindow.h"
#include "RecordingPrintJobs.h"

#include "boxscore/frmPreview.h"
#include "common/Cp1252.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QToolButton>

using namespace vkrtest;

namespace {

// Searches the preview window, whereas the fixture's action() searches the list window, which has
// menu names in common with it.
QAction* previewAction(frmPreview& p, const char* name) { return p.findChild<QAction*>(name); }

// Print jobs whose second document fails at its first text.
class SecondFails : public RecordingPrintJobs {
public:
    bool run(QWidget* parent, QPrinter& printer, const vkr::ui::GuardedLeague& guarded, const QString& name, const vkr::ui::PrintLayout& layout) override
    {
        // At this point documents holds the earlier jobs but not the one about to run, so a size
        // of 1 means the second. The 0 switches the failure off again for other runs.
        failAtText = documents.size() == 1 ? 1 : 0;
        return RecordingPrintJobs::run(parent, printer, guarded, name, layout);
    }
};

// Lets a test check page breaks and document ends without listing the text calls between them.
int count(const RecordingPrinter& p, PrintCall::Kind kind)
{
    return static_cast<int>(std::count_if(p.calls.begin(), p.calls.end(), [&](auto& c) { return c.kind == kind; }));
}

} // namespace

TEST_F(BrevixTest, PreviewShowsTheGameAndCopiesWithFormFeeds)
{
    makeLeague(games(3));
    open();
    // Rows count from 0 and the generated games from 1, so row 1 is game 2, "V02" at "HOM".
    click(1);
    w->findChild<QRadioButton*>("optType_1")->setChecked(true);
    bool seen = false;
    onModal<frmPreview>([&](frmPreview& p) {
        seen = true;
        // The list line's padding is not in the title.
        ASSERT_TRUE(list()->item(1)->text().endsWith(' '));
        EXPECT_EQ(p.windowTitle(), list()->item(1)->text().trimmed() + " (Detailed)");
        EXPECT_EQ(p.findChild<QLabel*>("lblGame")->text(), "V02@HOM");
        EXPECT_TRUE(p.findChild<QPlainTextEdit*>("txtBoxScore")->isReadOnly());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Copy takes the selected text, so everything is selected first. The clipboard is then
        // compared with the box score the window holds, converted from code page 1252, which shows
        // that the form feeds survive.
        previewAction(p, "mnuEditAll")->trigger();
        previewAction(p, "mnuEditCopy")->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), vkr::fromCp1252(p.boxScore()));
        EXPECT_EQ(previewAction(p, "mnuFilePrint")->shortcut(), QKeySequence("Ctrl+P"));
    });
    trigger("mnuFilePreview");
    // Stops here if the preview never opened, since the clipboard checks below would then look at
    // unrelated text.
    ASSERT_TRUE(seen);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_GE(copied.count(QChar('\f')), 3); // the summary's and both sides' detail
    EXPECT_TRUE(copied.endsWith("\r\n\f"));
}

// The three previews build on one another: each starts from what the one before stored when it
// closed, so their order matters.
TEST_F(BrevixTest, PreviewKeepsItsNormalGeometryAndState)
{
    makeLeague(games(1));
    open();
    click(0);
    onModal<frmPreview>([](frmPreview& p) {
        // First use: the defaults (1125, 90, 7735 x 6690 twips at the screen's resolution).
        EXPECT_EQ(p.width(), qRound(frmPreview::DefaultWidth * p.logicalDpiX() / 1440.0));
        p.setGeometry(150, 120, 500, 400);
    });
    trigger("mnuFilePreview");
    EXPECT_EQ(brevixSetting("Display/PrvState"), "0");
    const QString width = brevixSetting("Display/PrvWidth");
    onModal<frmPreview>([](frmPreview& p) {
        EXPECT_EQ(p.geometry(), QRect(150, 120, 500, 400));
        p.showMaximized();
    });
    trigger("mnuFilePreview");
    EXPECT_EQ(brevixSetting("Display/PrvState"), "2");
    // Closing while maximized stores the new state but must keep the normal width, or the window
    // would have no normal size to go back to.
    EXPECT_EQ(brevixSetting("Display/PrvWidth"), width);
    onModal<frmPreview>([](frmPreview& p) {
        EXPECT_TRUE(p.isMaximized());
        // Leaving the maximized state must bring back 500 x 400, so the stored size has to be
        // applied even when the window opens maximized.
        p.showNormal();
        EXPECT_EQ(p.size(), QSize(500, 400));
    });
    trigger("mnuFilePreview");
}

TEST_F(BrevixTest, DoubleClickPreviewsAndInvertsTheLine)
{
    makeLeague(games(2));
    open();
    bool seen = false;
    onModal<frmPreview>([&](frmPreview& p) {
        seen = true;
        EXPECT_TRUE(p.windowTitle().endsWith(" (Summary)"));
    });
    QListWidget* l = list();
    click(1);
    // The signal is emitted directly, so the line's selection comes from the single click above
    // and the inversion after the preview turns it off. The current row is separate from the
    // selection and stays.
    emit l->itemDoubleClicked(l->item(1)); // the second click of the pair
    EXPECT_TRUE(seen);
    EXPECT_EQ(l->currentRow(), 1);
    EXPECT_FALSE(l->item(1)->isSelected()); // selected by the click, inverted after the preview
}

TEST_F(BrevixTest, PrintingMakesOneDocumentPerSelectedGame)
{
    makeLeague(games(3));
    open();
    click(0);
    // A plain click adds a line to the selection without a modifier key, so rows 0 and 2 are both
    // selected.
    click(2);
    w->findChild<QRadioButton*>("optType_1")->setChecked(true);
    // The recorder is not handed to the window; creating it puts it in place, so it must exist
    // before the print action.
    RecordingPrintJobs jobs;
    trigger("mnuFilePrint");
    ASSERT_EQ(jobs.documents.size(), 2u);
    for (const auto& d : jobs.documents) {
        const RecordingPrinter& p = d->page;
        EXPECT_EQ(count(p, PrintCall::EndDoc), 1);
        // The detailed text's inner form feeds each start a page; the last ends the document.
        EXPECT_GE(count(p, PrintCall::NewPage), 2);
        EXPECT_EQ(p.calls.front().font.name, "Liberation Mono");
    }
    // Documents follow the list order and skip unselected lines, so the second one is game 3.
    EXPECT_EQ(jobs.documents[1]->name, "V03@HOM");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Without a printer the games of one print command go into one PDF file,
// asked for once, each game from a new page.
TEST_F(BrevixTest, WithoutAPrinterAllGamesGoIntoOnePdf)
{
    const auto g = games(3);
    makeLeague(g);
    open();
    trigger("mnuEditSelect");
    // PDF output on the session's printer stands for a machine without a printer.
    session.printer().setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString(tmp.file("games.pdf"));
    dlg.answerFile(pdf);
    trigger("mnuFilePrint");
    ASSERT_EQ(dlg.asked().size(), 1u);
    EXPECT_EQ(dlg.last().kind, AskedDialog::Kind::SaveFile);
    // The suggested file name comes from the first game, although the file will hold three.
    EXPECT_EQ(dlg.fileRequests().back().fileName, "V01@HOM.pdf");

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The test needs the pdftotext program; if it cannot be started the wait fails and the test
    // stops here.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Every game's summary starts a page of its own (pdftotext ends each
    // page with a form feed), in list order.
    EXPECT_EQ(text.count(QStringLiteral("GAME SUMMARY")), 3);
    QStringList starts;
    // A game may run over several pages, so only pages that open with the summary heading count,
    // and their second line is the game's title. The empty piece after the last form feed is
    // skipped by the same check.
    for (const QString& page : text.split('\f'))
        if (page.startsWith(QStringLiteral("GAME SUMMARY")))
            starts << page.section('\n', 1, 1).trimmed();
    EXPECT_EQ(starts, QStringList({"Game 1", "Game 2", "Game 3"}));
    EXPECT_TRUE(dlg.messages().isEmpty());
}

TEST_F(BrevixTest, AFailingGameStopsThePrinting)
{
    makeLeague(games(3));
    open();
    trigger("mnuEditSelect");
    SecondFails jobs;
    dlg.answer(vkr::ui::Answer::OK);
    trigger("mnuFilePrint");
    // Three games are selected but two documents exist: the failing one is recorded and the third
    // is never started.
    EXPECT_EQ(jobs.documents.size(), 2u);
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].startsWith("An error occurred while trying to print the box score.\r\n"));
    EXPECT_TRUE(dlg.messages()[0].endsWith(" RC= 482"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BrevixTest, PreviewPrintsItsTextAsOneDocument)
{
    auto g = games(1);
    g[0].setNumGoals(1); // a short summary: one page, closed by a form feed
    g[0].setNumPenalties(1);
    makeLeague(g);
    open();
    click(0);
    RecordingPrintJobs jobs;
    bool seen = false;
    onModal<frmPreview>([&](frmPreview& p) {
        seen = true;
        previewAction(p, "mnuFilePrint")->trigger();
    });
    trigger("mnuFilePreview");
    ASSERT_TRUE(seen);
    ASSERT_EQ(jobs.documents.size(), 1u);
    // The form feed that closes the text must end the document and not start a page, otherwise a
    // blank sheet would follow.
    EXPECT_EQ(count(jobs.last(), PrintCall::NewPage), 0);
    EXPECT_EQ(count(jobs.last(), PrintCall::EndDoc), 1);
}

TEST_F(BrevixTest, DragCarriesTheTextBoxScoreOfTheKind)
{
    const auto g = games(2);
    makeLeague(g);
    open();
    click(1);
    vkr::BoxScoreOptions detailed;
    detailed.detailed = true;
    w->findChild<QRadioButton*>("optType_1")->setChecked(true);
    // The caller owns the returned data, so the test holds it in a unique_ptr and frees the first
    // object when it asks for the second.
    std::unique_ptr<QMimeData> d(w->dragData());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->text(), vkr::fromCp1252(vkr::CreateBoxScore(g[1], detailed).text));
    w->findChild<QRadioButton*>("optType_2")->setChecked(true);
    d.reset(w->dragData());
    // Default options give the summary. The kind is read when the data is made, so switching the
    // radio button is enough, with no new selection.
    EXPECT_EQ(d->text(), vkr::fromCp1252(vkr::CreateBoxScore(g[1], {}).text));
}

TEST_F(BrevixTest, PreviewToolTipMovesFromPrintToSaveAndHidesOverTheText)
{
    makeLeague(games(1));
    open();
    click(0);
    bool seen = false;
    onModal<frmPreview>([&](frmPreview& p) {
        seen = true;
        auto* panel = p.findChild<QLabel*>("pnlToolTips");
        auto* print = p.findChild<QToolButton*>("cmdPrint");
        auto* save = p.findChild<QToolButton*>("cmdSave");
        // Qt does not deliver mouse events to disabled widgets, so a disabled button would never
        // show its tip.
        ASSERT_TRUE(print->isEnabled() && save->isEnabled());
        QTest::mouseMove(print, QPoint(5, 5));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->text(), " Print ");
        QTest::mouseMove(save, QPoint(5, 5));
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->text(), " Save ");
        EXPECT_EQ(panel->x(), save->x());
        // The viewport is the widget that receives the mouse over the text, not the edit around
        // it. The panel is still visible from the save button, so this move has to hide it.
        QTest::mouseMove(p.findChild<QPlainTextEdit*>("txtBoxScore")->viewport(), QPoint(30, 30));
        EXPECT_FALSE(panel->isVisible());
    });
    trigger("mnuFilePreview");
    EXPECT_TRUE(seen);
}
