// The box-score window from the main window: Tools > Brevix Utility and the
// toolbar's button 8, one window at a time, and the program's end.
#include "BrevixSettingsTest.h"
#include "../mainwindow/MainWindowFixture.h"

#include "boxscore/frmBrevix.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <functional>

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

// The program ends from the main window while the box-score window is open,
// by File > Exit or by the main window's close box: the running program
// closes every window on its way out, but the box-score window's unload
// does not run, so the options chosen since it opened are not written. Its
// own close still writes them.
TEST_F(BrevixFromMainWindow, EndingTheProgramFromTheMainWindowWritesNoBoxScoreOptions)
{
    const struct {
        const char* what;
        std::function<void()> end;
    } routes[] = {
        {"File > Exit", [this] { trigger("mnuFileExit"); }},
        {"the close box", [this] { w->close(); }},
    };
    int n = 0;
    for (const auto& r : routes) {
        SCOPED_TRACE(r.what);
        startOn(makeLeague(QStringLiteral("L%1").arg(++n)));
        w->show();
        trigger("mnuBrevix");
        QPointer<frmBrevix> b = openBoxScoreWindow();
        ASSERT_TRUE(b);
        b->findChild<QRadioButton*>("optType_2")->setChecked(true);

        QTimer::singleShot(0, w.get(), r.end);
        QTimer stuck;  // the program did not end
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(10000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(w->isVisible());
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "Brevix");
        EXPECT_FALSE(s.contains("Options/Type")) << s.value("Options/Type").toString().toStdString();
        w.reset();
        vkrtest::clearBrevixSettings();
    }

    // Closed on its own, the window writes its options.
    startOn(makeLeague("Own"));
    trigger("mnuBrevix");
    QPointer<frmBrevix> b = openBoxScoreWindow();
    ASSERT_TRUE(b);
    b->findChild<QRadioButton*>("optType_2")->setChecked(true);
    b->close();
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "Brevix");
    EXPECT_EQ(s.value("Options/Type").toString(), "2");
}
