// Opening a league: the save question for the league being left, the recent
// list, the Open dialog, and the window filled from the files.
#include "frmVKRComm.h"

#include "LeaguePage.h"
#include "team/TeamEditor.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueDir.h"
#include "common/LeagueSession.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/WaitCursor.h"
#include "team/TeamControls.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

using vkr::ui::dialogs;

namespace {

bool filesExist(const QString& dir) { return !dir.isEmpty() && vkr::LeagueFilesExist(dir.toStdString()); }

QString missingFilesMessage(const QString& dir)
{
    return "Could not find one or more of the files needed to maintain the league at " + dir
           + ".  League.Dat, TeamV3.Dat, PlayerV2.Dat and Player.Ndx must all be present in the league directory.";
}

} // namespace

void frmVKRComm::OpenLeague(int index)
{
    if (session_.isOpen()) {
        if (session_.isDirty()) {
            const vkr::ui::Answer a = session_.askToSave(this, leagueSaveQuestion());
            if (a == vkr::ui::Answer::Cancel)
                return;
            if (a == vkr::ui::Answer::Yes && !SaveLeague(true))
                return;
        }
        CloseAllFiles();
        ResetTabs();
    }

    bool ask = index == 0;
    if (index > 0) {
        const QString dir = recent_.entry(index);
        if (!filesExist(dir)) {
            vkr::ui::inform(this, missingFilesMessage(dir));
            recent_.drop(index);
            showRecentMenu();
            ask = true;
        } else {
            txtPath_->setText(dir);
            recent_.moveToTop(index);
            showRecentMenu();
        }
    }
    while (ask) {
        vkr::ui::FileDialogRequest r;
        r.title = "Open league";
        r.directory = txtPath_->text().isEmpty() ? QDir::homePath() : txtPath_->text();
        r.fileName = "league.dat";
        r.anyCase = true;  // the league's files are found in any letter case
        r.filter = "League File (league.dat)|league.dat|All files (*.*)|*.*";
        const std::optional<QString> chosen = dialogs().openFile(this, r);
        if (!chosen) {
            if (txtPath_->text().isEmpty()) {
                close();
                return;
            }
            break;  // the league shown before is read again
        }
        // The folder of the chosen file, whatever the file is called.
        const QString dir = QFileInfo(*chosen).absolutePath();
        if (!filesExist(dir)) {
            vkr::ui::inform(this, missingFilesMessage(dir));
            continue;
        }
        txtPath_->setText(dir);
        recent_.enter(dir);
        showRecentMenu();
        ask = false;
    }
    OpenLeagueFiles(true);
}

void frmVKRComm::OpenLeagueFiles(bool reopen)
{
    vkr::League& lg = session_.league();
    if (reopen) {
        vkr::ui::WaitCursor wait;
        try {
            session_.open(txtPath_->text().toStdString());
            LeagueRec = lg.readLeague();
        } catch (const std::exception& e) {
            // All or nothing: no file of the league stays open, no half of it is shown.
            session_.close();
            showNoLeague();
            wait.restore();
            vkr::ui::warn(this, vkr::ui::errorText(e));
            return;
        }
    } else {
        if (!lg.isOpen())
            return;
        const bool read = vkr::ui::guarded(this, "Unable to open " + QString::fromStdString(lg.leagueFile().path()) + ".",
                                           [&] { LeagueRec = lg.readLeague(); });
        if (!read)
            return;
    }
    leaguePage_->fill(LeagueRec);
    if (!reopen) {
        session_.setLeagueDirty(false);
        return;
    }

    fillDivisionList();
    editor_->FillTeamLists();
    session_.setFunctionsLocked(!lg.password().empty());
    session_.setTeamDirty(false);
    session_.setLeagueDirty(false);
    leaguePage_->setEnabled(true);
    editor_->setCurrentIndex(vkr::PageLeagueData);
    editor_->setTabEnabled(vkr::PageTeamData, true);
    session_.announceOpened();
}

// The Team Data tab's division list.
void frmVKRComm::fillDivisionList()
{
    QStringList names;
    const int count = static_cast<int>(vkr::readNumber(LeagueRec.NumDivisions()));
    for (int k = 1; k <= std::min(count, vkr::LeagueRecord::MaxDivisions); ++k)
        names << vkr::fromCp1252(vkr::TrimNull(LeagueRec.Divisions(k).DivisionName()));
    editor_->setDivisions(names);
}

// Only the league's own files are closed; files other windows hold stay open.
void frmVKRComm::CloseAllFiles() { session_.close(); }

void frmVKRComm::ResetTabs()
{
    for (int t : {vkr::PageTeamData, vkr::PageRosterLines, vkr::PageStrategies})
        editor_->setTabEnabled(t, false);
    editor_->setCurrentIndex(vkr::PageLeagueData);
}

// After a failed open: nothing of any league is shown, and nothing can be
// typed or saved until a league is open.
void frmVKRComm::showNoLeague()
{
    ResetTabs();
    leaguePage_->fill(vkr::LeagueRecord());
    leaguePage_->setEnabled(false);
    LeagueRec = vkr::LeagueRecord();
    editor_->FillTeamLists();
    session_.setFunctionsLocked(false);
    session_.setTeamDirty(false);
    session_.setLeagueDirty(false);
}
