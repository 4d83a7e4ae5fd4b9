#pragma once
// The page colour and the six element styles of the HTML box scores, as the
// user keeps them in the "Brevix" settings, section "HTML". Colours are
// stored as decimal &HBBGGRR numbers and written into pages as RRGGBB.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vkr {

class Settings;

struct HTMLElementStyle {
    std::string Color = "000000"; // RRGGBB, upper-case hexadecimal
    std::string BoldOpen;
    std::string BoldClose;
    std::string ItalicOpen;
    std::string ItalicClose;
};

// A default set is the look with nothing stored: white page, everything
// black, headings and labels bold.
struct HTMLStyleSet {
    std::string BackColor = "FFFFFF";
    HTMLElementStyle Head{"000000", "<b>", "</b>", "", ""};
    HTMLElementStyle Label{"000000", "<b>", "</b>", "", ""};
    HTMLElementStyle Home, Vis, Line, Detail;
};

// The words that name the six text elements in the settings keys.
inline constexpr const char* HTMLElementWords[6] = {"Head", "Label", "Home", "Vis", "Line", "Detail"};

struct StoredHTMLStyle {
    std::int32_t color = -1; // -1 when no colour is stored (bold and italic are then unread)
    bool bold = false;
    bool italic = false;
};

// A stored colour: a number, blanks around allowed, rounded to a whole
// 32-bit value. Anything else, a value beyond 32 bits included, is no colour.
std::optional<std::int32_t> StoredColorNumber(std::string_view text);

// One element's stored colour, bold and italic ("Head", "Label", ...).
StoredHTMLStyle GetHTMLStyle(const Settings& brevix, std::string_view element);

// The whole set as stored, every element without a stored colour at its
// default (headings and labels bold, all black on white). Read afresh for
// every page so a change of colours shows in the next page built.
HTMLStyleSet LoadHTMLStyles(const Settings& brevix);

// The text wrapped in the element's bold, italic and font-colour tags. The
// text goes in unchanged: callers pass escaped record text or markup.
// FormatHTMLText appended to out, for the page builders.
void appendHTMLText(std::string& out, std::string_view text, const HTMLElementStyle& style);
std::string FormatHTMLText(std::string_view text, const HTMLElementStyle& style);
// What FormatHTMLText puts before the text and what after it, for page
// builders that put a style's tags together once.
void appendHTMLOpen(std::string& out, const HTMLElementStyle& style);
void appendHTMLClose(std::string& out, const HTMLElementStyle& style);

// RRGGBB of a colour number whose low byte is red.
std::string ColorToHTML(std::int32_t color);

struct RGBParts {
    std::int16_t red = 0, green = 0, blue = 0;
};
RGBParts SplitRGB(std::int32_t color);

} // namespace vkr
