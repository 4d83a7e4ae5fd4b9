#pragma once
// The printing page on a QPrinter: twips converted to the device's units
// here and nowhere else, record text converted from Windows-1252, Arial
// drawn in its metric-compatible free face.

#include "common/Printer.h"

#include <QFont>
#include <QPainter>

class QPrinter;

namespace vkr::ui {

class QtPrinter : public vkr::Printer {
public:
    // Starts the document. Throws PrintError when the printer or the file
    // cannot be started.
    explicit QtPrinter(QPrinter& printer);
    // An unfinished document is abandoned.
    ~QtPrinter() override;

    vkr::PageGeometry geometry() const override;
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;
    void drawText(double tx, double ty, std::string_view text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void newPage() override;
    void endDoc() override;
    void abortDoc() override;
    // Several documents in one file: while held, endDoc leaves the file open
    // for the next document; the last endDoc comes after the hold is let go.
    void holdDocument(bool on) { held_ = on; }

protected:
    void fontChanged() override;

private:
    QPointF device(double tx, double ty) const;

    QPrinter& printer_;
    QPainter painter_;
    QFont qfont_;
    double perTwip_ = 1;  // device units per twip
    bool open_ = false;
    bool held_ = false;
};

// The font asked for by name: "Arial" is drawn in Liberation Sans, which has
// the same widths; other names go to the system's font matching.
QFont printFont(const vkr::PrintFont& f);

} // namespace vkr::ui
