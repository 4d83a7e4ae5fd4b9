#pragma once
// The league records editor: the record book's individual, team and game
// records on three tabs, one row per entry. It opens the book's files when it
// is made; a save writes the split files and RECORD.DAT in one change
// (RecordBookFiles), and closing lets go of the files.

#include "stats/RecordBook.h"
#include "stats/RecordBookFiles.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QTabWidget;

namespace vkr::ui {
class LeagueSession;
class FormBinder;
}

class frmRecords : public QDialog {
    Q_OBJECT
public:
    // Opens the book of the session's league. When that fails the user has
    // been told and opened() is false: the window closed itself.
    explicit frmRecords(vkr::ui::LeagueSession& session, QWidget* parent = nullptr);
    ~frmRecords() override;

    bool opened() const { return opened_; }

    // Writes every entry into the split files and RECORD.DAT after checking
    // them all; false (and nothing written) when an entry was refused or a
    // write failed.
    bool SaveRecords();

protected:
    void reject() override;  // the close box, Escape and File > Exit

private:
    void buildMenus();
    QWidget* buildTab(vkr::BookBlock block);
    QLineEdit* valueBox(vkr::BookBlock block, int entry) const;
    // The closing question; false when the window stays open.
    bool Form_Unload();

    vkr::ui::LeagueSession& session_;
    bool opened_ = false;
    bool closing_ = false;
    vkr::RecordBookFiles files_;
    vkr::RecordBook book_;  // as read, then as last saved
    vkr::ui::FormBinder* boxes_ = nullptr;
    QTabWidget* tabRecords_ = nullptr;
    QAction* mnuFileSave_ = nullptr;
    QAction* mnuOptAutosave_ = nullptr;
};
