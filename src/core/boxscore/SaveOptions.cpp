/*
 * Loads and stores the save window's choices and decides which extension its box shows. Stored
 * numbers are parsed from text, and the two button choices are also range-checked. While the
 * window is open, rememberExtension keeps the typed text in the field that extensionFor later
 * reads back, and write stores both fields.
 */
#include "SaveOptions.h"

#include "common/NumberText.h"
#include "common/Settings.h"

#include <cmath>

namespace vkr {

namespace {

int readWhole(const QString& text) { return static_cast<int>(roundHalfEven(readNumber(text.toStdString()))); }

int readChoice(const QString& text, int last)
{
    const int v = readWhole(text);
    // With last = 3, a stored 3 is kept, while 4 or -1 becomes 0.
    return v >= 0 && v <= last ? v : 0;
}

} // namespace

SaveOptions SaveOptions::read(const Settings& s)
{
    SaveOptions o;
    o.fileMode = readChoice(s.value(Section, "SaveFile", "0"), 3);
    o.textExtension = s.value(Section, "DefaultExt", "txt");
    o.htmlExtension = s.value(Section, "DefaultExtHtm", "htm");
    o.suffix = s.value(Section, "DefaultSuffix", "").trimmed();
    o.existing = readChoice(s.value(Section, "ExistingFile", "0"), 1);
    // Not range-checked: a 3, as write stores it, matches neither format tested in startExtension,
    // which then falls through to the text extension.
    o.format = readWhole(s.value(Section, "Format", "0"));
    return o;
}

void SaveOptions::write(Settings& s) const
{
    s.setValue(Section, "SaveFile", QString::number(fileMode));
    s.setValue(Section, "DefaultExt", textExtension);
    s.setValue(Section, "DefaultExtHtm", htmlExtension);
    s.setValue(Section, "DefaultSuffix", suffix);
    s.setValue(Section, "ExistingFile", QString::number(existing));
    s.setValue(Section, "Format", "3");
    s.sync();
}

QString SaveOptions::startExtension(bool newspaper) const
{
    if (newspaper && format == HtmlFormat)
        return htmlExtension.trimmed();
    if (newspaper && format == WebControlFormat)
        return QStringLiteral("ascx");
    return textExtension.trimmed();
}

QString SaveOptions::extensionFor(int formatIndex) const
{
    switch (formatIndex) {
    case HtmlFormat:
        return htmlExtension;
    case WebControlFormat:
        return QStringLiteral("ascx");
    default:
        return textExtension;
    }
}

void SaveOptions::rememberExtension(const QString& text, bool newspaper, int formatIndex)
{
    // Without this return the fixed "ascx" would land in textExtension, since the else below takes
    // every remaining case.
    if (formatIndex == WebControlFormat)
        return;
    // Outside a newspaper save the format index is ignored here, so the text extension is updated.
    if (newspaper && formatIndex == HtmlFormat)
        htmlExtension = text.trimmed();
    else
        textExtension = text.trimmed();
}

} // namespace vkr
