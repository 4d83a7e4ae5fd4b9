/*
 * Drives the league password through the main window's menu commands and checks the results in the
 * player file's bytes, the session's lock and the menu state. The tests queue the answers to the
 * coming dialogs before they trigger a command, so the queue also fixes the order in which the
 * questions must appear. Setting a password leaves the functions open in the running session,
 * while opening a league that already has one locks them.
 */
#include "MainWindowFixture.h"
#include "common/LeagueEdit.h"

#include "common/HeaderRecords.h"

using vkr::ui::Answer;

namespace vkrtest {
namespace {

// Offsets from the start of the file, end exclusive: 262 - 246 = 16 bytes for eight codes, so two
// bytes each.
constexpr std::size_t SlotsBegin = 246, SlotsEnd = 262;  // PasswordCodes in record 1

class Password : public MainWindowTest {
protected:
    // Stores the password straight through a LeagueEdit, without any dialog. The local League ends
    // with this function, so a window started afterwards opens a league that is already protected
    // and comes up locked.
    QString leagueWithPassword(const std::string& pw)
    {
        const QString dir = makeLeague("Lg");
        vkr::League lg;
        lg.open(dir.toStdString());
        editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.setPassword(pw); });
        return dir;
    }
    static std::string playerFile(const QString& dir) { return readAll(dir.toStdString() + "/PLAYERV2.DAT"); }
    // The player file with the password slots blanked out.
    static std::string withoutSlots(std::string bytes)
    {
        // The length is not checked: the bytes must reach at least offset 262.
        std::fill(bytes.begin() + SlotsBegin, bytes.begin() + SlotsEnd, '\0');
        return bytes;
    }
    static vkr::PlayerFileHeader header(const QString& dir)
    {
        // Read from disk on each call, so a check sees what was written and not what the session
        // remembers.
        const std::string b = playerFile(dir);
        return vkr::PlayerFileHeader(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(b.data()), vkr::PlayerFileHeader::Size));
    }
    // Message boxes are passed over; with no input question recorded the result is true.
    bool everyInputMasked() const
    {
        for (const auto& a : dlg.asked())
            if (a.kind == AskedDialog::Kind::Input && !a.masked)
                return false;
        return true;
    }
};

TEST_F(Password, SettingOneAsksTwiceAndChangesOnlyTheHeaderSlots)
{
    const QString dir = makeLeague("Lg");
    startOn(dir);
    const std::string before = playerFile(dir);

    // Nine characters are refused before the repeat is asked for, and a mismatch starts again at
    // the first question, which makes five inputs in all.
    dlg.answerInput("Secret123");  // 9 characters
    dlg.answer(Answer::OK);
    dlg.answerInput("Secret12");
    dlg.answerInput("Secret1");
    dlg.answer(Answer::OK);
    dlg.answerInput("Secret12");
    dlg.answerInput("Secret12");
    trigger("mnuFileProtect");

    EXPECT_EQ(dlg.messages(), QStringList({"Password must be 8 characters or less",
                                           "The two passwords you entered did not match.  Please try again."}));
    EXPECT_TRUE(everyInputMasked());
    EXPECT_EQ(session->league().password(), "Secret12");
    EXPECT_FALSE(session->functionsLocked());  // open until the league is opened again
    EXPECT_TRUE(w->menuState().requirePassword);
    const std::string after = playerFile(dir);
    EXPECT_NE(after, before);
    EXPECT_EQ(withoutSlots(after), withoutSlots(before));
    // Eight characters fill all eight slots. The plain value of S is 83 and that of 1 is 49, so a
    // slot holding the bare character would fail here.
    for (int k = 1; k <= 8; ++k)
        EXPECT_GT(header(dir).PasswordCodes(k), 99) << k;

    w->OpenLeague(1);
    EXPECT_TRUE(session->functionsLocked());
    EXPECT_TRUE(w->menuState().functionsLocked);
}

