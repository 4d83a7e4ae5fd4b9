#pragma once
// The new-season window: three league directories side by side (the last
// season, the game's season disk, the new season) with the league name
// stored in each. Its buttons start nothing; it reads the first record of
// each chosen league file and writes nothing.

#include <QDialog>
#include <array>

class QLabel;

namespace vkr::ui {
class DriveDirLists;
}

class frmNewSeason : public QDialog {
    Q_OBJECT
public:
    explicit frmNewSeason(QWidget* parent = nullptr);

    // The league name of a league file, or "" after its error was shown.
    QString GetLeagueName(const QString& path);

    // Column n = 1..3.
    void Drive_Change(int n);
    void Dir_Change(int n);

private:
    std::array<vkr::ui::DriveDirLists*, 3> lists_{};
    std::array<QLabel*, 3> names_{};
};
