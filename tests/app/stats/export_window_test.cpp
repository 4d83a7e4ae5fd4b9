// The export window: its controls, stored choices, team mode and the export
// through the save dialog.

#include "ExportLeague.h"
#include "FakeMainWindowRoles.h"
#include "ScriptedDialogs.h"
#include "SettingsClearingTest.h"
#include "TempDir.h"

#include "stats/frmExport.h"

#include "common/League.h"
#include "common/LeagueSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <gtest/gtest.h>

#include <filesystem>

using namespace vkr::ui;

namespace {

class ExportWindow : public vkrtest::SettingsClearingTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base class has to be called by
        // hand.
        SettingsClearingTest::SetUp();
        // The league files must be in the folder before the session opens it.
        fixture.write(dir.path());
        session.open(dir.path());
        link.directory = QString::fromStdString(dir.path());
        // Each code is paired with its team record number, which does not follow the list order:
        // QQ is second with record 4, XYZ third with record 3. Callers of open pass the record
        // number, not the position.
        link.teams = {{"ABC", 2}, {"QQ", 4}, {"XYZ", 3}};
    }
    // A window over the main window's team list with team record selectedRecNo (0: none).
    std::unique_ptr<frmExport> open(int selectedRecNo = 0, bool teamMode = false)
    {
        // The selection is set before the window is built, so it is in place whenever the window
        // reads it.
        link.selectedRecNo = selectedRecNo;
        auto w = std::make_unique<frmExport>(session, link);
        w->setTeamMode(teamMode);
        w->show();
        return w;
    }
    template <class W>
    static W* get(QWidget& w, const char* name)
    {
        auto* c = w.findChild<W*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Looking the widget up as QAbstractButton lets one helper serve push buttons, radio buttons
    // and check boxes.
    static void click(QWidget& w, const char* name) { get<QAbstractButton>(w, name)->click(); }
    QString file(const char* name) const { return QString::fromStdString(dir.file(name)); }
    // The export is written to this file first and then copied to the chosen one, so its presence
    // shows how far an export got.
    std::string scratch() const { return dir.file("$$temp$$.TXT"); }

    // Members are destroyed in reverse order, so the folder object outlives the session that was
    // opened on it.
    vkrtest::TempDir dir;
    vkrtest::ExportLeague fixture;
    vkr::ui::LeagueSession session;
    vkrtest::FakeMainWindowRoles link;
    vkrtest::ScriptedDialogs d;
};

TEST_F(ExportWindow, InitialStateWithNothingStored)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Export Player Stats");
    EXPECT_TRUE(get<QRadioButton>(*w, "optTeamAll")->isChecked());
    EXPECT_TRUE(get<QRadioButton>(*w, "optFldDelimited")->isChecked());
    EXPECT_EQ(get<QComboBox>(*w, "cmbFldSepChar")->currentText(), "Semicolon (;)");
    EXPECT_TRUE(get<QComboBox>(*w, "cmbFldSepChar")->isEnabled());
    EXPECT_TRUE(get<QCheckBox>(*w, "chkHeaders")->isChecked());
    EXPECT_TRUE(get<QRadioButton>(*w, "optStatsVESK")->isChecked());
    EXPECT_EQ(get<QRadioButton>(*w, "optFldFixed")->text(), "Fixed Width (180)");
    // No team chosen in the main window: the pool.
    auto* team = get<QComboBox>(*w, "cmbTeam");
    // The three teams and the pool. The pool carries 0 as its item data, the same number that open
    // uses for no team.
    EXPECT_EQ(team->count(), 4);
    EXPECT_EQ(team->currentText(), "pool");
    EXPECT_EQ(team->currentData().toInt(), 0);
    EXPECT_FALSE(team->isEnabled());
    EXPECT_EQ(get<QLabel>(*w, "lblTeam")->text(), "Available Player Pool");
    EXPECT_FALSE(get<QCheckBox>(*w, "chkTmStats")->isVisible());
    QStringList seps;
    // The item data is the character code of the separator, for instance 59 for the semicolon. The
    // stored setting holds the list position instead.
    for (int i = 0; i < 4; ++i)
        seps << get<QComboBox>(*w, "cmbFldSepChar")->itemText(i) + "=" +
                    QString::number(get<QComboBox>(*w, "cmbFldSepChar")->itemData(i).toInt());
    EXPECT_EQ(seps, QStringList({"Semicolon (;)=59", "Tab=9", "Bar (|)=124", "Comma (,)=44"}));
}

