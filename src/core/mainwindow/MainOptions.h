#pragma once
// The main window's three option switches and how they are kept in the
// settings store (section Options, "-1" for on and "0" for off).

namespace vkr {

class Settings;

struct MainOptions {
    bool autoSave = false;
    bool ignoreWarnings = false;
    bool ignoreErrors = false;

    // Ignore Errors is never on without Ignore Warnings: switching warnings
    // off also switches errors off, switching errors on also switches
    // warnings on.
    void toggleIgnoreWarnings();
    void toggleIgnoreErrors();

    static MainOptions read(const Settings& settings);
    void write(Settings& settings) const;
};

} // namespace vkr
