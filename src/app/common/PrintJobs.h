#pragma once
// Where printouts go. Every printout lays itself out on a vkr::Printer
// through printDocument(); the print jobs in use decide what that page is:
// the Qt jobs print to the printer of page set-up, or to a PDF file the user
// chooses when the system has no printer or that printer prints to a file.
// Tests install a recording set of jobs instead.

#include "SaveTargetGuard.h"
#include "common/Printer.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace vkr::ui {

using PrintLayout = std::function<void(vkr::Printer&)>;

// The documents of one print command (several games at once). A printer
// takes each as its own document; the PDF stand-in asks for its file once and
// puts every document into it, each from a new page.
class PrintBatch {
public:
    virtual ~PrintBatch() = default;
    // One document, as PrintJobs::run prints it: false when the user
    // cancelled, a PrintError passed on.
    virtual bool run(const QString& documentName, const PrintLayout& layout) = 0;
    // Sends what the batch still holds; a PrintError is passed on.
    virtual void finish() {}
};

class PrintJobs {
public:
    virtual ~PrintJobs() = default;
    // Runs layout on a new document. False when the user cancelled before
    // anything was printed (the PDF file dialog). A PrintError from the
    // printer or the layout abandons the document and is passed on. The PDF
    // file dialog refuses the files of the guarded league.
    virtual bool run(QWidget* parent, QPrinter& printer, const GuardedLeague& guarded, const QString& documentName,
                     const PrintLayout& layout) = 0;
    // A batch for one command; by default each document is run on its own.
    virtual std::unique_ptr<PrintBatch> batch(QWidget* parent, QPrinter& printer, const GuardedLeague& guarded);
};

// The jobs in use (the Qt ones unless a test installed its own).
PrintJobs& printJobs();
// Installs jobs (not owned); nullptr restores the Qt jobs.
void setPrintJobs(PrintJobs* jobs);

// Prints one document with the hourglass shown. A failing printer is
// reported ("Error printing." and the reason, exclamation icon) and the
// program goes on. True when the document was printed.
bool printDocument(QWidget* parent, QPrinter& printer, const GuardedLeague& guarded, const QString& documentName,
                   const PrintLayout& layout);

} // namespace vkr::ui
