/*
 * Draws a document on a QPrinter through one QPainter that stays active from the constructor to
 * endDoc or abortDoc. Callers work in twips; device() turns positions into printer units, and the
 * text measures divide by the same perTwip_ to come back. open_ tells whether the painter is
 * running, and drawing calls do nothing once it is false.
 */
#include "QtPrinter.h"

#include "common/Cp1252.h"

#include <QFontMetricsF>
#include <QPrinter>

namespace vkr::ui {

namespace {

constexpr double TwipsPerPoint = 20;

// Record text as drawn: a NUL, which fixed-length fields hold, takes the
// room of a blank instead of showing as a missing-glyph box.
QString drawn(std::string_view text) { return fromCp1252(text).replace(QChar(0), QChar(' ')); }

} // namespace

QFont printFont(const vkr::PrintFont& f)
{
    QFont q;
    const QString name = QString::fromStdString(f.name);
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        q.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    else
        q.setFamily(name);
    // A size of zero or less becomes 10 points, as Qt rejects such sizes.
    q.setPointSizeF(f.size > 0 ? f.size : 10);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer)
{
    if (!painter_.begin(&printer_))
        throw vkr::PrintError(printer_.outputFormat() == QPrinter::PdfFormat
                                  ? "The file " + printer_.outputFileName().toStdString() + " cannot be written."
                                  : "The printer " + printer_.printerName().toStdString() + " cannot be started.");
    open_ = true;
    // 1440 twips make an inch, so at 600 dots per inch a twip is about 0.417 device units.
    perTwip_ = printer_.resolution() / 1440.0;
    // Needs open_ already set, or the painter would not receive the font.
    fontChanged();
}

QtPrinter::~QtPrinter()
{
    if (open_)
        abortDoc();
}

vkr::PageGeometry QtPrinter::geometry() const
{
    const QRectF paper = printer_.paperRect(QPrinter::Point);
    const QRectF page = printer_.pageRect(QPrinter::Point);
    // Letter paper, 612 by 792 points, gives 12240 by 15840; the casts drop fractions.
    return {static_cast<int>(paper.width() * TwipsPerPoint), static_cast<int>(paper.height() * TwipsPerPoint),
            static_cast<int>(page.width() * TwipsPerPoint), static_cast<int>(page.height() * TwipsPerPoint)};
}

void QtPrinter::fontChanged()
{
    qfont_ = printFont(font());
    if (open_)
        painter_.setFont(qfont_);
}

double QtPrinter::textWidth(std::string_view text) const
{
    return QFontMetricsF(qfont_, &printer_).horizontalAdvance(drawn(text)) / perTwip_;
}

double QtPrinter::textHeight(std::string_view) const { return QFontMetricsF(qfont_, &printer_).height() / perTwip_; }

QPointF QtPrinter::device(double tx, double ty) const
{
    return {(tx - originLeft()) * perTwip_, (ty - originTop()) * perTwip_};
}

void QtPrinter::drawText(double tx, double ty, std::string_view text)
{
    if (text.empty() || !open_)
        return;
    const QPointF at = device(tx, ty);
    // Qt places text by its baseline while ty is the top of the line, so the ascent is added.
    painter_.drawText(QPointF(at.x(), at.y() + QFontMetricsF(qfont_, &printer_).ascent()), drawn(text));
}

void QtPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    if (!open_)
        return;
    painter_.setPen(QPen(Qt::black, 15 * perTwip_));  // about one screen pixel
    painter_.drawLine(device(x1, y1), device(x2, y2));
}

void QtPrinter::newPage()
{
    if (open_ && !printer_.newPage())
        throw vkr::PrintError("The printer did not take the next page.");
    // Reached only when the page was taken: after a throw the position stays as it was.
    x = y = 0;
}

void QtPrinter::endDoc()
{
    if (!open_ || held_)
        return;
    // Cleared before the checks, so that after a throw the destructor does not abort a document
    // already ended.
    open_ = false;
    if (!painter_.end() || printer_.printerState() == QPrinter::Error)
        throw vkr::PrintError("The document could not be finished.");
}

void QtPrinter::abortDoc()
{
    if (!open_)
        return;
    open_ = false;
    printer_.abort();
    painter_.end();
}

} // namespace vkr::ui
