#pragma once
// The usage report's four settings, kept per league directory with a copy
// of the last ones used as defaults for leagues that have none yet.

#include "common/Settings.h"

#include <QString>

namespace vkr {

struct UsageSettings {
    QString veskLength = QStringLiteral("82");
    QString realLength = QStringLiteral("82");
    int prorateType = 0; // 0 = by the two lengths, 1 = by the fixed factor
    QString factor = QStringLiteral("1.00");
    friend bool operator==(const UsageSettings&, const UsageSettings&) = default;
};

inline const QString UsageDefaultsSection = QStringLiteral("UsageDefaults");

// The section of a league directory (the directory encoded into one name).
QString usageSection(const QString& leagueDir);

// The league's own settings when it has a season length stored, otherwise
// those of UsageDefaults. A value the report cannot use (a length that is
// empty, 0 or not digits, a factor that is no number, a type other than 0 or
// 1) is replaced by its default, so that opening never calculates on it.
UsageSettings readUsageSettings(const Settings& store, const QString& leagueDir);

// Written to the league's section and then to UsageDefaults.
void writeUsageSettings(Settings& store, const QString& leagueDir, const UsageSettings& s);

} // namespace vkr
