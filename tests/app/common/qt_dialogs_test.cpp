#include "common/QtDialogs.h"
#include "common/WaitCursor.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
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

// A save dialog opens on the file type the caller asks for, with or without
// the type coming back.
TEST(QtDialogs, SaveDialogsShowTheRequestedFileType)
{
    vkr::ui::QtDialogs qt;
    vkr::ui::FileDialogRequest r;
    r.title = "Save";
    r.filter = "Text files (*.txt)|*.txt|HTML files (*.htm)|*.htm";
    r.filterIndex = 2;
    for (bool withType : {false, true}) {
        SCOPED_TRACE(withType);
        QString shown = "<no dialog>";
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = d->selectedNameFilter();
                d->reject();
            }
        });
        if (withType)
            EXPECT_FALSE(qt.saveFileWithType(nullptr, r));
        else
            EXPECT_FALSE(qt.saveFile(nullptr, r));
        EXPECT_EQ(shown, "HTML files (*.htm)");
    }
}

// The colour dialog carries the title its caller gives it.
TEST(QtDialogs, ColourDialogTakesItsTitle)
{
    vkr::ui::QtDialogs qt;
    QString title = "<no dialog>";
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            title = d->windowTitle();
            d->reject();
        }
    });
    EXPECT_FALSE(qt.chooseColor(nullptr, Qt::red, "Select Active Color"));
    EXPECT_EQ(title, "Select Active Color");
}
