/*
 * Zips selected files of one folder into an archive and restores archives into another folder.
 * Each half has its own drive and folder lists: a new drive sets the path, and a new path in the
 * backup half reroots the file list and selects the league's files again. A zip turns the
 * selection into a request that runs inside a wait window; its skips and warnings gather in one
 * list, which helps decide the closing message and the log. Both archive dialogs start from the
 * archive name last used, whether by a zip or a restore.
 */
#include "frmBackup.h"

#include "DriveDirLists.h"
#include "frmProcess.h"

#include "admin/BackupFiles.h"
#include "admin/NewFolder.h"
#include "admin/ZipOutcome.h"
#include "admin/ZipRestore.h"
#include "common/CoreMessage.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/Help.h"
#include "common/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <optional>

using namespace vkr::ui;

namespace {

const QString ZipFilter = QStringLiteral("Zip Files(*.zip)|*.zip");

QPushButton* button(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap icon)
{
    auto* b = new QPushButton(parent->style()->standardIcon(icon), text, parent);
    b->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one by accident.
    b->setAutoDefault(false);
    return b;
}

// The archive name a dialog gave, with ".zip" when it has no extension.
QString withZipExtension(const QString& name)
{
    // "league" becomes "league.zip", while "league.bak" keeps its own extension.
    return QFileInfo(name).suffix().isEmpty() ? name + ".zip" : name;
}

// An archive dialog starts in the folder of the last archive, with its name,
// so the user finds it where it went; before the first, in the given folder.
FileDialogRequest archiveRequest(const QString& title, const QString& lastArchive, const QString& folder)
{
    if (lastArchive.isEmpty())
        return {title, folder, {}, ZipFilter};
    // After "C:/saves/a.zip" the dialog opens in "C:/saves" with "a.zip" filled in.
    const QFileInfo last(lastArchive);
    return {title, last.absolutePath(), last.fileName(), ZipFilter};
}

} // namespace

frmBackup::frmBackup(const QString& leagueDir, QWidget* parent) : QDialog(parent)
{
    setObjectName("frmBackup");
    setWindowTitle("Icevault Backup Utility");
    // The layout must exist before buildMenus(), which hangs the menu bar on it.
    auto* box = new QVBoxLayout(this);
    buildMenus();
    box->addWidget(buildBackupFrame(), 3);
    box->addWidget(buildRestoreFrame(), 2);
    txtResultCode_ = new QLineEdit(this);
    txtResultCode_->setObjectName("txtResultCode");
    txtResultCode_->hide(); // carries the result from the wait window only
    resize(640, 620);
    // Comes last, because it sets paths and a selection on the widgets built above.
    Form_Load(leagueDir);
}

