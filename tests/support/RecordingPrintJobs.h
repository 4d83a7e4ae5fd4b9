#pragma once
// Print jobs for window tests: every document is laid out on a recording page
// and kept, so a test reads what was printed without a printer or a file.
// Installed for the object's lifetime.

#include "RecordingPrinter.h"
#include "common/PrintJobs.h"

#include <QString>
#include <memory>
#include <vector>

namespace vkrtest {

class RecordingPrintJobs : public vkr::ui::PrintJobs {
public:
    RecordingPrintJobs() { vkr::ui::setPrintJobs(this); }
    ~RecordingPrintJobs() override { vkr::ui::setPrintJobs(nullptr); }

    struct Document {
        QString name;
        RecordingPrinter page;
    };
    std::vector<std::unique_ptr<Document>> documents;
    // Set before a print to make the page fail at its n-th text.
    int failAtText = 0;

    bool run(QWidget*, QPrinter&, const vkr::ui::GuardedLeague&, const QString& documentName, const vkr::ui::PrintLayout& layout) override
    {
        documents.push_back(std::make_unique<Document>());
        Document& d = *documents.back();
        d.name = documentName;
        d.page.failAtText = failAtText;
        try {
            layout(d.page);
        } catch (...) {
            d.page.abortDoc();
            throw;
        }
        return true;
    }
    const RecordingPrinter& last() const { return documents.back()->page; }
};

} // namespace vkrtest
