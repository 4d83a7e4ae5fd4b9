#pragma once
// The export window's choices kept in the settings section "Export" from one
// opening to the next.

#include "common/Settings.h"

namespace vkr {

struct ExportChoices {
    bool allPlayers = true;   // Scope
    bool fixedWidth = false;  // Format
    int separatorIndex = 0;   // SepChar: position in the separator list, 0..3
    bool headers = true;      // ColHeaders
    bool gameStats = true;    // Stats
    friend bool operator==(const ExportChoices&, const ExportChoices&) = default;
};

// Texts other than exactly "All", "Delim" and "VESK" choose the other
// option; a separator position outside the list chooses the semicolon.
ExportChoices readExportChoices(const Settings& settings);
// Written in the order Scope, SepChar, ColHeaders, Format, Stats.
void writeExportChoices(Settings& settings, const ExportChoices& choices);

} // namespace vkr
