#include "common/WindowShortcuts.h"
#include "mainwindow/frmVKRComm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("VKRComm");
    QApplication::setOrganizationName("VKRComm");
    QApplication::setApplicationVersion(VKR_VERSION);
    vkr::ui::installWindowShortcuts(app);
    frmVKRComm w;
    // Start-up may end the program before the window is shown (no league chosen).
    if (!w.Form_Load())
        return 0;
    w.show();
    return app.exec();
}
