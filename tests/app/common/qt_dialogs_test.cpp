#include "common/Cp1252.h"
#include "common/QtDialogs.h"
#include "common/UsageByPosition.h"
#include "common/WaitCursor.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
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

// A message or input box with no title of its own carries the program's
// title; one given a title keeps it.
TEST(QtDialogs, BoxesWithoutTheirOwnTitleShowTheProgramsTitle)
{
    vkr::ui::QtDialogs qt;
    const std::pair<QString, QString> cases[] = {{QString(), "Icevault Commissioner"},
                                                 {"Modify Team Code", "Modify Team Code"}};
    for (const auto& [given, shown] : cases) {
        QStringList titles;
        auto closeNext = [&] {
            QTimer::singleShot(0, [&] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    titles << box->windowTitle();
                    box->close();
                }
            });
        };
        closeNext();
        qt.message(nullptr, "Finished.", vkr::ui::Buttons::OK, vkr::ui::Icon::Information, given);
        closeNext();
        qt.input(nullptr, "New Team Code:", given, {}, false);
        EXPECT_EQ(titles, (QStringList{shown, shown})) << given.toStdString();
    }
}

// The usage-by-position table (seven tab-separated columns) is shown with
// every row on one line: the box is as wide as the columns need.
TEST(QtDialogs, ATableInTabbedColumnsKeepsEachRowOnOneLine)
{
    vkr::ui::QtDialogs qt;
    const vkr::MessageText table =
        vkr::ShowUsageByPosition([](int) { return std::optional<vkr::PlayerRecord>(); }, {}, false, false);
    const QString text = vkr::fromCp1252(table.text);
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    int shownHeight = 0, lineHeight = 0, wanted = 0;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                shownHeight = label->height();
                lineHeight = label->fontMetrics().lineSpacing();
                wanted = label->fontMetrics().horizontalAdvance(label->text().split('\n')[3]);
                EXPECT_GE(label->width(), wanted);
            }
            box->close();
        }
    });
    qt.message(nullptr, text, vkr::ui::Buttons::OK, vkr::ui::Icon::None, vkr::fromCp1252(table.title));
    ASSERT_GT(lineHeight, 0);
    EXPECT_LE(shownHeight, (lines + 1) * lineHeight) << wanted;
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
            EXPECT_FALSE(qt.saveFileWithType(nullptr, r, vkr::ui::GuardedLeague::none()));
        else
            EXPECT_FALSE(qt.saveFile(nullptr, r, vkr::ui::GuardedLeague::none()));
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
