#pragma once
// The league password: File > Require Password sets or removes it, File >
// Enable Protected Functions asks it. Every answer is typed into a masked
// box; the password is kept only in the player file's header slots.

#include "common/CommandFamily.h"

namespace vkr::ui {

class PasswordCommands : public CommandFamily {
    Q_OBJECT
public:
    PasswordCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus);

private:
    void mnuFileProtect_Click();
    void mnuFileEnable_Click();
    bool writePassword(const std::string& pw);
};

} // namespace vkr::ui
