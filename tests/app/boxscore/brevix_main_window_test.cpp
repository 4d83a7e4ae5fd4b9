// The box-score window from the main window: Tools > Brevix Utility and the
// toolbar's button 8, one window at a time, and the program's end.
#include "BrevixSettingsTest.h"
#include "../mainwindow/MainWindowFixture.h"

#include "boxscore/frmBrevix.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

namespace {

frmBrevix* openBoxScoreWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<frmBrevix*>(top); b && b->isVisible())
            return b;
    return nullptr;
}

} // namespace

class BrevixFromMainWindow : public vkrtest::MainWindowTest {
protected:
    void TearDown() override
    {
        vkrtest::MainWindowTest::TearDown();
        vkrtest::clearBrevixSettings();
    }
};

TEST_F(BrevixFromMainWindow, OneWindowBesideTheMainWindowThatEndsWithIt)
{
    startOn(makeLeague("L"));
    EXPECT_EQ(openBoxScoreWindow(), nullptr);
    trigger("mnuBrevix");
    QPointer<frmBrevix> b = openBoxScoreWindow();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(b->isModal());
    EXPECT_EQ(b->findChild<QListWidget*>("lstGames")->count(), 40); // the demo league's saved games

    w->menus()->toolButton(vkr::ui::ToolButtonId::Brevix)->trigger();
    EXPECT_EQ(openBoxScoreWindow(), b.data());

    // The program ends with the window open: it closes without its unload,
    // so the options chosen since it opened are not written.
    b->findChild<QRadioButton*>("optType_2")->setChecked(true);
    w.reset();
    EXPECT_FALSE(b);
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "Brevix");
    EXPECT_NE(s.value("Options/Type").toString(), "2");
}
