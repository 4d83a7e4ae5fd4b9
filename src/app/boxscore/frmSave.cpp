/*
 * Builds and runs the options dialog that comes up before a box score is saved. The constructor
 * creates the controls and loads the remembered choices into them; after that the click and text
 * slots keep fileOptionIndex_, existingOptionIndex_ and remembered_ in step with the screen. Those
 * members and the suffix box feed the settings, while the public getters read the controls
 * themselves, so a caller must ask before the dialog is destroyed. The settings are written in
 * Form_Unload, reached through done() on a cancel and from the caller or the destructor after OK.
 */
#include "frmSave.h"

#include "boxscore/SaveFolder.h"
#include "boxscore/frmHTML.h"
#include "common/Dialogs.h"
#include "common/ExitHelpMenus.h"
#include "common/FieldRoutines.h"
#include "common/Settings.h"
#include "common/SettingsWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace vkr::ui;

namespace {

// The parent matters as much as the layout: Qt makes radio buttons with the same parent exclude
// each other, so giving each group its own frame keeps the groups independent.
QRadioButton* option(QWidget* parent, QLayout* layout, const QString& name, const QString& caption)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

} // namespace

// Form_Load dereferences the controls, so buildControls has to come first.
frmSave::frmSave(bool newspaper, QWidget* parent) : QDialog(parent), newspaper_(newspaper)
{
    setObjectName("frmSave");
    setWindowTitle("Box Score Options");
    setModal(true);
    buildControls();
    Form_Load();
}

// Covers an accepted dialog whose caller did not run Form_Unload; after an earlier run the
// unloaded_ flag makes this a no-op.
frmSave::~frmSave() { Form_Unload(); }

