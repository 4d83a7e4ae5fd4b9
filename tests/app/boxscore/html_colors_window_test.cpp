// The HTML colour settings window: its first look, selecting elements,
// applying colour, bold and italic to every label of one element, the keys
// Save writes, Reset, and the closing question.
#include "BrevixSettingsTest.h"
#include "ScriptedDialogs.h"
#include "UnwritableSettings.h"

#include "boxscore/frmHTML.h"
#include "common/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using vkr::ui::Answer;

namespace {

// Tests build the window with open() and reach its widgets by object name. A window label is named
// after its element and an index, such as lblHome_2, and choosing one label selects the whole
// element.
class HTMLColorsWindow : public vkrtest::BrevixSettingsTest {
protected:
    void closeWindows() override { w.reset(); }
    static QString stored(const QString& key) { return vkr::Settings("Brevix").value("HTML", key, "<none>"); }

    // May be called again within a test: the new window is built first, then the assignment
    // destroys the previous one.
    void open()
    {
        w = std::make_unique<frmHTML>();
        w->show();
    }
    // A wrong name is reported and null is still returned, since EXPECT_NE does not end the test.
    // Callers use the result at once, so the name has to exist.
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        T* x = w->findChild<T*>(name);
        EXPECT_NE(x, nullptr) << name.toStdString();
        return x;
    }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    void click(const QString& name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    QColor textOf(const QString& name) const { return label(name)->palette().color(QPalette::WindowText); }
    // The labels of one element array, index 0 upward.
    QList<QLabel*> array(const QString& name) const
    {
        // Stops at the first missing index: lblHome_0 to lblHome_3 give four labels, and a gap
        // would cut the list short. Loops over an empty list check nothing, which is why the first
        // test compares the sizes.
        QList<QLabel*> out;
        for (int i = 0; QLabel* l = w->findChild<QLabel*>(QString("%1_%2").arg(name).arg(i)); ++i)
            out.append(l);
        return out;
    }
    bool fileItemsEnabled()
    {
        // Sends the signal that opening the menu would send, so the items are brought up to date
        // without a popup. The result is true only if Save and Reset are both enabled; a false
        // result means that at least one is not.
        QMenu* file = find<QMenu>("mnuFile");
        emit file->aboutToShow();
        return find<QAction>("mnuFileSave") && w->findChild<QAction*>("mnuFileSave")->isEnabled()
               && w->findChild<QAction*>("mnuFileReset")->isEnabled();
    }

    // Declared before the window so that it is destroyed after it, and a window still open at the
    // end has its dialogs to ask.
    vkrtest::ScriptedDialogs dialogs;
    std::unique_ptr<frmHTML> w;
};

} // namespace

