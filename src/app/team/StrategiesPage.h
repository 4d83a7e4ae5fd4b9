#pragma once
// The "&Strategies" page of the main window: the shown team's coaching
// settings on the inner tab control tabStrategy, page "Strategies" (frames
// "Basic Strategies" and "Explicit Line Assignments") and page "Line Weights"
// (frame "Opposing Line Selection - Weights"). It binds the boxes to the
// core's team form; the dirty flag and the save belong to the window.

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace vkr {
class TeamForm;
namespace ui {
class FormBinder;
}
}

namespace vkr::ui {

class StrategiesPage : public QWidget {
    Q_OBJECT
public:
    explicit StrategiesPage(QWidget* parent = nullptr);

    // The page's boxes from the form; every write is an edit and reports
    // changed(), as the window clears its dirty flag afterwards.
    void fill(const vkr::TeamForm& form);
    // The page's controls into a form (only the names this page holds).
    vkr::TeamForm collect() const;
    // No team shown: every box empty, every check box cleared.
    void clear();

    // Any control of the page by objectName (boxes, frames, tabStrategy).
    QWidget* control(const QString& name) const;
    // Puts the focus on the control named name; false when the page has none.
    bool focusControl(const QString& name);
    // Shows page 0 "Strategies" or 1 "Line Weights" of tabStrategy.
    void showStrategyPage(int page);
    // Enables or disables the page's three frames.
    void setFramesEnabled(bool enabled);

signals:
    // A box or check box was edited, by the user or the program.
    void changed();

private:
    QGroupBox* buildBasicStrategies();
    QGroupBox* buildLineAssignments();
    QGroupBox* buildWeights();

    vkr::ui::FormBinder* boxes_;
    QTabWidget* tabStrategy_ = nullptr;
    QGroupBox* fraBasicStrat_ = nullptr;
    QGroupBox* fraLineAssign_ = nullptr;
    QGroupBox* fraWeight_ = nullptr;
};

} // namespace vkr::ui
