#pragma once
// The buttons of the main window's toolbar tbMain. The values are the
// buttons' own ids (Import and Export Profile share the group 4), which the
// toolbar keeps in each button's data.

namespace vkr::ui {

enum class ToolButtonId {
    OpenLeague = 1,
    Save = 2,
    Backup = 3,
    ImportProfile = 41,
    ExportProfile = 42,
    Print = 5,
    RosterManager = 6,
    StatReports = 7,
    Brevix = 8,
    Help = 9,
    Exit = 10,
};

} // namespace vkr::ui
