/*
 * Shows one box score as read-only fixed-pitch text to save, print or copy. setBoxScore keeps the
 * given bytes in text_ beside the converted text on screen; saving, printing and copying the whole
 * text use text_, so they do not depend on the display. The window's place and size are stored in
 * twips: Form_Load applies them during construction and Form_Unload writes them once on closing.
 * resizeEvent places the controls by hand, and a single event filter shows and hides the button
 * tips.
 */
#include "frmPreview.h"

#include "BoxScoreSaving.h"
#include "ButtonTips.h"

#include "boxscore/BoxScorePrint.h"
#include "boxscore/BrevixOptions.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/Help.h"
#include "common/SettingsWrite.h"
#include "common/LeagueSession.h"
#include "common/NumberText.h"
#include "common/PrintJobs.h"
#include "common/Settings.h"
#include "common/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace vkr::ui;

namespace {

const char* const Section = "Display";
// The text box's room inside the window, in twips.
constexpr double BoxLeft = 45, BoxTop = 480, HeightAllowance = 1275, WidthAllowance = 90;
// 400 twips below the mouse.
constexpr double ToolTipDrop = 400;

} // namespace

frmPreview::frmPreview(LeagueSession& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName("frmPreview");
    setWindowTitle("Box Score");
    setSizeGripEnabled(true);
    buildControls();
    // Needs the layout that buildControls creates, because the menu bar is attached to it.
    buildMenus();
    Form_Load();
}

void frmPreview::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The layout stretches the surface over the dialog, but the surface has no layout of its own:
    // its children stay where resizeEvent puts them.
    surface_ = new QWidget(this);
    surface_->setObjectName("frmPreviewSurface");
    // Without tracking, moves arrive only while a mouse button is held, and the tip would stay up
    // after the pointer left a picture button.
    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    outer->addWidget(surface_, 1);

    QStyle* st = style();
    cmdSave_ = pictureButton(surface_, "cmdSave", st->standardIcon(QStyle::SP_DialogSaveButton), "Save", 16);
    cmdPrint_ = pictureButton(surface_, "cmdPrint",
                              QIcon::fromTheme("document-print", st->standardIcon(QStyle::SP_FileDialogDetailedView)),
                              "Print", 16);
    lblGame_ = new QLabel("Game name", surface_);
    lblGame_->setObjectName("lblGame");
    txtBoxScore_ = new QPlainTextEdit(surface_);
    txtBoxScore_->setObjectName("txtBoxScore");
    txtBoxScore_->setReadOnly(true);
    // Comes after setReadOnly, which sets interaction flags of its own. Keyboard selection lets
    // the text be marked without a mouse.
    txtBoxScore_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    txtBoxScore_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control, since read-only text has no use for it.
    txtBoxScore_->setTabChangesFocus(true);
    txtBoxScore_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBoxScore_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(8.25);
    txtBoxScore_->setFont(fixed);
    txtBoxScore_->setMouseTracking(true);
    txtBoxScore_->viewport()->setMouseTracking(true);
    // A scrolling text box receives its mouse events on the viewport, so a filter on the box
    // itself would miss them.
    txtBoxScore_->viewport()->installEventFilter(this);
    for (QToolButton* b : {cmdSave_, cmdPrint_})
        b->installEventFilter(this);

    pnlToolTips_ = toolTipPanel(surface_);

    connect(cmdSave_, &QToolButton::clicked, this, [this] {
        // The pointer is still over the button, so the tip is taken down before a dialog can open.
        pnlToolTips_->hide();
        DoSave();
    });
    connect(cmdPrint_, &QToolButton::clicked, this, [this] {
        pnlToolTips_->hide();
        DoPrint();
    });
    setTabOrder(cmdSave_, cmdPrint_);
    setTabOrder(cmdPrint_, txtBoxScore_);
}

