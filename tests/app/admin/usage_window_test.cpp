// The usage report window on a generated league: what it shows on opening,
// its settings, the change rules and the two Recalculate messages.
#include "../mainwindow/MainWindowFixture.h"
#include "ModalWindow.h"

#include "admin/UsageReport.h"
#include "admin/UsageSettings.h"
#include "admin/frmUsage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using vkr::ui::Answer;
using vkr::ui::Icon;

namespace vkrtest {
namespace {

// Fixture for the tests below: SetUp builds a league and starts the main window on it, and open()
// then makes a usage window without going through the menu. The helpers look widgets up by object
// name, and dir is kept because the league's settings section is derived from it.
class UsageWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dir = makeLeague("Lg");
        startOn(dir);
        // The usage window reports on the team chosen in the editor, so the choice has to be made
        // before open() or the menu action.
        w->teamEditor()->cmbCode()->setCurrentIndex(1);
    }
    std::unique_ptr<frmUsage> open()
    {
        auto u = std::make_unique<frmUsage>(*session, *w, *w->teamEditor(), *w->teamEditor(), w.get());
        u->show();  // closing runs its steps only on a window that is shown
        return u;
    }
    template <class T = QLineEdit>
    static T* in(QWidget& win, const QString& name)
    {
        // A wrong name or type gives null here. EXPECT_NE records that but does not stop the test,
        // so a caller that dereferences the result would still crash.
        T* c = win.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QString cell(QWidget& win, int row, int col)
    {
        auto* item = in<QTableWidget>(win, "grdUsage")->item(row, col);
        return item ? item->text() : QString("<none>");
    }
    QString dir;
};

TEST_F(UsageWindow, OpensFromTheToolsMenuOnTheShownTeam)
{
    bool shown = false;
    // The handler has to be registered before the trigger, because the menu action does not return
    // until the modal window closes. The shown flag proves that the checks inside really ran.
    onModal<frmUsage>([&](frmUsage& u) {
        shown = true;
        EXPECT_EQ(u.windowTitle(), "Player Usage");
        EXPECT_EQ(in<QLabel>(u, "lblTeamGP")->text(), w->teamEditor()->cmbCode()->currentText() + " League Games:");
        EXPECT_EQ(in(u, "txtTeamGP")->text(), child("txtLGP")->text());
        EXPECT_FALSE(in(u, "txtTeamGP")->text().isEmpty());
        EXPECT_EQ(in(u, "txtLenVESK")->text(), "82");
        EXPECT_EQ(in(u, "txtLenReal")->text(), "82");
        EXPECT_EQ(in(u, "txtFactor")->text(), "1.00");
        EXPECT_TRUE(in<QRadioButton>(u, "optProrate_0")->isChecked());
        EXPECT_FALSE(in<QPushButton>(u, "cmdRecalc")->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        const auto roster = w->teamEditor()->rosterRows();
        auto* grid = in<QTableWidget>(u, "grdUsage");
        ASSERT_EQ(grid->rowCount(), static_cast<int>(roster.size()));
        EXPECT_EQ(cell(u, 0, 0), " " + roster[0].name);
        EXPECT_EQ(grid->horizontalHeaderItem(7)->text(), "Rel\nUse");
        // The headers are two lines tall, so a one-word title starts with a line break to sit on
        // the lower line, level with "Use".
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "\nPlayer");
    });
    trigger("mnuToolUsage");
    EXPECT_TRUE(shown);
}

// Every row is one line of text tall, so the roster fits the window.
TEST_F(UsageWindow, RowsAreOneLineOfTextTall)
{
    auto u = open();
    auto* grid = in<QTableWidget>(*u, "grdUsage");
    ASSERT_GT(grid->rowCount(), 1);
    const int line = grid->fontMetrics().height();
    for (int r = 0; r < grid->rowCount(); ++r) {
        EXPECT_GE(grid->rowHeight(r), line) << r;
        // The upper bound is one and a half lines in whole pixels: with a line of 17 the limit is
        // 25, so heights 17 to 24 pass and a row of two lines, 34, fails.
        EXPECT_LT(grid->rowHeight(r), line * 3 / 2) << r;
    }
}

TEST_F(UsageWindow, SettingsOfTheLeagueAndTheDefaultsWrittenOnClose)
{
    {
        vkr::Settings s;
        // The values belong to a different league, so this one can get them only through the
        // shared defaults that the call updates as well.
        vkr::writeUsageSettings(s, "/some/other/league", {"70", "84", 1, "0.85"});
    }
    auto u = open();
    // A league without settings of its own starts from the last ones used.
    EXPECT_EQ(in(*u, "txtLenVESK")->text(), "70");
    EXPECT_EQ(in(*u, "txtFactor")->text(), "0.85");
    EXPECT_TRUE(in<QRadioButton>(*u, "optProrate_1")->isChecked());
    // Two of the four values change. The other two, 84 and 0.85, must still reach the league's
    // section on closing, although they came from the defaults.
    in(*u, "txtLenVESK")->setText("60");
    in<QRadioButton>(*u, "optProrate_0")->click();
    in<QPushButton>(*u, "cmdClose")->click();

    const QString section = vkr::usageSection(dir);
    EXPECT_EQ(setting(section, "VESKLen"), "60");
    EXPECT_EQ(setting(section, "NHLLen"), "84");
    EXPECT_EQ(setting(section, "ProrateType"), "0");
    EXPECT_EQ(setting(section, "ProrateFactor"), "0.85");
    EXPECT_EQ(setting("UsageDefaults", "VESKLen"), "60");
    EXPECT_EQ(setting("UsageDefaults", "ProrateType"), "0");
    EXPECT_EQ(in(*open(), "txtLenVESK")->text(), "60");
}

TEST_F(UsageWindow, ChangeRulesAndRecalculate)
{
    auto u = open();
    auto* recalc = in<QPushButton>(*u, "cmdRecalc");
    in(*u, "txtLenReal")->setText("80");
    EXPECT_TRUE(recalc->isEnabled());
    recalc->click();
    EXPECT_FALSE(recalc->isEnabled());

    // Typing a factor selects the second prorate option by itself, without a click on the radio
    // button.
    in(*u, "txtFactor")->setText("0.50");
    EXPECT_TRUE(in<QRadioButton>(*u, "optProrate_1")->isChecked());
    EXPECT_TRUE(recalc->isEnabled());
    recalc->click();
    EXPECT_FALSE(recalc->isEnabled());

    in(*u, "txtLenVESK")->setText("41");
    // The percentage follows the length as it is typed, with no Recalculate. The expected text is
    // computed from the games played on display, so the test does not depend on the generated
    // schedule.
    EXPECT_EQ(in(*u, "txtPctComp")->text(),
              QString::fromStdString(vkr::seasonCompletedText(in(*u, "txtTeamGP")->text().toStdString(), "41")));
    in(*u, "txtLenVESK")->clear();
    EXPECT_EQ(in(*u, "txtPctComp")->text(), "N/A");
}

TEST_F(UsageWindow, RecalculateRefusesWhatItCannotUse)
{
    auto u = open();
    const QString before = cell(*u, 0, 3);
    struct Case {
        const char* vesk;
        const char* factor;
        const char* message;
        const char* focus;
    };
    // The window is reused, so each case sets both fields. The last one has a usable length of 60,
    // so that the length message cannot come before the one about "1.2.", which has two points.
    const Case cases[] = {
        {"", "1.00", "VESK season length must be filled in.", "txtLenVESK"},
        {"0", "1.00", "VESK season length must be filled in.", "txtLenVESK"},
        {"60", "1.2.", "Prorate factor must be a valid number.", "txtFactor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        in(*u, "txtLenVESK")->setText(c.vesk);
        in(*u, "txtFactor")->setText(c.factor);
        // The answer is queued first, since the message is asked for inside the call on the next
        // line.
        dlg.answer(Answer::OK);
        u->cmdRecalc_Click();
        EXPECT_EQ(dlg.last().text, c.message);
        EXPECT_EQ(dlg.last().title, "Recalculate Usage");
        EXPECT_EQ(dlg.last().icon, Icon::Information);
        EXPECT_EQ(u->focusWidget(), in(*u, c.focus));
        // A refused recalculation leaves the button enabled and the grid as it was, unlike a
        // successful one, which disables the button.
        EXPECT_TRUE(in<QPushButton>(*u, "cmdRecalc")->isEnabled());
        EXPECT_EQ(cell(*u, 0, 3), before);
    }
}

} // namespace
} // namespace vkrtest
