// The roster manager's transaction log, drafts and printed transaction
// files.
#include "frmTrade.h"

#include "admin/RosterListView.h"
#include "admin/RosterManagerTexts.h"
#include "admin/TransactionEntries.h"
#include "admin/TransactionPrint.h"
#include "admin/frmTrans.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/ErrorGuard.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/PrintJobs.h"
#include "common/TeamSelection.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QPushButton>

using namespace vkr::ui;

namespace {

const QString ListFilter = QStringLiteral("Text (*.txt)|*.txt|All (*.)|*.*");
const QString LogError = QStringLiteral("Error writing the transaction file.");

} // namespace

// Must follow every change of log_ or draftRunning_, as nothing else updates the two buttons and
// the draft item.
void frmTrade::showRecordingState()
{
    cmdRecord_->setEnabled(!log_.isRecording());
    cmdStopRecord_->setEnabled(log_.isRecording());
    action("mnuFileOpen")->setEnabled(!draftRunning_);
}

// Returns whether a recording is running at the end, so one already running gives true at once.
bool frmTrade::cmdRecord_Click()
{
    if (log_.isRecording())
        return true;
    const std::string path = vkr::TransactionLog::pathIn(league_.leagueDirectory().toStdString());
    bool discard = false;
    if (QFileInfo::exists(QString::fromStdString(path))) {
        const Answer a = showMessage(this, vkr::texts::appendToTransactionLog());
        if (a == Answer::Cancel)
            return false;
        // No starts the file afresh; an answer other than No or Cancel appends. A file that does
        // not exist yet raises no question.
        discard = a == Answer::No;
    }
    guarded(this, LogError, [&] { log_.start(path, discard); });
    showRecordingState();
    // The log itself is asked, so a failed start gives false.
    return log_.isRecording();
}

void frmTrade::writeEntry(const std::string& entry)
{
    if (!log_.isRecording())
        return;
    // The row is listed only after the entry was written, so the list does not show what the file
    // lacks.
    if (guarded(this, LogError, [&] { log_.write(entry); }))
        trans_->addRow(vkr::fromCp1252(vkr::transactionListRow(entry)));
}

void frmTrade::cmdStopRecord_Click()
{
    guarded(this, LogError, [&] { log_.stop(); });
    // A draft needs the log, so it ends with the recording, even when stop reported an error.
    if (draftRunning_)
        endDraft();
    showRecordingState();
}

// Drops the draft's file contents and position; the recording itself goes on.
void frmTrade::endDraft()
{
    draftRunning_ = false;
    draft_ = {};
    showRecordingState();
}

std::optional<std::pair<QString, std::string>> frmTrade::chooseFile(const QString& title)
{
    // Cancel or a read error ends the loop with nothing; a missing or empty file gives a warning
    // and the dialog again.
    for (;;) {
        FileDialogRequest r;
        r.title = title;
        r.directory = league_.leagueDirectory();
        r.filter = ListFilter;
        const std::optional<QString> path = dialogs().openFile(this, r);
        if (!path)
            return std::nullopt;
        std::optional<std::string> bytes;
        if (!guarded(this, "Error reading " + *path + ".", [&] { bytes = vkr::readChosenFile(path->toStdString()); }))
            return std::nullopt;
        if (bytes)
            return std::make_pair(*path, *bytes);
        warn(this, vkr::fromCp1252(vkr::missingOrEmptyMessage(vkr::toCp1252(*path))));
    }
}

// The file is chosen before the recording starts, so cancelling the dialog starts no log. Refusing
// the log afterwards drops the chosen file and no draft begins.
void frmTrade::mnuFileOpen_Click()
{
    if (draftRunning_)
        return;
    const auto chosen = chooseFile("Open Draft File");
    if (!chosen)
        return;
    // A draft is recorded: without a log there is no draft.
    if (!log_.isRecording() && !cmdRecord_Click())
        return;
    draft_ = {chosen->second, 1};
    // Set before NextDraftPick, which returns at once when no draft is running.
    draftRunning_ = true;
    writeEntry(vkr::draftStartEntry(vkr::toCp1252(league_.leagueName())));
    showRecordingState();
    cmbTeam_[1]->setCurrentIndex(cmbTeam_[1]->count() - 1);
    NextDraftPick();
}

void frmTrade::NextDraftPick()
{
    if (!draftRunning_)
        return;
    // The codes are taken in side 1's order, so the pick that comes back is an index into that
    // selector: pick 2 chooses its third entry.
    std::vector<std::string> codes;
    for (int i = 0; i < cmbTeam_[0]->count(); ++i)
        codes.push_back(vkr::toCp1252(cmbTeam_[0]->itemText(i)));
    const vkr::DraftStep step = vkr::NextDraftPick(draft_, codes);
    // Written before the end is handled, so the last round's entries are still logged.
    for (const std::string& entry : step.roundEntries)
        writeEntry(entry);
    if (step.ended) {
        inform(this, vkr::EndOfDraft);
        endDraft();
    } else if (step.unknownCode) {
        // The draft stays running and side 1 keeps its team.
        warn(this, vkr::fromCp1252(vkr::unknownCodeMessage(*step.unknownCode)));
    } else if (step.pick >= 0) {
        // The index change loads the team's roster through cmbTeam_Click.
        cmbTeam_[0]->setCurrentIndex(step.pick);
    }
}

// Prints a file chosen here, so no recording need be running.
void frmTrade::mnuFilePrint_Click()
{
    const auto chosen = chooseFile("Select Transaction File");
    if (!chosen)
        return;
    const QDate today = QDate::currentDate();
    const std::string title = vkr::transactionTitle(vkr::toCp1252(league_.leagueName()), today.month(), today.day());
    const std::vector<std::string> lines = vkr::transactionPrintLines(chosen->second);
    // The lambda refers to title and lines, which live only as long as this call.
    printDocument(this, session_.printer(), session_.league(), "VKRComm Transactions",
                  [&](vkr::Printer& p) { vkr::PrintTransactions(p, title, lines); });
}

void frmTrade::printerSetup()
{
    // Cancel leaves the printer as it was.
    dialogs().pageSetup(this, session_.printer());
}
