/*
 * Shows a grid of usage figures for the selected team's roster, worked out from the text boxes and
 * the prorating choice above it. The constructor builds the controls, loads the stored settings
 * and fills the grid once. After that an edit only enables Recalculate, whose click checks the
 * input and fills the grid again. The text boxes are the only store for the inputs: the
 * calculation, the percentage and the saved settings all read them afresh. Closing the dialog
 * writes the settings back for the league's directory.
 */
#include "frmUsage.h"

#include "admin/UsageControls.h"
#include "admin/UsageReport.h"
#include "admin/UsageSettings.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/ExitHelpMenus.h"
#include "common/FieldRoutines.h"
#include "common/League.h"
#include "common/LeagueContext.h"
#include "common/LeagueSession.h"
#include "common/PlayerReader.h"
#include "common/RosterQueries.h"
#include "common/SettingsWrite.h"
#include "common/TeamSelection.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace vkr::ui;

namespace {

// Layouts are given in twips; the screen has 15 of them to the pixel.
int twips(int t) { return t / 15; }

const QString RecalcTitle = QStringLiteral("Recalculate Usage");

} // namespace

// The order matters. The controls must exist before anything is put in them, and the games played
// and settings must be in their boxes before the percentage and the grid are worked out from them.
// Loading the settings can set off the change rules and enable Recalculate, so the button is
// disabled last, when the grid matches the boxes.
frmUsage::frmUsage(LeagueSession& session, LeagueContext& league, TeamSelection& teams, RosterQueries& roster, QWidget* parent)
    : QDialog(parent), session_(session), league_(league), teams_(teams), roster_(roster)
{
    setObjectName("frmUsage");
    setWindowTitle("Player Usage");
    setModal(true);
    buildControls();

    SetUsageGridHeaders();
    QString code;
    // If no entry matches the selected record number, code stays empty and the label has no team
    // in front.
    for (const TeamEntry& e : teams_.teamList())
        if (e.recNo == teams_.selectedTeamRecNo())
            code = e.code;
    lblTeamGP_->setText(code + " League Games:");
    txtTeamGP_->setText(roster_.teamLeagueGames());
    GetUsageSettings();
    showSeasonCompleted();
    CalcUsage();
    cmdRecalc_->setEnabled(false);
}

// The name serves twice: as the object name and as the key into UsageControls, which supplies the
// length limit, allowed keys and computed flag. A name missing from that table gives a box without
// those rules.
QLineEdit* frmUsage::box(const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(fontMetrics().horizontalAdvance("0000000") + 12);
    for (const vkr::UsageControl& c : vkr::UsageControls)
        if (QLatin1String(c.name) == QLatin1String(name))
            setUpTextBox(edit, c.maxLength, c.keys, c.computed);
    return edit;
}

