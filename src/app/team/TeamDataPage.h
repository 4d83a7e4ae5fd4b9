#pragma once
// The "&Team Data" page of the main window: the shown team's franchise data
// (frame "Franchise") and its statistics (frame "Statistics"). It binds the
// boxes to the core's team form; which team is shown, the dirty flag and the
// save belong to the window, and so does the filling of cmbDivision with the
// league's divisions (ItemData 1..n, then "(None)" with ItemData 0).

#include <QStringList>
#include <QWidget>
#include <vector>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;

namespace vkr {
class TeamForm;
namespace ui {
class FormBinder;
}
}

namespace vkr::ui {

class TeamDataPage : public QWidget {
    Q_OBJECT
public:
    explicit TeamDataPage(QWidget* parent = nullptr);

    // Puts the window's team code list into the frame "Franchise" beside
    // "Code:". The page never focuses it itself; see teamSelectorFocusRequested.
    void placeCodeSelector(QWidget* cmbCode);

    // The page's boxes and lists from the form; every write is an edit and
    // reports changed(), as the window clears its dirty flag afterwards.
    void fill(const vkr::TeamForm& form);
    // The page's controls into a form (only the names this page holds).
    vkr::TeamForm collect() const;
    // No team shown: the lists lose their selection, every box is emptied.
    void clear();

    // The city box's text as it stands (the league tools name the team by it).
    QString cityText() const;
    // The league games played box's text as it stands.
    QString leagueGamesText() const;

    // Any control of the page by objectName (boxes, lists, frames).
    QWidget* control(const QString& name) const;
    // Puts the focus on the control named name; false when the page has none.
    bool focusControl(const QString& name);

    // The division list: the league's division names as entries 1..n, then "(None)".
    void setDivisions(const QStringList& names);
    // The ItemData of the division list's entries, in list order.
    std::vector<int> divisionItemData() const;

    // While no team is chosen, a box or list that gets the focus asks the
    // window to hand it to the team code list instead.
    void setTeamSelected(bool selected);
    // Enables or disables the frames "Franchise" and "Statistics".
    void setFramesEnabled(bool enabled);

signals:
    // A box or list was edited, by the user or the program.
    void changed();
    void teamSelectorFocusRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* buildFranchise();
    QGroupBox* buildStatistics();
    void showCityColours();

    vkr::ui::FormBinder* boxes_;
    QGridLayout* franchiseGrid_ = nullptr;
    QComboBox* cmbForeColor_ = nullptr;
    QComboBox* cmbBackColor_ = nullptr;
    QComboBox* cmbDivision_ = nullptr;
    QLineEdit* txtCity_ = nullptr;
    QGroupBox* fraFranchise_ = nullptr;
    QGroupBox* fraTeamStats_ = nullptr;
    // The boxes and lists as they stand, top left to bottom right: Tab's way.
    std::vector<QWidget*> layoutOrder_;
    bool teamSelected_ = false;
};

} // namespace vkr::ui
