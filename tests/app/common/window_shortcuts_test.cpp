/*
 * Checks that Ctrl+Z goes to a window's menu action rather than to the focused line edit, and that
 * a line edit in a window without that action still undoes its own typing.
 */
#include "common/FieldRoutines.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// The test program installs the window shortcuts as the program does.
TEST(WindowShortcuts, AMenuShortcutBeatsTheBoxButOnlyInItsWindow)
{
    QMainWindow window;
    auto* undo = window.menuBar()->addMenu("&Edit")->addAction("&Undo");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QSignalSpy undone(undo, &QAction::triggered);
    auto* centre = new QWidget(&window);
    auto* layout = new QVBoxLayout(centre);
    auto* text = new QLineEdit(centre);
    auto* number = new QLineEdit(centre);
    // The second box has a key filter of its own, which must not change who gets the shortcut.
    vkr::ui::setKeyFilter(number, vkr::KeyClass::Digits);
    layout->addWidget(text);
    layout->addWidget(number);
    window.setCentralWidget(centre);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QLineEdit* box : {text, number}) {
        box->setFocus();
        QTest::keyClicks(box, "12");
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        // The text is still whole, so the box did not undo; one trigger for each of the two boxes
        // makes the count 2.
        EXPECT_EQ(box->text(), "12");
    }
    EXPECT_EQ(undone.count(), 2);

    // A box of another window without that shortcut keeps its own undo.
    QWidget other;
    auto* own = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    own->setFocus();
    QTest::keyClicks(own, "12");
    QTest::keyClick(own, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(own->text(), "");
    // Still 2: Ctrl+Z in the second window did not reach the first window's action.
    EXPECT_EQ(undone.count(), 2);
}
