/*
 * Drives the box score options window through its radio buttons and fields, and checks what it
 * enables, returns and stores. Three places hold its state: the window itself, the SaveOptions
 * settings, and SaveFolder(), which later windows start from. Cancel stores the choices as the
 * window closes, while OK leaves that to the caller, who can still read the window and then calls
 * Form_Unload(). Modal runs need their onModal() action set up before exec(), since exec() returns
 * only once the window has ended.
 */
#include "BrevixFixture.h"
#include "ModalWindow.h"

#include "boxscore/SaveFolder.h"
#include "boxscore/frmSave.h"
#include "common/Help.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace vkrtest;

namespace {

// The box-score window's fixture for its settings and scripted dialogs.
class SaveOptionsWindowTest : public BrevixTest {
protected:
    // SaveFolder() hands out a reference to a value that outlives any one window. Without the
    // clear, a folder accepted in one test would be the starting folder of the next.
    void SetUp() override
    {
        BrevixTest::SetUp();
        vkr::ui::SaveFolder().clear();
    }
    static QString stored(const QString& key) { return brevixSetting("SaveOptions/" + key); }
    // A missing widget is reported by name, but null is still returned and the callers use it
    // directly, so the name has to exist.
    template <class W>
    static W* child(QWidget& w, const QString& name)
    {
        W* c = w.findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QRadioButton* opt(QWidget& w, const QString& name) { return child<QRadioButton>(w, name); }
};

} // namespace

TEST_F(SaveOptionsWindowTest, FirstOpeningShowsOneFileAppendAndTextOnly)
{
    frmSave w(false);
    EXPECT_EQ(w.windowTitle(), "Box Score Options");
    EXPECT_TRUE(opt(w, "optFile_0")->isChecked());
    EXPECT_TRUE(opt(w, "optExisting_0")->isChecked());
    // No format and no class prefix is selected at first, yet format() and classPrefix() below
    // still answer, with text and Duno.
    for (const char* n : {"optFormat_0", "optFormat_1", "optFormat_2", "optTERO", "optMirva", "optDUNO"})
        EXPECT_FALSE(opt(w, n)->isChecked()) << n;
    auto* ext = child<QLineEdit>(w, "txtExt");
    EXPECT_EQ(ext->text(), "txt");
    // Four characters are just enough for the longest extensions used here, "html" and "ascx".
    EXPECT_EQ(ext->maxLength(), 4);
    for (const char* n : {"txtExt", "lblExt", "txtSuffix", "lblSuffix", "dirSave", "cmdBrowse"})
        EXPECT_FALSE(child<QWidget>(w, n)->isEnabled()) << n;
    EXPECT_EQ(child<QLineEdit>(w, "txtSuffix")->text(), "");
    // Not the Newspaper kind: only the text format.
    EXPECT_TRUE(opt(w, "optFormat_0")->isEnabled());
    for (const char* n : {"optFormat_1", "optFormat_2", "cmdHTML"})
        EXPECT_FALSE(child<QWidget>(w, n)->isEnabled()) << n;
    EXPECT_EQ(w.format(), vkr::TextFormat);
    EXPECT_EQ(w.classPrefix(), vkr::ClassPrefix::Duno);

    // Per game: folder, extension and suffix open up.
    opt(w, "optFile_3")->click();
    for (const char* n : {"txtExt", "txtSuffix", "dirSave", "cmdBrowse"})
        EXPECT_TRUE(child<QWidget>(w, n)->isEnabled()) << n;
    // The suffix belongs to fewer file options than the extension: optFile_3 opens both, optFile_1
    // only the extension.
    opt(w, "optFile_1")->click();
    EXPECT_FALSE(child<QWidget>(w, "txtSuffix")->isEnabled());
    EXPECT_TRUE(child<QWidget>(w, "txtExt")->isEnabled());
}

TEST_F(SaveOptionsWindowTest, NewspaperExtensionsAreRememberedApartAndEveryCloseWritesTheChoices)
{
    {
        frmSave w(true);
        // Moves away from the single file first, because the extension field is disabled there and
        // could not be typed into.
        opt(w, "optFile_2")->click();
        auto* ext = child<QLineEdit>(w, "txtExt");
        opt(w, "optFormat_1")->click();
        EXPECT_EQ(ext->text(), "htm");
        opt(w, "optFormat_0")->click();
        EXPECT_EQ(ext->text(), "txt");
        opt(w, "optFormat_1")->click();
        // The typed text has to replace "htm". Without the selection, the limit of four characters
        // would leave room for only one more.
        ext->selectAll();
        QTest::keyClicks(ext, "html");
        // Leaving optFormat_1 is what keeps the typed "html" for that format. The field then shows
        // "ascx", and going back to text still finds "txt" unchanged.
        opt(w, "optFormat_2")->click();
        EXPECT_EQ(ext->text(), "ascx");
        opt(w, "optFormat_0")->click();
        EXPECT_EQ(ext->text(), "txt");
        opt(w, "optExisting_1")->click();
        // The blanks are deliberate: the suffix is stored as typed, " _x ", and the next window
        // shows it trimmed to "_x".
        child<QLineEdit>(w, "txtSuffix")->setText(" _x ");
        onModal<frmSave>([](frmSave& m) { m.findChild<QPushButton*>("cmdCancel")->click(); });
        EXPECT_EQ(w.exec(), QDialog::Rejected);
    }
    // Not the index of the chosen button: optFormat_0 was clicked last, and the OK test below gets
    // the same "3" without choosing a format.
    EXPECT_EQ(stored("Format"), "3");
    EXPECT_EQ(stored("DefaultExtHtm"), "html");
    EXPECT_EQ(stored("DefaultExt"), "txt");
    EXPECT_EQ(stored("SaveFile"), "2");
    EXPECT_EQ(stored("ExistingFile"), "1");
    EXPECT_EQ(stored("DefaultSuffix"), " _x ");

    // The next opening: the choices back, no format, the text extension.
    frmSave again(true);
    EXPECT_TRUE(opt(again, "optFile_2")->isChecked());
    EXPECT_TRUE(opt(again, "optExisting_1")->isChecked());
    EXPECT_EQ(child<QLineEdit>(again, "txtExt")->text(), "txt");
    EXPECT_EQ(child<QLineEdit>(again, "txtSuffix")->text(), "_x");
    // The remembered "html" shows up only when its format is chosen; until then the field holds
    // the text extension.
    opt(again, "optFormat_1")->click();
    EXPECT_EQ(child<QLineEdit>(again, "txtExt")->text(), "html");
}

TEST_F(SaveOptionsWindowTest, OkKeepsTheWindowForTheCallerAndSetsTheSaveFolder)
{
    frmSave w(true);
    const QString folder = QString::fromStdString(tmp.path());
    onModal<frmSave>([&](frmSave& m) {
        m.findChild<QLineEdit*>("dirSave")->setText(folder);
        m.findChild<QRadioButton*>("optMirva")->click();
        m.findChild<QPushButton*>("cmdOK")->click();
    });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    // Still single-file: the folder is remembered all the same.
    EXPECT_EQ(vkr::ui::SaveFolder(), folder);
    EXPECT_EQ(w.classPrefix(), vkr::ClassPrefix::Mirva);
    EXPECT_EQ(stored("Format"), "<none>") << "OK leaves the settings to the caller's unload";
    // The caller's part after OK: this call writes the choices, and the setting goes from absent
    // to "3".
    w.Form_Unload();
    EXPECT_EQ(stored("Format"), "3");

    // Exit and the close box end it as Cancel does.
    frmSave exit(false);
    onModal<frmSave>([](frmSave& m) { m.findChild<QAction*>("mnuFileExit")->trigger(); });
    EXPECT_EQ(exit.exec(), QDialog::Rejected);
    frmSave next(false);
    EXPECT_EQ(next.folder(), folder) << "the next window starts in the save folder";
}

// Files named by team or game need a folder: a blank Location is refused at
// OK with a message and the window stays open, whatever the file option.
TEST_F(SaveOptionsWindowTest, ABlankLocationIsRefusedAtOk)
{
    const QString folder = QString::fromStdString(tmp.path());
    for (const char* mode : {"optFile_1", "optFile_2", "optFile_3"}) {
        SCOPED_TRACE(mode);
        // Set again on each pass, so that a blank taken over by mistake would show as a changed
        // folder.
        vkr::ui::SaveFolder() = folder;
        frmSave w(true);
        bool stayedOpen = false;
        // Queued before the window runs, because the refusal message appears inside the click on
        // OK.
        dlg.answer(vkr::ui::Answer::OK);
        onModal<frmSave>([&](frmSave& m) {
            m.findChild<QRadioButton*>(mode)->click();
            m.findChild<QLineEdit*>("dirSave")->setText("   ");
            m.findChild<QPushButton*>("cmdOK")->click();
            // Has to be read inside the action, straight after the click. Once exec() has returned
            // the window is closed either way, and Rejected alone would not show that OK had left
            // it open.
            stayedOpen = m.isVisible() && m.result() != QDialog::Accepted;
        });
        EXPECT_EQ(w.exec(), QDialog::Rejected);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(dlg.messages(), QStringList({"Please choose the folder (Location) for the box score files."}));
        EXPECT_EQ(vkr::ui::SaveFolder(), folder) << "the refused blank is not remembered";
        // Forgets this pass's message; the next pass again expects exactly one in the list.
        dlg.clear();
    }
    // One file is named in the save dialog: no folder is needed.
    frmSave single(true);
    // The same blank folder goes through here, and no answer is queued because no message is
    // expected.
    onModal<frmSave>([](frmSave& m) {
        m.findChild<QRadioButton*>("optFile_0")->click();
        m.findChild<QLineEdit*>("dirSave")->setText("");
        m.findChild<QPushButton*>("cmdOK")->click();
    });
    EXPECT_EQ(single.exec(), QDialog::Accepted);
}

// Help > Contents answers F1, and a page that cannot be opened is reported
// with its file instead of nothing happening.
TEST_F(SaveOptionsWindowTest, F1OpensTheHelpAndAFailureIsReported)
{
    frmSave w(false);
    auto* contents = w.findChild<QAction*>("mnuHelpCont");
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->shortcut(), QKeySequence(Qt::Key_F1));
    QList<QUrl> opened;
    bool opens = true;
    // Takes the place of the real opener, so no browser starts. It records each address and
    // returns the value of opens, which lets the test choose between success and failure.
    vkr::ui::setUrlOpener([&](const QUrl& u) {
        opened << u;
        return opens;
    });
    w.show();
    w.activateWindow();
    // A shortcut fires only in the active window, so the F1 key press has to wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(vkr::ui::GetHelpTarget(vkr::ui::ProgramHelp)));

    opens = false;
    dlg.answer(vkr::ui::Answer::OK);
    contents->trigger();
    // The opener refers to local variables of this test, so it is removed before they go out of
    // scope.
    vkr::ui::setUrlOpener({});
    EXPECT_EQ(dlg.messages(),
              QStringList({"The help page could not be opened:\n" + vkr::ui::GetHelpTarget(vkr::ui::ProgramHelp)}));
}
