/*
 * Lets the user restyle a sample page and store the result. A click or Tab on a sample label makes
 * its element current and loads its values into the controls; a change in the controls is written
 * back to backColor_ or looks_, repainted on the sample and marked as unsaved. ApplyEnabled is off
 * while code sets the controls, so that loading is not taken for an edit. GetSettings runs last in
 * the constructor because it touches widgets that the three builders create. Closing passes
 * through done, which asks about unsaved changes.
 */
#include "frmHTML.h"

#include "common/Dialogs.h"
#include "common/Settings.h"
#include "common/SettingsWrite.h"
#include "common/WinColourQt.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace vkr::ui;

namespace {

// Dynamic properties that every sample label carries, so that the one event filter can tell which
// element and which label was hit.
const char* const ElementProperty = "htmlElement";
const char* const IndexProperty = "htmlIndex";

// arrayName starts the object names of an element's labels; caption becomes the title of the
// settings group while the element is current.
struct ElementInfo {
    const char* arrayName;
    const char* caption;
};
// The order must match the Element enum, whose value is the subscript: Elements[3], lblVisitor,
// belongs to Visiting.
const ElementInfo Elements[7] = {
    {"lblBackground", "Current Settings - Page Background"}, {"lblHeader", "Current Settings - Headings"},
    {"lblLabel", "Current Settings - Labels"},               {"lblVisitor", "Current Settings - Visiting Team"},
    {"lblHome", "Current Settings - Home Team"},             {"lblLine", "Current Settings - Line Scores"},
    {"lblDetail", "Current Settings - Details"},
};

// Packs red into the lowest byte, then green, then blue, and drops alpha: red 255, green 128, blue
// 0 gives 255 + 32768 = 33023.
std::int32_t fromQColor(const QColor& c)
{
    return static_cast<std::int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// The mask keeps the 24 colour bits, so whatever a stored number has in its top byte is ignored.
QColor qcolor(std::int32_t c) { return toQColor(static_cast<vkr::WinColour>(c) & 0xFFFFFF); }

// Setting the palette is not enough: a child widget paints its Window colour only with
// autoFillBackground on, and would otherwise show its parent's.
void fill(QWidget* w, std::int32_t color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, qcolor(color));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Sets just the text role and no fill, so the page colour keeps showing behind the label.
void textColor(QWidget* w, std::int32_t color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, qcolor(color));
    w->setPalette(p);
}

vkr::Settings brevix() { return vkr::Settings(QStringLiteral("Brevix")); }

} // namespace

frmHTML::frmHTML(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmHTML");
    setWindowTitle("Customize Web Page Colors");
    setModal(true);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    buildMenus(page);
    page->addWidget(buildSample(), 1);
    page->addWidget(buildControls());
    GetSettings();
}

void frmHTML::buildMenus(QVBoxLayout* page)
{
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    mnuFileSave_ = file->addAction("&Save settings");
    mnuFileSave_->setObjectName("mnuFileSave");
    mnuFileSave_->setShortcut(QKeySequence("Ctrl+S"));
    connect(mnuFileSave_, &QAction::triggered, this, [this] { SaveSettings(); });
    mnuFileReset_ = file->addAction("&Reset settings");
    mnuFileReset_->setObjectName("mnuFileReset");
    connect(mnuFileReset_, &QAction::triggered, this, [this] { GetSettings(); });
    file->addSeparator();
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("mnuFileExit");
    // close leads through QDialog's reject to done, so Exit asks about unsaved changes just as the
    // title bar and the Close button do.
    connect(exit, &QAction::triggered, this, &QDialog::close);
    connect(file, &QMenu::aboutToShow, this, [this] { setDirty(StylesDirty); });
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    QAction* contents = help->addAction("&Contents");
    contents->setObjectName("mnuHelpCont");
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    help->addAction("&About Brevix")->setObjectName("mnuHelpAbout");
    page->setMenuBar(bar);
}