TEST_F(ExportWindow, OptionHandlersAndTheTeamLabel)
{
    auto w = open(3);
    auto* team = get<QComboBox>(*w, "cmbTeam");
    EXPECT_EQ(team->currentText(), "XYZ");
    EXPECT_EQ(get<QLabel>(*w, "lblTeam")->text(), "Lakeshore Pike");
    click(*w, "optTeamSingle");
    EXPECT_TRUE(team->isEnabled());
    team->setCurrentIndex(0);
    EXPECT_EQ(get<QLabel>(*w, "lblTeam")->text(), "Portvale Otters");
    click(*w, "optTeamAll");
    EXPECT_FALSE(team->isEnabled());
    EXPECT_FALSE(get<QLabel>(*w, "lblTeam")->isEnabled());

    // Clicking fixed width clears the headers tick as well as disabling the box. Restoring that
    // format from the settings leaves the tick alone.
    click(*w, "optFldFixed");
    EXPECT_FALSE(get<QCheckBox>(*w, "chkHeaders")->isChecked());
    EXPECT_FALSE(get<QCheckBox>(*w, "chkHeaders")->isEnabled());
    EXPECT_FALSE(get<QComboBox>(*w, "cmbFldSepChar")->isEnabled());
    EXPECT_FALSE(get<QLabel>(*w, "lblFldSepChar")->isEnabled());
    click(*w, "optFldDelimited");
    EXPECT_TRUE(get<QCheckBox>(*w, "chkHeaders")->isEnabled());
    EXPECT_TRUE(get<QComboBox>(*w, "cmbFldSepChar")->isEnabled());
}

TEST_F(ExportWindow, TeamMode)
{
    // Stored before the window opens. If team mode obeyed this scope, only the one selected team
    // would be exported.
    QSettings("VKRComm", "VKRComm").setValue("Export/Scope", "Team");
    auto w = open(2, true);
    EXPECT_EQ(w->windowTitle(), "Export Team Stats");
    EXPECT_FALSE(get<QGroupBox>(*w, "fraScope")->isEnabled());
    // The colour is read from the Disabled group by name, so the check does not depend on the
    // state of the button.
    EXPECT_EQ(get<QRadioButton>(*w, "optTeamSingle")->palette().color(QPalette::Disabled, QPalette::WindowText),
              QColor(128, 128, 128));
    EXPECT_EQ(get<QRadioButton>(*w, "optFldFixed")->text(), "Fixed Width (192)");
    // Every team, whatever the scope says.
    d.answerFile(file("teams.txt"));
    d.answer(Answer::OK);
    click(*w, "cmdOK");
    // The leading blank is part of the message, as it is in the numbers kept in the settings.
    EXPECT_EQ(d.messages().last(), " 3 teams exported.");
    EXPECT_EQ(vkrtest::readAll(dir.file("teams.txt")).substr(0, 5), "Abbr;");
}

TEST_F(ExportWindow, ChoicesKeptFromOneOpeningToTheNext)
{
    {
        auto w = open();
        click(*w, "optTeamSingle");
        click(*w, "optStatsReal");
        get<QComboBox>(*w, "cmbFldSepChar")->setCurrentIndex(3);
        get<QCheckBox>(*w, "chkHeaders")->setChecked(false);
        // Cancel abandons no choices: closing this way still stores them.
        click(*w, "cmdCancel");
    }
    QSettings s("VKRComm", "VKRComm");
    EXPECT_EQ(s.value("Export/Scope").toString(), "Team");
    // This is the position of the comma in the list, not its character code 44.
    EXPECT_EQ(s.value("Export/SepChar").toString(), " 3");
    EXPECT_EQ(s.value("Export/ColHeaders").toString(), " 0");
    EXPECT_EQ(s.value("Export/Format").toString(), "Delim");
    EXPECT_EQ(s.value("Export/Stats").toString(), "Real");
    auto w = open();
    EXPECT_TRUE(get<QRadioButton>(*w, "optTeamSingle")->isChecked());
    EXPECT_TRUE(get<QComboBox>(*w, "cmbTeam")->isEnabled());
    EXPECT_TRUE(get<QRadioButton>(*w, "optStatsReal")->isChecked());
    EXPECT_EQ(get<QComboBox>(*w, "cmbFldSepChar")->currentIndex(), 3);
    EXPECT_FALSE(get<QCheckBox>(*w, "chkHeaders")->isChecked());

    // Fixed width stored with headers on: the box shows checked, disabled.
    s.setValue("Export/Format", "fixed");
    s.setValue("Export/ColHeaders", "1");
    // The 9 is taken as a list position, not as the code of the tab. It lies outside 0 to 3, so
    // the window falls back to the first entry.
    s.setValue("Export/SepChar", "9");
    auto fixed = open();
    EXPECT_TRUE(get<QRadioButton>(*fixed, "optFldFixed")->isChecked());
    EXPECT_TRUE(get<QCheckBox>(*fixed, "chkHeaders")->isChecked());
    EXPECT_FALSE(get<QCheckBox>(*fixed, "chkHeaders")->isEnabled());
    EXPECT_EQ(get<QComboBox>(*fixed, "cmbFldSepChar")->currentIndex(), 0);
}

