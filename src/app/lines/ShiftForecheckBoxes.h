#pragma once
// The shift boxes of the five even-strength lines with their totals, and the
// forecheck boxes of all nine lines in three play modes. A forecheck box
// shows one digit 0-4; a double click marks it red, which adds 5 to the
// value stored for it. The boxes come from the team field table through the
// binder, like the other team pages' boxes; this widget only lays them out.

#include <QWidget>
#include <array>

class QLineEdit;

namespace vkr {
class TeamForm;
}

namespace vkr::ui {

class FormBinder;

class ShiftForecheckBoxes : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShiftLines = 5;
    static constexpr int ForecheckLines = 9;
    enum Mode { Normal = 0, Offensive = 1, Defensive = 2 };

    explicit ShiftForecheckBoxes(QWidget* parent = nullptr);

    // Puts the form's texts and red marks into the boxes and works out the
    // totals; raises no changed().
    void showValues(const TeamForm& form);
    // Writes every box's text and every forecheck box's red mark into form.
    void collectValues(TeamForm& form) const;
    // Every box empty and white.
    void clear();

    QLineEdit* shiftBox(bool defence, int line) const { return (defence ? def_ : fwd_)[line - 1]; }
    QLineEdit* forecheckBox(Mode mode, int line) const { return fchk_[mode][line - 1]; }
    static bool isRed(const QLineEdit* box);

signals:
    void changed();

private:
    FormBinder* binder_;
    std::array<QLineEdit*, ShiftLines> fwd_{};
    std::array<QLineEdit*, ShiftLines> def_{};
    std::array<std::array<QLineEdit*, ForecheckLines>, 3> fchk_{};
};

} // namespace vkr::ui
