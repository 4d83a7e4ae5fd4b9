// The roster manager's moves: Trade, Acquire and Release, each taking the
// selected rows from the bottom up and logging them while recording.
#include "frmTrade.h"

#include "admin/RosterListView.h"
#include "admin/RosterManagerTexts.h"
#include "admin/RosterMoves.h"
#include "admin/TransactionEntries.h"
#include "common/CoreMessage.h"
#include "common/ErrorGuard.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/WaitCursor.h"

#include <QComboBox>
#include <QPushButton>

#include <exception>

using namespace vkr::ui;

namespace {

const QString MoveError = QStringLiteral("Error moving players.");
constexpr int MaxRoster = 40;

} // namespace

void frmTrade::MovePlayer(int from, int to, const std::string& code, int row)
{
    RosterListView* source = lstTeam_[from - 1];
    const int n = source->recNo(row);
    vkr::MovePlayer(session_.league(), n, code);
    lstTeam_[to - 1]->addRow(source->item(row)->text(), n);
    delete source->takeItem(row);
}

void frmTrade::moveSelected(int from, const std::string& code, std::vector<std::string>& names)
{
    const int to = from == 1 ? 2 : 1;
    for (int row : lstTeam_[from - 1]->selectedRowsBottomUp()) {
        if (log_.isRecording())
            names.push_back(vkr::transactionName(session_.league().readPlayer(lstTeam_[from - 1]->recNo(row))));
        MovePlayer(from, to, code, row);
    }
}

void frmTrade::warnIfOver40(int side, const std::string& whose)
{
    if (lstTeam_[side - 1]->count() > MaxRoster)
        showMessage(this, vkr::texts::rosterOver40(whose));
}

// The moves run with the lists' click handling off; a failure part way
// leaves the moves made standing and logs them before it is reported.
void frmTrade::cmdAcquire_Click()
{
    if (!cmdAcquire_->isEnabled())
        return;
    WaitCursor wait;
    const std::string code1 = sideCode(1);
    std::vector<std::string> names;
    std::exception_ptr failure;
    moving_ = true;
    guarded(this, MoveError, [&] {
        try {
            moveSelected(2, vkr::moveCode(code1), names);
        } catch (...) {
            failure = std::current_exception();
        }
        moving_ = false;
        if (log_.isRecording() && !names.empty())
            writeEntry(draftRunning_ ? vkr::draftPickEntry(code1, names) : vkr::acquisitionEntry(code1, names));
        if (failure)
            std::rethrow_exception(failure);
    });
    moving_ = false;
    wait.restore();
    if (!failure && draftRunning_)
        NextDraftPick();
    warnIfOver40(1, "this team's");
    SetTradeButtons();
}

void frmTrade::cmdRelease_Click()
{
    if (!cmdRelease_->isEnabled())
        return;
    WaitCursor wait;
    const std::string code1 = sideCode(1);
    std::vector<std::string> names;
    std::exception_ptr failure;
    moving_ = true;
    guarded(this, MoveError, [&] {
        try {
            moveSelected(1, vkr::PlayerPoolCode, names);
        } catch (...) {
            failure = std::current_exception();
        }
        moving_ = false;
        if (log_.isRecording() && !names.empty())
            writeEntry(vkr::releaseEntry(code1, names));
        if (failure)
            std::rethrow_exception(failure);
    });
    moving_ = false;
    SetTradeButtons();
}

void frmTrade::cmdTrade_Click()
{
    if (!cmdTrade_->isEnabled())
        return;
    WaitCursor wait;
    const std::string code1 = sideCode(1);
    const std::string code2 = sideCode(2);
    std::vector<std::string> names1, names2;
    std::exception_ptr failure;
    moving_ = true;
    guarded(this, MoveError, [&] {
        try {
            // Side 1's players arrive on side 2 unselected, so they stay there.
            moveSelected(1, vkr::moveCode(code2), names1);
            moveSelected(2, vkr::moveCode(code1), names2);
        } catch (...) {
            failure = std::current_exception();
        }
        moving_ = false;
        if (log_.isRecording() && (!names1.empty() || !names2.empty()))
            writeEntry(vkr::tradeEntry(code1, names1, code2, names2));
        if (failure)
            std::rethrow_exception(failure);
    });
    moving_ = false;
    wait.restore();
    warnIfOver40(1, code1 + "'s");
    warnIfOver40(2, code2 + "'s");
    SetTradeButtons();
}