void frmSave::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(addExitHelpMenus(this, QKeySequence(Qt::Key_F1)));
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    QGroupBox* fraFiles = frame(this, "fraFiles", "File Options");
    auto* files = new QVBoxLayout(fraFiles);
    const char* fileCaptions[4] = {"Save all to a single file...", "Separate based on visiting team",
                                   "Separate based on home team", "Save each game to a separate file"};
    for (int i = 0; i < 4; ++i) {
        optFile_[i] = option(fraFiles, files, QStringLiteral("optFile_%1").arg(i), fileCaptions[i]);
        // clicked is emitted for the user's choice but not for setChecked(), which is why
        // Form_Load calls optFile_Click itself. The index is captured by value because the loop
        // variable is gone when the slot runs.
        connect(optFile_[i], &QRadioButton::clicked, this, [this, i] { optFile_Click(i); });
    }
    grid->addWidget(fraFiles, 0, 0);

    QGroupBox* fraExisting = frame(this, "fraExisting", "How to handle existing files");
    auto* existing = new QVBoxLayout(fraExisting);
    optExisting_[0] = option(fraExisting, existing, "optExisting_0", "Append to any existing files");
    optExisting_[1] = option(fraExisting, existing, "optExisting_1", "Discard / replace any existing files");
    for (int i = 0; i < 2; ++i)
        connect(optExisting_[i], &QRadioButton::clicked, this, [this, i] { existingOptionIndex_ = i; });
    grid->addWidget(fraExisting, 1, 0);

    QGroupBox* fraFormat = frame(this, "fraFormat", "Format");
    auto* formats = new QVBoxLayout(fraFormat);
    const char* formatCaptions[3] = {"Text File", "HTML Format", "ASCX Format"};
    for (int i = 0; i < 3; ++i) {
        optFormat_[i] = option(fraFormat, formats, QStringLiteral("optFormat_%1").arg(i), formatCaptions[i]);
        connect(optFormat_[i], &QRadioButton::clicked, this, [this, i] { optFormat_Click(i); });
    }
    cmdHTML_ = new QPushButton("&Settings...", fraFormat);
    cmdHTML_->setObjectName("cmdHTML");
    // With auto default left on, Enter would press this button whenever it has the focus. It is
    // turned off for Browse and Cancel too, so Enter there goes to OK.
    cmdHTML_->setAutoDefault(false);
    formats->addWidget(cmdHTML_);
    connect(cmdHTML_, &QPushButton::clicked, this, [this] {
        frmHTML colours(this);
        colours.exec();
    });
    grid->addWidget(fraFormat, 0, 1);

    QGroupBox* leagues = frame(this, "SSFrame1", "SSFrame1");
    auto* leagueRow = new QVBoxLayout(leagues);
    // None of the three is checked at the start, and classPrefix() then answers Duno.
    optTERO_ = option(leagues, leagueRow, "optTERO", "TERO");
    optMirva_ = option(leagues, leagueRow, "optMirva", "MIRVA");
    optDUNO_ = option(leagues, leagueRow, "optDUNO", "DUNO");
    grid->addWidget(leagues, 1, 1);

    // The folder of files named by team codes; no drives on this system.
    QGroupBox* location = frame(this, "Frame1", "Location");
    auto* where = new QHBoxLayout(location);
    dirSave_ = new QLineEdit(location);
    dirSave_->setObjectName("dirSave");
    dirSave_->setAccessibleName("Folder");
    cmdBrowse_ = new QPushButton("Browse...", location);
    cmdBrowse_->setObjectName("cmdBrowse");
    cmdBrowse_->setAutoDefault(false);
    connect(cmdBrowse_, &QPushButton::clicked, this, &frmSave::cmdBrowse_Click);
    where->addWidget(dirSave_, 1);
    where->addWidget(cmdBrowse_);
    grid->addWidget(location, 2, 0, 1, 2);

    auto* names = new QGridLayout;
    lblExt_ = new QLabel("Default file extension:", this);
    lblExt_->setObjectName("lblExt");
    txtExt_ = new QLineEdit("txt", this);
    txtExt_->setObjectName("txtExt");
    // The limit applies to setText() as well, so a longer remembered extension is shown cut to
    // four characters.
    txtExt_->setMaxLength(4);
    lblExt_->setBuddy(txtExt_);
    lblSuffix_ = new QLabel("File name suffix:", this);
    lblSuffix_->setObjectName("lblSuffix");
    txtSuffix_ = new QLineEdit(this);
    txtSuffix_->setObjectName("txtSuffix");
    lblSuffix_->setBuddy(txtSuffix_);
    selectAllOnFocus(txtExt_);
    selectAllOnFocus(txtSuffix_);
    // Connected after the box got its opening "txt", so that this first text does not reach
    // rememberExtension().
    connect(txtExt_, &QLineEdit::textChanged, this, &frmSave::txtExt_Change);
    names->addWidget(lblExt_, 0, 0);
    names->addWidget(txtExt_, 0, 1);
    names->addWidget(lblSuffix_, 1, 0);
    names->addWidget(txtSuffix_, 1, 1);
    outer->addLayout(names);

    auto* buttons = new QHBoxLayout;
    auto* cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmSave::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
}

// Fills the controls from the stored options. The stored numbers serve directly as array
// subscripts, so they must be 0 to 3 for the file mode and 0 or 1 for existing files. No format is
// checked here: checkedFormat() answers NoFormat until the user picks one.
void frmSave::Form_Load()
{
    vkr::Settings settings(QStringLiteral("Brevix"));
    remembered_ = vkr::SaveOptions::read(settings);
    optFile_[remembered_.fileMode]->setChecked(true);
    optFile_Click(remembered_.fileMode);
    txtSuffix_->setText(remembered_.suffix);
    optExisting_[remembered_.existing]->setChecked(true);
    existingOptionIndex_ = remembered_.existing;
    {
        // The opening extension belongs to no format yet: it must not be
        // taken as the text extension (an HTML one would overwrite it).
        const QSignalBlocker quiet(txtExt_);
        txtExt_->setText(remembered_.startExtension(newspaper_));
    }

    // A remembered folder that is gone leaves the box on the current folder.
    const QString start = SaveFolder();
    dirSave_->setText(QDir::toNativeSeparators(!start.isEmpty() && QFileInfo(start).isDir() ? start
                                                                                           : QDir::currentPath()));

    // For a box score that is not the Newspaper kind, text remains the one format that can be
    // picked.
    optFormat_[1]->setEnabled(newspaper_);
    optFormat_[2]->setEnabled(newspaper_);
    cmdHTML_->setEnabled(newspaper_);
}

