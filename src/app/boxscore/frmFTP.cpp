/*
 * A click on the window's one button runs a whole login test: it asks for the login with the
 * stored values filled in, stores the answer without its password, passes it to the client and
 * shows the outcome. Between clicks the window keeps just the client, the certificate path and the
 * button; the login itself lives inside that one call.
 */
#include "frmFTP.h"

#include "boxscore/FtpSettings.h"
#include "common/Dialogs.h"
#include "common/Settings.h"
#include "common/SettingsWrite.h"
#include "common/WaitCursor.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace vkr::ui;

frmFTP::frmFTP(std::unique_ptr<vkr::FtpClient> client, QWidget* parent)
    : QWidget(parent, Qt::Window), client_(std::move(client))
{
    setObjectName("frmFTP");
    setWindowTitle("Form1");
    auto* layout = new QVBoxLayout(this);
    SSCommand1_ = new QPushButton("SSCommand1", this);
    SSCommand1_->setObjectName("SSCommand1");
    layout->addWidget(SSCommand1_);
    connect(SSCommand1_, &QPushButton::clicked, this, &frmFTP::SSCommand1_Click);
    resize(240, 120);
}

frmFTP::~frmFTP() = default;

void frmFTP::SSCommand1_Click()
{
    vkr::Settings brevix(QStringLiteral("Brevix"));
    vkr::FtpSettings remembered = vkr::FtpSettings::read(brevix);
    std::optional<FtpLoginAnswer> answer =
        dialogs().ftpLogin(this, {remembered.server, remembered.user, remembered.allowPlain});
    // An empty answer ends the test before anything is stored or sent.
    if (!answer)
        return;
    // The password is never remembered; the rest is, for the next test.
    remembered.server = answer->server;
    remembered.user = answer->user;
    remembered.allowPlain = answer->allowPlain;
    writeSettings(this, [&] { remembered.write(brevix); });

    vkr::FtpLogin login;
    login.server = answer->server.toStdString();
    login.user = answer->user.toStdString();
    login.password = answer->password.toStdString();
    login.allowPlain = answer->allowPlain;
    login.caFile = caFile_;
    // login holds its own UTF-8 copy by now, so the dialog's text is overwritten before the
    // connection starts.
    answer->password.fill(QChar(0));
    vkr::FtpOutcome outcome;
    {
        // The inner block ends the wait cursor before a message opens; outcome is declared outside
        // it to outlive it.
        WaitCursor wait;
        outcome = client_->connect(login);
    }
    // Placed ahead of the branch so that success and failure both pass through it.
    vkr::wipeSecret(login.password);
    if (outcome.ok)
        dialogs().message(this, QString::number(outcome.number), Buttons::OK, Icon::None);
    else
        dialogs().message(this,
                          "The FTP connection failed.\r\n" + QString::fromStdString(outcome.message) + " RC= "
                              + QString::number(outcome.number)
                              + (outcome.number == vkr::FtpErrNoTls
                                     ? "\r\nThe server offers no encryption. To test it all the same, check "
                                       "\"Allow unencrypted FTP\"; the password then crosses the network in clear."
                                     : ""),
                          Buttons::OK, Icon::Exclamation);
}
