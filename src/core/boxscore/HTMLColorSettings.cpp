/*
 * Moves HTML colours, bold and italic between the settings store and a fixed array indexed like
 * HTMLElementWords, and picks black or white for text drawn on a page colour. Loading starts from
 * the designed looks and replaces an element only when GetHTMLStyle returns a colour for it;
 * saving writes every key and then syncs.
 */
#include "boxscore/HTMLColorSettings.h"

#include "boxscore/HTMLStyles.h"
#include "common/NumberText.h"
#include "common/Settings.h"


namespace vkr {
namespace {

const QString Section = QStringLiteral("HTML");
constexpr std::int32_t Black = 0;
constexpr std::int32_t White = 0xFFFFFF;

QString key(int element, const char* what)
{
    return QLatin1String(HTMLElementWords[element]) + QLatin1String(what);
}

QString trueFalse(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

HTMLLooks DefaultHTMLLooks()
{
    HTMLLooks looks{};
    looks[0].bold = true; // headings
    looks[1].bold = true; // labels
    return looks;
}

std::optional<std::int32_t> StoredHTMLBackColor(const Settings& brevix)
{
    return StoredColorNumber(
        brevix.value(Section, QStringLiteral("BackColor"), QStringLiteral("16777215")).toStdString());
}

HTMLLooks StoredHTMLLooks(const Settings& brevix)
{
    HTMLLooks looks = DefaultHTMLLooks();
    for (int i = 0; i < 6; ++i) {
        const StoredHTMLStyle s = GetHTMLStyle(brevix, HTMLElementWords[i]);
        // A colour of -1 means none is stored, and any negative stored number is treated alike:
        // the designed colour, bold and italic then stay together.
        if (s.color >= 0)
            looks[static_cast<std::size_t>(i)] = {s.color, s.bold, s.italic};
    }
    return looks;
}

void SaveHTMLLooks(Settings& brevix, std::int32_t backColor, const HTMLLooks& looks)
{
    brevix.setValue(Section, QStringLiteral("BackColor"), QString::fromStdString(withLeadingBlank(backColor)));
    for (int i = 0; i < 6; ++i) {
        const HTMLLook& l = looks[static_cast<std::size_t>(i)];
        brevix.setValue(Section, key(i, "Color"), QString::fromStdString(withLeadingBlank(l.color)));
        brevix.setValue(Section, key(i, "Bold"), trueFalse(l.bold));
        brevix.setValue(Section, key(i, "Italic"), trueFalse(l.italic));
    }
    brevix.sync();
}

std::int32_t ContrastOnLoad(std::int32_t backColor)
{
    // Both channels must reach their limit here. Pure red (255, green 0) gives white, while
    // ContrastOnChoice, where one bright channel suffices, gives black.
    const RGBParts c = SplitRGB(backColor);
    return c.red >= 60 && c.green >= 50 ? Black : White;
}

std::int32_t ContrastOnChoice(std::int32_t backColor)
{
    const RGBParts c = SplitRGB(backColor);
    return c.red >= 170 || c.green >= 170 ? Black : White;
}

} // namespace vkr
