#pragma once
// The keyboard of a group of option buttons as desktop option buttons have
// it: the group is one Tab stop (the chosen button, or the first while none
// is chosen), and the arrow keys choose the next or previous button.

#include <QObject>
#include <QPointer>

#include <initializer_list>
#include <vector>

class QAbstractButton;

namespace vkr::ui {

class OptionGroupKeys : public QObject {
public:
    // The buttons in their order; the object lives as long as the first.
    explicit OptionGroupKeys(std::initializer_list<QAbstractButton*> buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTabStop();
    QAbstractButton* neighbour(const QAbstractButton* from, int step) const;
    std::vector<QPointer<QAbstractButton>> buttons_;
};

} // namespace vkr::ui
