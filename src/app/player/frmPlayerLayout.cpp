// The player window's layout: the move panel, the two pages and their
// frames. Every box comes from the binder, in the field table's order; the
// frames only place them.

#include "frmPlayer.h"

#include "common/FormBinder.h"
#include "common/League.h"
#include "common/LeagueSession.h"
#include "common/TextRoutines.h"
#include "player/PlayerFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace vkr;

namespace {

// Characters shown by the boxes that have no typed limit or a generous one.
int widthFor(const FieldSpec& f)
{
    // The tests run in order: the position box gets 3 whatever its limit, then a typed limit wins,
    // and only boxes without one are judged by name. Averages and percentages get 5 characters,
    // enough for a text such as 0.896.
    if (f.name == "txtPos")
        return 3;
    if (f.maxLength > 0)
        return f.maxLength;
    if (f.name.find("GAvg") != std::string::npos || f.name.find("Pct") != std::string::npos
        || f.name == "txtUsage")
        return 5;
    return 3;
}

// Joins the prefix to each column's suffix, in column order, so that the boxes land under the
// headings made from the same table.
std::vector<std::string> rowBoxes(const char* prefix, const auto& columns)
{
    std::vector<std::string> out;
    for (const StatColumn& c : columns)
        out.push_back(std::string(prefix) + c.suffix);
    return out;
}

} // namespace

QGroupBox* frmPlayer::frame(const char* name, const char* caption)
{
    auto* f = new QGroupBox(caption, this);  // a descendant from the start, so boxes are found by name
    f->setObjectName(name);
    return f;
}

