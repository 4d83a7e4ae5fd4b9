#pragma once
// The one check on every file the user names in a save dialog: a file of the
// open league, or any file the program holds open, is never written over.
// The save dialogs (Dialogs::saveFile, saveFileWithType) run it on every
// answer; the session tells it which league is open.

#include <QString>
#include <optional>
#include <string>

namespace vkr {
class League;
}

namespace vkr::ui {

// The league whose files are refused (the session's, while it lives);
// nullptr when there is none.
void guardLeagueFiles(const League* league);
const League* guardedLeague();

// While one lives, the league files of folder stay refused though that
// league is closed: the backup window closes the league while it is up.
class ClosedLeagueGuard {
public:
    explicit ClosedLeagueGuard(const QString& folder);
    ~ClosedLeagueGuard();
    ClosedLeagueGuard(const ClosedLeagueGuard&) = delete;
    ClosedLeagueGuard& operator=(const ClosedLeagueGuard&) = delete;

private:
    std::string previous_;
};

// The message that refuses path as a save target, or nothing when the file
// may be written.
std::optional<QString> saveTargetRefusal(const QString& path);

} // namespace vkr::ui
