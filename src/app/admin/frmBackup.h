#pragma once
// The backup window: zips chosen files of a league directory (by default its
// data files, and on request its box-score folder) into an archive, and
// restores an archive into a chosen folder. It works while the league's
// files are closed and writes nothing to them itself (the zip and the
// restore run the folder's recovery first); what a restore needs the
// user's word for is asked here, the core staying without dialogs.

#include "admin/LeagueZip.h"

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QFileSystemModel;
class QLineEdit;
class QListView;

namespace vkr::ui {
class DriveDirLists;
}

class frmBackup : public QDialog {
    Q_OBJECT
public:
    // leagueDir: the directory of the league the main window shows.
    explicit frmBackup(const QString& leagueDir, QWidget* parent = nullptr);

    // Closed with the window's close box: the next showing starts afresh.
    // Exit only hides the window, which keeps its lists and its log.
    bool unloaded() const { return unloaded_; }

    // The folder of the league the main window closed while this window is
    // up: its league files stay refused as zip targets, though no league is open.
    void setClosedLeagueFolder(std::string folder) { closedLeagueFolder_ = std::move(folder); }

    void SelectLeagueFiles();
    // The system's folder for temporary files.
    QString GetTempDir() const;

    // The warning log of the last zip: every skipped file and warning, in order.
    const std::vector<vkr::ZipEvent>& warnings() const { return warnings_; }
    int ResultCode() const { return resultCode_; }

    void Drive1_Change();
    void Dir1_Change();
    void Drive2_Change();
    void cmdSelect_Click();
    void cmdDeselect_Click();
    void cmdFolder_Click();
    void cmdZip_Click();
    void cmdRestore_Click();
    void mnuExit_Click();
    void mnuContents_Click();
    void mnuUsing_Click();
    void mnuWebHelp_Click();
    // The zip's reports, as it meets each file.
    void Zip_SkippingFile(const std::string& file, int reason);
    void Zip_Warning(const std::string& file, int code);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load(const QString& leagueDir);
    void buildMenus();
    QWidget* buildBackupFrame();
    QWidget* buildRestoreFrame();
    std::vector<std::string> selectedFiles() const;
    void runZip(const vkr::ZipRequest& request);

    vkr::ui::DriveDirLists* lists1_ = nullptr;
    vkr::ui::DriveDirLists* lists2_ = nullptr;
    QListView* File1_ = nullptr;
    QFileSystemModel* files_ = nullptr;
    QCheckBox* chkBoxscores_ = nullptr;
    QLineEdit* txtResultCode_ = nullptr;

    std::vector<vkr::ZipEvent> warnings_;
    int resultCode_ = 0;
    std::string failureText_; // what the last failed zip gave as the reason
    QString lastArchive_;     // the archive dialogs start from it
    std::string closedLeagueFolder_;
    bool unloaded_ = false;
};
