#include "frmVKRComm.h"

frmVKRComm::frmVKRComm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmVKRComm");
    setWindowTitle("VKRComm");
    resize(900, 640);
}
