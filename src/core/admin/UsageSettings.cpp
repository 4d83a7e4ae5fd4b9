/*
 * Loads and stores the usage report's settings as texts under one section per league directory,
 * with a shared section as fallback. Reading first picks one section for all four values, then
 * checks each value by itself, so one bad value does not discard the others.
 */
#include "UsageSettings.h"

#include "UsageReport.h"
#include "common/NumberText.h"

namespace vkr {

namespace {

// What the length boxes can hold: one to three digits, and not 0.
bool usableLength(const QString& text)
{
    if (text.isEmpty() || text.size() > 3)
        return false;
    // isDigit also accepts the digits of other scripts, so anything above '9' is turned away as
    // well.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    return text.toInt() > 0;
}

} // namespace

QString usageSection(const QString& leagueDir) { return Settings::sectionForPath(leagueDir); }

UsageSettings readUsageSettings(const Settings& store, const QString& leagueDir)
{
    const QString league = usageSection(leagueDir);
    QString section = league;
    QString vesk = store.value(league, "VESKLen", "");
    // The season length alone decides the section: without it, even a real length or factor stored
    // for the league is passed over.
    if (vesk.isEmpty()) {
        section = UsageDefaultsSection;
        vesk = store.value(section, "VESKLen", "82");
    }
    const UsageSettings defaults;
    UsageSettings s;
    s.veskLength = vesk;
    s.realLength = store.value(section, "NHLLen", "82");
    s.factor = store.value(section, "ProrateFactor", "1.00");
    const QString type = store.value(section, "ProrateType", "0");

    // Replacements come from the struct's initial values, not from UsageDefaults: a league's
    // stored "0" becomes "82".
    if (!usableLength(s.veskLength))
        s.veskLength = defaults.veskLength;
    if (!usableLength(s.realLength))
        s.realLength = defaults.realLength;
    // Four characters is also the limit of the txtFactor box, so "1.005" falls back to "1.00".
    if (s.factor.size() > 4 || !isNumericText(s.factor.toStdString()))
        s.factor = defaults.factor;
    s.prorateType = isNumericText(type.toStdString()) ? static_cast<int>(roundHalfEven(readNumber(type.toStdString()))) : 0;
    if (s.prorateType != 0 && s.prorateType != 1)
        s.prorateType = 0;
    return s;
}

void writeUsageSettings(Settings& store, const QString& leagueDir, const UsageSettings& s)
{
    for (const QString& section : {usageSection(leagueDir), UsageDefaultsSection}) {
        store.setValue(section, "VESKLen", s.veskLength);
        store.setValue(section, "NHLLen", s.realLength);
        store.setValue(section, "ProrateType", QString::number(s.prorateType));
        store.setValue(section, "ProrateFactor", s.factor);
    }
    store.sync();
}

} // namespace vkr