TEST_F(ExportWindow, ExportToTheChosenFile)
{
    auto w = open(2);
    click(*w, "optTeamSingle");
    get<QComboBox>(*w, "cmbFldSepChar")->setCurrentIndex(3);
    vkrtest::writeAll(dir.file("abc.txt"), "an older export, replaced");
    // The file name answers the save dialog. The Yes and the OK then go to the replace question
    // and the closing count, in that order.
    d.answerFile(file("abc.txt"));
    d.answer(Answer::Yes);  // replace the older export
    d.answer(Answer::OK);
    click(*w, "cmdOK");
    const vkr::ui::FileDialogRequest& asked = d.fileRequests().back();
    EXPECT_EQ(asked.title, "Export Stats");
    EXPECT_EQ(asked.directory, QString::fromStdString(dir.path()));
    EXPECT_EQ(asked.filter, "Data (*.dat)|*.dat|Text (*.txt)|*.txt|All (*.)|*.*");
    EXPECT_EQ(d.messages(), QStringList({file("abc.txt") + " already exists.\nDo you want to replace it?",
                                         " 2 players exported."}));
    EXPECT_EQ(d.last().icon, Icon::Information);
    EXPECT_EQ(d.last().title, AppTitle);
    EXPECT_EQ(get<QPushButton>(*w, "cmdCancel")->text(), "&Close");
    const std::string out = vkrtest::readAll(dir.file("abc.txt"));
    EXPECT_EQ(out.substr(0, 16), "Name,Short Name,");
    // A name contains the comma that separates the fields here, so it must be quoted or it would
    // split in two. The search text includes the line break to show that the quote opens a row.
    EXPECT_NE(out.find("\r\n\"Tessmor, Arlen"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(scratch()));

    // Cancel later: the scratch file goes, "&Close" stays. The dialog
    // proposes the name chosen last.
    d.answerFile(std::nullopt);
    click(*w, "cmdOK");
    EXPECT_EQ(d.fileRequests().back().fileName, file("abc.txt"));
    EXPECT_FALSE(std::filesystem::exists(scratch()));
    EXPECT_EQ(get<QPushButton>(*w, "cmdCancel")->text(), "&Close");
    // Still the two messages of the first export: cancelling the save dialog is silent.
    EXPECT_EQ(d.messages().size(), 2);
}

TEST_F(ExportWindow, FixedWidthToTheScratchFileItself)
{
    auto w = open();
    click(*w, "optFldFixed");
    // The scratch file is already written when the save dialog opens, which is why choosing its
    // name brings up the replace question. Here it is the result and must not be deleted.
    d.answerFile(QString::fromStdString(scratch()));
    d.answer(Answer::Yes);  // it exists
    d.answer(Answer::OK);
    click(*w, "cmdOK");
    EXPECT_EQ(d.messages().size(), 2);
    EXPECT_EQ(d.messages().back(), " 5 players exported.");
    // All 5 players at 180 bytes each make 900, which leaves no room for a header row.
    EXPECT_EQ(vkrtest::readAll(scratch()).size(), 5u * 180);
}

TEST_F(ExportWindow, FailuresAreReportedAndLoseNothing)
{
    auto w = open();
    // The copy fails (the target is a folder): it and the scratch file stay.
    std::filesystem::create_directory(dir.file("taken"));
    // A file inside keeps the folder from being removed or replaced as an empty one.
    vkrtest::writeAll(dir.file("taken/x"), "x");
    d.answerFile(file("taken"));
    // Only one answer is queued, since an existing folder raises no replace question.
    d.answer(Answer::OK);
    click(*w, "cmdOK");
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(d.messages()[0].startsWith("An error occurred while saving your export file.\r\n\r\n"));
    EXPECT_TRUE(d.messages()[0].endsWith("  RC= 21")) << d.messages()[0].toStdString();  // EISDIR
    EXPECT_EQ(d.last().title, "Export Stats");
    EXPECT_EQ(d.last().icon, Icon::Exclamation);
    EXPECT_TRUE(std::filesystem::exists(scratch()));
    // The caption changes to Close only after an export has succeeded.
    EXPECT_EQ(get<QPushButton>(*w, "cmdCancel")->text(), "&Cancel");

    // The writer cannot make its scratch file: told the same way, no dialog.
    std::filesystem::remove(scratch());
    // A folder under the scratch name cannot be opened as a file, so the export fails at its first
    // step. The file left by the failed copy had to go first to free the name.
    std::filesystem::create_directory(scratch());
    vkrtest::writeAll(scratch() + "/x", "x");
    d.clear();
    d.answer(Answer::OK);
    click(*w, "cmdOK");
    ASSERT_EQ(d.asked().size(), 1u);
    EXPECT_TRUE(d.messages()[0].startsWith("An error occurred while saving your export file."));
}

} // namespace
