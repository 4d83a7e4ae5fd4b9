#pragma once
// Tab order set from a list of controls in the order they stand on screen.

#include <vector>

class QWidget;

namespace vkr::ui {

// Links each control to the next, so Tab walks the list from first to last.
// Controls that take no focus are passed over: Qt ignores a link to one, and
// the control after it would keep its place of creation.
void chainTabOrder(const std::vector<QWidget*>& order);

} // namespace vkr::ui
