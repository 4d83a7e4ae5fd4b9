/*
 * Types into line edits fitted with vkr::ui::setKeyFilter and checks the text and focus that
 * result. One test covers which characters each KeyClass lets through, another that caret and
 * deletion keys still edit, the last that Tab and Shift+Tab still leave a filtered box. QTest
 * sends the keys to a widget directly; just the Tab test shows a window, as focus has to move
 * there.
 */
#include "common/FieldRoutines.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using vkr::KeyClass;

TEST(KeyFilter, EachBoxTakesTheCharactersOfItsClass)
{
    struct Case {
        KeyClass keys;
        const char* typed;
        const char* shown;
    };
    // LineAssign and Last10 also turn letters into capitals: "c60C5x" gives "CC5", with 6, 0 and x
    // refused.
    const Case cases[] = {
        {KeyClass::Digits, "1a2-3 .", "123"},
        {KeyClass::ZeroToFour, "0516a4", "014"},
        {KeyClass::LineAssign, "c60C5x", "CC5"},
        {KeyClass::Last10, "wlTxd", "WLT"},
        {KeyClass::Any, "a-1 b", "a-1 b"},
    };
    for (const Case& c : cases) {
        QLineEdit box;
        vkr::ui::setKeyFilter(&box, c.keys);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), c.shown) << c.typed;
        if (c.keys != KeyClass::Any) {
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);  // a paste would get round the filter
            EXPECT_EQ(box.text(), c.shown) << c.typed;
        }
    }
}

TEST(KeyFilter, EditingKeysKeepTheirMeaning)
{
    QLineEdit box;
    vkr::ui::setKeyFilter(&box, KeyClass::Digits);
    box.setText("12345");
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "1235");
    // Two Lefts from the end put the caret after the 3, so Delete took the 4 and Backspace now
    // takes the 3.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "125");
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClick(&box, Qt::Key_9);
    EXPECT_EQ(box.text(), "1259");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "259");
}

TEST(KeyFilter, TabAndShiftTabLeaveEveryFilteredBox)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    std::vector<QLineEdit*> boxes;
    for (KeyClass keys : {KeyClass::Any, KeyClass::Digits, KeyClass::LineAssign, KeyClass::ZeroToFour,
                          KeyClass::Last10, KeyClass::Any}) {
        boxes.push_back(new QLineEdit(&window));
        vkr::ui::setKeyFilter(boxes.back(), keys);
        layout->addWidget(boxes.back());
    }
    window.show();
    window.activateWindow();
    // Without an active window focusWidget() may be null, and the key clicks below need a widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    boxes[1]->setFocus();
    for (size_t i = 2; i < boxes.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), boxes[i]) << i;
    }
    // Focus is on the last box here; i-- makes the first pass expect the one before it, and the
    // final pass box 0.
    for (size_t i = boxes.size() - 1; i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), boxes[i]) << i;
    }
}
