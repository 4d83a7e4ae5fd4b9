// The league password: File > Require Password sets or removes it, File >
// Enable Protected Functions asks it. Every answer is typed into a masked
// box; the password is kept only in the player file's header slots.
#include "frmVKRComm.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/League.h"
#include "common/Password.h"
#include "common/PromptForPassword.h"
#include "common/SharedState.h"

using vkr::ui::currentLeague;
using vkr::ui::dialogs;
using vkr::ui::inform;
using vkr::ui::shared;

namespace {

QString askMasked(QWidget* parent, const QString& prompt, const QString& title)
{
    return dialogs().input(parent, prompt, title, {}, true).value_or(QString());
}

// The header slots hold single-byte characters; others could never be typed back.
bool fitsCodePage(const QString& text) { return vkr::fromCp1252(vkr::toCp1252(text)) == text; }

bool writePassword(QWidget* parent, const std::string& pw)
{
    try {
        currentLeague().setPassword(pw);
        return true;
    } catch (const std::exception& e) {
        vkr::ui::warn(parent, QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace

void frmVKRComm::mnuFileEnable_Click()
{
    if (vkr::ui::PromptForPassword(this))
        inform(this, "Protected functions have been enabled.", "Password Successful");
}

void frmVKRComm::mnuFileProtect_Click()
{
    vkr::League& lg = currentLeague();
    if (!lg.isOpen())
        return;

    if (!lg.password().empty()) {
        if (shared().FunctionsLocked) {
            const QString typed = askMasked(this,
                                            "In order to disable the password protection, you must first provide "
                                            "the current password. Please enter the password.",
                                            "Password Required");
            if (typed.isEmpty())
                return;
            if (typed != vkr::fromCp1252(lg.password())) {
                inform(this,
                       "The password you entered is not correct. The sort protection cannot be removed without the "
                       "password.",
                       "Incorrect Password");
                return;
            }
        }
        if (writePassword(this, {}))
            shared().FunctionsLocked = false;
        return;
    }

    for (;;) {
        const QString first = askMasked(
            this, "Enter the password that will be required if anyone wants to sort these VESK files or edit players.",
            "Enter Password");
        if (first.isEmpty()) {
            inform(this, "Password request canceled.", "No Password");
            return;
        }
        if (first.size() > vkr::password::MaxLength) {
            inform(this, "Password must be 8 characters or less");
            continue;
        }
        if (!fitsCodePage(first)) {
            inform(this, "The password may hold only letters, digits and the signs of the Western European "
                         "character set.");
            continue;
        }
        const QString confirm
            = askMasked(this, "Please confirm your new password by entering it again.", "Confirm Password");
        if (confirm.isEmpty()) {
            inform(this, "Password request canceled.", "No Password");
            return;
        }
        if (confirm != first) {
            inform(this, "The two passwords you entered did not match.  Please try again.", "Unconfirmed Password");
            continue;
        }
        // A password set in this run leaves the functions open until the league is opened again.
        writePassword(this, vkr::toCp1252(first));
        return;
    }
}
