#pragma once
// The About window's version line.

#include <QString>

namespace vkr {

// "Version " and major.minor.revision of a dotted version ("1.05.0"), each as
// a plain decimal number without leading zeros; missing parts read as 0.
QString VersionLine(const QString& dottedVersion);

} // namespace vkr
