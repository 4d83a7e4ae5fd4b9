// The two File menu items open the export window in their modes.

#include "../mainwindow/MainWindowFixture.h"
#include "ModalWindow.h"

#include "stats/frmExport.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

using ExportCommandsTest = vkrtest::MainWindowTest;

struct Seen {
    QString title, fixedCaption, team;
};

TEST_F(ExportCommandsTest, PlayerAndTeamMode)
{
    startOn(makeLeague("lg"));
    Seen seen;
    vkrtest::onModal<frmExport>([&](frmExport& w) {
        seen = {w.windowTitle(), w.findChild<QRadioButton*>("optFldFixed")->text(),
                w.findChild<QComboBox*>("cmbTeam")->currentText()};
    });
    trigger("mnuFileStats");
    EXPECT_EQ(seen.title, "Export Player Stats");
    EXPECT_EQ(seen.fixedCaption, "Fixed Width (180)");
    EXPECT_EQ(seen.team, "pool");  // no team shown

    vkrtest::onModal<frmExport>([&](frmExport& w) {
        seen = {w.windowTitle(), w.findChild<QRadioButton*>("optFldFixed")->text(), {}};
    });
    trigger("mnuFileTmStats");
    EXPECT_EQ(seen.title, "Export Team Stats");
    EXPECT_EQ(seen.fixedCaption, "Fixed Width (192)");
    // Closing saved the choices.
    EXPECT_EQ(setting("Export", "Scope"), "All");

    // The team shown in the main window is the one proposed.
    auto* code = child<QComboBox>("cmbCode");
    code->setCurrentIndex(1);
    vkrtest::onModal<frmExport>([&](frmExport& w) { seen.team = w.findChild<QComboBox*>("cmbTeam")->currentText(); });
    trigger("mnuFileStats");
    EXPECT_EQ(seen.team, code->currentText());
}

} // namespace
