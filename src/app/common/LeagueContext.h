#pragma once
// What a command or window may read and ask of the open league as the main
// window holds it: where it lives, its name and record, and closing or
// opening it again. The main window implements it.

#include <QString>

namespace vkr {
class LeagueRecord;
}

namespace vkr::ui {

class LeagueContext {
public:
    virtual ~LeagueContext() = default;

    // The directory of the open league ("" while none is) and its name as typed.
    virtual QString leagueDirectory() const = 0;
    // The league directory box's path: the open league's directory, or the
    // one last chosen when it failed to open.
    virtual QString leagueDirectoryBox() const { return leagueDirectory(); }
    virtual QString leagueName() const = 0;
    // The league record as last read, with the League Data tab's unsaved edits left out.
    virtual LeagueRecord& leagueRecord() = 0;

    // Closes the league's files; opens the most recent league again.
    virtual void closeLeague() = 0;
    virtual void reopenLeague() = 0;
    // Reads the league record again and refills the League Data tab only.
    virtual void reloadLeagueRecord() = 0;
};

} // namespace vkr::ui
