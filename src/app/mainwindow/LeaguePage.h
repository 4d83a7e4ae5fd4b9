#pragma once
// The League Data tab: the league name, conferences, divisions and game
// rules of LEAGUE.DAT. Leaving a conference or division name box recounts
// the names; every edit is reported through changed().

#include "mainwindow/LeagueTabFields.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QLineEdit;

namespace vkr::ui {

class FormBinder;

class LeaguePage : public QWidget {
    Q_OBJECT
public:
    explicit LeaguePage(QWidget* parent = nullptr);
    ~LeaguePage() override;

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

    // From now on leaving a name box recounts nothing: for a window that is
    // going, whose teardown takes the focus from the box.
    void dropLeaveHooks();

signals:
    void changed();

private:
    // Runs fn each time box loses the focus, while this page lives.
    void watchLeaving(QLineEdit* box, std::function<void()> fn);
    void recountConferences();
    void recountDivisions();

    FormBinder* boxes_;
    QLineEdit* txtLgName_ = nullptr;
    QLineEdit* txtNumConfs_ = nullptr;
    QLineEdit* txtNumDivs_ = nullptr;
    std::array<QLineEdit*, 8> txtConfNum_{};
    std::array<QWidget*, 4> frames_{};
    // The name boxes' leave hooks.
    std::vector<QObject*> focusHooks_;
};

} // namespace vkr::ui
