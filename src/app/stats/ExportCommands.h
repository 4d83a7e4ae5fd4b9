#pragma once
// File > Export Player Stats and Export Team Stats: the export window,
// modal, in player or team mode.

#include "common/CommandFamily.h"

namespace vkr::ui {

class ExportCommands : public CommandFamily {
    Q_OBJECT
public:
    ExportCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void showExportWindow(bool teamMode);
};

} // namespace vkr::ui
