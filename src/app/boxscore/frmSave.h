#pragma once
// The save options ("Box Score Options"): one file or several, replace or
// append, format, extension, suffix, folder and the league prefix of web
// control class names. Shown modally before every save; OK leaves it for the
// caller to read (exec() returns Accepted), while Cancel, Exit and the close
// box end it. Every end writes the choices to the settings, "Format" as "3".

#include "boxscore/NewspaperMarkup.h"
#include "boxscore/SaveOptions.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSave : public QDialog {
    Q_OBJECT
public:
    // newspaper: the box-score window shows the Newspaper kind.
    explicit frmSave(bool newspaper, QWidget* parent = nullptr);
    ~frmSave() override;

    // The preview saves its text as shown: only the text format is offered.
    void disableRichFormats();

    // The choices, read by the caller after OK.
    int fileMode() const;                // 0 one file, 1 visitor, 2 home, 3 per game
    bool append() const;                 // "Append to any existing files"
    int format() const;                  // SaveFormat, text when none is chosen
    QString folder() const;              // the folder box
    QString extension() const;           // trimmed
    QString suffix() const;              // trimmed
    vkr::ClassPrefix classPrefix() const;

    // Writes the settings once; the caller runs it when it is done.
    void Form_Unload();

    void done(int result) override;

private:
    void buildControls();
    void Form_Load();
    void optFile_Click(int index);
    void optFormat_Click(int index);
    void txtExt_Change(const QString& text);
    void cmdBrowse_Click();
    void cmdOK_Click();
    int checkedFormat() const;

    bool newspaper_;
    bool unloaded_ = false;
    vkr::SaveOptions remembered_;   // extensions, suffix and the two choices
    int fileOptionIndex_ = 0;
    int existingOptionIndex_ = 0;

    std::array<QRadioButton*, 4> optFile_{};
    std::array<QRadioButton*, 2> optExisting_{};
    std::array<QRadioButton*, 3> optFormat_{};
    QPushButton* cmdHTML_ = nullptr;
    QRadioButton* optTERO_ = nullptr;
    QRadioButton* optMirva_ = nullptr;
    QRadioButton* optDUNO_ = nullptr;
    QLineEdit* dirSave_ = nullptr;
    QPushButton* cmdBrowse_ = nullptr;
    QLabel* lblExt_ = nullptr;
    QLineEdit* txtExt_ = nullptr;
    QLabel* lblSuffix_ = nullptr;
    QLineEdit* txtSuffix_ = nullptr;
};
