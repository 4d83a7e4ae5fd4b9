/*
 * Checks that help pages open from local files, that the forum topic opens only web addresses, and
 * that the About window shows its texts and goes away on OK. The URL opener is one hook shared by
 * the whole program, so the tests put a recording or a refusing one in its place and reset it when
 * done. Forum addresses travel through the settings store to OpenWebTopic, and a refusal comes out
 * as a dialog. The answers to such dialogs are queued before the call that asks.
 */
#include "ScriptedDialogs.h"
#include "SettingsClearingTest.h"
#include "common/Help.h"
#include "common/Settings.h"
#include "mainwindow/frmAbout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Records what would be opened instead of starting a browser.
struct OpenedUrls {
    QList<QUrl> urls;
    OpenedUrls()
    {
        // The opener holds this object's address, so the object must stay where it was built for
        // as long as the opener is installed. Returning true reports the page as opened.
        vkr::ui::setUrlOpener([this](const QUrl& u) {
            urls << u;
            return true;
        });
    }
    // Resets the hook even when an assertion ends the test early; otherwise it would go on
    // pointing to a dead object.
    ~OpenedUrls() { vkr::ui::setUrlOpener({}); }
};

void setForum(const QString& address) { vkr::Settings().setValue("Options", "ForumURL", address); }

// The forum address lives in the program's settings; each test starts without it.
class Help : public vkrtest::SettingsClearingTest {};

} // namespace

TEST_F(Help, LocalPagesOpenFromTheHelpFolderBesideTheProgram)
{
    OpenedUrls opened;
    const QString contents = vkr::ui::GetHelpTarget(1);
    EXPECT_TRUE(contents.endsWith("/help/index.html")) << contents.toStdString();
    EXPECT_EQ(vkr::ui::GetHelpTarget(2), "");
    EXPECT_EQ(vkr::ui::GetHelpTarget(0), "");

    vkr::ui::ShowHelpContents(1);
    vkr::ui::ShowHelpContext(1, 3);
    // Context 3 has a page of its own, while 99 has none and falls back to the contents page. With
    // the call for kind 2 opening nothing, four calls give three URLs.
    vkr::ui::ShowHelpContext(1, 99);
    vkr::ui::ShowHelpContents(2);  // no help of that kind: nothing opens
    ASSERT_EQ(opened.urls.size(), 3);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(contents));
    EXPECT_TRUE(opened.urls[1].toLocalFile().endsWith("/help/backup.html"));
    EXPECT_EQ(opened.urls[2], QUrl::fromLocalFile(contents));
}

// Without a browser or opener a help page says it could not be opened and
// names its file, for the contents and for a context page alike.
TEST_F(Help, APageThatCannotBeOpenedIsReportedWithItsFile)
{
    vkrtest::ScriptedDialogs dialogs;
    vkr::ui::setUrlOpener([](const QUrl&) { return false; });
    // One answer for each of the two messages below.
    dialogs.answer(vkr::ui::Answer::OK);
    dialogs.answer(vkr::ui::Answer::OK);
    vkr::ui::ShowHelpContents(1);
    vkr::ui::ShowHelpContext(1, 3);
    // Reset before the assertions, because a failing ASSERT leaves the test at once and would keep
    // the refusing opener installed for later tests.
    vkr::ui::setUrlOpener({});
    const QString contents = vkr::ui::GetHelpTarget(1);
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0], "The help page could not be opened:\n" + contents);
    EXPECT_TRUE(dialogs.messages()[1].startsWith("The help page could not be opened:\n"));
    EXPECT_TRUE(dialogs.messages()[1].endsWith("/help/backup.html")) << dialogs.messages()[1].toStdString();
    EXPECT_EQ(dialogs.last().icon, vkr::ui::Icon::Exclamation);
}

TEST_F(Help, ForumOpensOnlyWebAddresses)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://forum.example.net/icevault", true},
        {"http://example.org/forum?x=1", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/forum", false},
        {"example.org/forum", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [address, opens] : cases) {
        SCOPED_TRACE(address);
        // Built anew for each address, so that URLs and messages of one case can't count in the
        // next.
        OpenedUrls opened;
        vkrtest::ScriptedDialogs dialogs;
        setForum(address);
        if (!opens)
            dialogs.answer(vkr::ui::Answer::OK);
        EXPECT_EQ(vkr::ui::OpenWebTopic(4), opens);
        if (opens) {
            ASSERT_EQ(opened.urls.size(), 1);
            // Compared as QUrl, which lowers the case of scheme and host, so the address in
            // capitals still matches.
            EXPECT_EQ(opened.urls[0], QUrl(address));
            EXPECT_TRUE(dialogs.asked().empty());
        } else {
            EXPECT_TRUE(opened.urls.empty());
            ASSERT_EQ(dialogs.asked().size(), 1u);
            // The first character tells an empty address from a bad one, as each has its own
            // message.
            EXPECT_TRUE(dialogs.last().text.contains(*address ? "is not an http or https address"
                                                              : "No forum address is set"));
            EXPECT_TRUE(dialogs.last().text.contains("ForumURL"));
            EXPECT_EQ(dialogs.last().icon, vkr::ui::Icon::Information);
        }
    }
}

TEST_F(Help, ForumWithoutAnAddressSaysWhereToSetItAndOtherTopicsOpenNothing)
{
    OpenedUrls opened;
    vkrtest::ScriptedDialogs dialogs;
    dialogs.answer(vkr::ui::Answer::OK);
    // The fixture has emptied the settings, so the key is absent here rather than set to an empty
    // text.
    EXPECT_FALSE(vkr::ui::OpenWebTopic(4));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.last().text.startsWith("No forum address is set."));
    EXPECT_TRUE(dialogs.last().text.contains("ForumURL"));
    EXPECT_TRUE(dialogs.last().text.contains(vkr::Settings().fileName()));
    EXPECT_FALSE(vkr::ui::OpenWebTopic(1));
    EXPECT_TRUE(opened.urls.empty());
}

TEST(About, ShowsTitleAndTheBuildsVersionAndOkClosesIt)
{
    // A QPointer turns null when its object is deleted, which is how the test sees the window go.
    QPointer<frmAbout> about = new frmAbout;
    about->show();
    EXPECT_EQ(about->windowTitle(), "About VKRComm");
    EXPECT_EQ(about->findChild<QLabel*>("lblAbout_1")->text(), "VKRComm");
    EXPECT_EQ(about->findChild<QLabel*>("lblAbout_2")->text(), "Icevault Commissioner's Assistant");
    EXPECT_TRUE(about->findChild<QLabel*>("lblCopyright")->text().startsWith(QString(QChar(0xA9)) + " "));
    EXPECT_EQ(about->findChild<QLabel*>("lblVersion")->text(), QString("Version ") + VKR_VERSION);
    EXPECT_FALSE(about->isModal());

    about->findChild<QPushButton*>("cmdOK")->click();
    // No event loop runs in the test, so the deletion that OK put off has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}
