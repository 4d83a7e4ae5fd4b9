// The player window's life: opening, loading and saving one player, the
// save question and closing.

#include "frmPlayer.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/FormBinder.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/SettingsWrite.h"
#include "common/TeamSelection.h"
#include "common/TextRoutines.h"
#include "common/WaitCursor.h"
#include "player/PlayerFields.h"
#include "player/PlayerFile.h"
#include "player/PlayerForm.h"
#include "player/PlayerValidation.h"
#include "player/CalcModes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

using namespace vkr;
using namespace vkr::ui;

frmPlayer::frmPlayer(LeagueSession& session, TeamSelection& teams, QWidget* parent)
    : QDialog(parent), session_(session), teams_(teams)
{
    setModal(true);
    buildWindow();
    connect(binder_, &FormBinder::changed, this, [this] { setDirty(true); });
    connect(cmbTeam_, &QComboBox::currentIndexChanged, this, [this] { setDirty(true); });
    connectRules();
}

frmPlayer::~frmPlayer() = default;

bool frmPlayer::Form_Load()
{
    WaitCursor wait;
    modes_ = readCalcModes(Settings());
    for (const TeamEntry& e : teams_.teamList())
        cmbTeam_->addItem(e.code, e.recNo);
    if (!LoadPlayer(session_.editPlayerRecNo()))
        return false;
    if (session_.functionsLocked())
        LockFirstName();
    return true;
}

void frmPlayer::setDirty(bool dirty)
{
    PlayerDirty = dirty;
    applyMenuRules();  // so Ctrl+S and Ctrl+Z follow at once
}

bool frmPlayer::LoadPlayer(int recNo)
{
    WaitCursor wait;
    PlayerRecord rec;
    try {
        rec = session_.league().readPlayer(recNo);
    } catch (const std::exception& e) {
        wait.restore();
        warn(this, "Unable to read " + QString::fromStdString(session_.league().playerFile().path()) + ".\n"
                       + QString::fromStdString(e.what()));
        closeWithoutQuestion();
        return false;
    }
    EditPlayerRec = rec;
    EditPlayerRecNo = recNo;
    session_.setEditPlayerRecNo(recNo);

    Form form(playerFieldTable());
    playerToForm(rec, form);
    // Box by box in the table's order, each running its rule as it is
    // filled; the boxes the modes compute are left to those rules.
    const std::vector<std::string> skip = boxesLoadSkips(modes_, form.text("txtPos").starts_with('G'));
    for (const PlayerBox& b : playerBoxes()) {
        const std::string& name = b.def.name;
        if (b.conversion == Conversion::Derived || b.conversion == Conversion::Injured
            || std::find(skip.begin(), skip.end(), name) != skip.end())
            continue;
        if (b.def.kind == ControlKind::Text)
            setBox(name, fromCp1252(form.text(name)));
        else if (b.def.kind == ControlKind::Check)
            findChild<QCheckBox*>(QString::fromStdString(name))->setChecked(form.checked(name));
    }
    selectTeam(form.text("cmbTeam"));
    mnuOptGAA_Click(modes_.gaa);
    mnuOptSvPct_Click(modes_.svPct);
    setDirty(false);
    return true;
}

// The first of the team list's entries whose text is the stored code; none
// for a pool player or a code the list does not hold.
void frmPlayer::selectTeam(const std::string& code)
{
    cmbTeam_->setCurrentIndex(-1);
    const QString c = fromCp1252(code);
    const int teams = std::min(cmbTeam_->count(), session_.league().numTeams());
    for (int i = 0; i < teams; ++i)
        if (cmbTeam_->itemText(i) == c) {
            cmbTeam_->setCurrentIndex(i);
            break;
        }
}

void frmPlayer::collectForm(Form& form) const
{
    binder_->collect(form);
    form.setText("cmbTeam", cmbTeam_->currentIndex() < 0 ? std::string() : toCp1252(cmbTeam_->currentText()));
}

