#pragma once
// The About window: the program's title, copyright and version. Shown
// without blocking its caller; OK closes and deletes it.

#include <QDialog>

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};