void frmPreview::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName("mnuBar");
    layout()->setMenuBar(bar);
    // Adds one menu entry and runs its function inside guarded, with a message built from the
    // caption without its ampersand: "Print Se&tup..." gives "Print Setup..." could not be
    // completed. An empty key leaves the entry without a shortcut.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                       std::function<void()> fn) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, a, fn = std::move(fn)] {
            guarded(this, "\"" + a->text().remove('&') + "\" could not be completed.", fn);
        });
        return a;
    };
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnuFile");
    item(file, "mnuFileSave", "&Save Box Score...", QKeySequence("Ctrl+S"), [this] { DoSave(); });
    file->addSeparator()->setObjectName("mnuFileSep1");
    item(file, "mnuFilePrint", "&Print", QKeySequence("Ctrl+P"), [this] { DoPrint(); });
    // Cancel or a failing dialog changes nothing.
    item(file, "mnuFilePrtset", "Print Se&tup...", {}, [this] { dialogs().pageSetup(this, session_.printer()); });
    file->addSeparator()->setObjectName("mnuFileSep2");
    item(file, "mnuFileExit", "E&xit", {}, [this] { close(); });
    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    item(edit, "mnuEditAll", "Select &All", QKeySequence("Ctrl+A"), [this] { txtBoxScore_->selectAll(); });
    item(edit, "mnuEditCopy", "&Copy", QKeySequence("Ctrl+C"), [this] { copySelection(); });
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("mnuHelp");
    item(help, "mnuHelpCont", "&Contents", QKeySequence(Qt::Key_F1), [this] { ShowHelpContents(ProgramHelp, this); });
}

// An inch has 1440 twips, so at 96 dots per inch 405 twips become 405 * 96 / 1440 = 27 pixels. The
// two axes are kept apart because their resolutions can differ.
int frmPreview::twipsToX(double twips) const
{
    return static_cast<int>(std::lround(twips * logicalDpiX() / 1440.0));
}
int frmPreview::twipsToY(double twips) const
{
    return static_cast<int>(std::lround(twips * logicalDpiY() / 1440.0));
}
// Left unrounded; Form_Unload rounds when it writes. At 96 dots per inch 100 pixels give 1500
// twips, which load as 100 pixels again.
double frmPreview::xToTwips(int px) const { return px * 1440.0 / logicalDpiX(); }
double frmPreview::yToTwips(int px) const { return px * 1440.0 / logicalDpiY(); }

void frmPreview::Form_Load()
{
    vkr::Settings s(vkr::BrevixOptions::AppKey);
    auto read = [&](const char* key, int fallback) {
        // The default goes in as text, so a missing key and a stored value take the same path
        // through readNumber.
        return vkr::readNumber(s.value(Section, key, QString::number(fallback)).toStdString());
    };
    const double top = read("PrvTop", DefaultTop), left = read("PrvLeft", DefaultLeft);
    const double height = read("PrvHeight", DefaultHeight), width = read("PrvWidth", DefaultWidth);
    // Uses the codes that Form_Unload writes: 0 normal, 1 minimised, 2 maximised. Any other number
    // opens a normal window.
    const long state = std::lround(read("PrvState", 0));
    // The normal place and size first, so a maximised window restores to them.
    setGeometry(twipsToX(left), twipsToY(top), std::max(1, twipsToX(width)), std::max(1, twipsToY(height)));
    if (state == 2)
        setWindowState(Qt::WindowMaximized);
    else if (state == 1)
        setWindowState(Qt::WindowMinimized);
}

// Both closeEvent and done call this, and closing from the title bar passes through both, so the
// flag lets only the first call write. It is set before writing, so a failed write is not tried a
// second time.
void frmPreview::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    writeSettings(this, [this] {
        vkr::Settings s(vkr::BrevixOptions::AppKey);
        const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        // Only a normal window's place and size are kept: a maximised one
        // reopens maximised over the last normal geometry.
        if (state == 0) {
            // geometry leaves out the window frame, as setGeometry in Form_Load does. Using the
            // outer frame here would make the window move and grow with each reopening.
            const QRect g = geometry();
            auto put = [&](const char* key, double twips) {
                s.setValue(Section, key, QString::fromStdString(vkr::formatPicture(std::llround(twips), "####0")));
            };
            put("PrvTop", yToTwips(g.y()));
            put("PrvLeft", xToTwips(g.x()));
            put("PrvHeight", yToTwips(g.height()));
            put("PrvWidth", xToTwips(g.width()));
        }
        s.setValue(Section, "PrvState", QString::fromStdString(vkr::formatPicture(state, "#0")));
        s.sync();
    });
}