// Validation's rewrite of the boxes it reformatted. A box whose text comes
// back as it was is not written: its rule would recompute, in the modes now
// chosen, figures the user never edited (a save percentage shown as 0.896
// gives back 172 saves where the box holds 173).
void frmPlayer::showBoxes(const Form& form, const std::vector<std::string>& names)
{
    for (const std::string& n : names)
        if (const QString text = fromCp1252(form.text(n)); text != box(n)->text())
            setBox(n, text);
}

bool frmPlayer::SavePlayer()
{
    const int page = tabPlayer_->currentIndex();
    Form form(playerFieldTable());
    collectForm(form);
    const PlayerValidation v = ValidatePlayer(form);
    showBoxes(form, v.rewritten);
    tabPlayer_->setCurrentIndex(v.page);
    if (!v.ok) {
        inform(this, QString::fromStdString(v.message));
        QCoreApplication::processEvents();
        box(v.focus)->setFocus();
        return false;
    }
    // The rewritten texts ran the boxes' rules like typed text, so a box the
    // modes compute may now hold another figure: save what the boxes show.
    Form shown(playerFieldTable());
    collectForm(shown);
    std::string failure;
    if (!guarded(this, "Error saving player data.", [&] {
            failure = vkr::SavePlayer(session_.league(), EditPlayerRecNo, shown, v.gameFatigueSecs, EditPlayerRec);
        }))
        return false;
    if (!failure.empty()) {
        warn(this, "Error saving player data.\n" + QString::fromStdString(failure));
        return false;
    }
    tabPlayer_->setCurrentIndex(page);
    setDirty(false);
    return true;
}

QString frmPlayer::playerName() const
{
    const std::string first = RemoveNulls(toCp1252(box("txtFName")->text()));
    const std::string last = FormatPlayerName(trimBlanks(toCp1252(box("txtLName")->text())), NameSurnameOnly);
    return fromCp1252(first + " " + last);
}

bool frmPlayer::askToSaveFirst(bool closing)
{
    if (!PlayerDirty)
        return true;
    const QString q = "Do you want to save your changes to " + playerName() + (closing ? "?" : " first?");
    switch (session_.askToSave(this, q)) {
    case Answer::Yes:
        return SavePlayer();
    case Answer::No:
        setDirty(false);
        return true;
    default:
        return false;
    }
}

void frmPlayer::ShowPlayerTeamInMain()
{
    if (cmbTeam_->currentIndex() < 0) {
        const int shown = teams_.selectedTeamRecNo();
        teams_.selectTeam(-1);
        if (shown > 0)
            teams_.selectTeam(shown);
        return;
    }
    for (const TeamEntry& e : teams_.teamList())
        if (e.code == cmbTeam_->currentText()) {
            teams_.selectTeam(-1);
            teams_.selectTeam(e.recNo);
            return;
        }
}

void frmPlayer::Form_Unload(bool& Cancel)
{
    if (PlayerDirty) {
        const QString q = "Do you want to save your changes to " + playerName() + "?";
        switch (session_.askToSave(this, q)) {
        case Answer::Yes:
            if (!SavePlayer()) {
                Cancel = true;
                return;
            }
            ShowPlayerTeamInMain();
            break;
        case Answer::No:
            setDirty(false);
            break;
        default:
            Cancel = true;
            return;
        }
    }
    writeSettings(this, [&] {
        Settings settings;
        writeCalcModes(settings, modes_);
    });

    QString mainCode;
    for (const TeamEntry& e : teams_.teamList())
        if (e.recNo == teams_.selectedTeamRecNo())
            mainCode = e.code;
    if (mainCode != fromCp1252(EditPlayerRec.TeamCode()))
        ShowPlayerTeamInMain();
    else if (playersMoved_)
        teams_.showTeamAgain();  // the roster's record numbers moved under it
}

void frmPlayer::closeWithoutQuestion()
{
    closing_ = true;
    if (playersMoved_)
        teams_.showTeamAgain();
    QDialog::done(QDialog::Rejected);
}

void frmPlayer::reject() { close(); }

void frmPlayer::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    bool cancel = false;
    guarded(this, "The player window could not be closed cleanly.", [&] { Form_Unload(cancel); });
    if (cancel) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void frmPlayer::LockFirstName() { box("txtFName")->setReadOnly(true); }
void frmPlayer::UnlockFirstName() { box("txtFName")->setReadOnly(false); }
