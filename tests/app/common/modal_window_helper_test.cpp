// The modal-window helper itself: a window that never comes fails the test
// (the checks inside the helper's function would otherwise be skipped and the
// test pass having looked at nothing), and one that must not come fails it
// when it does.
#include "ModalWindow.h"

#include <QDialog>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace vkrtest {
namespace {

TEST(ModalWindowHelper, AWindowThatNeverAppearsFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            onModal<QDialog>([](QDialog&) {}, 3);
            settleModalWaits();
        },
        "no modal");
}

TEST(ModalWindowHelper, AWindowThatAppearsIsHandedOverAndClosed)
{
    bool seen = false;
    onModal<QDialog>([&](QDialog& d) { seen = d.isVisible(); });
    QDialog d;
    d.exec();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(d.isVisible());
}

TEST(ModalWindowHelper, AWindowThatMustNotAppearFailsTheTestWhenItDoes)
{
    EXPECT_NONFATAL_FAILURE(
        {
            onModalNever<QDialog>([](QDialog&) {}, 50);
            QDialog d;
            d.exec();
        },
        "a modal");
}

} // namespace
} // namespace vkrtest