// Makes one label and enters it in its element's list, where showLooks finds it for repainting and
// SelectElement checks its index. The index is the list's size before the append, so the third
// Details label is number 2 and named lblDetail_2. Zero points keeps the inherited font size.
QLabel* frmHTML::sample(int element, const QString& text, double points)
{
    const int index = static_cast<int>(labels_[element].size());
    auto* l = new QLabel(text, page_);
    l->setObjectName(QString("%1_%2").arg(Elements[element].arrayName).arg(index));
    l->setProperty(ElementProperty, element);
    l->setProperty(IndexProperty, index);
    if (points > 0) {
        QFont f = l->font();
        f.setPointSizeF(points);
        l->setFont(f);
    }
    // The first label of each element is a Tab stop that selects it, so the
    // keyboard reaches every element as the mouse does.
    if (index == 0)
        l->setFocusPolicy(Qt::TabFocus);
    l->installEventFilter(this);
    labels_[element].append(l);
    return l;
}

// Lays out an invented game from separate labels, one for each change of style, since a label
// carries a single colour and font. A new piece of text needs sample() with the right element, or
// it will neither react to clicks nor follow the colours.
QWidget* frmHTML::buildSample()
{
    page_ = new QWidget(this);
    page_->setObjectName("samplePage");
    auto* v = new QVBoxLayout(page_);
    v->setContentsMargins(16, 12, 16, 12);
    // No spacing between the labels and a stretch after them, so the differently styled pieces
    // read as one line of text from the left.
    auto row = [&](std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        h->setSpacing(0);
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        v->addLayout(h);
    };
    auto centred = [&](QLabel* l) {
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    };
    // Visitors go above the home team. The empty column 2 takes all spare width, which keeps the
    // scores next to the names.
    auto table = [&](QLabel* vis, QLabel* visLine, QLabel* home, QLabel* homeLine) {
        auto* g = new QGridLayout;
        g->addWidget(vis, 0, 0);
        g->addWidget(visLine, 0, 1);
        g->addWidget(home, 1, 0);
        g->addWidget(homeLine, 1, 1);
        g->setColumnMinimumWidth(0, 110);
        g->setColumnStretch(2, 1);
        v->addLayout(g);
    };

    shpBackground_ = new QFrame(page_);
    shpBackground_->setObjectName("shpBackground");
    shpBackground_->setFrameShape(QFrame::Box);
    shpBackground_->setFrameShadow(QFrame::Plain);
    auto* shapeBox = new QVBoxLayout(shpBackground_);
    // Set up by hand because its parent is the box and its name has no number. It still needs the
    // two properties, the filter and the list entry that sample() gives the others, or clicks and
    // Tab would not select the background.
    lblBackground_ = new QLabel("Page Background", shpBackground_);
    lblBackground_->setObjectName("lblBackground");
    lblBackground_->setAlignment(Qt::AlignCenter);
    lblBackground_->setProperty(ElementProperty, int(Background));
    lblBackground_->setProperty(IndexProperty, 0);
    lblBackground_->setFocusPolicy(Qt::TabFocus);
    lblBackground_->installEventFilter(this);
    labels_[Background].append(lblBackground_);
    shapeBox->addWidget(lblBackground_);
    auto* shapeRow = new QHBoxLayout;
    shapeRow->addStretch(1);
    shapeRow->addWidget(shpBackground_);
    v->addLayout(shapeRow);

    centred(sample(Headings, "GAME SUMMARY", 9.75));
    centred(sample(Labels, "Kodiak 3, Baffin Bay 2", 9.75));
    table(sample(Visiting, "Kodiak"), sample(LineScores, " 1  1  1  -  3"), sample(Home, "Baffin Bay"),
          sample(LineScores, " 0  2  0  -  2"));
    line1_ = new QFrame(page_);
    line1_->setObjectName("line1");
    // At one pixel high, the frame's fill appears as a thin rule; showBackground fills it with the
    // contrast colour.
    line1_->setFixedHeight(1);
    v->addWidget(line1_);
    v->addWidget(sample(Headings, "First Period"));
    // Made ahead of their rows, these five take the Labels numbers 1 to 5 after the score line's
    // 0; the "1, " and "2, " below become 6 and 7.
    QLabel* scoring = sample(Labels, "Scoring: ");
    QLabel* penalties = sample(Labels, "Penalties: ");
    QLabel* powerPlays = sample(Labels, "Power play conversions: ");
    QLabel* goalies = sample(Labels, "Goalies: ");
    QLabel* faceoffs = sample(Labels, "Faceoffs: ");
    // A braced list is evaluated left to right, so labels created inside it are numbered in
    // reading order.
    row({scoring, sample(Labels, "1, "), sample(Visiting, "Kodiak"),
         sample(Details, ", A. Alpha 24 (pp) (B. Bravo, C. Charlie), 1:41;")});
    row({sample(Labels, "2, "), sample(Home, "Baffin Bay"), sample(Details, ", D. Delta 8 (sh), 7:49.")});
    row({penalties, sample(Details, "B. Bravo, KOD (minor-major), 8:58; E. Echo, BAF, 8:58.")});
    v->addSpacing(8);
    v->addWidget(sample(Headings, "Shots on goal"));
    table(sample(Visiting, "Kodiak"), sample(LineScores, "12  9  8  -  29"), sample(Home, "Baffin Bay"),
          sample(LineScores, "11 10 11  -  32"));
    row({powerPlays, sample(Details, "KOD - 1 of 3, BAF - 0 of 2.")});
    row({goalies, sample(Visiting, "Kodiak"), sample(Details, ", F. Foxtrot 10-5-2 (29 shots-28 saves). "),
         sample(Home, "Baffin Bay"), sample(Details, ", G. Golf 7-8-1 (32-30).")});
    row({faceoffs, sample(Details, "KOD 31, BAF 29.")});
    row({sample(Details, "Corners Won:  KOD 12, BAF 15.")});
    row({sample(Details, "Hits Thrown:  KOD 20, BAF 18.")});
    row({sample(Details, "C. Charlie, KOD (double minor), 15:02.")});
    v->addStretch(1);
    return page_;
}

