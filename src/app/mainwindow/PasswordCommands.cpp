/*
 * Sets, removes and asks for the league password for two File menu commands. With no password
 * stored, the protect command loops over masked prompts until one is written or the user cancels.
 * With one stored, the same command removes it, asking for it first only while the session's
 * functions are locked. Both paths write through writePassword, and the lock flag is cleared here
 * only after a removal has been written.
 */
#include "PasswordCommands.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueEdit.h"
#include "common/LeagueSession.h"
#include "common/Password.h"
#include "common/PromptForPassword.h"

namespace vkr::ui {

namespace {

// A box closed without an answer and an empty entry both come back as an empty string, so callers
// take empty as a cancel.
QString askMasked(QWidget* parent, const QString& prompt, const QString& title)
{
    return dialogs().input(parent, prompt, title, {}, true).value_or(QString());
}

// The header slots hold single-byte characters; others could never be typed back.
bool fitsCodePage(const QString& text) { return fromCp1252(toCp1252(text)) == text; }

} // namespace

PasswordCommands::PasswordCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::FileProtect, [this] { mnuFileProtect_Click(); });
    onAction(CommandId::FileEnable, [this] { mnuFileEnable_Click(); });
}

// An empty string removes the password, since mnuFileProtect_Click takes an empty stored value as
// none set. On false the edit failed, and the lock must stay as it was.
bool PasswordCommands::writePassword(const std::string& pw)
{
    return guarded(window(), {}, [&] { editLeague(session_.league(), [&](LeagueEdit& edit) { edit.setPassword(pw); }); });
}

void PasswordCommands::mnuFileEnable_Click()
{
    if (PromptForPassword(window(), session_))
        inform(window(), "Protected functions have been enabled.", "Password Successful");
}

void PasswordCommands::mnuFileProtect_Click()
{
    League& lg = session_.league();
    if (!lg.isOpen())
        return;
    QWidget* parent = window();

    if (!lg.password().empty()) {
        // While the functions are open, the password is removed without being asked for.
        if (session_.functionsLocked()) {
            const QString typed = askMasked(parent,
                                            "In order to disable the password protection, you must first provide "
                                            "the current password. Please enter the password.",
                                            "Password Required");
            if (typed.isEmpty())
                return;
            // The stored bytes are decoded before the comparison, which is exact: with Abc stored,
            // abc is refused.
            if (typed != fromCp1252(lg.password())) {
                inform(parent,
                       "The password you entered is not correct. The sort protection cannot be removed without the "
                       "password.",
                       "Incorrect Password");
                return;
            }
        }
        if (writePassword({}))
            session_.setFunctionsLocked(false);
        return;
    }

    // A rejected entry starts again from the first prompt; an empty answer to either prompt ends
    // the command with nothing written.
    for (;;) {
        const QString first = askMasked(
            parent, "Enter the password that will be required if anyone wants to sort these VESK files or edit players.",
            "Enter Password");
        if (first.isEmpty()) {
            inform(parent, "Password request canceled.", "No Password");
            return;
        }
        if (first.size() > password::MaxLength) {
            inform(parent, "Password must be 8 characters or less");
            continue;
        }
        // Checked before the write, so that the stored bytes decode to exactly what was typed and
        // the comparison on removal can match.
        if (!fitsCodePage(first)) {
            inform(parent, "The password may hold only letters, digits and the signs of the Western European "
                           "character set.");
            continue;
        }
        const QString confirm
            = askMasked(parent, "Please confirm your new password by entering it again.", "Confirm Password");
        if (confirm.isEmpty()) {
            inform(parent, "Password request canceled.", "No Password");
            return;
        }
        if (confirm != first) {
            inform(parent, "The two passwords you entered did not match.  Please try again.", "Unconfirmed Password");
            continue;
        }
        // A password set in this run leaves the functions open until the league is opened again.
        writePassword(toCp1252(first));
        return;
    }
}

} // namespace vkr::ui
