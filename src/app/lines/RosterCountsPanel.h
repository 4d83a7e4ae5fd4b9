#pragma once
// The counts beside the roster: active, inactive and all players per
// position group, the active count and its row title red at the dress limits.

#include <QWidget>
#include <array>

class QLabel;

namespace vkr {
struct RosterCounts;
}

namespace vkr::ui {

class RosterCountsPanel : public QWidget {
    Q_OBJECT
public:
    explicit RosterCountsPanel(QWidget* parent = nullptr);
    void showCounts(const RosterCounts& counts);

private:
    struct Group {
        QLabel* title;
        std::array<QLabel*, 3> counts;  // ACT, INA, TOT
    };
    std::array<Group, 4> groups_{};  // forwards, defence, goalies, total
};

} // namespace vkr::ui
