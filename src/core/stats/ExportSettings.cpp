/*
 * Maps the export choices to and from settings texts, with defaults that match those of
 * ExportChoices when a key is absent.
 */
#include "ExportSettings.h"

#include "stats/ExportOptions.h"

#include "common/NumberText.h"

namespace vkr {

namespace {
const QString Section = QStringLiteral("Export");

double numberOf(const QString& text) { return readNumber(text.toStdString()); }
} // namespace

ExportChoices readExportChoices(const Settings& s)
{
    ExportChoices c;
    c.allPlayers = s.value(Section, "Scope", "All") == "All";
    c.fixedWidth = s.value(Section, "Format", "Delim") != "Delim";
    const double sep = roundHalfEven(numberOf(s.value(Section, "SepChar", "0")));
    // The range is tested on the double, before the cast, so a huge number cannot overflow the
    // int. "2.5" rounds to the even 2, the bar; "3.5" rounds to 4, outside the list, and gives 0.
    c.separatorIndex = (sep >= 0 && sep < static_cast<double>(SeparatorChoices.size())) ? static_cast<int>(sep) : 0;
    c.headers = numberOf(s.value(Section, "ColHeaders", " 1")) != 0;
    c.gameStats = s.value(Section, "Stats", "VESK") == "VESK";
    return c;
}

void writeExportChoices(Settings& s, const ExportChoices& c)
{
    s.setValue(Section, "Scope", c.allPlayers ? "All" : "Team");
    s.setValue(Section, "SepChar", QString::fromStdString(withLeadingBlank(c.separatorIndex)));
    s.setValue(Section, "ColHeaders", QString::fromStdString(withLeadingBlank(c.headers ? 1 : 0)));
    s.setValue(Section, "Format", c.fixedWidth ? "Fixed" : "Delim");
    s.setValue(Section, "Stats", c.gameStats ? "VESK" : "Real");
    // Synced once, after all five values are set.
    s.sync();
}

} // namespace vkr
