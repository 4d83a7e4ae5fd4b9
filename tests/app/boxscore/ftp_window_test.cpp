/*
 * Runs the FTP test window against a local FtpTestServer, with ScriptedDialogs standing in for the
 * login prompt and the result box. A click on SSCommand1 asks for the login, tries it and shows
 * the outcome, so the answers are queued in that order before the click. The checks then compare
 * what the dialogs showed, which commands reached the server and what was left in the settings.
 */
#include "BrevixSettingsTest.h"
#include "FtpTestServer.h"
#include "ScriptedDialogs.h"

#include "boxscore/frmFTP.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

using vkr::ui::Answer;
using vkr::ui::FtpLoginAnswer;
using namespace vkrtest;

namespace {

// Returns the raw settings file, so a password is found under whatever key it might sit. An
// unreadable file gives an empty string, in which no secret would be found; the check for
// "commish" therefore comes first and proves that real text was read.
QString settingsText()
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "Brevix");
    s.sync();
    QFile f(s.fileName());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The window keeps the server, the user and the plain-FTP choice in the
// box-score settings; each test starts without them.
class FtpWindow : public BrevixSettingsTest {};

} // namespace

TEST_F(FtpWindow, LogsInOverTlsShowsTheNumberAndNeverKeepsThePassword)
{
    VKR_SKIP_WITHOUT_PYTHON();
    FtpTestServer server;
    ASSERT_EQ(server.start(true, "commish", "Pw-9!x"), QString());
    ScriptedDialogs dlg;
    frmFTP w;
    // Set before the first click, because that login already runs over TLS against the test
    // server's own certificate.
    w.setExtraCertificates(server.caFile().toStdString());
    EXPECT_EQ(w.windowTitle(), "Form1");
    auto* button = w.findChild<QPushButton*>("SSCommand1");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "SSCommand1");

    const QString address = QString::fromStdString(server.address());
    dlg.answerFtpLogin(FtpLoginAnswer{address, "commish", "Pw-9!x", false});
    dlg.answer(Answer::OK);
    button->click();
    EXPECT_EQ(dlg.last().text, "0");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::None);
    EXPECT_EQ(dlg.last().buttons, vkr::ui::Buttons::OK);
    EXPECT_TRUE(server.commands().contains("QUIT"));

    // The second test asks again, server and user filled in; a wrong password
    // gets the client's words and number.
    dlg.answerFtpLogin(FtpLoginAnswer{address, "commish", "wrong-Pw", false});
    dlg.answer(Answer::OK);
    button->click();
    ASSERT_EQ(dlg.ftpLoginRequests().size(), 2u);
    EXPECT_EQ(dlg.ftpLoginRequests()[1].server, address);
    EXPECT_EQ(dlg.ftpLoginRequests()[1].user, "commish");
    EXPECT_FALSE(dlg.ftpLoginRequests()[1].allowPlain);
    EXPECT_TRUE(dlg.last().text.endsWith(" RC= 67")) << dlg.last().text.toStdString();
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);

    // Cancel in the prompt tries nothing.
    dlg.answerFtpLogin(std::nullopt);
    // Only the prompt is answered here, as no result box is expected after Cancel.
    button->click();

    const QString stored = settingsText();
    EXPECT_TRUE(stored.contains("commish"));
    for (const QString& secret : {QString("Pw-9!x"), QString("wrong-Pw")}) {
        EXPECT_FALSE(stored.contains(secret));
        for (const QString& m : dlg.messages())
            EXPECT_FALSE(m.contains(secret)) << m.toStdString();
    }
}

TEST_F(FtpWindow, PlainServerIsRefusedUnlessAllowedAndTheChoiceIsRemembered)
{
    VKR_SKIP_WITHOUT_PYTHON();
    FtpTestServer server;
    ASSERT_EQ(server.start(false, "commish", "pw"), QString());
    ScriptedDialogs dlg;
    frmFTP w;
    auto* button = w.findChild<QPushButton*>("SSCommand1");
    const QString address = QString::fromStdString(server.address());

    dlg.answerFtpLogin(FtpLoginAnswer{address, "commish", "pw", false});
    dlg.answer(Answer::OK);
    button->click();
    EXPECT_TRUE(dlg.last().text.contains(" RC= 64\r\n")) << dlg.last().text.toStdString();
    EXPECT_TRUE(dlg.last().text.contains("\"Allow unencrypted FTP\""));
    // The refusal has to come before the password is sent: a PASS in the server's list would mean
    // it had crossed the connection unencrypted.
    EXPECT_FALSE(server.commands().contains("PASS"));

    dlg.answerFtpLogin(FtpLoginAnswer{address, "commish", "pw", true});
    dlg.answer(Answer::OK);
    button->click();
    EXPECT_EQ(dlg.last().text, "0");

    // Cancelling is enough here: the request is recorded with its prefilled values before the
    // answer counts.
    dlg.answerFtpLogin(std::nullopt);
    button->click();
    EXPECT_TRUE(dlg.ftpLoginRequests().back().allowPlain) << "Allow unencrypted FTP is remembered";
}
