#pragma once
// The one check on every file the user names in a save dialog: a file of the
// league being guarded, or any file the program holds open, is never written
// over. The save dialogs (Dialogs::saveFile, saveFileWithType) run it on
// every answer, for the league their caller hands them.

#include <QString>
#include <optional>
#include <string>

namespace vkr {
class League;
}

namespace vkr::ui {

// The league whose files a save dialog refuses, named by its folder: the
// league of a session (its folder while it is open; none while it is closed),
// or a folder given outright, for a window that has closed the league for a
// while and must still keep its files refused.
class GuardedLeague {
public:
    // The callers hand over their session's league as it is.
    GuardedLeague(const League& league);  // NOLINT(google-explicit-constructor)
    static GuardedLeague folder(std::string dir) { return GuardedLeague(std::move(dir)); }
    // No league: only files the program holds open are refused.
    static GuardedLeague none() { return GuardedLeague(std::string()); }

    const League* league() const { return league_; }
    // The folder whose league files are refused; empty when there is none.
    std::string directory() const;

private:
    explicit GuardedLeague(std::string dir) : dir_(std::move(dir)) {}
    const League* league_ = nullptr;
    std::string dir_;
};

// The message that refuses path as a save target, or nothing when the file
// may be written.
std::optional<QString> saveTargetRefusal(const QString& path, const GuardedLeague& guarded);

} // namespace vkr::ui
