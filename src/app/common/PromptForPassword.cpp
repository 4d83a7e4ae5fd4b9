/*
 * Asks for the league password through the dialogs in use and clears the session's lock flag when
 * the answer equals the league's own password.
 */
#include "PromptForPassword.h"

#include "Dialogs.h"
#include "LeagueSession.h"
#include "common/Cp1252.h"
#include "common/League.h"

namespace vkr::ui {

bool PromptForPassword(QWidget* parent, LeagueSession& session)
{
    const QString typed = dialogs()
                              .input(parent,
                                     "These VESK files have been password protected to disable certain functions.  "
                                     "Please enter the password to enable the protected functions.",
                                     "Password Required", {}, true)
                              .value_or(QString());
    // The stored password is converted from code page 1252 first; the comparison is exact, letter
    // case included.
    if (typed == fromCp1252(session.league().password())) {
        session.setFunctionsLocked(false);
        return true;
    }
    // Cancel was turned into an empty string above, so it skips the message just as an empty box
    // does.
    if (!typed.isEmpty())
        inform(parent,
               "The password you entered is not correct. The protected functions cannot be enabled without the "
               "password.",
               "Incorrect Password");
    return false;
}

} // namespace vkr::ui
