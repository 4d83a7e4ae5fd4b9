/*
 * Builds the export dialog's controls in code, sets them from the stored choices and turns their
 * state into one ExportOptions value when OK is clicked. The controls must exist before Form_Load
 * runs, because loading sets them and runs the same handlers a click does. OK runs the export
 * first and asks for a file name second, so a failed run never reaches the save dialog. The
 * choices are stored when the dialog ends through done, whether or not anything was exported. The
 * hidden chkTmStats box holds team mode, which Form_Activate turns into captions and greyed
 * options.
 */
#include "frmExport.h"

#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/Help.h"
#include "common/LeagueSession.h"
#include "common/SettingsWrite.h"
#include "common/TeamSelection.h"
#include "common/WaitCursor.h"
#include "stats/ExportError.h"
#include "stats/ExportSettings.h"
#include "stats/ExportTarget.h"
#include "stats/StatsExport.h"

#include "common/Cp1252.h"
#include "common/FileIo.h"
#include "common/League.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/UsageByPosition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace vkr;
using namespace vkr::ui;

namespace {

// Heads both the save dialog and the failure message.
const QString ExportTitle = QStringLiteral("Export Stats");
const QString ExportFilter = QStringLiteral("Data (*.dat)|*.dat|Text (*.txt)|*.txt|All (*.)|*.*");

// "/T" alone on the command line adds the eight rating columns.
bool startedWithTSwitch()
{
    // mid(1) drops the program's own name; the remaining arguments are tested as one string.
    return isUsageSwitch(QCoreApplication::arguments().mid(1).join(' ').toStdString());
}

// Hands the widget back with its own type, so creating, naming and assigning fit in one
// expression.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

// Keeps a reference to the session's league, which must outlive the dialog. The switch is read
// once and goes unchanged into each export's options.
frmExport::frmExport(LeagueSession& session, TeamSelection& teams, QWidget* parent)
    : QDialog(parent), league_(session.league()), tSwitch_(startedWithTSwitch())
{
    setObjectName("frmExport");
    setWindowTitle("Export Player Stats");
    setModal(true);
    buildControls();
    Form_Load(teams.teamList(), teams.selectedTeamRecNo());
}

void frmExport::buildControls()
{
    auto* menu = new QMenuBar(this);
    QMenu* file = named(menu->addMenu("&File"), "mnuFile");
    QAction* exit = named(file->addAction("E&xit"), "mnuFileExit");
    QMenu* help = named(menu->addMenu("&Help"), "mnuHelp");
    QAction* contents = named(help->addAction("&Contents"), "mnuHelpCont");
    connect(exit, &QAction::triggered, this, &QDialog::reject);
    connect(contents, &QAction::triggered, this, [] { ShowHelpContents(ProgramHelp); });

    chkTmStats = named(new QCheckBox("Team (hidden)", this), "chkTmStats");
    chkTmStats->hide();

    // Radio buttons exclude each other among children of one parent, so each pair needs its own
    // group box.
    fraStats = named(new QGroupBox("Statistics", this), "fraStats");
    optStatsReal = named(new QRadioButton("Real", fraStats), "optStatsReal");
    optStatsVESK = named(new QRadioButton("VESK", fraStats), "optStatsVESK");
    auto* stats = new QVBoxLayout(fraStats);
    stats->addWidget(optStatsReal);
    stats->addWidget(optStatsVESK);

    fraFileType = named(new QGroupBox("File Type", this), "fraFileType");
    optFldFixed = named(new QRadioButton("Fixed Width (180)", fraFileType), "optFldFixed");
    optFldDelimited = named(new QRadioButton("Delimited", fraFileType), "optFldDelimited");
    lblFldSepChar = named(new QLabel("Char:", fraFileType), "lblFldSepChar");
    cmbFldSepChar = named(new QComboBox(fraFileType), "cmbFldSepChar");
    lblFldSepChar->setBuddy(cmbFldSepChar);
    auto* type = new QGridLayout(fraFileType);
    type->addWidget(optFldFixed, 0, 0, 1, 2);
    type->addWidget(optFldDelimited, 1, 0, 1, 2);
    type->addWidget(lblFldSepChar, 2, 0);
    type->addWidget(cmbFldSepChar, 2, 1);

    fraScope = named(new QGroupBox("Scope", this), "fraScope");
    optTeamAll = named(new QRadioButton("All Players on File", fraScope), "optTeamAll");
    optTeamSingle = named(new QRadioButton("Single Team", fraScope), "optTeamSingle");
    cmbTeam = named(new QComboBox(fraScope), "cmbTeam");
    lblTeam = named(new QLabel("Team 1 Name", fraScope), "lblTeam");
    // Team names come from the league's data; as plain text, a name with markup characters is
    // shown literally.
    lblTeam->setTextFormat(Qt::PlainText);
    lblTeam->setMinimumWidth(220);
    auto* scope = new QGridLayout(fraScope);
    scope->addWidget(optTeamAll, 0, 0, 1, 2);
    scope->addWidget(optTeamSingle, 1, 0);
    scope->addWidget(cmbTeam, 1, 1);
    scope->addWidget(lblTeam, 2, 0, 1, 2);

    chkHeaders = named(new QCheckBox("Include Column Headers", this), "chkHeaders");
    cmdOK = named(new QPushButton("&OK", this), "cmdOK");
    cmdCancel = named(new QPushButton("&Cancel", this), "cmdCancel");
    cmdOK->setDefault(true);

    // Connected before the list is filled, so the first item added already becomes current and
    // runs cmbTeam_Click.
    connect(cmbTeam, &QComboBox::currentIndexChanged, this, [this] { cmbTeam_Click(); });
    // toggled fires for the option switched off as well as the one switched on; the test on "on"
    // runs just the chosen option's handler.
    connect(optTeamAll, &QRadioButton::toggled, this, [this](bool on) { if (on) optTeamAll_Click(); });
    connect(optTeamSingle, &QRadioButton::toggled, this, [this](bool on) { if (on) optTeamSingle_Click(); });
    connect(optFldDelimited, &QRadioButton::toggled, this, [this](bool on) { if (on) optFldDelimited_Click(); });
    connect(optFldFixed, &QRadioButton::toggled, this, [this](bool on) { if (on) optFldFixed_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(fraStats);
    top->addWidget(fraFileType);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkHeaders);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
    layout->addWidget(fraScope);
    layout->addLayout(buttons);
    layout->addWidget(chkTmStats);
    // Tab order is set in pairs of neighbours, so these 11 controls take 10 calls and the loop
    // starts at 1.
    QWidget* const order[] = {optStatsReal, optStatsVESK, optFldFixed, optFldDelimited, cmbFldSepChar, optTeamAll,
                              optTeamSingle, cmbTeam, chkHeaders, cmdOK, cmdCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmExport::Form_Load(const std::vector<TeamEntry>& teams, int selectedRecNo)
{
    for (const TeamEntry& t : teams)
        cmbTeam->addItem(t.code, t.recNo);
    // Record number 0 means the pool in cmbTeam_Click and options() too. It must be added last,
    // because the fallback below takes the last index: after 30 teams the pool is at index 30.
    cmbTeam->addItem("pool", 0);
    // The main window's selection, or the pool when it has none.
    const int selected = selectedRecNo > 0 ? cmbTeam->findData(selectedRecNo) : -1;
    // findData gives -1 for a record that is not in the list, so that case ends at the pool as
    // well.
    cmbTeam->setCurrentIndex(selected >= 0 ? selected : cmbTeam->count() - 1);
    cmbTeam_Click();  // also when the index did not change
    cmbTeam->setEnabled(false);

    // Going through unsigned char keeps codes above 127 positive: byte 0xA6 is stored as 166, not
    // as -90 where char is signed. options() casts it back to the same byte.
    for (const SeparatorChoice& s : SeparatorChoices)
        cmbFldSepChar->addItem(s.caption, static_cast<int>(static_cast<unsigned char>(s.code)));
    cmbFldSepChar->setCurrentIndex(0);
    cmbFldSepChar->setEnabled(false);

    // Each stored choice takes effect as a click on its option does.
    const ExportChoices c = readExportChoices(Settings());
    (c.allPlayers ? optTeamAll : optTeamSingle)->setChecked(true);
    // Called directly because toggled reports only a change of state. The handler just sets
    // enabled states, so a second run changes nothing.
    c.allPlayers ? optTeamAll_Click() : optTeamSingle_Click();
    (c.fixedWidth ? optFldFixed : optFldDelimited)->setChecked(true);
    c.fixedWidth ? optFldFixed_Click() : optFldDelimited_Click();
    cmbFldSepChar->setCurrentIndex(c.separatorIndex);
    // Comes after the file type, whose fixed-width handler clears this box, so the stored value
    // has the last word.
    chkHeaders->setChecked(c.headers);
    (c.gameStats ? optStatsVESK : optStatsReal)->setChecked(true);
}

void frmExport::setTeamMode(bool on)
{
    // Before the window is shown only the flag is kept, and showEvent applies it later; a visible
    // window is updated at once.
    chkTmStats->setChecked(on);
    if (isVisible())
        Form_Activate();
}

bool frmExport::teamMode() const { return chkTmStats->isChecked(); }

void frmExport::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

void frmExport::Form_Activate()
{
    if (!teamMode())
        return;
    setWindowTitle("Export Team Stats");
    // Disabling the group box also disables the options, the team list and the label inside it.
    fraScope->setEnabled(false);
    for (QRadioButton* o : {optTeamAll, optTeamSingle}) {
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, QColor(128, 128, 128));
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        o->setPalette(p);
    }
    optFldFixed->setText("Fixed Width (192)");
}

// Accepting and rejecting a QDialog both end here, so OK's siblings Cancel, File > Exit, Escape
// and the close box all store the choices. They are stored before the base class hides the window.
void frmExport::done(int r)
{
    Form_Unload();
    QDialog::done(r);
}

void frmExport::Form_Unload()
{
    // exchange returns the old value: the first call gets false and goes on, later calls get true
    // and write nothing.
    if (std::exchange(unloaded_, true))
        return;
    ExportChoices c;
    c.allPlayers = !optTeamSingle->isChecked();
    // A list with no current entry reports -1, which is stored as the first separator.
    c.separatorIndex = std::max(cmbFldSepChar->currentIndex(), 0);
    c.headers = chkHeaders->isChecked();
    c.fixedWidth = optFldFixed->isChecked();
    c.gameStats = optStatsVESK->isChecked();
    writeSettings(this, [&] {
        Settings s;
        writeExportChoices(s, c);
    });
}

void frmExport::cmbTeam_Click()
{
    // A list without a current item gives an invalid value, which toInt turns into 0, so it is
    // described as the pool.
    const int recNo = cmbTeam->currentData().toInt();
    if (recNo == 0) {
        lblTeam->setText("Available Player Pool");
        return;
    }
    // When the read throws, the label is not reached and keeps its previous text.
    guarded(this, "Error reading team data.", [&] {
        const TeamRecord t = league_.readTeam(recNo);
        lblTeam->setText(fromCp1252(RemoveNulls(t.City()) + " " + RemoveNulls(t.Nickname())));
    });
}

void frmExport::optTeamAll_Click()
{
    cmbTeam->setEnabled(false);
    lblTeam->setEnabled(false);
}

void frmExport::optTeamSingle_Click()
{
    cmbTeam->setEnabled(true);
    lblTeam->setEnabled(true);
}

void frmExport::optFldDelimited_Click()
{
    // The headers box is only enabled, not ticked again: going from Delimited to Fixed Width and
    // back leaves it off.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFldSepChar, lblFldSepChar, chkHeaders})
        w->setEnabled(true);
}

void frmExport::optFldFixed_Click()
{
    cmbFldSepChar->setEnabled(false);
    lblFldSepChar->setEnabled(false);
    // Cleared as well as disabled, because options() reads the tick and not the enabled state.
    chkHeaders->setChecked(false);
    chkHeaders->setEnabled(false);
}

// Takes a snapshot of the controls, so the export itself never touches the window. The team text
// and pool flag are filled in even when the scope is all players.
ExportOptions frmExport::options() const
{
    ExportOptions o;
    o.teams = teamMode();
    o.fixedWidth = optFldFixed->isChecked();
    o.gameStats = optStatsVESK->isChecked();
    o.allPlayers = optTeamAll->isChecked();
    o.teamText = toCp1252(cmbTeam->currentText());
    o.pool = cmbTeam->currentData().toInt() == 0;
    o.separator = static_cast<char>(cmbFldSepChar->currentData().toInt());
    o.headers = chkHeaders->isChecked();
    o.tSwitch = tSwitch_;
    return o;
}

void frmExport::reportFailure(const std::exception& e)
{
    const ExportError err = toExportError(e);
    warn(this,
         "An error occurred while saving your export file.\r\n\r\n" + QString::fromLocal8Bit(err.what()) + "  RC="
             + QString::fromStdString(withLeadingBlank(err.code())),
         ExportTitle);
}

void frmExport::cmdOK_Click()
{
    const ExportOptions o = options();
    // runStatsExport is not handed this path, so both sides must arrive at the same file for the
    // league directory.
    const std::string scratch = exportScratchPath(league_.directory());
    int count = 0;
    try {
        // Lives inside the try block, so it is destroyed before the catch block shows its message.
        WaitCursor wait;
        count = runStatsExport(league_, o);
    } catch (const std::exception& e) {
        reportFailure(e);
        return;
    }

    const QString dir = QFile::decodeName(QByteArray::fromStdString(league_.directory()));
    const auto target = dialogs().saveFile(this, {ExportTitle, dir, lastTarget_, ExportFilter}, league_);
    if (!target) {
        // Cancelling the save dialog drops the finished output but leaves the export window open
        // for another try.
        vkr::discardFile(scratch);
        return;
    }
    // Remembered before the delivery, so a name whose delivery failed is offered again next time.
    lastTarget_ = *target;
    try {
        deliverExport(scratch, QFile::encodeName(*target).toStdString());
    } catch (const std::exception& e) {
        reportFailure(e);
        return;
    }
    inform(this, QString::fromStdString(withLeadingBlank(count))
                     + (o.teams ? " teams exported." : " players exported."));
    // The window stays open for further exports; the button still rejects the dialog, only its
    // caption changes.
    cmdCancel->setText("&Close");
}
