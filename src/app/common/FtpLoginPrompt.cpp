// The FTP login prompt of the Qt dialogs.
#include "Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace vkr::ui {

// Runs a modal form filled from the request and returns what was entered, or nullopt when the user
// cancels or closes it. The password box starts empty, as the request's values fill only the
// server, the user name and the check box. Focus goes to the first of server and user name that is
// empty, otherwise to the password.
std::optional<FtpLoginAnswer> Dialogs::ftpLogin(QWidget* parent, const FtpLoginRequest& request)
{
    QDialog box(parent);
    box.setObjectName("FtpLogin");
    box.setWindowTitle(AppTitle);
    auto* form = new QFormLayout(&box);
    auto* server = new QLineEdit(request.server, &box);
    server->setObjectName("txtServer");
    auto* user = new QLineEdit(request.user, &box);
    user->setObjectName("txtUser");
    auto* password = new QLineEdit(&box);
    password->setObjectName("txtPassword");
    password->setEchoMode(QLineEdit::Password);
    auto* plain = new QCheckBox("Allow &unencrypted FTP", &box);
    plain->setObjectName("chkAllowPlain");
    plain->setChecked(request.allowPlain);
    form->addRow("&Server:", server);
    form->addRow("User &name:", user);
    form->addRow("&Password:", password);
    form->addRow(plain);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    form->addRow(buttons);
    // The name is known: the password is what is typed next.
    (request.server.isEmpty() ? server : request.user.isEmpty() ? user : password)->setFocus();

    // The busy pointer is not shown over a prompt.
    const bool busy = QApplication::overrideCursor() != nullptr;
    // Override cursors form a stack, so the arrow is pushed only when one is already set and
    // popped once after exec. Restoring without having pushed would remove a cursor set by someone
    // else.
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    // Read before the password box is cleared, so the answer keeps its copy while the box is
    // emptied on either outcome. Only the server is trimmed; user name and password are taken as
    // typed.
    FtpLoginAnswer answer{server->text().trimmed(), user->text(), password->text(), plain->isChecked()};
    password->clear();
    if (result != QDialog::Accepted)
        return std::nullopt;
    return answer;
}

} // namespace vkr::ui
