// The player window's commands: moving, finding, adding, cloning, deleting
// and clearing players, undo, save, the password and the injured hint.

#include "frmPlayer.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/PlayerMaintenance.h"
#include "common/PromptForPassword.h"
#include "common/TextRoutines.h"
#include "common/WaitCursor.h"
#include "player/PlayerFile.h"
#include "player/PlayerSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

using namespace vkr;
using namespace vkr::ui;

void frmPlayer::GoToPlayer(int recNo)
{
    if (!askToSaveFirst(false))
        return;
    // Player records run from 2 to numPlayers() + 1. With 3 players the last is 4, so a request
    // for 5 loads 4 again. With no players the inner max keeps the upper bound at 2, since
    // std::clamp is undefined when the upper bound is below the lower.
    const int last = session_.league().numPlayers() + 1;
    LoadPlayer(std::clamp(recNo, 2, std::max(last, 2)));
}

bool frmPlayer::FindPlayer(QString& pattern, int start)
{
    if (!askToSaveFirst(false))
        return true;  // stopped by the user or a failed save: nothing to report
    WaitCursor wait;
    const std::string kept = normalizeSearchPattern(toCp1252(pattern));
    // Both callers pass SearchText by reference, so the normalized pattern is what their messages
    // show and what Find Next uses later.
    pattern = fromCp1252(kept);
    // Cleared before the search so that one without a match leaves the flag off.
    findNextEnabled_ = false;
    applyMenuRules();
    const std::optional<int> found = vkr::findPlayer(session_.league(), kept, start);
    if (!found)
        return false;
    // Set before LoadPlayer, which ends in setDirty and so runs the menu rules again with the new
    // value.
    findNextEnabled_ = true;
    LoadPlayer(*found);
    return true;
}

void frmPlayer::Find()
{
    const std::optional<QString> typed = dialogs().input(
        this, "Enter the name of the player to find (Last, First).  Wild card characters are permitted.",
        "Player Search", SearchText);
    // A cancelled prompt counts as an empty text and also forgets the previous search.
    SearchText = typed.value_or(QString());
    if (SearchText.isEmpty())
        return;
    if (!FindPlayer(SearchText, 2))
        inform(this, "No matches found for \"" + SearchText + "\".");
}

void frmPlayer::FindNext()
{
    // Starts one record past the player shown, or the search would find him again.
    if (!FindPlayer(SearchText, EditPlayerRecNo + 1))
        inform(this, "No further matches found for \"" + SearchText + "\".");
}

void frmPlayer::AddPlayer()
{
    // Asked first so the edits of the player shown are not dropped unasked.
    if (!askToSaveFirst(false))
        return;
    // The core returns the new player's record number, which is then loaded like that of an
    // existing player.
    LoadPlayer(vkr::AddPlayer(session_.league()));
}

void frmPlayer::ClonePlayer()
{
    // The clone is made from the record number and EditPlayerRec, not from the boxes, so pending
    // edits are saved first, without a question.
    if (PlayerDirty && !SavePlayer()) {
        inform(this, "Cannot clone player record until it is saved successfully.", "Clone Player");
        return;
    }
    const QString name = playerName();
    // Only the record number moves to the clone; the boxes keep their texts and are filled again
    // only if the stats are cleared below.
    EditPlayerRecNo = vkr::ClonePlayer(session_.league(), EditPlayerRecNo, EditPlayerRec);
    session_.setEditPlayerRecNo(EditPlayerRecNo);
    if (askYesNo(this,
                 name + " has been cloned successfully.  You are now working with the clone.\n\n"
                        "Do you want to clear the VESK league stats for the clone?",
                 "Clone Player")) {
        ClearPlayerStats(session_.league(), EditPlayerRecNo, false);
        LoadPlayer(EditPlayerRecNo);
    }
}

void frmPlayer::DeleteCurrentPlayer()
{
    const QString s = box("txtLName")->text().trimmed();
    if (!askYesNo(this, "You chose to DELETE " + s + ".  This will DELETE him from the disk entirely and once deleted "
                            "cannotbe retrieved. \n\nAre you SURE you want to delete " + s + "?"))
        return;
    int teamRecNo = 0;
    // Uses the team code of the loaded record, not the combo box, whose choice may be an unsaved
    // edit. A code the list does not hold leaves teamRecNo at 0.
    const QString code = fromCp1252(EditPlayerRec.TeamCode());
    for (int i = 0; i < cmbTeam_->count(); ++i)
        if (cmbTeam_->itemText(i) == code) {
            teamRecNo = cmbTeam_->itemData(i).toInt();
            break;
        }
    vkr::DeletePlayer(session_.league(), EditPlayerRecNo, teamRecNo);
    playersMoved_ = true;
    setDirty(false);
    const int last = session_.league().numPlayers() + 1;
    if (last < 2) {
        // No player is left: record 1 is the file's header, never a player.
        closeWithoutQuestion();
        return;
    }
    // With records 2 to 5, deleting 5 makes last 4, so 4 is shown. Deleting 3 keeps the number 3
    // and shows the record that now stands there.
    LoadPlayer(std::min(EditPlayerRecNo, last));
}

void frmPlayer::ClearVESKStats()
{
    if (!askYesNo(this, "Are you SURE you want to clear the player's VESK league statistics?", "Clear VESK Stats"))
        return;
    // The statistics are cleared in the league's data and the player is then reloaded, so pending
    // edits must be saved or given up before that.
    if (!askToSaveFirst(false))
        return;
    ClearPlayerStats(session_.league(), EditPlayerRecNo, false);
    LoadPlayer(EditPlayerRecNo);
}

void frmPlayer::Undo()
{
    // Reads the stored record over the boxes, so the edits go without a question.
    LoadPlayer(EditPlayerRecNo);
    setDirty(false);
}

void frmPlayer::Save()
{
    WaitCursor wait;
    if (!SavePlayer())
        return;
    ShowPlayerTeamInMain();
    wait.restore();
    inform(this, "Player data saved successfully.");
}

void frmPlayer::EnableProtectedFunctions()
{
    if (!PromptForPassword(this, session_))
        return;
    UnlockFirstName();
    applyMenuRules();
    inform(this, "Protected functions have been enabled.", "Password Successful");
}

void frmPlayer::ToggleAutosave()
{
    MainOptions o = session_.options();
    o.autoSave = !o.autoSave;
    session_.setOptions(o);
    applyMenuRules();
}

bool frmPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // The focus moves on before the message opens. If the check box kept it, closing the message
    // would give it the focus again and bring the same message back.
    if (watched == chkInjured_ && event->type() == QEvent::FocusIn) {
        box("txtGamesInj")->setFocus();
        inform(this, "To mark a player injured, enter the number of games he will miss.");
        return false;
    }
    // boxFocusEvent only gets to see the event; it still goes on to the base class and the box.
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
        boxFocusEvent(edit, event);
    return QDialog::eventFilter(watched, event);
}
