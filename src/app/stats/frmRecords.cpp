#include "frmRecords.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/FieldRoutines.h"
#include "common/Help.h"
#include "common/TypedLength.h"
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

QString elementName(const char* array, int n) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(n); }

// The column headings of a tab, left to right after the category.
QStringList headings(BookBlock block)
{
    switch (block) {
    case BookBlock::Individual: return {"Player", "Team", "Game Description", "Record"};
    case BookBlock::Team: return {"Team", "Game Description", "Record"};
    case BookBlock::Game: break;
    }
    return {"Home", "Visitor", "Game Description", "Record"};
}

// Roughly how wide a box must be for its typing limit.
int boxWidth(const QLineEdit* box, int limit)
{
    const QFontMetrics fm = box->fontMetrics();
    return fm.horizontalAdvance(QLatin1Char('W')) * std::max(limit, 3) * 3 / 4 + 12;
}

const BookBox& valueBox(BookBlock block)
{
    for (const BookBox& b : bookBoxes())
        if (b.block == block && b.field == BookField::Value)
            return b;
    return bookBoxes().back();
}

} // namespace

frmRecords::frmRecords(const QString& leagueDir, bool& autoSaveOn, QWidget* parent)
    : QDialog(parent), autoSaveOn_(autoSaveOn)
{
    setObjectName("frmRecords");
    setModal(true);
    ui::WaitCursor wait;
    auto* layout = new QVBoxLayout(this);
    buildMenus();
    layout->setMenuBar(findChild<QMenuBar*>());
    tabRecords_ = new QTabWidget(this);
    tabRecords_->setObjectName("tabRecords");
    tabRecords_->addTab(buildTab(BookBlock::Individual), "&Individual");
    tabRecords_->addTab(buildTab(BookBlock::Team), "&Team");
    tabRecords_->addTab(buildTab(BookBlock::Game), "&Game");
    layout->addWidget(tabRecords_);

    try {
        book_ = files_.open(leagueDir.toStdString());
    } catch (const std::exception& e) {
        wait.restore();
        ui::dialogs().message(parent, "Error\n\n" + QString::fromLocal8Bit(e.what()), ui::Buttons::OK, ui::Icon::None);
        return;
    }
    showBook(book_);
    mnuFileSave_->setEnabled(false);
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
    connect(exit, &QAction::triggered, this, &QDialog::close);

    auto* opt = bar->addMenu("&Options");
    opt->setObjectName("mnuOpt");
    mnuOptAutosave_ = opt->addAction("&Autosave");
    mnuOptAutosave_->setObjectName("mnuOptAutosave");
    mnuOptAutosave_->setCheckable(true);
    connect(opt, &QMenu::aboutToShow, this, [this] { mnuOptAutosave_->setChecked(autoSaveOn_); });
    connect(mnuOptAutosave_, &QAction::triggered, this, [this] {
        autoSaveOn_ = !autoSaveOn_;
        mnuOptAutosave_->setChecked(autoSaveOn_);
    });

    auto* help = bar->addMenu("&Help");
    auto* contents = help->addAction("&Contents");
    contents->setObjectName("mnuHelpCont");
    connect(contents, &QAction::triggered, this, [] { ui::ShowHelpContents(ui::ProgramHelp); });
}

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
        label->setObjectName(elementName(bookLabelArray(block), n));
        grid->addWidget(label, n, 0);
        int column = 1;
        for (const BookBox& b : bookBoxes()) {
            if (b.block != block)
                continue;
            auto* box = new QLineEdit(panel);
            box->setObjectName(elementName(b.array, n));
            ui::setTypedMaxLength(box, b.typingLimit);
            ui::selectAllOnFocus(box);
            if (b.field == BookField::Value) {
                ui::setKeyFilter(box, ui::DigitKeys + (isTimeEntry(block, n) ? QStringLiteral(":") : QString()));
                box->setAlignment(Qt::AlignRight);
            }
            box->setMinimumWidth(boxWidth(box, b.typingLimit));
            connect(box, &QLineEdit::textChanged, this, [this] { mnuFileSave_->setEnabled(true); });
            boxes_[box->objectName()] = box;
            grid->addWidget(box, n, column++);
        }
    }
    grid->setRowStretch(bookLayout(block).entries + 1, 1);
    return panel;
}

QLineEdit* frmRecords::box(const QString& name) const
{
    const auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

void frmRecords::showBook(const RecordBook& book)
{
    for (const BookBox& b : bookBoxes())
        for (int n = 1; n <= bookLayout(b.block).entries; ++n)
            box(elementName(b.array, n))->setText(fromCp1252(bookBoxText(book, b, n)));
}

bool frmRecords::SaveRecords()
{
    const auto read = readBookBoxes(book_, [this](const BookBox& b, int n) {
        return toCp1252(box(elementName(b.array, n))->text());
    });
    if (const auto* refused = std::get_if<BookRefusal>(&read)) {
        ui::inform(this, fromCp1252(refused->message));
        tabRecords_->setCurrentIndex(bookTab(refused->block));
        box(elementName(valueBox(refused->block).array, refused->entry))->setFocus();
        return false;
    }
    const RecordBook& book = std::get<RecordBook>(read);
    try {
        files_.save(book);
    } catch (const std::exception& e) {
        ui::warn(this, "Error saving the league records.\n\n" + QString::fromLocal8Bit(e.what()));
        return false;
    }
    book_ = book;
    mnuFileSave_->setEnabled(false);
    return true;
}

bool frmRecords::Form_Unload()
{
    if (mnuFileSave_->isEnabled()) {
        const Answer a = autoSaveOn_ ? Answer::Yes
                                     : ui::dialogs().message(this, "Do you want to save your changes first?",
                                                             ui::Buttons::YesNoCancel, ui::Icon::Question);
        if (a == Answer::Cancel || (a == Answer::Yes && !SaveRecords()))
            return false;
    }
    ui::WaitCursor wait;
    try {
        files_.close();
    } catch (const std::exception& e) {
        wait.restore();
        ui::warn(this, "Error saving the league records: RECORD.DAT was left as it was.\n\n"
                           + QString::fromLocal8Bit(e.what()));
    }
    return true;
}

void frmRecords::reject()
{
    if (!closing_) {
        if (opened_ && !Form_Unload())
            return;
        closing_ = true;
    }
    QDialog::reject();
}

void frmRecords::closeEvent(QCloseEvent* event) { QDialog::closeEvent(event); }