// Knows only the text boxes that buildWindow registered; another name gives null. Callers here use
// the result unchecked, so the names they pass must be in the field table.
QLineEdit* frmPlayer::box(const std::string& name) const
{
    auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

// A label and boxes on one grid row, the boxes from column col on.
void frmPlayer::addRow(QGridLayout* grid, int row, const QString& label, const std::vector<std::string>& boxes, int col)
{
    // The label goes one column left of the first box, so col must be at least 1. An empty label
    // leaves that cell to the caller.
    if (!label.isEmpty())
        grid->addWidget(new QLabel(label), row, col - 1);
    for (const std::string& name : boxes) {
        QLineEdit* b = box(name);
        b->setAlignment(Qt::AlignRight);
        grid->addWidget(b, row, col++);
        // The order of the addRow calls is therefore also the Tab order.
        tabOrder_.push_back(b);
    }
}

// The order of the steps matters: the binder creates the boxes first, because the page builders
// look them up by name and only place them. The tab order is linked last, once both pages have
// filled tabOrder_.
void frmPlayer::buildWindow()
{
    setObjectName("frmPlayer");
    setWindowTitle("VKRComm - Player Editor");
    binder_ = new ui::FormBinder(this, playerFieldTable());
    for (const PlayerBox& b : playerBoxes()) {
        if (b.def.kind == ControlKind::Text)
            boxes_[b.def.name] = binder_->text(b.def.name, widthFor(b.def));
        else if (b.def.kind == ControlKind::Check)
            binder_->check(b.def.name);
    }
    findChild<QCheckBox*>("chkRookie")->setText("Rookie");
    findChild<QCheckBox*>("chkActive")->setText("Active");
    chkInjured_ = findChild<QCheckBox*>("chkInjured");
    chkInjured_->setText("Injured");
    chkInjured_->installEventFilter(this);
    // Its focus shows a hint and hands the focus to Games Inj: from the Tab
    // key that would send every forward Tab back, so only a click focuses it.
    chkInjured_->setFocusPolicy(Qt::ClickFocus);
    cmbTeam_ = new QComboBox(this);
    cmbTeam_->setObjectName("cmbTeam");

    auto* outer = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    buildMenus(bar);
    outer->setMenuBar(bar);

    auto* pnlMove = new QFrame(this);
    pnlMove->setObjectName("pnlMove");
    pnlMove->setFrameShape(QFrame::StyledPanel);
    auto* moves = new QHBoxLayout(pnlMove);
    moves->addStretch();
    const std::pair<const char*, const char*> buttons[] = {
        {"cmdMoveFirst", "<<"}, {"cmdMovePrev", "<"}, {"cmdMoveNext", ">"}, {"cmdMoveLast", ">>"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = new QPushButton(caption, pnlMove);
        b->setObjectName(name);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
        // could then press one and move to another player.
        b->setAutoDefault(false);
        moves->addWidget(b);
        // The string_view may outlive the loop because it points at a string literal from the
        // array above.
        connect(b, &QPushButton::clicked, this, [this, n = std::string_view(name)] {
            if (n == "cmdMoveFirst")
                GoToPlayer(2);
            else if (n == "cmdMovePrev")
                GoToPlayer(EditPlayerRecNo - 1);
            else if (n == "cmdMoveNext")
                GoToPlayer(EditPlayerRecNo + 1);
            else
                GoToPlayer(session_.league().numPlayers() + 1);
        });
    }
    moves->addStretch();
    outer->addWidget(pnlMove);

    tabPlayer_ = new QTabWidget(this);
    tabPlayer_->setObjectName("tabPlayer");
    // The pages are built in this order, so Tab runs through the statistics boxes before the
    // ratings boxes.
    tabPlayer_->addTab(buildStatisticsPage(), "&Statistics");
    tabPlayer_->addTab(buildRatingsPage(), "&Ratings");
    outer->addWidget(tabPlayer_);
    setTabOrderAsShown();
}

QWidget* frmPlayer::buildStatisticsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("pgStatistics");

    QGroupBox* fraBio = frame("fraBio", "Biographical");
    auto* bio = new QGridLayout(fraBio);
    for (const char* name : {"txtLName", "txtFName"}) {
        // QWIDGETSIZE_MAX is Qt's value for no maximum, which lets the name boxes stretch over the
        // three columns they span.
        box(name)->setMaximumWidth(QWIDGETSIZE_MAX);
        box(name)->setAlignment(Qt::AlignLeft);
    }
    bio->addWidget(new QLabel("Last Name:"), 0, 0);
    bio->addWidget(box("txtLName"), 0, 1, 1, 3);
    // Placed without addRow, so it has to join the tab order by hand.
    tabOrder_.push_back(box("txtLName"));
    bio->addWidget(new QLabel("First Name:"), 1, 0);
    bio->addWidget(box("txtFName"), 1, 1, 1, 3);
    tabOrder_.push_back(box("txtFName"));
    bio->addWidget(new QLabel("Team:"), 2, 0);
    bio->addWidget(cmbTeam_, 2, 1);
    tabOrder_.push_back(cmbTeam_);
    bio->addWidget(new QLabel("Primary Position:"), 3, 0);
    bio->addWidget(box("txtPos"), 3, 1);
    auto* rookie = findChild<QCheckBox*>("chkRookie");
    bio->addWidget(rookie, 3, 2);
    tabOrder_.push_back(rookie);

    // A frame of column headings over the "Real:" and "VESK:" rows.
    auto statFrame = [this](const char* name, const char* caption, const auto& columns) {
        QGroupBox* f = frame(name, caption);
        auto* grid = new QGridLayout(f);
        int col = 1;
        for (const StatColumn& c : columns)
            grid->addWidget(new QLabel(c.heading), 0, col++, Qt::AlignHCenter);
        // The two rows differ only in the prefix: a suffix X in the table stands for the boxes
        // txtRX and txtLX.
        addRow(grid, 1, "Real:", rowBoxes("txtR", columns));
        addRow(grid, 2, "VESK:", rowBoxes("txtL", columns));
        return f;
    };
    QGroupBox* fraScoring = statFrame("fraScoring", "Scoring Stats", ScoringColumns);
    // addRow aligned these boxes right, so this must come after statFrame to turn the scoring rows
    // back to the left.
    for (const char* row : {"txtR", "txtL"})
        for (const StatColumn& c : ScoringColumns)
            box(std::string(row) + c.suffix)->setAlignment(Qt::AlignLeft);
    QGroupBox* fraGoalie = statFrame("fraGoalie", "Goaltending Stats", GoalieColumns);
    QGroupBox* fraMisc = statFrame("fraMisc", "Miscellaneous Stats", MiscColumns);

    QGroupBox* fraStatus = frame("fraStatus", "Status");
    auto* status = new QGridLayout(fraStatus);
    status->addWidget(new QLabel("Last Game"), 0, 0);
    // Last Game fills column 0, so this label falls in column 1 with its box in 2, and Assists
    // takes columns 3 and 4.
    addRow(status, 0, "Goals:", {"txtLastGmG"}, 2);
    addRow(status, 0, "Assists:", {"txtLastGmA"}, 4);
    addRow(status, 1, "Curr Pt Streak:", {"txtStreak"}, 1);
    addRow(status, 1, "Long Pt Streak:", {"txtLStreak"}, 4);
    addRow(status, 2, "% Used:", {"txtUsage"}, 1);
    // Made by hand because it needs an object name, which addRow does not give its labels; the
    // empty label passed below keeps addRow from adding a second one.
    auto* lblGamesInj = new QLabel("Games Inj:");
    lblGamesInj->setObjectName("lblGamesInj");
    status->addWidget(lblGamesInj, 2, 3);
    addRow(status, 2, {}, {"txtGamesInj"}, 4);
    // Left out of tabOrder_, since this box takes the focus by click only.
    status->addWidget(chkInjured_, 3, 1);
    auto* active = findChild<QCheckBox*>("chkActive");
    status->addWidget(active, 3, 3);
    tabOrder_.push_back(active);

    // Status stands beside Biographical on the page, but its boxes were registered last, so Tab
    // reaches them after the Miscellaneous frame.
    auto* top = new QHBoxLayout;
    top->addWidget(fraBio);
    top->addWidget(fraStatus);
    auto* v = new QVBoxLayout(page);
    v->addLayout(top);
    v->addWidget(fraScoring);
    v->addWidget(fraGoalie);
    v->addWidget(fraMisc);
    v->addStretch();
    return page;
}

QWidget* frmPlayer::buildRatingsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("pgRatings");
    auto listFrame = [this](const char* name, const char* caption, const auto& rows, int perColumn) {
        QGroupBox* f = frame(name, caption);
        auto* grid = new QGridLayout(f);
        int i = 0;
        for (const RatingRow& r : rows) {
            // Fills downwards, then starts a new pair of label and box columns. With perColumn 4,
            // i = 5 gives row 1 and box column 3, its label in column 2.
            addRow(grid, i % perColumn, r.caption, {r.box}, 1 + 2 * (i / perColumn));
            ++i;
        }
        return f;
    };
    QGroupBox* fraGoalRate = listFrame("fraGoalRate", "Goaltender Ratings", GoalieRatingRows, 4);
    QGroupBox* fraShooter = listFrame("fraShooter", "Shooter Ratings", ShooterRatingRows, 4);
    QGroupBox* fraRatings = listFrame("fraRatings", "General Ratings", GeneralRatingRows, 8);

    QGroupBox* fraPosition = frame("fraPosition", "Position Ratings");
    auto* pos = new QGridLayout(fraPosition);
    // Positions count from 1, so position i has its heading in column i, while PositionNames
    // counts from 0. Column 0 is left for the row captions.
    for (int i = 1; i <= PlayerRecord::NumPositions; ++i)
        pos->addWidget(new QLabel(PositionNames[static_cast<std::size_t>(i - 1)]), 0, i, Qt::AlignHCenter);
    int row = 1;
    for (const RatingRow& r : PositionRows) {
        std::vector<std::string> boxes;
        // addRow starts at column 1 by default, so the box for position i lands under heading i.
        for (int i = 1; i <= PlayerRecord::NumPositions; ++i)
            boxes.push_back(controlName(r.box, i));
        addRow(pos, row++, r.caption, boxes);
    }

    QGroupBox* fraPenalties = frame("fraPenalties", "Penalties");
    auto* pen = new QGridLayout(fraPenalties);
    int col = 1;
    for (const StatColumn& c : PenaltyColumns)
        pen->addWidget(new QLabel(c.heading), 0, col++, Qt::AlignHCenter);
    // Same prefixes as on the statistics page, but here the txtR row holds ratings, hence its own
    // caption.
    addRow(pen, 1, "Rating:", rowBoxes("txtR", PenaltyColumns));
    addRow(pen, 2, "VESK:", rowBoxes("txtL", PenaltyColumns));

    auto* left = new QVBoxLayout;
    // The left column is filled with the frames created first, so Tab goes down the left side
    // before the right.
    left->addWidget(fraGoalRate);
    left->addWidget(fraShooter);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(fraRatings);
    right->addWidget(fraPosition);
    right->addWidget(fraPenalties);
    right->addStretch();
    auto* h = new QHBoxLayout(page);
    h->addLayout(left);
    h->addLayout(right);
    return page;
}

// Tab moves through the boxes as they stand on the page, frame by frame.
// Qt ignores a link to a box that takes no focus, which would leave the box
// after it in its place of creation: the links skip the computed boxes. The
// boxes a goalie mode locks take focus here and are passed over while locked.
void frmPlayer::setTabOrderAsShown()
{
    QWidget* previous = nullptr;
    for (QWidget* w : tabOrder_) {
        // previous stays on the last box that takes focus: for A, a computed B and C, the link
        // made is A to C.
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}
