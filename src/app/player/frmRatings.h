#pragma once
// The rating options window: which groups of ratings to compute, and the
// penalty-rating boxes. One window stays loaded under the program's top
// window while hidden, so the player window and Rerate All Players share
// its ticks until a one-player calculation unloads it.

#include "player/RatingCalc.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLineEdit;

class frmRatings : public QDialog {
    Q_OBJECT
public:
    explicit frmRatings(QWidget* parent = nullptr);

    // The loaded window under from's top window (the main window), loaded
    // afresh when there is none.
    static frmRatings& loaded(QWidget* from);
    // Unloads it (the next showing starts from the first ticks).
    static void unload(QWidget* from);

    vkr::RatingChoices choices() const;
    // OK ends the choice: marks it made and hides the window, which keeps its ticks.
    void cmdOK_Click();
    // The penalty boxes are editable only while their group is ticked.
    void chkPenalty_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* check(const char* name, const char* caption, bool ticked);

    QCheckBox *chkGoalie_, *chkShooter_, *chkScoring_, *chkAssist_, *chkFatigue_, *chkInjury_, *chkPenalty_;
    QCheckBox* chkRecalc_;
    QGroupBox* fraPenalty_;
    std::array<QLineEdit*, 6> weights_{};
};

namespace vkr::ui {

// Shows the loaded rating options window modally. The choices when OK ended
// it; nothing when its close box (or Escape) did, and the window is then
// unloaded: closing it cancels.
std::optional<RatingChoices> askRatingChoices(QWidget* from);

} // namespace vkr::ui
