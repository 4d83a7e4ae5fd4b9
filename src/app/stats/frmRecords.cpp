/*
 * Edits the record book through numbered text boxes: recordBookForm turns the book into a form
 * that fills them, and readRecordBookForm checks the collected form and turns it back into a book.
 * The enabled state of File > Save doubles as the mark for unsaved changes: an edit sets it, a
 * successful save clears it, and Form_Unload asks its question by it. The book's files stay open
 * from the constructor until Form_Unload closes them.
 */
#include "frmRecords.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/FormBinder.h"
#include "common/Help.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/WaitCursor.h"
#include "stats/RecordBookBoxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <variant>

using namespace vkr;
using vkr::ui::Answer;

namespace {

// The column headings of a tab, left to right after the category.
QStringList headings(BookBlock block)
{
    // Each list needs as many headings as its block has boxes per entry, since buildTab lays out
    // both from column 1. Game leaves the switch and takes the return below it.
    switch (block) {
    case BookBlock::Individual: return {"Player", "Team", "Game Description", "Record"};
    case BookBlock::Team: return {"Team", "Game Description", "Record"};
    case BookBlock::Game: break;
    }
    return {"Home", "Visitor", "Game Description", "Record"};
}

} // namespace

frmRecords::frmRecords(ui::LeagueSession& session, QWidget* parent) : QDialog(parent), session_(session)
{
    setObjectName("frmRecords");
    setModal(true);
    ui::WaitCursor wait;
    auto* layout = new QVBoxLayout(this);
    buildMenus();
    layout->setMenuBar(findChild<QMenuBar*>());
    // Must exist before the tabs are built, because buildTab takes its text boxes from the binder.
    boxes_ = new ui::FormBinder(this, recordBookFields());
    tabRecords_ = new QTabWidget(this);
    tabRecords_->setObjectName("tabRecords");
    tabRecords_->addTab(buildTab(BookBlock::Individual), "&Individual");
    tabRecords_->addTab(buildTab(BookBlock::Team), "&Team");
    tabRecords_->addTab(buildTab(BookBlock::Game), "&Game");
    layout->addWidget(tabRecords_);

    // The message belongs to the parent because this window is not shown yet. On failure opened_
    // stays false, and reject then skips the closing question.
    if (!ui::guarded(parent, "Error", [&] { book_ = files_.open(session_.league().directory()); }))
        return;
    boxes_->fill(recordBookForm(book_));
    // A new action starts enabled, so it is switched off here. The connection comes after fill, so
    // filling the boxes does not count as an edit.
    mnuFileSave_->setEnabled(false);
    connect(boxes_, &ui::FormBinder::changed, this, [this] { mnuFileSave_->setEnabled(true); });
    opened_ = true;
}

frmRecords::~frmRecords() = default;

void frmRecords::buildMenus()
{
    auto* bar = new QMenuBar(this);
    auto* file = bar->addMenu("&File");
    mnuFileSave_ = file->addAction("&Save");
    mnuFileSave_->setObjectName("mnuFileSave");
    mnuFileSave_->setShortcut(QKeySequence::Save);
    connect(mnuFileSave_, &QAction::triggered, this, [this] { SaveRecords(); });
    file->addSeparator();
    auto* exit = file->addAction("E&xit");
    exit->setObjectName("mnuFileExit");
    connect(exit, &QAction::triggered, this, &QDialog::reject);

    auto* opt = bar->addMenu("&Options");
    opt->setObjectName("mnuOpt");
    mnuOptAutosave_ = opt->addAction("&Autosave");
    mnuOptAutosave_->setObjectName("mnuOptAutosave");
    mnuOptAutosave_->setCheckable(true);
    // Read again at each opening of the menu, because the option can be switched elsewhere while
    // this window is open.
    connect(opt, &QMenu::aboutToShow, this, [this] { mnuOptAutosave_->setChecked(session_.autoSave()); });
    // The program-wide option, the one the main window's own item switches.
    connect(mnuOptAutosave_, &QAction::triggered, this, [this] {
        // The action has already flipped its own tick by now, so the new state is worked out from
        // the stored option and the tick is set from that. The other options are written back as
        // read.
        MainOptions o = session_.options();
        o.autoSave = !o.autoSave;
        session_.setOptions(o);
        mnuOptAutosave_->setChecked(o.autoSave);
    });

    auto* help = bar->addMenu("&Help");
    auto* contents = help->addAction("&Contents");
    contents->setObjectName("mnuHelpCont");
    connect(contents, &QAction::triggered, this, [] { ui::ShowHelpContents(ui::ProgramHelp); });
}