QWidget* frmHTML::buildControls()
{
    auto* pnlControl = new QFrame(this);
    pnlControl->setObjectName("pnlControl");
    pnlControl->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(pnlControl);

    fraSettings_ = new QGroupBox(pnlControl);
    fraSettings_->setObjectName("fraSettings");
    QFont bold = fraSettings_->font();
    bold.setBold(true);
    fraSettings_->setFont(bold);
    auto* f = new QHBoxLayout(fraSettings_);
    cmdColor_ = new QPushButton("&Color", fraSettings_);
    cmdColor_->setObjectName("cmdColor");
    shpColor_ = new QFrame(fraSettings_);
    shpColor_->setObjectName("shpColor");
    shpColor_->setFrameShape(QFrame::Box);
    shpColor_->setFixedSize(40, 22);
    chkBold_ = new QCheckBox("Bold", fraSettings_);
    chkBold_->setObjectName("chkBold");
    chkItalic_ = new QCheckBox("Italic", fraSettings_);
    chkItalic_->setObjectName("chkItalic");
    // The bold font is meant for the group's title, but child widgets inherit it, so these three
    // are set back to normal weight.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdColor_, chkBold_, chkItalic_}) {
        QFont normal = w->font();
        normal.setBold(false);
        w->setFont(normal);
    }
    f->addWidget(cmdColor_);
    f->addWidget(shpColor_);
    f->addWidget(chkBold_);
    f->addWidget(chkItalic_);
    connect(cmdColor_, &QPushButton::clicked, this, &frmHTML::cmdColor_Click);
    for (QCheckBox* c : {chkBold_, chkItalic_}) {
        connect(c, &QCheckBox::toggled, this, [this] {
            // toggled also fires when code changes a box. Without this test, showing an element's
            // stored bold would write a half-loaded look back and mark the window as changed.
            if (ApplyEnabled)
                SetNewFont();
        });
    }

    cmdSave_ = new QPushButton("&Save", pnlControl);
    cmdSave_->setObjectName("cmdSave");
    connect(cmdSave_, &QPushButton::clicked, this, &frmHTML::SaveSettings);
    auto* cmdClose = new QPushButton("Close", pnlControl);
    cmdClose->setObjectName("cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    h->addWidget(fraSettings_, 1);
    h->addWidget(cmdSave_);
    h->addWidget(cmdClose);
    return pnlControl;
}

