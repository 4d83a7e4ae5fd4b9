// Runs the window tests inside one QApplication, with the settings store in a
// temporary folder so no test touches the user's own settings.
#include "common/ErrorGuard.h"
#include "common/WindowShortcuts.h"
#include "ModalWindow.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    vkr::ui::GuardedApplication app(argc, argv);
    QApplication::setOrganizationName("VKRComm");
    QApplication::setApplicationName("VKRComm");
    vkr::ui::installWindowShortcuts(app);
    ::testing::InitGoogleTest(&argc, argv);
    vkrtest::installModalWaitCheck();
    return RUN_ALL_TESTS();
}
