#include "common/ErrorGuard.h"
#include "common/LeagueSession.h"
#include "common/WindowShortcuts.h"
#include "mainwindow/frmVKRComm.h"

int main(int argc, char* argv[])
{
    vkr::ui::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("VKRComm");
    QApplication::setOrganizationName("VKRComm");
    QApplication::setApplicationVersion(VKR_VERSION);
    vkr::ui::installWindowShortcuts(app);
    vkr::ui::LeagueSession session;
    frmVKRComm w(session);
    // Start-up may end the program before the window is shown (no league chosen).
    if (!w.Form_Load())
        return 0;
    w.show();
    return app.exec();
}