void frmBackup::buildMenus()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    auto item = [this](QMenu* menu, const char* name, const QString& text, void (frmBackup::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    item(file, "mnuZip", "&Zip Files", &frmBackup::cmdZip_Click);
    item(file, "mnuExit", "E&xit", &frmBackup::mnuExit_Click);
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    item(help, "mnuContents", "&Contents", &frmBackup::mnuContents_Click);
    item(help, "mnuUsing", "&Using the Backup Utility", &frmBackup::mnuUsing_Click);
    item(help, "mnuWebHelp", "Icevault &Web Forum", &frmBackup::mnuWebHelp_Click);
}

QWidget* frmBackup::buildBackupFrame()
{
    auto* fra = new QGroupBox("Backup League", this);
    fra->setObjectName("fraBackup");
    // The doubled ampersand shows as a single one; written once it would mark a shortcut key.
    auto* label = new QLabel("Select the location && files to backup:", fra);
    label->setObjectName("Label2");
    lists1_ = new DriveDirLists(fra, "Drive1", "Dir1");
    label->setBuddy(lists1_->driveList());

    files_ = new QFileSystemModel(this);
    // Only files are listed here; folders are chosen in the directory list beside it.
    files_->setFilter(QDir::Files);
    File1_ = new QListView(fra);
    File1_->setObjectName("File1");
    File1_->setModel(files_);
    // In this mode a plain click toggles one file and leaves the others selected, without Ctrl.
    File1_->setSelectionMode(QAbstractItemView::MultiSelection);

    chkBoxscores_ = new QCheckBox("Include 'Boxscores' sub-folder?", fra);
    chkBoxscores_->setObjectName("chkBoxscores");
    QPushButton* select = button(fra, "cmdSelect", "Select All", QStyle::SP_DialogYesButton);
    QPushButton* deselect = button(fra, "cmdDeselect", "Deselect All", QStyle::SP_DialogNoButton);
    QPushButton* zip = button(fra, "cmdZip", {}, QStyle::SP_DialogSaveButton);
    zip->setToolTip("Zip the selected files");
    zip->setAccessibleName("Zip");
    zip->setIconSize(QSize(32, 32));

    auto* grid = new QGridLayout(fra);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(lists1_->driveList(), 1, 0);
    grid->addWidget(lists1_->dirList(), 2, 0);
    grid->addWidget(File1_, 1, 1, 2, 1);
    grid->addWidget(chkBoxscores_, 3, 0, 1, 2);
    auto* row = new QHBoxLayout;
    row->addWidget(select);
    row->addWidget(deselect);
    row->addStretch();
    row->addWidget(zip);
    grid->addLayout(row, 4, 0, 1, 2);
    grid->setRowStretch(2, 1);

    // Connected before Form_Load() sets the first path, so that path changes already reach the
    // file list.
    connect(lists1_, &DriveDirLists::driveChanged, this, &frmBackup::Drive1_Change);
    connect(lists1_, &DriveDirLists::pathChanged, this, &frmBackup::Dir1_Change);
    connect(select, &QPushButton::clicked, this, &frmBackup::cmdSelect_Click);
    connect(deselect, &QPushButton::clicked, this, &frmBackup::cmdDeselect_Click);
    connect(zip, &QPushButton::clicked, this, &frmBackup::cmdZip_Click);
    return fra;
}

QWidget* frmBackup::buildRestoreFrame()
{
    auto* fra = new QGroupBox("Restore League", this);
    fra->setObjectName("fraRestore");
    auto* label = new QLabel("Select the location to restore the files to:", fra);
    label->setObjectName("Label1");
    lists2_ = new DriveDirLists(fra, "Drive2", "Dir2");
    label->setBuddy(lists2_->driveList());
    QPushButton* folder = button(fra, "cmdFolder", "Create New Folder", QStyle::SP_FileDialogNewFolder);
    QPushButton* restore = button(fra, "cmdRestore", {}, QStyle::SP_DialogOpenButton);
    restore->setToolTip("Restore an archive into this folder");
    restore->setAccessibleName("Restore");
    restore->setIconSize(QSize(32, 32));

    auto* grid = new QGridLayout(fra);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(lists2_->driveList(), 1, 0);
    grid->addWidget(lists2_->dirList(), 2, 0, 2, 1);
    grid->addWidget(folder, 2, 1, Qt::AlignTop);
    grid->addWidget(restore, 3, 1, Qt::AlignBottom | Qt::AlignRight);
    grid->setColumnStretch(0, 1);

    // Only the drive is followed in this half: there is no file list to refresh, and the path is
    // read when a restore or a new folder needs it.
    connect(lists2_, &DriveDirLists::driveChanged, this, &frmBackup::Drive2_Change);
    connect(folder, &QPushButton::clicked, this, &frmBackup::cmdFolder_Click);
    connect(restore, &QPushButton::clicked, this, &frmBackup::cmdRestore_Click);
    return fra;
}

void frmBackup::Form_Load(const QString& leagueDir)
{
    warnings_.clear();
    // Without a league folder both halves start in the program's current folder.
    const QString start = leagueDir.isEmpty() ? QDir::currentPath() : leagueDir;
    // The drive goes first: a drive change sets the path to that drive, which would overwrite a
    // path set earlier.
    lists1_->setDriveOf(start);
    lists1_->setPath(start);
    // Called here as well, so the first selection does not depend on setPath() reporting a change.
    // A second pass alters nothing, since it only adds the same files.
    SelectLeagueFiles();
    lists2_->setDriveOf(start);
    lists2_->setPath(start);
}

void frmBackup::Drive1_Change() { lists1_->setPath(lists1_->drive()); }

void frmBackup::Dir1_Change()
{
    const QString dir = lists1_->path();
    files_->setRootPath(dir);
    // setRootPath() only tells the model which folder to load and watch; the view needs its own
    // root index to show that folder.
    File1_->setRootIndex(files_->index(dir));
    File1_->selectionModel()->clearSelection(); // the list now holds other files
    SelectLeagueFiles();
}

void frmBackup::Drive2_Change() { lists2_->setPath(lists2_->drive()); }

void frmBackup::SelectLeagueFiles()
{
    // The directory is read here rather than waiting for the list to fill,
    // so that the selection stands as soon as the directory is shown.
    const QDir dir(lists1_->path());
    // Select adds to the selection, so files the user has already picked stay picked.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (vkr::isLeagueDataFile(name.toStdString()))
            File1_->selectionModel()->select(files_->index(dir.filePath(name)), QItemSelectionModel::Select);
}

void frmBackup::cmdSelect_Click()
{
    const QDir dir(lists1_->path());
    // Takes every file without the name test of SelectLeagueFiles(); sub-folders are left out by
    // the filter.
    for (const QString& name : dir.entryList(QDir::Files))
        File1_->selectionModel()->select(files_->index(dir.filePath(name)), QItemSelectionModel::Select);
}

void frmBackup::cmdDeselect_Click() { File1_->selectionModel()->clearSelection(); }

std::vector<std::string> frmBackup::selectedFiles() const
{
    std::vector<std::string> names;
    for (const QModelIndex& i : File1_->selectionModel()->selectedIndexes())
        if (i.column() == 0)
            names.push_back(files_->fileName(i).toStdString());
    // The selection model gives no useful order, so the names are sorted and the request does not
    // depend on the order of clicks. The comparison is by bytes: "B.dat" comes before "a.dat".
    std::sort(names.begin(), names.end());
    return names;
}

QString frmBackup::GetTempDir() const { return QDir::tempPath(); }

void frmBackup::cmdZip_Click()
{
    // Cleared before the dialog, so a cancelled zip empties the previous log as well.
    warnings_.clear();
    FileDialogRequest ask = archiveRequest("Save Zipfile as...", lastArchive_, lists1_->path());
    ask.defaultSuffix = QStringLiteral("zip");
    // The window is shown while the league is closed: its folder is guarded instead.
    const std::optional<QString> name =
        dialogs().saveFile(this, ask, GuardedLeague::folder(closedLeagueFolder_));
    if (!name || name->isEmpty())
        return; // cancelled: nothing is zipped and nothing is said
    // Kept before the zip runs, so the next dialog offers this name even if the zip fails.
    lastArchive_ = *name;
    const vkr::ZipRequest request{lastArchive_.toStdString(), lists1_->path().toStdString(), selectedFiles(),
                                  chkBoxscores_->isChecked()};
    guarded(this, "The files could not be zipped.", [&] { runZip(request); });
}

void frmBackup::runZip(const vkr::ZipRequest& request)
{
    // The job is handed to the wait window and leaves its result in failureText_ and the hidden
    // text field; both are read only after exec() has returned.
    frmProcess wait(
        [&] {
            const vkr::ZipResult r = vkr::zipFiles(request, [this](const vkr::ZipEvent& e) {
                // Skipped files go to one handler and every other kind of event to the other; both
                // append to warnings_, which must be complete before the outcome is worked out
                // below.
                if (e.kind == vkr::ZipEvent::Kind::Skipped)
                    Zip_SkippingFile(e.file, e.code);
                else
                    Zip_Warning(e.file, e.code);
            });
            failureText_ = r.description;
            txtResultCode_->setText(QString::number(r.code));
        },
        this);
    wait.exec();
    resultCode_ = txtResultCode_->text().toInt();

    // The outcome is drawn from the result code, the reason and the collected warnings. Writing a
    // log and showing a message are separate choices, so either can happen without the other.
    const vkr::ZipOutcome outcome = vkr::zipOutcome({resultCode_, failureText_}, warnings_);
    if (outcome.writeLog) {
        const std::string error = vkr::writeWarningLog(request.baseDir, outcome.logText);
        // An empty text means the log was written. A failure here only warns, and the message
        // about the zip itself still follows.
        if (!error.empty())
            warn(this, QString("The log file %1 cannot be written: %2")
                           .arg(QDir(lists1_->path()).filePath(vkr::WarningLogName), QString::fromStdString(error)));
    }
    if (outcome.message)
        showMessage(this, *outcome.message);
}

void frmBackup::Zip_SkippingFile(const std::string& file, int reason)
{
    warnings_.push_back({vkr::ZipEvent::Kind::Skipped, file, reason});
}

void frmBackup::Zip_Warning(const std::string& file, int code)
{
    warnings_.push_back({vkr::ZipEvent::Kind::Warning, file, code});
}

void frmBackup::cmdRestore_Click()
{
    const FileDialogRequest ask = archiveRequest("Choose Zipfile to open...", lastArchive_, lists2_->path());
    const std::optional<QString> name = dialogs().openFile(this, ask);
    if (!name || name->isEmpty())
        return;
    QString archive = *name;
    // A name typed without its extension is completed only when it does not exist as typed and the
    // completed one does: "backup" opens "backup.zip" only if there is no file "backup". Otherwise
    // the name goes on unchanged.
    if (!QFileInfo::exists(archive) && QFileInfo::exists(withZipExtension(archive)))
        archive = withZipExtension(archive);
    lastArchive_ = archive;
    guarded(this, "The archive could not be restored.", [&] {
        vkr::RestoreResult result;
        {
            // Held in an optional so that the question below can end the hourglass and start a new
            // one. The enclosing block ends it for good before the result is shown.
            std::optional<WaitCursor> busy(std::in_place);
            // A waiting journal set aside, or stale split files removed, only
            // when the user says so; the pointer is the usual one meanwhile.
            const auto ask = [&](const vkr::MessageText& question) {
                busy.reset();
                // Any answer other than Yes counts as a No.
                const bool yes = showMessage(this, question) == Answer::Yes;
                busy.emplace();
                return yes;
            };
            result = vkr::restoreArchive(archive.toStdString(), lists2_->path().toStdString(), vkr::freeSpace, ask);
        }
        if (!result.declined) // a No ends the restore without a word, as Cancel does
            showMessage(this, vkr::restoreMessage(result));
    });
}

void frmBackup::cmdFolder_Click()
{
    // Cancel gives the empty name, which names the restore folder itself.
    const QString name = dialogs().input(this, "Enter name for new folder:", "Create new folder").value_or(QString());
    // The message and the path are handled apart: a message is shown if there is one, and the
    // restore list moves to the folder only when a path came back.
    const vkr::NewFolderResult r = vkr::createChildFolder(lists2_->path().toStdString(), name.toStdString());
    if (r.message)
        showMessage(this, *r.message);
    if (!r.path.empty())
        lists2_->setPath(QString::fromStdString(r.path));
}

// hide() sends no close event, so unloaded_ stays false and the window can be shown again as it
// was left.
void frmBackup::mnuExit_Click() { hide(); }

void frmBackup::mnuContents_Click() { ShowHelpContents(ProgramHelp); }

void frmBackup::mnuUsing_Click() { ShowHelpContext(ProgramHelp, BackupHelpContext); }

void frmBackup::mnuWebHelp_Click() { OpenWebTopic(ForumTopic, this); }

void frmBackup::closeEvent(QCloseEvent* e)
{
    // Set only on a close event, which is how unloaded() tells the close box from Exit.
    unloaded_ = true;
    QDialog::closeEvent(e);
}