// Maps a window element to its slot in looks_. Visiting (3) uses slot 3 but Home (4) uses slot 2,
// because the settings put Home first. The entry for Background is a filler: callers deal with the
// background before they come here. The element is not range-checked, so it must lie between 0 and
// 6.
std::size_t frmHTML::lookIndex(int element)
{
    // HTMLLooks follow the settings' order: Head, Label, Home, Vis, Line, Detail.
    static constexpr std::size_t Index[7] = {0, 0, 1, 3, 2, 4, 5};
    return Index[element];
}

// Serves both the first load and Reset. It ends with nothing selected and nothing marked as
// unsaved.
void frmHTML::GetSettings()
{
    ApplyEnabled = false;
    const vkr::Settings s = brevix();
    if (auto back = vkr::StoredHTMLBackColor(s)) {
        backColor_ = *back;
        swatch_ = *back;
        contrast_ = vkr::ContrastOnLoad(*back);
    }
    // Elements without stored styles go back to their designed look, so
    // Reset discards every unsaved change.
    looks_ = vkr::StoredHTMLLooks(s);
    showBackground();
    showLooks();
    fill(shpColor_, swatch_);
    setDirty(false);
    ApplyEnabled = true;
    // With -1 SetNewFont matches neither of its branches, and the disabled group keeps the
    // controls out of reach until a label is picked.
    CurrentElement = -1;
    fraSettings_->setTitle("Active Settings - Select Target");
    fraSettings_->setEnabled(false);
}

// done depends on the result: it closes after true and stays open after false.
bool frmHTML::SaveSettings()
{
    // Unsaved until the store took the colours: the window stays changed.
    if (!writeSettings(this, [this] {
            vkr::Settings s = brevix();
            vkr::SaveHTMLLooks(s, backColor_, looks_);
        }))
        return false;
    setDirty(false);
    return true;
}

// Loads an element's values into the controls without changing the element. Whichever of its
// labels was hit, the whole element is selected; index only has to name an existing label. A pair
// out of range leaves the current selection as it was.
void frmHTML::SelectElement(int element, int index)
{
    if (element < Background || element > Details || index < 0 || index >= labels_[element].size())
        return;
    ApplyEnabled = false;
    CurrentElement = element;
    if (element == Background) {
        swatch_ = backColor_;
        // The background has a colour but no font, so both boxes are cleared and disabled; the
        // other branch enables them again.
        chkBold_->setChecked(false);
        chkItalic_->setChecked(false);
        chkBold_->setEnabled(false);
        chkItalic_->setEnabled(false);
    } else {
        const vkr::HTMLLook& look = looks_[lookIndex(element)];
        swatch_ = look.color;
        chkBold_->setEnabled(true);
        chkItalic_->setEnabled(true);
        chkBold_->setChecked(look.bold);
        chkItalic_->setChecked(look.italic);
    }
    fill(shpColor_, swatch_);
    fraSettings_->setEnabled(true);
    fraSettings_->setTitle(Elements[element].caption);
    ApplyEnabled = true;
}

// Applies the colour as well as the font, in spite of its name, to whichever element is current.
void frmHTML::SetNewFont()
{
    if (CurrentElement == Background)
        ChangeBackground();
    else if (CurrentElement > Background && CurrentElement <= Details)
        ChangeElement(CurrentElement);
}