TEST_F(HTMLColorsWindow, NothingStoredShowsTheDesignedLook)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Customize Web Page Colors");
    EXPECT_EQ(find("samplePage")->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(textOf("lblBackground"), QColor(Qt::black));
    const std::pair<const char*, int> arrays[] = {{"lblHeader", 3}, {"lblLabel", 8}, {"lblVisitor", 4},
                                                  {"lblHome", 4},   {"lblLine", 4},  {"lblDetail", 10}};
    for (const auto& [name, count] : arrays) {
        const QList<QLabel*> ls = array(name);
        EXPECT_EQ(ls.size(), count) << name;
        // Headers and labels are bold by design; the other four arrays start plain.
        const bool bold = QString(name) == "lblHeader" || QString(name) == "lblLabel";
        for (QLabel* l : ls) {
            EXPECT_EQ(l->font().bold(), bold) << l->objectName().toStdString();
            EXPECT_FALSE(l->font().italic());
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
    }
    EXPECT_FALSE(find<QPushButton>("cmdSave")->isEnabled());
    EXPECT_FALSE(find<QGroupBox>("fraSettings")->isEnabled());
    EXPECT_EQ(find<QGroupBox>("fraSettings")->title(), "Active Settings - Select Target");
    EXPECT_FALSE(fileItemsEnabled());

    w->activateWindow(); // the keyboard selects as a click does
    // Focus events reach a widget only in the active window, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    label("lblVisitor_0")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->currentElement(), frmHTML::Visiting);
    EXPECT_EQ(find<QGroupBox>("fraSettings")->title(), "Current Settings - Visiting Team");
}

TEST_F(HTMLColorsWindow, BoldOnHomeChangesEveryHomeLabelAndClosingAsks)
{
    open();
    click("lblHome_2");
    EXPECT_EQ(find<QGroupBox>("fraSettings")->title(), "Current Settings - Home Team");
    // The box toggles. Home starts plain, so one click turns bold on, and all four labels must
    // follow although only lblHome_2 was clicked.
    find<QCheckBox>("chkBold")->click();
    for (QLabel* l : array("lblHome"))
        EXPECT_TRUE(l->font().bold());
    for (QLabel* l : array("lblVisitor"))
        EXPECT_FALSE(l->font().bold());
    EXPECT_TRUE(find<QPushButton>("cmdSave")->isEnabled());
    EXPECT_TRUE(fileItemsEnabled());

    // Queued before close(), which asks its question before it returns. Cancel must leave both the
    // window and the unsaved bold in place.
    dialogs.answer(Answer::Cancel);
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(dialogs.last().text, "Do you want to save your changes?");
    EXPECT_EQ(dialogs.last().title, "Configuration Changed");
    EXPECT_EQ(dialogs.last().buttons, vkr::ui::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs.last().icon, vkr::ui::Icon::Question);
    EXPECT_TRUE(array("lblHome")[0]->font().bold());

    // The Close button asks the same question as the close box. After No the key is still absent,
    // so the change was dropped and not written as "False".
    dialogs.answer(Answer::No);
    find<QPushButton>("cmdClose")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stored("HomeBold"), "<none>");

    open(); // Yes saves on the way out
    click("lblHome_0");
    find<QCheckBox>("chkItalic")->click();
    dialogs.answer(Answer::Yes);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stored("HomeItalic"), "True");
}

TEST_F(HTMLColorsWindow, DetailColourAndTheKeysSaveWrites)
{
    open();
    // Index 7 of ten: a label in the middle of the array stands for the element as well as the
    // first one does.
    click("lblDetail_7");
    EXPECT_EQ(w->currentElement(), frmHTML::Details);
    dialogs.answerColor(QColor(0, 128, 0));
    find<QPushButton>("cmdColor")->click();
    EXPECT_EQ(dialogs.last().kind, vkrtest::AskedDialog::Kind::Color);
    EXPECT_EQ(dialogs.last().title, "Select Active Color");
    for (QLabel* l : array("lblDetail"))
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    for (const char* other : {"lblHeader", "lblLabel", "lblVisitor", "lblHome", "lblLine"})
        for (QLabel* l : array(other))
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black));

    QAction* save = w->findChild<QAction*>("mnuFileSave");
    EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));
    save->trigger();
    EXPECT_FALSE(find<QPushButton>("cmdSave")->isEnabled());
    // A colour is stored as one number after a leading space, with red in the lowest byte, then
    // green, then blue. White is 255 + 255 * 256 + 255 * 65536 = 16777215.
    EXPECT_EQ(stored("BackColor"), " 16777215");
    // Green 128 lies in the middle byte: 128 * 256 = 32768.
    EXPECT_EQ(stored("DetailColor"), " 32768");
    EXPECT_EQ(stored("DetailBold"), "False");
    EXPECT_EQ(stored("DetailItalic"), "False");
    // Save also writes elements that nobody touched, so the designed look of the header and the
    // visitors is now stored too.
    EXPECT_EQ(stored("HeadColor"), " 0");
    EXPECT_EQ(stored("HeadBold"), "True");
    EXPECT_EQ(stored("VisBold"), "False");
    w->close(); // saved: no question
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(HTMLColorsWindow, BackgroundTakesNoBoldAndDarkColoursGetWhiteContrast)
{
    open();
    // Leaves the Italic box checked for Home, so that selecting the background afterwards has
    // something to clear.
    click("lblHome_0");
    find<QCheckBox>("chkItalic")->click();
    click("lblBackground");
    EXPECT_EQ(find<QGroupBox>("fraSettings")->title(), "Current Settings - Page Background");
    EXPECT_FALSE(find<QCheckBox>("chkBold")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("chkItalic")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("chkItalic")->isChecked());
    EXPECT_TRUE(array("lblHome")[0]->font().italic()); // clearing the box is no change of the element

    dialogs.answerColor(QColor(0, 0, 128));
    find<QPushButton>("cmdColor")->click();
    EXPECT_EQ(find("samplePage")->palette().color(QPalette::Window), QColor(0, 0, 128));
    // White on the dark blue page; with nothing stored the page is white and this text black. The
    // separator line1 follows the same switch.
    EXPECT_EQ(textOf("lblBackground"), QColor(Qt::white));
    EXPECT_EQ(find("line1")->palette().color(QPalette::Window), QColor(Qt::white));
    find<QPushButton>("cmdSave")->click();
    // Blue lies in the highest byte: 128 * 65536 = 8388608.
    EXPECT_EQ(stored("BackColor"), " 8388608");
}

