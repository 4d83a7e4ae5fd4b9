#pragma once
// The colours and the bold and italic of the HTML box scores, chosen on a
// sample page: the window's page is the page background, and every sample
// label belongs to one of six text elements. A click on a label selects its
// element; colour, Bold and Italic then change every label of that element
// at once; Save stores them in the "Brevix" settings, section "HTML", where
// the page builders read them. Modal; opened by the save options' Settings
// button, it talks to the rest of the program only through the settings.

#include "boxscore/HTMLColorSettings.h"

#include <QDialog>
#include <QList>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class frmHTML : public QDialog {
    Q_OBJECT
public:
    explicit frmHTML(QWidget* parent = nullptr);

    // Element numbers of the window: 0 is the page background.
    enum Element { Background, Headings, Labels, Visiting, Home, LineScores, Details };

    void GetSettings();
    // False (and told) when the store could not be written.
    bool SaveSettings();
    void SetNewFont();
    // A click on a sample label (lblBackground for the background).
    void SelectElement(int element, int index);
    void cmdColor_Click();

    int currentElement() const { return CurrentElement; }
    bool stylesDirty() const { return StylesDirty; }
    // Closing with unsaved changes asks; Cancel keeps the window open.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSample();
    QWidget* buildControls();
    void buildMenus(class QVBoxLayout* page);
    QLabel* sample(int element, const QString& text, double points = 0);
    void showLooks();
    void showBackground();
    void ChangeBackground();
    void ChangeElement(int element);
    void setDirty(bool dirty);
    static std::size_t lookIndex(int element);

    // The window's state, as its controls show it.
    std::int32_t backColor_ = vkr::DefaultHTMLBackColor;
    std::int32_t contrast_ = 0;
    std::int32_t swatch_ = 0;
    std::int32_t dialogColor_ = 0; // the colour dialog starts from its last choice
    vkr::HTMLLooks looks_ = vkr::DefaultHTMLLooks();
    bool StylesDirty = false;
    bool ApplyEnabled = false;
    int CurrentElement = -1;

    QWidget* page_ = nullptr;
    QFrame* shpBackground_ = nullptr;
    QLabel* lblBackground_ = nullptr;
    QFrame* line1_ = nullptr;
    QList<QLabel*> labels_[7];
    QGroupBox* fraSettings_ = nullptr;
    QPushButton* cmdColor_ = nullptr;
    QFrame* shpColor_ = nullptr;
    QCheckBox* chkBold_ = nullptr;
    QCheckBox* chkItalic_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
    QAction* mnuFileSave_ = nullptr;
    QAction* mnuFileReset_ = nullptr;
};