// Starts from remembered_, which carries the extensions gathered by txtExt_Change, and replaces
// the three values that are tracked elsewhere.
void frmSave::Form_Unload()
{
    if (unloaded_)
        return;
    // Set before the write, so that a later call, such as the destructor's, does not write a
    // second time.
    unloaded_ = true;
    vkr::SaveOptions o = remembered_;
    o.fileMode = fileOptionIndex_;
    o.existing = existingOptionIndex_;
    o.suffix = txtSuffix_->text();
    writeSettings(this, [&] {
        vkr::Settings settings(QStringLiteral("Brevix"));
        o.write(settings);
    });
}

// Both accept() and reject() arrive here. After OK the settings stay unwritten until the caller
// runs Form_Unload or the dialog is destroyed.
void frmSave::done(int result)
{
    // Every way out but OK ends the window here.
    if (result != QDialog::Accepted)
        Form_Unload();
    QDialog::done(result);
}

// Overrides what Form_Load enabled for a newspaper. It changes the enabled state and not which
// button is checked.
void frmSave::disableRichFormats()
{
    optFormat_[1]->setEnabled(false);
    optFormat_[2]->setEnabled(false);
    cmdHTML_->setEnabled(false);
}

// Records the choice for the settings and enables the fields it needs. Index 0 turns folder,
// extension and suffix off; 1 and 2 turn on folder and extension; 3 turns on the suffix as well.
void frmSave::optFile_Click(int index)
{
    fileOptionIndex_ = index;
    // One file is named in the save dialog: no folder, no extension.
    const bool named = index != 0;
    dirSave_->setEnabled(named);
    cmdBrowse_->setEnabled(named);
    lblExt_->setEnabled(named);
    txtExt_->setEnabled(named);
    lblSuffix_->setEnabled(index == 3);
    txtSuffix_->setEnabled(index == 3);
}

// The clicked button is already checked when this runs, so the txtExt_Change set off by setText()
// passes on the new format, not the previous one. If the text stays the same, no change is
// signalled.
void frmSave::optFormat_Click(int index) { txtExt_->setText(remembered_.extensionFor(index)); }

void frmSave::txtExt_Change(const QString& text) { remembered_.rememberExtension(text, newspaper_, checkedFormat()); }

// A cancelled dialog returns no value and leaves the box as it was.
void frmSave::cmdBrowse_Click()
{
    if (const auto dir = dialogs().chooseDirectory(this, "Location", dirSave_->text()))
        dirSave_->setText(QDir::toNativeSeparators(*dir));
}

void frmSave::cmdOK_Click()
{
    // Files named by team or game go into the folder: a blank one would put
    // them in the file-system root.
    if (fileMode() != 0 && folder().isEmpty()) {
        warn(this, QStringLiteral("Please choose the folder (Location) for the box score files."));
        dirSave_->setFocus();
        return;
    }
    // Form_Load reads this value when the next dialog opens, so a folder is carried over after OK
    // but not after Cancel.
    SaveFolder() = folder();
    accept();
}

// Buttons in one frame exclude each other, so the direction of the search does not change the
// result. The array index doubles as the format number.
int frmSave::checkedFormat() const
{
    for (int i = 2; i >= 0; --i)
        if (optFormat_[i]->isChecked())
            return i;
    return vkr::NoFormat;
}

// Mode 3 is inferred: it is the answer when none of the first three buttons is checked.
int frmSave::fileMode() const
{
    for (int i = 0; i < 3; ++i)
        if (optFile_[i]->isChecked())
            return i;
    return 3;
}

bool frmSave::append() const { return optExisting_[0]->isChecked(); }

// max() turns NoFormat into text, which relies on NoFormat being the lower number.
int frmSave::format() const { return std::max(checkedFormat(), static_cast<int>(vkr::TextFormat)); }

// Reverses the toNativeSeparators() used to fill the box. A box holding just blanks comes back
// empty, which is what cmdOK_Click tests for.
QString frmSave::folder() const { return QDir::fromNativeSeparators(dirSave_->text().trimmed()); }

QString frmSave::extension() const { return txtExt_->text().trimmed(); }

QString frmSave::suffix() const { return txtSuffix_->text().trimmed(); }

vkr::ClassPrefix frmSave::classPrefix() const
{
    if (optTERO_->isChecked())
        return vkr::ClassPrefix::Tero;
    if (optMirva_->isChecked())
        return vkr::ClassPrefix::Mirva;
    return vkr::ClassPrefix::Duno;
}
