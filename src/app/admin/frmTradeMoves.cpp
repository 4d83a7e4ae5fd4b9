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
#include <functional>

using namespace vkr::ui;

namespace {

const QString MoveError = QStringLiteral("Error moving players.");
// The limit itself is allowed: 40 rows pass without a word and 41 bring the message.
constexpr int MaxRoster = 40;

} // namespace

// Sides are numbered 1 and 2 while lstTeam_ counts from 0, hence the subtractions. The league is
// changed first, so if that call throws, both lists still show the player where he was. The row's
// text has to be copied to the other list before the item is taken out.
void frmTrade::MovePlayer(int from, int to, const std::string& code, int row)
{
    RosterListView* source = lstTeam_[from - 1];
    const int n = source->recNo(row);
    vkr::MovePlayer(session_.league(), n, code);
    lstTeam_[to - 1]->addRow(source->item(row)->text(), n);
    // takeItem hands the item to the caller, so it must be deleted here or it leaks.
    delete source->takeItem(row);
}

void frmTrade::moveSelected(int from, const std::string& code, std::vector<std::string>& names)
{
    const int to = from == 1 ? 2 : 1;
    // Each move removes a row, which shifts the rows below it up by one. With rows 2 and 5
    // selected, taking 5 first leaves row 2 where it was.
    for (int row : lstTeam_[from - 1]->selectedRowsBottomUp()) {
        // The name is read while the row still exists; after the move the same row number would
        // belong to another player or to none.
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

// The moves run with the lists' click handling off. A failure part way
// leaves the moves made standing; they are logged before it is reported.
bool frmTrade::moveAndLog(const std::function<void()>& moves, const std::function<std::optional<std::string>()>& entry)
{
    // The exception is held back so that the entry can be written first, then rethrown inside
    // guarded, which reports it under MoveError and makes the result false.
    std::exception_ptr failure;
    moving_ = true;
    const bool ok = guarded(this, MoveError, [&] {
        try {
            moves();
        } catch (...) {
            failure = std::current_exception();
        }
        moving_ = false;
        if (log_.isRecording())
            if (const std::optional<std::string> e = entry())
                writeEntry(*e);
        if (failure)
            std::rethrow_exception(failure);
    });
    moving_ = false;
    return ok;
}

void frmTrade::cmdAcquire_Click()
{
    if (!cmdAcquire_->isEnabled())
        return;
    WaitCursor wait;
    const std::string code1 = sideCode(1);
    std::vector<std::string> names;
    // Both lambdas capture names by reference: the first fills it during the moves, the second
    // reads it afterwards.
    const bool moved = moveAndLog([&] { moveSelected(2, vkr::moveCode(session_.league(), sideRecNo(1)), names); },
                                  [&]() -> std::optional<std::string> {
                                      // With no names, because no row was selected for instance,
                                      // nullopt keeps an empty entry out of the log.
                                      if (names.empty())
                                          return std::nullopt;
                                      return draftRunning_ ? vkr::draftPickEntry(code1, names)
                                                           : vkr::acquisitionEntry(code1, names);
                                  });
    // The normal cursor comes back before the next pick or a warning can put up a window.
    wait.restore();
    // A failed move does not advance the draft.
    if (moved && draftRunning_)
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
    moveAndLog([&] { moveSelected(1, vkr::PlayerPoolCode, names); },
               [&]() -> std::optional<std::string> {
                   if (names.empty())
                       return std::nullopt;
                   return vkr::releaseEntry(code1, names);
               });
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
    moveAndLog(
        [&] {
            // Side 1's players arrive on side 2 unselected, so they stay there.
            moveSelected(1, vkr::moveCode(session_.league(), sideRecNo(2)), names1);
            moveSelected(2, vkr::moveCode(session_.league(), sideRecNo(1)), names2);
        },
        [&]() -> std::optional<std::string> {
            // One side giving players is enough for an entry; only a trade with no names on either
            // side is skipped.
            if (names1.empty() && names2.empty())
                return std::nullopt;
            return vkr::tradeEntry(code1, names1, code2, names2);
        });
    wait.restore();
    // Both sides are counted even after a failure, since moves already made stand.
    warnIfOver40(1, code1 + "'s");
    warnIfOver40(2, code2 + "'s");
    SetTradeButtons();
}
