#include "common/QtDialogs.h"
#include "common/WaitCursor.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// A command shows the hourglass while it works; its message boxes do not.
TEST(QtDialogs, ShowTheNormalPointerAndPutTheHourglassBackAfter)
{
    vkr::ui::QtDialogs qt;
    vkr::ui::WaitCursor busy;
    bool shown = false;
    const QCursor* during = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        shown = box != nullptr;
        during = QApplication::overrideCursor();
        if (box)
            box->close();
    });
    qt.message(nullptr, "Player name cannot be blank.", vkr::ui::Buttons::OK, vkr::ui::Icon::Information, {});
    EXPECT_TRUE(shown);
    EXPECT_EQ(during, nullptr);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    busy.restore();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
