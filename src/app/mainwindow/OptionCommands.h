#pragma once
// Options > Autosave, Ignore Warnings and Ignore Errors.

#include "common/CommandFamily.h"

namespace vkr::ui {

class OptionCommands : public CommandFamily {
    Q_OBJECT
public:
    OptionCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);
};

} // namespace vkr::ui
