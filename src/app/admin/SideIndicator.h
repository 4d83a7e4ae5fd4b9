#pragma once
// The small red circle beside a side of the roster manager: filled for the
// side whose list has the focus, hollow for the other.

#include <QWidget>

namespace vkr::ui {

class SideIndicator : public QWidget {
    Q_OBJECT
public:
    explicit SideIndicator(QWidget* parent = nullptr);
    void setFilled(bool filled);
    bool isFilled() const { return filled_; }
    QSize sizeHint() const override { return {14, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool filled_ = false;
};

} // namespace vkr::ui