void frmUsage::buildControls()
{
    QMenuBar* menuBar = addExitHelpMenus(this);

    lblTeamGP_ = new QLabel("XXX League Games:", this);
    lblTeamGP_->setObjectName("lblTeamGP");
    txtTeamGP_ = box("txtTeamGP");
    txtPctComp_ = box("txtPctComp");
    txtLenVESK_ = box("txtLenVESK");
    // The starting texts go in before the change rules are connected below, so they set off none
    // of them.
    txtLenVESK_->setText("82");
    txtLenReal_ = box("txtLenReal");
    txtLenReal_->setText("82");
    txtFactor_ = box("txtFactor");
    txtFactor_->setText("1.00");

    auto* figures = new QGridLayout;
    auto label = [this](const QString& text, QLineEdit* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    figures->addWidget(lblTeamGP_, 0, 0);
    figures->addWidget(txtTeamGP_, 0, 1);
    figures->addWidget(label("% Season Completed:", txtPctComp_), 1, 0);
    figures->addWidget(txtPctComp_, 1, 1);
    figures->addWidget(label("VESK Season Length:", txtLenVESK_), 0, 2);
    figures->addWidget(txtLenVESK_, 0, 3);
    figures->addWidget(label("NHL Season Length:", txtLenReal_), 1, 2);
    figures->addWidget(txtLenReal_, 1, 3);
    figures->setColumnStretch(4, 1);

    auto* fraProrate = new QGroupBox("Options", this);
    fraProrate->setObjectName("fraProrate");
    // The doubled ampersand shows as a single one; alone it would mark a shortcut key.
    optProrate_[0] = new QRadioButton("Prorate automatically based on VESK && NHL season lengths", fraProrate);
    optProrate_[1] = new QRadioButton("Prorate based on fixed factor of", fraProrate);
    optProrate_[0]->setChecked(true);
    auto* options = new QVBoxLayout(fraProrate);
    options->addWidget(optProrate_[0]);
    auto* fixed = new QHBoxLayout;
    fixed->addWidget(optProrate_[1]);
    fixed->addWidget(txtFactor_);
    fixed->addStretch(1);
    options->addLayout(fixed);
    for (int i = 0; i < 2; ++i) {
        optProrate_[i]->setObjectName(QStringLiteral("optProrate_%1").arg(i));
        // clicked comes from the user's click and not from setChecked, so choosing a button in
        // code does not enable Recalculate through this connection.
        connect(optProrate_[i], &QRadioButton::clicked, this, &frmUsage::markChanged);
    }

    auto* pnlUsage = new QFrame(this);
    pnlUsage->setObjectName("pnlUsage");
    pnlUsage->setFrameShape(QFrame::StyledPanel);
    grdUsage_ = new QTableWidget(pnlUsage);
    grdUsage_->setObjectName("grdUsage");
    grdUsage_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdUsage_->setSelectionMode(QAbstractItemView::NoSelection);
    grdUsage_->verticalHeader()->hide();
    // Rows one line of text tall (the style's default is about three), so a
    // whole roster fits on screen.
    grdUsage_->verticalHeader()->setMinimumSectionSize(0);
    // The minimum was lowered first because a default size below the minimum would not take
    // effect.
    grdUsage_->verticalHeader()->setDefaultSectionSize(grdUsage_->fontMetrics().height() + 4);
    grdUsage_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    auto* panel = new QVBoxLayout(pnlUsage);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(grdUsage_);

    cmdRecalc_ = new QPushButton("&Recalculate", this);
    cmdRecalc_->setObjectName("cmdRecalc");
    connect(cmdRecalc_, &QPushButton::clicked, this, &frmUsage::cmdRecalc_Click);
    auto* cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdRecalc_);
    buttons->addWidget(cmdClose);

    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menuBar);
    page->addLayout(figures);
    page->addWidget(fraProrate);
    page->addWidget(pnlUsage, 1);
    page->addLayout(buttons);

    // The change rules: every edit waits for Recalculate; a typed factor
    // chooses the fixed factor.
    connect(txtLenVESK_, &QLineEdit::textChanged, this, [this] {
        markChanged();
        showSeasonCompleted();
    });
    connect(txtLenReal_, &QLineEdit::textChanged, this, &frmUsage::markChanged);
    // textChanged also fires when code changes the text, so loading a different stored factor
    // selects the fixed option too.
    connect(txtFactor_, &QLineEdit::textChanged, this, [this] {
        optProrate_[1]->setChecked(true);
        markChanged();
    });
    const QWidget* order[] = {txtLenVESK_, txtLenReal_, optProrate_[0], optProrate_[1], txtFactor_,
                              grdUsage_,   cmdRecalc_,  cmdClose};
    // Each widget is linked to the one before it, so the loop starts at 1. The casts only remove
    // the const that the array itself added, as setTabOrder takes plain pointers.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    resize(640, 480);
}

void frmUsage::markChanged() { cmdRecalc_->setEnabled(true); }

void frmUsage::SetUsageGridHeaders()
{
    // The count comes first, because header items for columns that do not exist yet are ignored.
    grdUsage_->setColumnCount(vkr::UsageColumnCount);
    QHeaderView* header = grdUsage_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    for (int c = 0; c < vkr::UsageColumnCount; ++c) {
        const vkr::UsageColumn& col = vkr::UsageColumns[c];
        grdUsage_->setHorizontalHeaderItem(c, new QTableWidgetItem(QString(col.line1) + "\n" + col.line2));
        // The conversion is a whole-number division, so 1000 twips become 66 pixels.
        grdUsage_->setColumnWidth(c, twips(col.widthTwips));
    }
    // Two lines of this font may need more than the layout's height.
    header->setMinimumHeight(std::max(twips(vkr::UsageHeaderHeightTwips), header->sizeHint().height()));
}

