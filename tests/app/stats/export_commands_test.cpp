// The two File menu items open the export window in their modes.

#include "../mainwindow/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

namespace {

using ExportCommandsTest = vkrtest::MainWindowTest;

struct Seen {
    QString title, fixedCaption, team;
};

TEST_F(ExportCommandsTest, PlayerAndTeamMode)
{
    startOn(makeLeague("lg"));
    Seen seen;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        seen = {w->windowTitle(), w->findChild<QRadioButton*>("optFldFixed")->text(),
                w->findChild<QComboBox*>("cmbTeam")->currentText()};
        w->close();
    });
    trigger("mnuFileStats");
    EXPECT_EQ(seen.title, "Export Player Stats");
    EXPECT_EQ(seen.fixedCaption, "Fixed Width (180)");
    EXPECT_EQ(seen.team, "pool");  // no team shown

    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        seen = {w->windowTitle(), w->findChild<QRadioButton*>("optFldFixed")->text(), {}};
        w->close();
    });
    trigger("mnuFileTmStats");
    EXPECT_EQ(seen.title, "Export Team Stats");
    EXPECT_EQ(seen.fixedCaption, "Fixed Width (192)");
    // Closing saved the choices.
    EXPECT_EQ(setting("Export", "Scope"), "All");

    // The team shown in the main window is the one proposed.
    auto* code = child<QComboBox>("cmbCode");
    code->setCurrentIndex(1);
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        seen.team = w->findChild<QComboBox*>("cmbTeam")->currentText();
        w->close();
    });
    trigger("mnuFileStats");
    EXPECT_EQ(seen.team, code->currentText());
}

} // namespace
