#pragma once
// What the FTP test remembers (application key "Brevix", section "FTP"):
// the server, the user name and whether plain FTP is allowed. The password
// is asked at every test and never stored.

#include <QString>

namespace vkr {

class Settings;

struct FtpSettings {
    QString server;
    QString user;
    bool allowPlain = false;

    static constexpr const char* Section = "FTP";
    static FtpSettings read(const Settings& settings);
    void write(Settings& settings) const;
};

} // namespace vkr