void frmHTML::cmdColor_Click()
{
    // The dialog opens on the last colour picked in it, black at first, and not on the colour of
    // the current element. Cancelling leaves dialogColor_ and the swatch alone.
    const auto chosen = dialogs().chooseColor(this, qcolor(dialogColor_), QStringLiteral("Select Active Color"));
    if (!chosen || !chosen->isValid())
        return;
    dialogColor_ = fromQColor(*chosen);
    // swatch_ has to be set before SetNewFont, because ChangeBackground and ChangeElement take the
    // colour from it.
    swatch_ = dialogColor_;
    fill(shpColor_, swatch_);
    if (ApplyEnabled)
        SetNewFont();
}

// Replaces the whole look from the swatch and both boxes, even if just one of them changed.
// Ticking Bold therefore writes the colour again, and it keeps its value because SelectElement put
// the element's own colour in swatch_.
void frmHTML::ChangeElement(int element)
{
    looks_[lookIndex(element)] = {swatch_, chkBold_->isChecked(), chkItalic_->isChecked()};
    showLooks();
    setDirty(true);
}

void frmHTML::ChangeBackground()
{
    backColor_ = swatch_;
    // The contrast is derived from the new background and must be ready before showBackground,
    // which paints the text, the box and the rule with it. A loaded background goes through
    // ContrastOnLoad instead.
    contrast_ = vkr::ContrastOnChoice(backColor_);
    showBackground();
    setDirty(true);
}

// Save and Reset act only on unsaved changes, from the button, the menu or
// the shortcut alike.
void frmHTML::setDirty(bool dirty)
{
    StylesDirty = dirty;
    cmdSave_->setEnabled(dirty);
    mnuFileSave_->setEnabled(dirty);
    mnuFileReset_->setEnabled(dirty);
}

void frmHTML::showBackground()
{
    // The sample labels have no fill of their own, so painting the page changes the colour behind
    // all of them.
    fill(page_, backColor_);
    textColor(lblBackground_, contrast_);
    textColor(shpBackground_, contrast_); // a plain box draws its line in the text colour
    fill(line1_, contrast_);
}

// Repaints all six text elements from looks_, so it serves a single change as well as a load.
void frmHTML::showLooks()
{
    for (int e = Headings; e <= Details; ++e) {
        const vkr::HTMLLook& look = looks_[lookIndex(e)];
        for (QLabel* l : labels_[e]) {
            textColor(l, look.color);
            // Starting from the label's own font keeps its size, such as the 9.75 points of the
            // two title lines.
            QFont f = l->font();
            f.setBold(look.bold);
            f.setItalic(look.italic);
            l->setFont(f);
        }
    }
}

bool frmHTML::eventFilter(QObject* watched, QEvent* event)
{
    // An invalid value means that the watched object is not a sample label.
    const QVariant element = watched->property(ElementProperty);
    if (element.isValid()) {
        const bool click =
            event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        // Only Tab and Shift+Tab count. Focus also comes back when the window is activated again,
        // and that must not change the current element.
        const bool tabbed = event->type() == QEvent::FocusIn
                            && (static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason
                                || static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason);
        if (click || tabbed)
            SelectElement(element.toInt(), watched->property(IndexProperty).toInt());
    }
    return QDialog::eventFilter(watched, event);
}

// Returning without QDialog::done is what keeps the window open. The base is reached when nothing
// is unsaved, after a successful save, or after No.
void frmHTML::done(int result)
{
    if (StylesDirty) {
        switch (dialogs().message(this, "Do you want to save your changes?", Buttons::YesNoCancel, Icon::Question,
                                  "Configuration Changed")) {
        case Answer::Yes:
            if (!SaveSettings())
                return;  // kept open with its changes, so nothing is lost
            break;
        case Answer::No:
            break;
        // Anything other than Yes or No counts as Cancel.
        default:
            return;
        }
    }
    QDialog::done(result);
}