TEST_F(Password, SortMenusFollowTheLock)
{
    startOn(leagueWithPassword("Se7ret"));
    // Applies the menu state before reading it, so the result does not depend on when the window
    // last refreshed its items.
    auto enabled = [&](const char* item) {
        w->menus()->applyState();
        return w->findChild<QAction*>(item)->isEnabled();
    };
    EXPECT_FALSE(enabled("mnuFileSortTeam"));
    EXPECT_FALSE(enabled("mnuFileSortPlyr"));
    EXPECT_TRUE(enabled("mnuFileEnable"));
    EXPECT_TRUE(w->findChild<QAction*>("mnuFileProtect")->isChecked());

    dlg.answerInput(QString("Se7ret"));
    dlg.answer(Answer::OK);
    w->findChild<QAction*>("mnuFileEnable")->trigger();
    EXPECT_TRUE(enabled("mnuFileSortTeam"));
    EXPECT_TRUE(enabled("mnuFileSortPlyr"));
    EXPECT_FALSE(enabled("mnuFileEnable"));
}

TEST_F(Password, CancelOnTheFirstQuestionIsReported)
{
    startOn(makeLeague("Lg"));
    dlg.answerInput(std::nullopt);
    dlg.answer(Answer::OK);
    trigger("mnuFileProtect");
    EXPECT_EQ(dlg.last().text, "Password request canceled.");
    EXPECT_EQ(dlg.last().title, "No Password");
    EXPECT_EQ(session->league().password(), "");
}

TEST_F(Password, EnableProtectedFunctions)
{
    struct Case {
        const char* what;
        // No value means the question is cancelled, and an empty message means that no message box
        // may follow.
        std::optional<QString> typed;
        QString message;
        bool unlocked;
    };
    const Case cases[] = {
        {"right", QString("Se7ret"), "Protected functions have been enabled.", true},
        {"other letter case", QString("se7ret"),
         "The password you entered is not correct. The protected functions cannot be enabled without the password.",
         false},
        {"cancel", std::nullopt, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOn(leagueWithPassword("Se7ret"));
        ASSERT_TRUE(session->functionsLocked());
        dlg.answerInput(c.typed);
        if (!c.message.isEmpty())
            dlg.answer(Answer::OK);
        trigger("mnuFileEnable");
        EXPECT_EQ(dlg.asked().front().title, "Password Required");
        EXPECT_TRUE(dlg.asked().front().masked);
        EXPECT_EQ(dlg.messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(session->functionsLocked(), !c.unlocked);
        // The next case needs a new window and an empty record, as front() would otherwise still
        // return this case's question.
        w.reset();
        dlg.clear();
    }
}

TEST_F(Password, RemovingAsksOnlyWhileLockedAndClearsEverySlot)
{
    const QString dir = leagueWithPassword("Se7ret");
    startOn(dir);
    const std::string before = playerFile(dir);

    dlg.answerInput(QString("wrong"));
    dlg.answer(Answer::OK);
    trigger("mnuFileProtect");
    EXPECT_EQ(dlg.last().text,
              "The password you entered is not correct. The sort protection cannot be removed without the password.");
    EXPECT_EQ(session->league().password(), "Se7ret");

    dlg.answerInput(QString("Se7ret"));
    // The right password is asked for once and brings no message, so no OK is queued.
    trigger("mnuFileProtect");
    EXPECT_EQ(session->league().password(), "");
    EXPECT_FALSE(session->functionsLocked());
    EXPECT_FALSE(w->menuState().requirePassword);
    // Six characters were stored, yet all eight slots must read 0.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(header(dir).PasswordCodes(k), 0) << k;
    EXPECT_EQ(withoutSlots(playerFile(dir)), withoutSlots(before));

    // Set in this run, removed again without a question.
    dlg.answerInput(QString("abc"));
    dlg.answerInput(QString("abc"));
    trigger("mnuFileProtect");
    dlg.clear();
    trigger("mnuFileProtect");
    EXPECT_TRUE(dlg.asked().empty());
    EXPECT_EQ(session->league().password(), "");
    EXPECT_TRUE(everyInputMasked());
}

TEST_F(Password, APasswordTheFileCannotHoldIsRefused)
{
    startOn(makeLeague("Lg"));
    // The refusal leads back to the question, which is then cancelled: one message for each.
    dlg.answerInput(QString::fromUtf8("π1"));
    dlg.answer(Answer::OK);
    dlg.answerInput(std::nullopt);
    dlg.answer(Answer::OK);
    trigger("mnuFileProtect");
    EXPECT_EQ(dlg.messages().size(), 2);
    EXPECT_EQ(session->league().password(), "");
}

} // namespace
} // namespace vkrtest
