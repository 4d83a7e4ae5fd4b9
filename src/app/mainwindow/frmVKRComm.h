#pragma once
// The main window: the league shown on its tabs, its menus and toolbar.

#include <QMainWindow>

class frmVKRComm : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVKRComm(QWidget* parent = nullptr);
};
