#pragma once
// The team profile commands: File > Import Profile and Export Profile
// (toolbar 41 and 42) and File > Print Profile (toolbar 5).

#include "common/CommandFamily.h"

namespace vkr::ui {

class ProfileCommands : public CommandFamily {
    Q_OBJECT
public:
    ProfileCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

    // The shown team, as stored, and its roster's active states to a file.
    void ExportTeamProfile();
    // One or more profile files into the teams with their codes.
    void ImportTeamProfiles();
    // The shown team's profile sheet on the printer.
    void PrintTeamProfile();

private:
    QString codeOf(int teamRecNo) const;
};

} // namespace vkr::ui
