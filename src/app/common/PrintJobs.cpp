/*
 * Sends a layout callback to the printer or to a PDF file the user picks, with printsToFile()
 * deciding between them. printDocument() goes through the installed jobs, or the static Qt ones,
 * which wrap the chosen QPrinter in a QtPrinter for the layout to draw on. For several documents a
 * batch is run once per document and then finished: SeparateDocuments hands each back to the jobs,
 * while OnePdfFile keeps one QtPrinter open between runs and ends its document only in finish().
 */
#include "PrintJobs.h"

#include "Dialogs.h"
#include "QtPrinter.h"
#include "WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace vkr::ui {

namespace {

PrintJobs* g_installedPrintJobs = nullptr;

// The file a PDF goes to; nothing when the user cancels.
std::optional<QString> choosePdfFile(QWidget* parent, const QPrinter& printer, const GuardedLeague& guarded,
                                     const QString& documentName)
{
    const QFileInfo last(printer.outputFileName());
    FileDialogRequest r;
    r.title = QStringLiteral("Print to PDF File");
    r.directory = printer.outputFileName().isEmpty() ? QDir::homePath() : last.absolutePath();
    r.fileName = documentName + QStringLiteral(".pdf");
    r.filter = QStringLiteral("PDF files (*.pdf)|*.pdf|All files (*.*)|*.*");
    r.defaultSuffix = QStringLiteral("pdf");
    return dialogs().saveFile(parent, r, guarded);
}

// No printer, or the printer prints to a file: the PDF stand-in.
bool printsToFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat || QPrinterInfo::availablePrinterNames().isEmpty();
}

// The page set-up's paper and margins, into a file of the user's choosing.
void setUpPdf(QPrinter& pdf, QPrinter& printer, const QString& documentName, const QString& path)
{
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(printer.pageLayout());
    pdf.setDocName(documentName);
    pdf.setOutputFileName(path);
    // A printer with native output is left alone, since giving it a file name would make it print
    // to a file from then on.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(path);  // the next PDF starts there
}

// Keeps references to the jobs and the printer, so both must outlive the batch; the guarded league
// is held as a copy.
class SeparateDocuments : public PrintBatch {
public:
    SeparateDocuments(PrintJobs& jobs, QWidget* parent, QPrinter& printer, const GuardedLeague& guarded)
        : jobs_(jobs), parent_(parent), printer_(printer), guarded_(guarded)
    {
    }
    bool run(const QString& documentName, const PrintLayout& layout) override
    {
        return jobs_.run(parent_, printer_, guarded_, documentName, layout);
    }

private:
    PrintJobs& jobs_;
    QWidget* parent_;
    QPrinter& printer_;
    GuardedLeague guarded_;
};

// Every document of the command in one PDF file, asked for at the first.
class OnePdfFile : public PrintBatch {
public:
    OnePdfFile(QWidget* parent, QPrinter& printer, const GuardedLeague& guarded)
        : parent_(parent), printer_(printer), guarded_(guarded)
    {
    }
    bool run(const QString& documentName, const PrintLayout& layout) override
    {
        // A cancelled dialog leaves page_ empty, so another run() would ask for the file again.
        if (!page_) {
            const auto path = choosePdfFile(parent_, printer_, guarded_, documentName);
            if (!path)
                return false;
            setUpPdf(pdf_, printer_, documentName, *path);
            page_ = std::make_unique<QtPrinter>(pdf_);
            // Stays held across the runs; finish() releases it just before endDoc().
            page_->holdDocument(true);
        }
        try {
            // The page break comes before a document, not after it, so three documents take two
            // breaks and the file does not end on a blank page.
            if (!first_)
                page_->newPage();
            first_ = false;
            layout(*page_);
        } catch (const vkr::PrintError&) {
            // With page_ empty, a finish() called after the failure does nothing.
            page_.reset();  // the file is abandoned, as a failing document is
            throw;
        }
        return true;
    }
    void finish() override
    {
        if (!page_)
            return;
        page_->holdDocument(false);
        page_->endDoc();
    }

private:
    QWidget* parent_;
    QPrinter& printer_;
    GuardedLeague guarded_;
    // Must be declared before page_, which draws on it: members are destroyed in reverse order, so
    // page_ goes first.
    QPrinter pdf_{QPrinter::HighResolution};
    std::unique_ptr<QtPrinter> page_;  // an unfinished file is abandoned with it
    bool first_ = true;
};

class QtPrintJobs : public PrintJobs {
public:
    bool run(QWidget* parent, QPrinter& printer, const GuardedLeague& guarded, const QString& documentName,
             const PrintLayout& layout) override
    {
        printer.setDocName(documentName);
        if (!printsToFile(printer))
            return print(printer, layout);
        const auto path = choosePdfFile(parent, printer, guarded, documentName);
        if (!path)
            return false;
        // A printer of its own, so that the shared one keeps its output format.
        QPrinter pdf(QPrinter::HighResolution);
        setUpPdf(pdf, printer, documentName, *path);
        return print(pdf, layout);
    }
    std::unique_ptr<PrintBatch> batch(QWidget* parent, QPrinter& printer, const GuardedLeague& guarded) override
    {
        // The base class's batch calls back into run() above for each document, where the printer
        // or PDF choice is made again.
        if (!printsToFile(printer))
            return PrintJobs::batch(parent, printer, guarded);
        return std::make_unique<OnePdfFile>(parent, printer, guarded);
    }

private:
    static bool print(QPrinter& printer, const PrintLayout& layout)
    {
        QtPrinter page(printer);
        layout(page);  // a throw abandons the document in page's destructor
        return true;
    }
};

} // namespace

std::unique_ptr<PrintBatch> PrintJobs::batch(QWidget* parent, QPrinter& printer, const GuardedLeague& guarded)
{
    return std::make_unique<SeparateDocuments>(*this, parent, printer, guarded);
}

PrintJobs& printJobs()
{
    static QtPrintJobs qt;
    // The pointer is looked at on every call, so newly installed jobs count from the next call on.
    return g_installedPrintJobs ? *g_installedPrintJobs : qt;
}

void setPrintJobs(PrintJobs* jobs) { g_installedPrintJobs = jobs; }

bool printDocument(QWidget* parent, QPrinter& printer, const GuardedLeague& guarded, const QString& documentName,
                   const PrintLayout& layout)
{
    // False has two sources: a cancel, passed on from run() in silence, and a PrintError, reported
    // first. Other exceptions go through to the caller.
    try {
        // The hourglass only while the page is laid out, not over the file dialog.
        return printJobs().run(parent, printer, guarded, documentName, [&](vkr::Printer& page) {
            WaitCursor wait;
            layout(page);
        });
    } catch (const vkr::PrintError& e) {
        warn(parent, QStringLiteral("Error printing.\n") + QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace vkr::ui
