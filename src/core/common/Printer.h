#pragma once
// The page every printout is laid out on. Positions and sizes are in twips
// (1440 to the inch). Texts are the records' single-byte (Windows-1252)
// bytes. Like a line printer the page keeps a current position: print() writes
// at it and leaves it after the text, printLine() ends the line (x back to 0,
// y down one line of the current font).
//
// Implementations: the Qt printer of the windows (a real printer or a PDF
// file) and a recording page for tests. A failing printer throws PrintError
// from any call; the caller reports it and abandons the document.

#include <stdexcept>
#include <string>
#include <string_view>

namespace vkr {

class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PrintFont {
    std::string name = "Arial";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

struct PageGeometry {
    int paperWidth = 0;       // the whole sheet
    int paperHeight = 0;
    int printableWidth = 0;   // the area the printer can reach, from its top-left corner
    int printableHeight = 0;
};

class Printer {
public:
    virtual ~Printer() = default;

    virtual PageGeometry geometry() const = 0;
    // The page width the layouts measure against: the sheet's width.
    int pageWidth() const { return geometry().paperWidth; }

    // Moves the origin: with left = -500 and top = -300, position (0, 0) lies
    // 500 twips right of and 300 twips below the printable area's top-left
    // corner. Both start at 0.
    void setOrigin(int left, int top)
    {
        originLeft_ = left;
        originTop_ = top;
    }
    int originLeft() const { return originLeft_; }
    int originTop() const { return originTop_; }

    const PrintFont& font() const { return font_; }
    void setFont(const PrintFont& f)
    {
        font_ = f;
        fontChanged();
    }
    void setFontName(std::string name) { change([&](PrintFont& f) { f.name = std::move(name); }); }
    void setFontSize(double points) { change([&](PrintFont& f) { f.size = points; }); }
    void setBold(bool on) { change([&](PrintFont& f) { f.bold = on; }); }
    void setItalic(bool on) { change([&](PrintFont& f) { f.italic = on; }); }
    void setUnderline(bool on) { change([&](PrintFont& f) { f.underline = on; }); }

    // Measures in the current font.
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight(std::string_view text) const = 0;

    // The current position, relative to the origin.
    double x = 0;
    double y = 0;

    void print(std::string_view text)
    {
        drawText(x, y, text);
        x += textWidth(text);
    }
    void printLine(std::string_view text = {})
    {
        drawText(x, y, text);
        x = 0;
        y += textHeight("X");
    }

    // Text with its top-left corner at (tx, ty) in the current font; an empty
    // text draws nothing.
    virtual void drawText(double tx, double ty, std::string_view text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // Starts the next sheet; the position goes back to (0, 0).
    virtual void newPage() = 0;
    // Sends the document to the printer or file.
    virtual void endDoc() = 0;
    // Drops an unfinished document; nothing more is printed.
    virtual void abortDoc() = 0;

protected:
    // Implementations that build a font object once per change hook in here.
    virtual void fontChanged() {}

private:
    template <class F>
    void change(F f)
    {
        PrintFont n = font_;
        f(n);
        setFont(n);
    }
    PrintFont font_;
    int originLeft_ = 0;
    int originTop_ = 0;
};

} // namespace vkr
