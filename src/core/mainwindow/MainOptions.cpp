/*
 * Keeps the two ignore switches consistent as they are toggled and moves all three switches
 * between memory and the settings store. The toggles change this object alone, so write has to be
 * called before the store learns of them.
 */
#include "MainOptions.h"

#include "common/Settings.h"

namespace vkr {

namespace {
const QString OptionsSection = QStringLiteral("Options");
}

void MainOptions::toggleIgnoreWarnings()
{
    ignoreWarnings = !ignoreWarnings;
    // Errors cannot stay ignored once warnings count again; switching warnings on leaves the
    // errors switch as it was.
    if (!ignoreWarnings)
        ignoreErrors = false;
}

void MainOptions::toggleIgnoreErrors()
{
    ignoreErrors = !ignoreErrors;
    if (ignoreErrors)
        ignoreWarnings = true;
}

MainOptions MainOptions::read(const Settings& s)
{
    MainOptions o;
    o.autoSave = Settings::isOn(s.value(OptionsSection, "Autosave", "0"));
    o.ignoreWarnings = Settings::isOn(s.value(OptionsSection, "IgnoreWarnings", "0"));
    o.ignoreErrors = Settings::isOn(s.value(OptionsSection, "IgnoreErrors", "0"));
    return o;
}

void MainOptions::write(Settings& s) const
{
    s.setValue(OptionsSection, "AutoSave", Settings::onOff(autoSave));
    s.setValue(OptionsSection, "IgnoreWarnings", Settings::onOff(ignoreWarnings));
    s.setValue(OptionsSection, "IgnoreErrors", Settings::onOff(ignoreErrors));
}

} // namespace vkr
