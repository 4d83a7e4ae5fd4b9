#pragma once
// The League Data tab: the league name, conferences, divisions and game
// rules of LEAGUE.DAT. Leaving a conference or division name box recounts
// the names; every edit is reported through changed().

#include "mainwindow/LeagueTabFields.h"

#include <QWidget>
#include <array>

class QLineEdit;

namespace vkr::ui {

class FormBinder;

class LeaguePage : public QWidget {
    Q_OBJECT
public:
    explicit LeaguePage(QWidget* parent = nullptr);

    // The boxes' own change handlers run as they are filled, as after any edit.
    void fill(const LeagueRecord& rec);
    LeagueTabFields fields() const;
    QString leagueName() const;

    // The counts shown under the conference and division names.
    void showConferenceCount(int count);
    void showDivisionCount(int count);

    // Where a refused save leaves the user: the blank league name (with its
    // message), or the conference number of division 1..8.
    bool leagueNameBlank();
    void focusConferenceNumber(int division);

    // The League, Conferences, Divisions and Rules frames.
    void setFramesEnabled(bool on);

signals:
    void changed();

private:
    void recountConferences();
    void recountDivisions();

    FormBinder* boxes_;
    QLineEdit* txtLgName_ = nullptr;
    QLineEdit* txtNumConfs_ = nullptr;
    QLineEdit* txtNumDivs_ = nullptr;
    std::array<QLineEdit*, 8> txtConfNum_{};
    std::array<QWidget*, 4> frames_{};
};

} // namespace vkr::ui
