// The one save routine every question ends in: the shown team first, then
// the League Data tab into LEAGUE.DAT; and the frames enabled per tab.
#include "frmVKRComm.h"

#include "LeaguePage.h"
#include "team/TeamEditor.h"

#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueEdit.h"
#include "common/LeagueSession.h"
#include "common/WaitCursor.h"
#include "team/TeamControls.h"

#include <QTabWidget>

QString frmVKRComm::leagueSaveQuestion() const
{
    return "Do you want to save your changes to " + leaguePage_->leagueName() + "?";
}

// On failure the user is left on the League Data tab at the box to correct. On success the count
// boxes hold the checked counts, which SaveLeague then reads back through fields.
bool frmVKRComm::ValidateLeague()
{
    const vkr::LeagueCheck c = vkr::checkLeague(leaguePage_->fields());
    if (c.result == vkr::LeagueCheck::Result::BlankName) {
        editor_->setCurrentIndex(vkr::PageLeagueData);
        leaguePage_->leagueNameBlank();
        return false;
    }
    leaguePage_->showConferenceCount(c.conferences);
    if (c.result == vkr::LeagueCheck::Result::BadConference) {
        editor_->setCurrentIndex(vkr::PageLeagueData);
        vkr::ui::inform(this, "Please enter a valid conference number.");
        leaguePage_->focusConferenceNumber(c.division);
        return false;
    }
    leaguePage_->showDivisionCount(c.divisions);
    return true;
}

bool frmVKRComm::SaveLeague(bool close)
{
    const int tab = editor_->currentIndex();
    // The team goes first: if it is refused, the league record is not written.
    if (session_.teamDirty() && !editor_->SaveTeam())
        return false;
    if (!ValidateLeague())
        return false;
    const bool written = vkr::ui::guarded(this, "Error saving league data.", [this] {
        // Edits go into a copy, and LeagueRec takes it over only after the write, so a write that
        // throws leaves LeagueRec as it was.
        vkr::LeagueRecord rec = LeagueRec;
        vkr::leagueTabToRecord(leaguePage_->fields(), rec);
        editLeague(session_.league(), [&](vkr::LeagueEdit& edit) { edit.writeLeague(rec); });
        LeagueRec = rec;
    });
    if (!written)
        return false;
    if (close)
        session_.close();
    editor_->setCurrentIndex(tab);
    // Reached only after both saves went through; an early return skips this, so the league's
    // changes still count as unsaved.
    session_.setTeamDirty(false);
    session_.setLeagueDirty(false);
    return true;
}

// True tells the caller to go on, false to stop: when the question is cancelled, or when the save
// after Yes was refused.
bool frmVKRComm::PromptSaveChanges(const QString& question, bool clear)
{
    switch (session_.askToSave(this, question)) {
    case vkr::ui::Answer::Yes: {
        const int tab = editor_->currentIndex();
        if (!SaveLeague(false))
            return false;
        editor_->setCurrentIndex(tab);
        return true;
    }
    case vkr::ui::Answer::No:
        if (clear)
            session_.setTeamDirty(false);
        return true;
    default:
        return false;
    }
}

void frmVKRComm::SaveChanges()
{
    // Nothing to write while no league is open (the toolbar's Save is never disabled).
    if (!session_.isOpen())
        return;
    vkr::ui::WaitCursor wait;
    const int tab = editor_->currentIndex();
    if (SaveLeague(false))
        editor_->setCurrentIndex(tab);
}

void frmVKRComm::tabVESK_Switch(int newTab)
{
    // An index outside the known pages, such as Qt's -1 for no page, leaves the frames as they
    // are.
    if (newTab < vkr::PageLeagueData || newTab > vkr::PageStrategies)
        return;
    leaguePage_->setFramesEnabled(newTab == vkr::PageLeagueData);
    editor_->setFramesFor(newTab);
}
