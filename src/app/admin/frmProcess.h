#pragma once
// The small wait window shown while an archive is written. It runs the work
// it is given once it is on screen and closes itself when the work is done;
// it has nothing to operate.

#include <QDialog>
#include <functional>

class frmProcess : public QDialog {
    Q_OBJECT
public:
    frmProcess(std::function<void()> work, QWidget* owner);

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::function<void()> work_;
    bool started_ = false;
};
