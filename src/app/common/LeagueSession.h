#pragma once
// The one open league and what every window shares about it: the options,
// the password lock, the team shown, the unsaved-edit flags and the save
// question. Built once by the program (and by test fixtures) and handed to
// every window and command family by reference. Save dialogs refuse the files
// of the league their caller hands them (the session's).

#include "Dialogs.h"
#include "mainwindow/MainOptions.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>

class QPrinter;
class QWidget;

namespace vkr {
class League;
}

namespace vkr::ui {

class LeagueSession : public QObject {
    Q_OBJECT
public:
    explicit LeagueSession(QObject* parent = nullptr);
    ~LeagueSession() override;

    League& league() { return *league_; }
    const League& league() const { return *league_; }
    bool isOpen() const;
    // Opens the league in dir (all or nothing; throws what League::open throws).
    void open(const std::string& dir);
    // Closes the league's own files and forgets its unsaved edits.
    void close();

    // Autosave, Ignore Warnings and Ignore Errors.
    const MainOptions& options() const { return options_; }
    void setOptions(const MainOptions& options);
    bool autoSave() const { return options_.autoSave; }

    // The league password has not been given in this run.
    bool functionsLocked() const { return functionsLocked_; }
    void setFunctionsLocked(bool locked) { functionsLocked_ = locked; }

    // TEAMV3.DAT record of the team shown; 0 while none is.
    int currentTeamRecNo() const { return currentTeamRecNo_; }
    void setCurrentTeamRecNo(int recNo);
    // PLAYERV2.DAT record the player window opens on.
    int editPlayerRecNo() const { return editPlayerRecNo_; }
    void setEditPlayerRecNo(int recNo) { editPlayerRecNo_ = recNo; }

    // Unsaved edits of the shown team and of the League Data tab.
    bool teamDirty() const { return teamDirty_; }
    bool leagueDirty() const { return leagueDirty_; }
    bool isDirty() const { return teamDirty_ || leagueDirty_; }
    void setTeamDirty(bool dirty) { teamDirty_ = dirty; }
    void setLeagueDirty(bool dirty) { leagueDirty_ = dirty; }

    // The save question: Yes without asking under Autosave, otherwise the
    // question with Yes, No and Cancel.
    Answer askToSave(QWidget* parent, const QString& question) const;

    // The printer every printout and the page set-up share.
    QPrinter& printer();

    // Announced by the main window once the league's tab and lists are filled.
    void announceOpened() { emit leagueOpened(); }

signals:
    void leagueOpened();
    void leagueClosed();
    void optionsChanged();
    void teamShown(int recNo);

private:
    std::unique_ptr<League> league_;
    std::unique_ptr<QPrinter> printer_;
    MainOptions options_;
    bool functionsLocked_ = false;
    int currentTeamRecNo_ = 0;
    int editPlayerRecNo_ = 0;
    bool teamDirty_ = false;
    bool leagueDirty_ = false;
};

} // namespace vkr::ui
