/*
 * Loads and stores the FTP test's settings under one section, syncing after the last value is set.
 */
#include "FtpSettings.h"

#include "common/Settings.h"

namespace vkr {

FtpSettings FtpSettings::read(const Settings& s)
{
    FtpSettings f;
    f.server = s.value(Section, "Server");
    f.user = s.value(Section, "User");
    // With no stored value the "0" applies, so plain FTP has to be turned on explicitly.
    f.allowPlain = Settings::isOn(s.value(Section, "AllowUnencrypted", "0"));
    return f;
}

void FtpSettings::write(Settings& s) const
{
    s.setValue(Section, "Server", server);
    s.setValue(Section, "User", user);
    s.setValue(Section, "AllowUnencrypted", Settings::onOff(allowPlain));
    s.sync();
}

} // namespace vkr