// Entries count from 1 and row 0 holds the headings, so entry n sits in grid row n with its
// category in column 0. The boxes follow in the order bookBoxes() lists them.
QWidget* frmRecords::buildTab(BookBlock block)
{
    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    const QStringList heads = headings(block);
    for (int c = 0; c < heads.size(); ++c)
        grid->addWidget(new QLabel(heads[c], panel), 0, c + 1);
    for (int n = 1; n <= bookLayout(block).entries; ++n) {
        auto* label = new QLabel(QString::fromLatin1(bookCategory(block, n)), panel);
        label->setObjectName(QString::fromStdString(controlName(bookLabelArray(block), n)));
        grid->addWidget(label, n, 0);
        int column = 1;
        for (const BookBox& b : bookBoxes()) {
            if (b.block != block)
                continue;
            QLineEdit* box = boxes_->element(b.array, n);
            box->setParent(panel);
            if (b.field == BookField::Value)
                box->setAlignment(Qt::AlignRight);
            grid->addWidget(box, n, column++);
        }
    }
    // An empty row below the last entry takes the spare height and keeps the entries together at
    // the top.
    grid->setRowStretch(bookLayout(block).entries + 1, 1);
    return panel;
}

// Looks the box up by the object name made from its array and entry; null when the block has no
// value field or no box has that name.
QLineEdit* frmRecords::valueBox(BookBlock block, int entry) const
{
    for (const BookBox& b : bookBoxes())
        if (b.block == block && b.field == BookField::Value)
            return findChild<QLineEdit*>(QString::fromStdString(controlName(b.array, entry)));
    return nullptr;
}

bool frmRecords::SaveRecords()
{
    Form form(recordBookFields());
    boxes_->collect(form);
    // Gives either a refusal or a complete book, so nothing is written until the whole form has
    // passed.
    const auto read = readRecordBookForm(book_, form);
    if (const auto* refused = std::get_if<BookRefusal>(&read)) {
        ui::inform(this, fromCp1252(refused->message));
        // The tab comes forward first, since a box on a hidden page cannot take the focus visibly.
        tabRecords_->setCurrentIndex(bookTab(refused->block));
        if (QLineEdit* box = valueBox(refused->block, refused->entry))
            box->setFocus();
        return false;
    }
    const RecordBook& book = std::get<RecordBook>(read);
    if (!ui::guarded(this, "Error saving the league records.", [&] { files_.save(book); }))
        return false;
    // Reached only after a successful write. After a failed one book_ keeps the last saved state
    // and Save stays enabled for another try.
    book_ = book;
    mnuFileSave_->setEnabled(false);
    return true;
}

bool frmRecords::Form_Unload()
{
    // Cancel keeps the window open, and so does Yes when the save is refused or fails; No goes on
    // and drops the edits.
    if (mnuFileSave_->isEnabled()) {
        const Answer a = session_.askToSave(this, "Do you want to save your changes first?");
        if (a == Answer::Cancel || (a == Answer::Yes && !SaveRecords()))
            return false;
    }
    // Every save is in RECORD.DAT already: closing only lets go of the files.
    files_.close();
    return true;
}

void frmRecords::reject()
{
    // Once closing has been agreed, a repeated reject neither asks again nor closes the files
    // twice.
    if (!closing_) {
        if (opened_ && !Form_Unload())
            return;
        closing_ = true;
    }
    QDialog::reject();
}
