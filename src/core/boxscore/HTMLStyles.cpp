/*
 * Turns stored settings text into page styles and wraps text in their tags. StoredColorNumber
 * parses each colour, GetHTMLStyle reads one element, and LoadHTMLStyles takes the merged looks
 * from StoredHTMLLooks and converts them to tag strings. The append functions write into the
 * caller's buffer, and FormatHTMLText is built on them.
 */
#include "boxscore/HTMLStyles.h"

#include "boxscore/HTMLColorSettings.h"
#include "common/NumberText.h"
#include "common/Settings.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace vkr {
namespace {

const QString Section = QStringLiteral("HTML");

QString key(std::string_view element, const char* what)
{
    return QString::fromLatin1(element.data(), static_cast<qsizetype>(element.size())) + QLatin1String(what);
}

// "True"/"False" in any letter case, or a number that is true when not 0.
bool storedFlag(const QString& text)
{
    // Numbers count by value, so "-1" is true and "0" false; empty or other text is false.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (isNumericText(t.toStdString()))
        return readNumber(t.toStdString()) != 0;
    return false;
}

// Blue, green, red, two hexadecimal digits each.
std::string bgrDigits(std::int32_t color)
{
    char buf[16];
    // Eight padded digits make the cut below fit every value, negatives included: 255 prints as
    // "000000FF" and leaves "0000FF", which ColorToHTML turns round to "FF0000".
    std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(static_cast<std::uint32_t>(color)));
    return std::string(buf + 2, 6);
}

} // namespace

StoredHTMLStyle GetHTMLStyle(const Settings& brevix, std::string_view element)
{
    StoredHTMLStyle s;
    const auto color = StoredColorNumber(brevix.value(Section, key(element, "Color")).toStdString());
    if (!color)
        return s;
    s.color = *color;
    s.bold = storedFlag(brevix.value(Section, key(element, "Bold"), QStringLiteral("False")));
    s.italic = storedFlag(brevix.value(Section, key(element, "Italic"), QStringLiteral("False")));
    return s;
}

HTMLStyleSet LoadHTMLStyles(const Settings& brevix)
{
    HTMLStyleSet set;
    // Without a usable number BackColor keeps its white default. Ten characters hold the leading
    // blank and eight digits that SaveHTMLLooks writes for white.
    if (auto back = StoredColorNumber(brevix.value(Section, QStringLiteral("BackColor")).left(10).toStdString()))
        set.BackColor = ColorToHTML(*back);
    const HTMLLooks looks = StoredHTMLLooks(brevix);
    // The order must match HTMLElementWords, because looks is indexed by it.
    HTMLElementStyle* elements[6] = {&set.Head, &set.Label, &set.Home, &set.Vis, &set.Line, &set.Detail};
    for (std::size_t i = 0; i < 6; ++i) {
        const HTMLLook& l = looks[i];
        *elements[i] = {ColorToHTML(l.color), l.bold ? "<b>" : "", l.bold ? "</b>" : "", l.italic ? "<i>" : "",
                        l.italic ? "</i>" : ""};
    }
    return set;
}

std::optional<std::int32_t> StoredColorNumber(std::string_view text)
{
    if (!isNumericText(text))
        return std::nullopt;
    // Rounded and range-checked as a double, since converting an out-of-range double to an integer
    // is undefined.
    const double v = roundHalfEven(readNumber(text));
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::string FormatHTMLText(std::string_view text, const HTMLElementStyle& style)
{
    std::string out;
    // The longest tags, bold and italic with a six-digit colour, take 27 characters before the
    // text and 15 after it, so 48 covers them.
    out.reserve(text.size() + 48);
    appendHTMLText(out, text, style);
    return out;
}

void appendHTMLText(std::string& out, std::string_view text, const HTMLElementStyle& style)
{
    appendHTMLOpen(out, style);
    out += text;
    appendHTMLClose(out, style);
}

void appendHTMLOpen(std::string& out, const HTMLElementStyle& style)
{
    // Bold is outermost and the font tag innermost; appendHTMLClose must close them in the reverse
    // order.
    out += style.BoldOpen;
    out += style.ItalicOpen;
    out += "<font color=\"";
    out += style.Color;
    out += "\">";
}

void appendHTMLClose(std::string& out, const HTMLElementStyle& style)
{
    out += "</font>";
    out += style.ItalicClose;
    out += style.BoldClose;
}

std::string ColorToHTML(std::int32_t color)
{
    const std::string d = bgrDigits(color);
    return d.substr(4, 2) + d.substr(2, 2) + d.substr(0, 2);
}

RGBParts SplitRGB(std::int32_t color)
{
    const auto c = static_cast<std::uint32_t>(color);
    return {static_cast<std::int16_t>(c & 0xFF), static_cast<std::int16_t>((c >> 8) & 0xFF),
            static_cast<std::int16_t>((c >> 16) & 0xFF)};
}

} // namespace vkr
