#pragma once
// Tests of the box-score windows start and end with the box-score settings
// empty; the windows close before the settings are cleared, since closing
// writes some of them.

#include "SettingsClearingTest.h"

namespace vkrtest {

inline void clearBrevixSettings() { clearSettingsStore(QStringLiteral("Brevix")); }

class BrevixSettingsTest : public SettingsClearingTest {
protected:
    BrevixSettingsTest() : SettingsClearingTest({QStringLiteral("Brevix")}) {}
};

} // namespace vkrtest
