#include "common/FieldRoutines.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using vkr::KeyClass;

TEST(KeyFilter, EachBoxTakesTheCharactersOfItsClass)
{
    struct Case {
        KeyClass keys;
        const char* typed;
        const char* shown;
    };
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
