#include "mainwindow/frmVKRComm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("VKRComm");
    QApplication::setOrganizationName("VKRComm");
    QApplication::setApplicationVersion(VKR_VERSION);
    frmVKRComm w;
    w.show();
    return app.exec();
}