void frmPreview::setBoxScore(const std::string& text)
{
    // Both copies must change together: copySelection decides by the text on screen but then hands
    // out text_.
    text_ = text;
    // Shown with plain line ends; Copy gives the CR LF text back.
    QString shown = vkr::fromCp1252(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtBoxScore_->setPlainText(shown);
}

void frmPreview::setGame(const QString& matchup) { lblGame_->setText(matchup); }

void frmPreview::DoSave() { savePreviewText(this, session_.league(), text_, lblGame_->text(), gameFileFolder_); }

void frmPreview::copySelection()
{
    const QTextCursor c = txtBoxScore_->textCursor();
    QString selected;
    // characterCount includes the closing paragraph mark: "ab" counts 3 while the last cursor
    // position is 2, hence the minus 1. Select All therefore lands here, as does an empty box.
    if (c.selectionStart() == 0 && c.selectionEnd() >= txtBoxScore_->document()->characterCount() - 1) {
        selected = vkr::fromCp1252(text_); // the whole box score, byte for byte
    } else {
        selected = c.selectedText();
        // selectedText separates lines with the Unicode paragraph separator, which other programs
        // may not show as a line break. CR LF also matches what copying the whole text gives.
        selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    }
    QClipboard* cb = QApplication::clipboard();
    cb->clear();
    cb->setText(selected);
}

void frmPreview::DoPrint()
{
    const std::string text = text_;
    try {
        printJobs().run(this, session_.printer(), session_.league(), lblGame_->text(), [&](vkr::Printer& page) {
            // Created inside the callback, so the wait cursor covers the drawing of the pages and
            // not the whole print run.
            WaitCursor wait;
            vkr::printPreviewText(page, text);
        });
    } catch (const vkr::PrintError& e) {
        // Only PrintError ends here; any other exception goes on to the caller.
        warn(this, vkr::fromCp1252(vkr::boxScorePrintError(e.what())));
    }
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The box is measured against the outer frame, so its allowances include the title bar and
    // borders. At 96 dots per inch they are 6 and 85 pixels: a frame of 600 by 500 gives a box of
    // 594 by 415, starting 3 across and 32 down.
    const QSize outer = frameGeometry().size();
    cmdSave_->setGeometry(twipsToX(60), twipsToY(30), twipsToX(405), twipsToY(405));
    cmdPrint_->setGeometry(twipsToX(495), twipsToY(30), twipsToX(405), twipsToY(405));
    lblGame_->move(twipsToX(3330), twipsToY(105));
    lblGame_->adjustSize();
    // The box follows the window; a window too small for it gets no negative size.
    txtBoxScore_->setGeometry(twipsToX(BoxLeft), twipsToY(BoxTop),
                              std::max(0, outer.width() - twipsToX(WidthAllowance)),
                              std::max(0, outer.height() - twipsToY(HeightAllowance)));
}

void frmPreview::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

// Escape ends a dialog through reject and done without the title bar's close event, so the
// geometry has to be stored from here too.
void frmPreview::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

// y is the pointer's height within the button, so the tip follows the mouse.
void frmPreview::showToolTip(QToolButton* button, int y)
{
    showButtonTip(pnlToolTips_, button, y, twipsToY(ToolTipDrop));
}

bool frmPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        for (QToolButton* b : {cmdSave_, cmdPrint_})
            if (watched == b) {
                showToolTip(b, static_cast<int>(move->position().y()));
                // Returning false lets the button handle the move as well.
                return false;
            }
        // A button that is not pressed ignores the move, and Qt then offers it to surface_, its
        // parent. Without the overAnyButton test that second delivery would hide the tip just
        // shown.
        if ((watched == surface_ || watched == txtBoxScore_->viewport()) && !overAnyButton(move, {cmdSave_, cmdPrint_}))
            pnlToolTips_->hide();
    }
    return QDialog::eventFilter(watched, event);
}
