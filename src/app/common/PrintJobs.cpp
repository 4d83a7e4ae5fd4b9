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

PrintJobs* g_installed = nullptr;

// The file a PDF goes to; nothing when the user cancels.
std::optional<QString> choosePdfFile(QWidget* parent, const QPrinter& printer, const QString& documentName)
{
    const QFileInfo last(printer.outputFileName());
    FileDialogRequest r;
    r.title = QStringLiteral("Print to PDF File");
    r.directory = printer.outputFileName().isEmpty() ? QDir::homePath() : last.absolutePath();
    r.fileName = documentName + QStringLiteral(".pdf");
    r.filter = QStringLiteral("PDF files (*.pdf)|*.pdf|All files (*.*)|*.*");
    auto path = dialogs().saveFile(parent, r);
    if (path && QFileInfo(*path).suffix().isEmpty())
        *path += QStringLiteral(".pdf");
    return path;
}

class QtPrintJobs : public PrintJobs {
public:
    bool run(QWidget* parent, QPrinter& printer, const QString& documentName, const PrintLayout& layout) override
    {
        printer.setDocName(documentName);
        const bool toFile = printer.outputFormat() == QPrinter::PdfFormat || QPrinterInfo::availablePrinterNames().isEmpty();
        if (!toFile)
            return print(printer, layout);
        const auto path = choosePdfFile(parent, printer, documentName);
        if (!path)
            return false;
        // The page set-up's paper and margins, into a file of the user's choosing.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setDocName(documentName);
        pdf.setOutputFileName(*path);
        const bool done = print(pdf, layout);
        if (printer.outputFormat() == QPrinter::PdfFormat)
            printer.setOutputFileName(*path);  // the next PDF starts there
        return done;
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

PrintJobs& printJobs()
{
    static QtPrintJobs qt;
    return g_installed ? *g_installed : qt;
}

void setPrintJobs(PrintJobs* jobs) { g_installed = jobs; }

bool printDocument(QWidget* parent, QPrinter& printer, const QString& documentName, const PrintLayout& layout)
{
    try {
        // The hourglass only while the page is laid out, not over the file dialog.
        return printJobs().run(parent, printer, documentName, [&](vkr::Printer& page) {
            WaitCursor wait;
            layout(page);
        });
    } catch (const vkr::PrintError& e) {
        warn(parent, QStringLiteral("Error printing.\n") + QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace vkr::ui
