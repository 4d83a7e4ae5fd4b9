#include "common/TypedLength.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The limit holds for typing only: a longer text the program puts in stays
// whole, can be shortened, and can never be typed longer.
TEST(TypedLength, LimitsTypingButNeverCutsTheProgramsText)
{
    struct Case {
        const char* programText;
        int backspaces;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"", 0, "12345", "123"},
        {"12", 0, "345", "123"},
        {"10000", 0, "7", "10000"},
        {"10000", 1, "7", "1000"},
        {"10000", 2, "78", "100"},
        {"10000", 3, "789", "107"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.programText) + " / " + c.typed);
        QLineEdit box;
        vkr::ui::setTypedMaxLength(&box, 3);
        box.setText(c.programText);
        EXPECT_EQ(box.text().toStdString(), c.programText);
        for (int i = 0; i < c.backspaces; ++i)
            QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text().toStdString(), c.shown);
    }
    QApplication::clipboard()->clear();  // other tests paste from an empty clipboard
}

// A paste puts in what fits and drops the rest of the pasted text.
TEST(TypedLength, APasteIsCutToTheLimit)
{
    struct Case {
        const char* programText;
        int cursor;  // -1: the whole text selected
        const char* pasted;
        const char* shown;
    };
    const Case cases[] = {
        {"", 0, "abcdefgh", "abcde"},
        {"ab", 2, "cdefgh", "abcde"},
        {"abcd", 1, "XYZ", "aXbcd"},
        {"hello", -1, "0123456789", "01234"},
        {"abcde", 5, "f", "abcde"},
        {"1234567", 7, "89", "1234567"},  // longer than the limit already: nothing more goes in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.programText) + " + " + c.pasted);
        QLineEdit box;
        vkr::ui::setTypedMaxLength(&box, 5);
        box.setText(c.programText);
        if (c.cursor < 0)
            box.selectAll();
        else
            box.setCursorPosition(c.cursor);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text().toStdString(), c.shown);
    }
    QApplication::clipboard()->clear();  // other tests paste from an empty clipboard
}
