#pragma once
// The box-score window ("Box Score Generator"): the games of one game file
// in a list, the box-score kind and options, and the game file's upkeep
// (copy, move, delete, captions, name repair). Modeless, one at a time, with
// no owner; the main window's Tools > Brevix Utility shows it. While it is
// open, Help > Contents of every window shows the box-score help page.

#include "boxscore/BoxScoreBuilders.h"
#include "boxscore/BrevixCommands.h"
#include "boxscore/GameFile.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QListWidget;
class QRadioButton;
class QToolButton;

namespace vkr::ui {
class LeagueSession;
class LeagueContext;
class PrintBatch;
}

class frmBrevix : public QMainWindow {
    Q_OBJECT
public:
    frmBrevix(vkr::ui::LeagueSession& session, vkr::ui::LeagueContext& league, QWidget* parent = nullptr);
    ~frmBrevix() override;

    // Flags of the Open dialog.
    static constexpr int MustExistFlag = 4096; // the file must exist
    static constexpr int AskCreateFlag = 8192; // ask before a missing file is created

    // Game file access: open path as the window's kind of game file into f,
    // telling every failure; with fillList the path box and the list show it.
    bool OpenGameFile(vkr::GameFile& f, const QString& path, bool fillList);
    // The Open dialog, then OpenGameFile on the file chosen.
    bool OpenFile(vkr::GameFile& f, int flags, const QString& title, bool fillList);
    // File > Open: the shown file closed and another chosen until one opens
    // or the dialog is cancelled.
    void DoOpenFile();

    // Game file upkeep; mode 0 copy, 1 move, 2 delete.
    void CopyMoveGames(int mode);
    // True when the games were removed.
    bool DeleteGames(int mode);
    void ChangeCaption();
    void FixGameFileNames();

    // Saves the selected games' box scores through the save options.
    void DoSave();

    // The box score of the game at list position gameIndex (record
    // gameIndex + 1) with the kind and options chosen; sets the matchup.
    vkr::BuiltBoxScore CreateBoxScore(int gameIndex);
    vkr::BuiltBoxScore CreateNewspaperSummary(int gameIndex);
    // The kind chosen: the newspaper builder or the text box score.
    vkr::BuiltBoxScore buildChosenKind(int gameIndex);
    const QString& gameMatchup() const { return gameMatchup_; }
    // One print document for the game in the command's batch; false when a
    // failure was reported or the PDF file was not chosen.
    bool PrintGame(int gameIndex, vkr::ui::PrintBatch& batch);
    // Every selected game in list order, stopping at the first that fails;
    // without a printer all of them go into one PDF file.
    void DoPrint();
    // The game's box score in the preview window, shown modally.
    void PrintPreview(int gameIndex);
    // What a drag out of the list carries: the current game's text box
    // score as plain text; nullptr without a current game.
    QMimeData* dragData();

    // The window's unload: options written, game file closed, help page
    // given back. Runs once, when the window goes.
    void Form_Unload();
    // The program ends from the main window while this window is open: the
    // window's unload does not run, so its options are not written (the
    // game file is still closed and the help page given back).
    void endWithProgram() { writeOptionsAtUnload_ = false; }

    const vkr::GameFile& gameFile() const { return gameFile_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key = {});
    void Form_Load();
    void connectCommands();
    void guardedCommand(const QString& what, const std::function<void()>& fn);

    // The dialog part of OpenFile: the chosen path, or nothing on Cancel.
    std::optional<QString> chooseGameFile(int flags, const QString& title);
    // The one-file save dialog; nothing on Cancel.
    std::optional<QString> chooseSaveFile(int format);
    // The list shows the games of gameFile_ (after a rebuild or a refill).
    void fillList();
    void setListLine(int row, const std::string& line);
    std::vector<int> selectedRecords(bool selected) const;
    // The selection-driven enabling; only a change of selection applies it.
    void lstGames_SelectionChanged();
    void applyStates(const vkr::BrevixCommandStates& s);
    void showToolTip(QToolButton* button, int y);
    vkr::BoxScoreOptions boxScoreOptions() const;
    vkr::GameRecord readGame(int gameIndex) const;
    void lstGames_DblClick();
    // The drag starts once the pressed mouse has moved the platform's distance.
    bool dragFilter(QEvent* event);

    vkr::ui::LeagueSession& session_;
    vkr::ui::LeagueContext& league_;
    QString leaguePath_;         // the league directory, taken once at Load
    vkr::GameFile gameFile_;     // the game file shown
    bool gameFileChosen_ = false;
    int filterIndex_ = 1;        // the Open dialog's filter index
    QString dialogFileName_;     // the dialog's last file name
    QString helpPageBefore_;
    bool unloaded_ = false;
    bool writeOptionsAtUnload_ = true;
    bool refilling_ = false;
    QString gameMatchup_;        // of the last box score built
    QPoint dragStart_;
    bool dragArmed_ = false;

    QToolButton* cmdOpen_ = nullptr;
    QToolButton* cmdSave_ = nullptr;
    QToolButton* cmdPrint_ = nullptr;
    QToolButton* cmdPreview_ = nullptr;
    QLabel* pnlToolTips_ = nullptr;
    QGroupBox* fraBoxScore_ = nullptr;
    std::array<QRadioButton*, 3> optType_{};
    QListWidget* lstGames_ = nullptr;
    QLineEdit* txtPath_ = nullptr;
};
