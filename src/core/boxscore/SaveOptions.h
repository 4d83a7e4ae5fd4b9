#pragma once
// The save options window's remembered choices (application key "Brevix",
// section "SaveOptions") and its extension memory: the text and HTML
// extensions are remembered apart, the web control's is always "ascx".

#include <QString>

namespace vkr {

class Settings;

// Formats of a newspaper save; -1 while no format button is chosen.
enum SaveFormat { NoFormat = -1, TextFormat = 0, HtmlFormat = 1, WebControlFormat = 2 };

struct SaveOptions {
    int fileMode = 0;       // "SaveFile", 0..3
    int existing = 0;       // "ExistingFile": 0 append, 1 replace
    QString textExtension = QStringLiteral("txt");   // "DefaultExt"
    QString htmlExtension = QStringLiteral("htm");   // "DefaultExtHtm"
    QString suffix;         // "DefaultSuffix" (read trimmed, written as typed)
    int format = 0;         // "Format" as read; only picks the first extension

    static constexpr const char* Section = "SaveOptions";
    // A stored choice outside the window's buttons reads as the first one.
    static SaveOptions read(const Settings& settings);
    // "Format" is written as "3" whatever was chosen, so the format never
    // carries over and the next opening starts with the text extension.
    void write(Settings& settings) const;

    // The extension the box shows when the window opens.
    QString startExtension(bool newspaper) const;
    // The extension a format button puts in the box.
    QString extensionFor(int formatIndex) const;
    // The box's text changed: remember it for the format it belongs to.
    void rememberExtension(const QString& text, bool newspaper, int formatIndex);
};

} // namespace vkr
