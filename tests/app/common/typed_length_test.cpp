#include "common/TypedLength.h"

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
}
