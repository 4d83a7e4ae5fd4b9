#pragma once
// The box-score window's settings (application key "Brevix"): the box-score
// kind, the Open dialog's filter index and the two newspaper options in
// section "Options", and the league directory in "StartUp" (written only).

#include <QString>

namespace vkr {

class Settings;

struct BrevixOptions {
    int type = 0;        // 0 Summary, 1 Detailed, 2 Newspaper
    int filter = 1;      // 1 "Data files", 2 "All files"
    bool breakOption = false;  // one goal per line
    bool expandOption = false; // expanded team stats

    // Stored values the window cannot show (another kind, a filter beyond
    // the two, a flag that is not a truth value) read as the defaults.
    static BrevixOptions read(const Settings& settings);
    // Writes BoxPath, then the four options.
    void write(Settings& settings, const QString& leaguePath) const;
    // The window's settings store.
    static constexpr const char* AppKey = "Brevix";
};

// A stored truth value: "True"/"False" in any letter case, or a number (not 0
// is true); anything else gives fallback.
bool readTruth(const QString& text, bool fallback);

} // namespace vkr
