// Opening a league: the save question for the league being left, the recent
// list, the Open dialog, and the window filled from the files.
#include "frmVKRComm.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/League.h"
#include "common/LeagueDir.h"
#include "common/NumberText.h"
#include "common/SharedState.h"
#include "common/TextRoutines.h"
#include "common/WaitCursor.h"

#include <QComboBox>
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

using vkr::ui::currentLeague;
using vkr::ui::dialogs;
using vkr::ui::shared;

namespace {

bool filesExist(const QString& dir) { return !dir.isEmpty() && vkr::LeagueFilesExist(dir.toStdString()); }

QString missingFilesMessage(const QString& dir)
{
    return "Could not find one or more of the files needed to maintain the league at " + dir
           + ".  League.Dat, TeamV3.Dat, PlayerV2.Dat and Player.Ndx must all be present in the league directory.";
}

} // namespace

QString frmVKRComm::leagueSaveQuestion() const
{
    return "Do you want to save your changes to " + txtLgName_->text() + "?";
}

void frmVKRComm::OpenLeague(int index)
{
    vkr::League& lg = currentLeague();
    if (lg.isOpen()) {
        if (LeagueDirty || TeamDirty) {
            const vkr::ui::Answer a = shared().AutoSaveOn
                                          ? vkr::ui::Answer::Yes
                                          : dialogs().message(this, leagueSaveQuestion(), vkr::ui::Buttons::YesNoCancel,
                                                              vkr::ui::Icon::Question);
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
        r.filter = "League File (league.dat)|league.dat|All files (*.*)|*.*";
        const std::optional<QString> chosen = dialogs().openFile(this, r);
        if (!chosen) {
            if (txtPath_->text().isEmpty()) {
                unloadWindow();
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
    vkr::League& lg = currentLeague();
    if (reopen) {
        vkr::ui::WaitCursor wait;
        try {
            lg.open(txtPath_->text().toStdString());
            LeagueRec = lg.readLeague();
        } catch (const std::exception& e) {
            // All or nothing: no file of the league stays open, no half of it is shown.
            lg.close();
            showNoLeague();
            wait.restore();
            vkr::ui::warn(this, QString::fromStdString(e.what()));
            return;
        }
    } else {
        if (!lg.isOpen())
            return;
        try {
            LeagueRec = lg.readLeague();
        } catch (const std::exception& e) {
            vkr::ui::warn(this, "Unable to open " + QString::fromStdString(lg.leagueFile().path()) + ".\n"
                                    + QString::fromStdString(e.what()));
            return;
        }
    }
    fillLeagueTab(LeagueRec);
    if (!reopen)
        return;

    TeamDirty = false;
    LeagueDirty = false;
    fillDivisionList();
    FillTeamLists();
    shared().FunctionsLocked = !lg.password().empty();
    tabVESK_->setCurrentIndex(LeagueTab);
    tabVESK_->setTabEnabled(TeamTab, true);
}

// The Team Data tab's division list, when that tab has one.
void frmVKRComm::fillDivisionList()
{
    auto* list = findChild<QComboBox*>("cmbDivision");
    if (!list)
        return;
    list->clear();
    const int count = static_cast<int>(vkr::readNumber(LeagueRec.NumDivisions()));
    for (int k = 1; k <= std::min(count, vkr::LeagueRecord::MaxDivisions); ++k)
        list->addItem(vkr::fromCp1252(vkr::TrimNull(LeagueRec.Divisions(k).DivisionName())), k);
    list->addItem("(None)", 0);
}

// Only the league's own files are closed; files other windows hold stay open.
void frmVKRComm::CloseAllFiles()
{
    currentLeague().close();
    TeamDirty = false;
    LeagueDirty = false;
}

void frmVKRComm::ResetTabs()
{
    for (int t : {TeamTab, RosterTab, StrategyTab})
        tabVESK_->setTabEnabled(t, false);
    tabVESK_->setCurrentIndex(LeagueTab);
}

// After a failed open: nothing of any league is shown.
void frmVKRComm::showNoLeague()
{
    ResetTabs();
    fillLeagueTab(vkr::LeagueRecord());
    LeagueRec = vkr::LeagueRecord();
    FillTeamLists();
    shared().FunctionsLocked = false;
    TeamDirty = false;
    LeagueDirty = false;
}
