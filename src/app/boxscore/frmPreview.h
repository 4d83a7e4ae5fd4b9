#pragma once
// The preview of one box score ("Box Score"): the text read-only in a
// fixed-pitch face, the game's matchup, print and save, Select All and Copy.
// It keeps its place, size and state in the settings between uses.

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace vkr::ui {
class LeagueSession;
}

class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(vkr::ui::LeagueSession& session, QWidget* parent = nullptr);

    // The box score shown: single-byte text with CR LF lines and form feeds.
    void setBoxScore(const std::string& text);
    const std::string& boxScore() const { return text_; }
    void setGame(const QString& matchup);

    // Prints the text shown as one document.
    void DoPrint();
    // Saves the text as shown through the save options.
    void DoSave();
    // Where the one-file save dialog starts: the shown game file's folder.
    void setGameFileFolder(const QString& folder) { gameFileFolder_ = folder; }

    // Settings "Display" keys and their defaults, in twips.
    static constexpr int DefaultTop = 90, DefaultLeft = 1125, DefaultHeight = 6690, DefaultWidth = 7735;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void Form_Load();
    void Form_Unload();
    void copySelection();
    void showToolTip(QToolButton* button, int y);
    int twipsToX(double twips) const;
    int twipsToY(double twips) const;
    double xToTwips(int px) const;
    double yToTwips(int px) const;

    vkr::ui::LeagueSession& session_;
    std::string text_;
    QString gameFileFolder_;
    bool unloaded_ = false;
    QPlainTextEdit* txtBoxScore_ = nullptr;
    QLabel* lblGame_ = nullptr;
    QToolButton* cmdSave_ = nullptr;
    QToolButton* cmdPrint_ = nullptr;
    QLabel* pnlToolTips_ = nullptr;
    QWidget* surface_ = nullptr;
};