TEST_F(HTMLColorsWindow, ResetBringsBackTheStoredLook)
{
    {
        // Stored before open(), so the window starts from these values. 255 has only the red byte
        // set and gives pure red; 6579300 is 100 + 100 * 256 + 100 * 65536, a grey with all three
        // parts at 100.
        vkr::Settings s("Brevix");
        s.setValue("HTML", "HeadColor", " 255");
        s.setValue("HTML", "HeadBold", "False");
        s.setValue("HTML", "BackColor", " 6579300"); // red and green 100: black on loading
    }
    open();
    EXPECT_EQ(textOf("lblHeader_1"), QColor(255, 0, 0));
    EXPECT_FALSE(label("lblHeader_1")->font().bold());
    EXPECT_EQ(textOf("lblBackground"), QColor(Qt::black));

    // Two elements are changed, one with stored values and one without, because Reset takes them
    // back to different places. The stored header is not bold, so this click turns bold on.
    click("lblHeader_0");
    find<QCheckBox>("chkBold")->click();
    click("lblLine_1");
    find<QCheckBox>("chkItalic")->click();
    EXPECT_TRUE(label("lblHeader_2")->font().bold());

    w->findChild<QAction*>("mnuFileReset")->trigger();
    EXPECT_FALSE(label("lblHeader_2")->font().bold());
    EXPECT_EQ(textOf("lblHeader_2"), QColor(255, 0, 0));
    EXPECT_FALSE(label("lblLine_1")->font().italic()); // nothing stored: back to the designed look
    // Reset also drops the selection: -1 means no element is current, and the settings group is
    // disabled until one is picked again.
    EXPECT_EQ(w->currentElement(), -1);
    EXPECT_FALSE(find<QPushButton>("cmdSave")->isEnabled());
    EXPECT_FALSE(find<QGroupBox>("fraSettings")->isEnabled());
    EXPECT_FALSE(fileItemsEnabled());
}

TEST_F(HTMLColorsWindow, ASaveTheStoreRefusedKeepsTheChangesAndSaysSo)
{
    open();
    click("lblHome_0");
    find<QCheckBox>("chkBold")->click();
    {
        // Writing fails while this object lives; the end of the block lifts that before the last
        // close.
        vkrtest::UnwritableSettings unwritable;
        dialogs.answer(Answer::OK);
        w->findChild<QAction*>("mnuFileSave")->trigger();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.last().text.startsWith("Your settings could not be saved.\n")) << dialogs.last().text.toStdString();
        EXPECT_TRUE(dialogs.last().text.contains("Brevix.conf")) << dialogs.last().text.toStdString();
        EXPECT_TRUE(find<QPushButton>("cmdSave")->isEnabled());  // still changed

        // Yes to the closing question: told again, and the window stays.
        dialogs.answer(Answer::Yes);
        // Answers are used in the order they were queued: Yes goes to the closing question, OK to
        // the failure message that follows it.
        dialogs.answer(Answer::OK);
        w->close();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(dialogs.last().text.startsWith("Your settings could not be saved."));
        EXPECT_TRUE(array("lblHome")[0]->font().bold());
    }
    // Once the store can be written, the same changes are saved.
    dialogs.answer(Answer::Yes);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stored("HomeBold"), "True");
    // No answer is left over, so each dialog the test prepared for did appear.
    EXPECT_EQ(dialogs.pending(), 0u);
}
