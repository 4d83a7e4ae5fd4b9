#pragma once
// The league records editor: the record book's individual, team and game
// records on three tabs, one row per entry. It opens the book's files when it
// is made, saves into the split files, and joins them into RECORD.DAT when it
// closes after a successful save.

#include "stats/RecordBook.h"
#include "stats/RecordBookFiles.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <map>

class QAction;
class QLineEdit;
class QMenu;
class QTabWidget;

class frmRecords : public QDialog {
    Q_OBJECT
public:
    // Opens the book of the league in leagueDir. When that fails the user has
    // been told and opened() is false: the window closed itself.
    frmRecords(const QString& leagueDir, bool& autoSaveOn, QWidget* parent = nullptr);
    ~frmRecords() override;

    bool opened() const { return opened_; }

    // Writes every entry into the split files after checking them all; false
    // (and nothing written) when an entry was refused or a write failed.
    bool SaveRecords();

    // Any box by objectName ("txtIndValue_9").
    QLineEdit* box(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape closes through the same question

private:
    void buildMenus();
    QWidget* buildTab(vkr::BookBlock block);
    void showBook(const vkr::RecordBook& book);
    // The closing question and the join; false when the window stays open.
    bool Form_Unload();

    bool& autoSaveOn_;
    bool opened_ = false;
    bool closing_ = false;
    vkr::RecordBookFiles files_;
    vkr::RecordBook book_;  // as read, then as last saved
    QTabWidget* tabRecords_ = nullptr;
    QAction* mnuFileSave_ = nullptr;
    QAction* mnuOptAutosave_ = nullptr;
    std::map<QString, QLineEdit*> boxes_;
};
