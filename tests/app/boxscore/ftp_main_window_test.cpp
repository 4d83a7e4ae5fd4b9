// Tools > FTP stays hidden in the menu; its family still shows the FTP test
// beside the main window, one at a time.
#include "../mainwindow/MainWindowFixture.h"

#include "boxscore/frmFTP.h"

#include <QApplication>
#include <QPointer>

namespace {

std::vector<frmFTP*> ftpWindows()
{
    std::vector<frmFTP*> out;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmFTP*>(top); f && f->isVisible())
            out.push_back(f);
    return out;
}

} // namespace

using FtpFromMainWindow = vkrtest::MainWindowTest;

TEST_F(FtpFromMainWindow, ToolsFtpIsHiddenAndItsFamilyShowsTheTestWindowModeless)
{
    startOn(makeLeague("L"));
    w->menus()->applyState();
    QAction* item = w->findChild<QAction*>("mnuFTP");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
    item->trigger();
    ASSERT_EQ(ftpWindows().size(), 1u);
    QPointer<frmFTP> f = ftpWindows().front();
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->parent(), nullptr);
    item->trigger();
    EXPECT_EQ(ftpWindows().size(), 1u);
    f->close();
    QApplication::processEvents();
}