void frmUsage::GetUsageSettings()
{
    const vkr::UsageSettings s = vkr::readUsageSettings(vkr::Settings(), league_.leagueDirectory());
    txtLenVESK_->setText(s.veskLength);
    txtLenReal_->setText(s.realLength);
    // A stored factor of 1.25 with type 0 shows why the type is set last: the new text selects
    // button 1, and the next statement puts button 0 back. The type indexes a two-element array,
    // so it must be 0 or 1, the values done() writes.
    txtFactor_->setText(s.factor);
    // The stored choice wins over the one the factor box's rule made.
    optProrate_[s.prorateType]->setChecked(true);
}

void frmUsage::showSeasonCompleted()
{
    txtPctComp_->setText(QString::fromStdString(
        vkr::seasonCompletedText(txtTeamGP_->text().toStdString(), txtLenVESK_->text().toStdString())));
}

// Passes the boxes' texts on as typed and puts the finished rows in the grid.
void frmUsage::CalcUsage()
{
    const vkr::UsageInputs in{txtTeamGP_->text().toStdString(), txtLenVESK_->text().toStdString(),
                              txtLenReal_->text().toStdString(), optProrate_[1]->isChecked(),
                              txtFactor_->text().toStdString()};
    std::vector<vkr::UsageRosterRow> roster;
    for (const RosterEntry& e : roster_.rosterRows())
        roster.push_back({e.recNo, e.name.toStdString()});
    // The rows are complete before the grid is touched, so a failed read leaves the earlier
    // figures showing.
    guarded(this, "Error reading player data.", [&] {
        const auto rows = vkr::CalcUsage(vkr::playerReader(session_.league()), roster, in);
        grdUsage_->setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < grdUsage_->rowCount(); ++r)
            for (int c = 0; c < vkr::UsageColumnCount; ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
                item->setTextAlignment(Qt::AlignVCenter
                                       | (vkr::UsageColumns[c].leftAligned ? Qt::AlignLeft : Qt::AlignRight));
                // The table takes ownership of the item and deletes the one it replaces.
                grdUsage_->setItem(r, c, item);
            }
        // The layout's widths, widened where this font needs more room.
        grdUsage_->resizeColumnsToContents();
        // The larger width wins: 900 twips give 60 pixels, but contents needing 72 keep 72.
        for (int c = 0; c < vkr::UsageColumnCount; ++c)
            grdUsage_->setColumnWidth(c, std::max(twips(vkr::UsageColumns[c].widthTwips), grdUsage_->columnWidth(c)));
    });
}

void frmUsage::cmdRecalc_Click()
{
    // A failed check returns early with the focus on the box at fault and Recalculate still
    // enabled.
    if (!vkr::hasVeskLength(txtLenVESK_->text().toStdString())) {
        dialogs().message(this, "VESK season length must be filled in.", Buttons::OK, Icon::Information, RecalcTitle);
        txtLenVESK_->setFocus();
        return;
    }
    // The factor is tested only when the fixed option is chosen.
    if (optProrate_[1]->isChecked() && !vkr::isNumericText(txtFactor_->text().toStdString())) {
        dialogs().message(this, "Prorate factor must be a valid number.", Buttons::OK, Icon::Information,
                          RecalcTitle);
        txtFactor_->setFocus();
        return;
    }
    CalcUsage();
    cmdRecalc_->setEnabled(false);
}

// The Close button, Escape and the close box all end here, so the settings are saved on each of
// these ways out, including edits that were never recalculated.
void frmUsage::done(int result)
{
    const vkr::UsageSettings s{txtLenVESK_->text(), txtLenReal_->text(), optProrate_[0]->isChecked() ? 0 : 1,
                               txtFactor_->text()};
    writeSettings(this, [&] {
        vkr::Settings store;
        vkr::writeUsageSettings(store, league_.leagueDirectory(), s);
    });
    QDialog::done(result);
}
