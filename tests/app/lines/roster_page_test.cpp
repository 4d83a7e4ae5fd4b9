// The roster grid on the page: rows and hidden keys, Active boxes with their
// counts and marks, title-click sorts, the pop-up request, the team and
// goalie lists, and a clear that leaves nothing of the team behind.
#include "PageFixture.h"
#include "ScriptedDialogs.h"
#include "lines/LinesGridView.h"
#include "lines/RosterGridView.h"
#include "lines/RosterLinesPage.h"
#include "lines/ShiftForecheckBoxes.h"
#include "team/TeamForm.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using vkr::ui::RosterGridView;
using vkrtest::PageFixture;

namespace {

// Shows a small fixed roster on the roster and lines page and works it as a user would, with
// clicks, keys and context-menu events, then reads the result from the grid, the labels and the
// page's signals. Grid rows are numbered from 1 for the titles and 2 for the first player, while
// the table items start at 0, which is why the code subtracts 2 wherever it reaches for an item.
// The changed signal is counted throughout to separate edits of the team from mere viewing, such
// as sorting or clearing.
void clickTitle(RosterGridView* grid, int col)
{
    QHeaderView* titles = grid->horizontalHeader();
    QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                      QPoint(titles->sectionViewportPosition(col) + titles->sectionSize(col) / 2, titles->height() / 2));
}

// Record numbers down the grid, read from the hidden key column.
std::vector<int> recNosShown(const RosterGridView* grid)
{
    std::vector<int> out;
    // On an empty grid lastRow() is 1, so the loop does not run and the list is empty.
    for (int row = 2; row <= grid->lastRow(); ++row)
        out.push_back(grid->text(row, 0).toInt());
    return out;
}

class RosterPage : public ::testing::Test {
protected:
    // The player reader is in place before the team is shown, and the signal count is reset last
    // so that each test counts only its own edits.
    void SetUp() override
    {
        page.setPlayerReader(fx.reader());
        page.showTeam(fx.roster(), fx.team());
        page.show();
        changed.clear();
    }
    RosterGridView* grid() const { return page.rosterGrid(); }
    int rowOf(int recNo) const { return page.roster().findRecNo(recNo); }
    // The leading :: is needed because the member hides the free function of the same name;
    // without it the call would look no further than the class.
    std::vector<int> recNosShown() const { return ::recNosShown(grid()); }
    QString label(const char* name) const { return page.findChild<QLabel*>(name)->text(); }
    void clickTitle(int col) { ::clickTitle(grid(), col); }
    QPoint cellCentre(int row, int col) const { return grid()->visualItemRect(grid()->item(row - 2, col)).center(); }

    // Declared ahead of the page, so the scripted dialogs exist before it is built and are
    // destroyed after it.
    vkrtest::ScriptedDialogs dialogs;
    PageFixture fx;
    vkr::ui::RosterLinesPage page;
    // Has to stay below page: members are initialised in the order they are declared, and the spy
    // connects to the finished page.
    QSignalSpy changed{&page, &vkr::ui::RosterLinesPage::changed};
};

// A plain enum, so the names convert to int and can stand directly in the lists of record numbers.
enum : int { A = PageFixture::Adams, B = PageFixture::Baker, C = PageFixture::Clark, D = PageFixture::Dunn,
             E = PageFixture::Evans, F = PageFixture::Fox, G = PageFixture::Gray };

} // namespace

TEST_F(RosterPage, ShowsTheRowsWithTheirKeysAndLooks)
{
    // Fox comes before Evans, so the first order is not by name; the sort tests below start from
    // this same order.
    EXPECT_EQ(recNosShown(), (std::vector<int>{A, B, C, D, F, E, G}));
    for (int col : {0, 10, 30})
        EXPECT_TRUE(grid()->isColumnHidden(col)) << col;
    const int fox = rowOf(F);
    EXPECT_EQ(grid()->text(fox, 2), "Fox, O.");
    // Column 10 is hidden but still gives its text, so hidden values remain readable by row.
    EXPECT_EQ(grid()->text(fox, 10), "5");
    EXPECT_EQ(grid()->text(1, 8), "Pts");
    EXPECT_TRUE(grid()->isActive(fox));
    EXPECT_FALSE(grid()->isActive(rowOf(C)));
    EXPECT_EQ(grid()->item(fox - 2, 3)->toolTip(), "Out for  3 games");
    EXPECT_EQ(grid()->item(fox - 2, 2)->background().color(), QColor(Qt::yellow));  // in no slot
    EXPECT_EQ(grid()->item(rowOf(A) - 2, 2)->background().color(), QColor(Qt::white));
    EXPECT_EQ(grid()->item(rowOf(B) - 2, 2)->background().color(), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(grid()->item(rowOf(A) - 2, 13)->foreground().color(), QColor(Qt::blue));
    // Suffix 0 counts the active players, 1 the inactive and 2 both, padded to two characters. Two
    // forwards, two defenders and one goalie are active, which makes the total of 5 among the
    // seven rows.
    EXPECT_EQ(label("lblFCount_0"), " 2");
    EXPECT_EQ(label("lblFCount_1"), " 1");
    EXPECT_EQ(label("lblGCount_2"), " 2");
    EXPECT_EQ(label("lblTCount_0"), " 5");
}

TEST_F(RosterPage, ActiveBoxEditsRecountAndMarkTheTeamChanged)
{
    // A click on the box, then a double click on the name.
    grid()->item(rowOf(D) - 2, 1)->setCheckState(Qt::Unchecked);
    // Only the grid item was touched; the page has to carry the new state into its own roster.
    EXPECT_FALSE(page.roster().row(rowOf(D)).active);
    EXPECT_EQ(label("lblDCount_0"), " 1");
    EXPECT_EQ(label("lblDCount_1"), " 1");
    // Dunn is in no slot either way, but the yellow mark is for active players only, so it goes
    // with the tick and returns with it.
    EXPECT_NE(grid()->item(rowOf(D) - 2, 2)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(changed.count(), 1);

    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(rowOf(D), 2));
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(rowOf(D), 2));
    EXPECT_TRUE(grid()->isActive(rowOf(D)));
    EXPECT_EQ(grid()->item(rowOf(D) - 2, 2)->background().color(), QColor(Qt::yellow));
    EXPECT_EQ(label("lblDCount_0"), " 2");
    // The count rises from 1 to 2, so the single click followed by the double click makes one edit
    // in all.
    EXPECT_EQ(changed.count(), 2);

    page.rosterGrid()->setCurrentGridRow(rowOf(C));
    // The caption names what the command will do, not the present state: an inactive player is
    // offered "Set &Active".
    EXPECT_EQ(page.activeMenuCaption(rowOf(C)), "Set &Active");
    page.ToggleRosterPlayerActive();
    EXPECT_TRUE(grid()->isActive(rowOf(C)));
    EXPECT_EQ(page.activeMenuCaption(rowOf(C)), "Set In&active");
    EXPECT_EQ(changed.count(), 3);
}

TEST(RosterPageSort, TitleClicksSortStablyByUpToThreeKeys)
{
    vkrtest::ScriptedDialogs dialogs;
    // Ties keep their previous places. Sorting by points puts Baker and Clark (30) first, then
    // Adams and Fox (10), Dunn (5), Evans and Gray (0); the second click reverses the groups but
    // leaves Adams ahead of Fox.
    const PageFixture fx;
    // Points: Adams 10, Baker 30, Clark 30, Dunn 5, Evans 0, Fox 10, Gray 0.
    struct {
        const char* name;
        std::vector<int> clicks;
        // In the case with two clicks on the name and one on points, equal points are expected in
        // ascending name order, Baker before Clark, although the name was last sorted descending.
        std::vector<int> order;
    } cases[] = {
        {"all equal keeps the order", {5}, {A, B, C, D, F, E, G}},
        {"points, highest first", {8}, {B, C, A, F, D, E, G}},
        {"points again, lowest first", {8, 8}, {E, G, D, A, F, B, C}},
        {"name, then name descending", {2, 2}, {G, F, E, D, C, B, A}},
        {"points with the name as second key", {2, 2, 8}, {B, C, A, F, D, E, G}},
        {"the Active title does not sort", {1}, {A, B, C, D, F, E, G}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vkr::ui::RosterLinesPage page;  // the sort keys live as long as the page
        page.showTeam(fx.roster(), fx.team());
        page.show();
        // The spy starts after the team is shown; its count must stay 0 because sorting is no
        // edit.
        QSignalSpy edits(&page, &vkr::ui::RosterLinesPage::changed);
        for (int col : c.clicks)
            clickTitle(page.rosterGrid(), col);
        EXPECT_EQ(recNosShown(page.rosterGrid()), c.order);
        EXPECT_EQ(edits.count(), 0);
    }
}

TEST_F(RosterPage, SortKeysOutliveTheShownTeam)
{
    clickTitle(8);
    page.showTeam(fx.roster(), fx.team());
    // Showing the team again brings back the roster's own order without applying the remembered
    // key.
    EXPECT_EQ(recNosShown(), (std::vector<int>{A, B, C, D, F, E, G}));
    clickTitle(8);  // the same key again: its order flips to lowest first
    EXPECT_EQ(recNosShown(), (std::vector<int>{E, G, D, A, F, B, C}));
}

TEST_F(RosterPage, RightClickOnAPlayerCellAsksForTheMenu)
{
    QSignalSpy menu(&page, &vkr::ui::RosterLinesPage::rosterMenuRequested);
    struct {
        // Column 1 holds the Active box and does not ask for a menu, while the name and a far
        // column do.
        int row, col;
        bool asks;
    } cases[] = {{rowOf(D), 1, false}, {rowOf(D), 2, true}, {rowOf(G), 25, true}};
    for (const auto& c : cases) {
        menu.clear();
        const QPoint at = cellCentre(c.row, c.col);
        // The event is built by hand and sent to the viewport, because its position is measured
        // from there; the global point is the same spot on the screen.
        QContextMenuEvent press(QContextMenuEvent::Mouse, at, grid()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid()->viewport(), &press);
        // This must be an ASSERT: the lines below read the first recorded signal, which exists
        // only if the count is right.
        ASSERT_EQ(menu.count(), c.asks ? 1 : 0) << c.col;
        if (c.asks) {
            EXPECT_EQ(menu[0][0].toInt(), c.row);
            // The request also makes the row current, which matters because the menu's commands
            // act on the current row.
            EXPECT_EQ(grid()->currentGridRow(), c.row);
        }
    }
}

// The Menu key and Shift+F10 ask for the menu of the current cell, with the
// same rule as a right-click; the platform's own keyboard context-menu event
// opens no second menu.
TEST_F(RosterPage, MenuKeyAndShiftF10AskForTheMenuOfTheCurrentCell)
{
    page.show();
    QSignalSpy menu(&page, &vkr::ui::RosterLinesPage::rosterMenuRequested);
    struct {
        int row, col;
        bool asks;
    } cases[] = {{rowOf(D), 1, false}, {rowOf(D), 2, true}, {rowOf(G), 25, true}};
    for (const auto& c : cases)
        for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                        std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            SCOPED_TRACE(std::to_string(c.col) + " " + std::to_string(key));
            menu.clear();
            grid()->setCurrentCell(c.row - 2, c.col);
            QTest::keyClick(grid(), key, mods);
            ASSERT_EQ(menu.count(), c.asks ? 1 : 0);
            if (c.asks) {
                EXPECT_EQ(menu[0][0].toInt(), c.row);
                // A key press has no mouse position, so the menu is placed at the centre of the
                // current cell in screen coordinates.
                EXPECT_EQ(menu[0][1].toPoint(), grid()->viewport()->mapToGlobal(cellCentre(c.row, c.col)));
            }
        }
    menu.clear();
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(grid(), &fromKeyboard);
    EXPECT_EQ(menu.count(), 0);
}

TEST_F(RosterPage, GoalieListAndTeamChooser)
{
    auto* goalie = page.findChild<QComboBox*>("cmbGoalie_0");
    ASSERT_EQ(goalie->count(), 2);  // the inactive goalie is listed too
    EXPECT_EQ(goalie->currentText(), "Evans, N.");
    EXPECT_EQ(page.startingGoalie(), E);
    goalie->setFocus();
    // The list needs the focus for the key to reach it; Down moves from Evans to Gray, which
    // counts as an edit.
    QTest::keyClick(goalie, Qt::Key_Down);
    EXPECT_EQ(page.startingGoalie(), G);
    EXPECT_EQ(changed.count(), 1);
    vkr::TeamForm form;
    page.collectValues(form);
    // The form receives the goalie's record number as text, not the name shown in the list.
    EXPECT_EQ(form.text("cmbGoalie_0"), std::to_string(G));

    auto* chooser = page.findChild<QComboBox*>("cboTeamLines");
    QSignalSpy chosen(&page, &vkr::ui::RosterLinesPage::teamChosen);
    page.setTeamList({{"Avalon", "AVA"}, {"Brigham", "BRI"}, {"Corvale", "COR"}});
    page.setTeamIndex(1);
    EXPECT_EQ(chooser->currentText(), "Brigham");
    // setTeamIndex only moves the chooser. A change made in the box itself is what sends
    // teamChosen, with the index counted from 0.
    EXPECT_EQ(chosen.count(), 0);
    chooser->setCurrentIndex(2);  // as a choice in the list does
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
}

TEST_F(RosterPage, ClearLeavesNothingOfTheTeam)
{
    page.clear();
    EXPECT_EQ(grid()->rowCount(), 0);
    // 1 is the title row, so a last row of 1 means there are no players.
    EXPECT_EQ(grid()->lastRow(), 1);
    EXPECT_TRUE(page.roster().rows.empty());
    EXPECT_EQ(page.lineSlots(), vkr::LineSlots{});
    for (int line = 1; line <= 9; ++line)
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(page.linesGrid()->cellText(line, slot), "") << line << "/" << slot;
    EXPECT_EQ(page.findChild<QComboBox*>("cmbGoalie_0")->count(), 0);
    EXPECT_EQ(page.startingGoalie(), 0);
    EXPECT_EQ(label("lblTCount_2"), " 0");
    EXPECT_EQ(page.findChild<QLineEdit*>("txtShiftFwd_1")->text(), "");
    // Emptying the page removes everything shown and yet must not report an edit of the team.
    EXPECT_EQ(changed.count(), 0);

    // A drag begun before the clear finds no row to place.
    page.dropPlayer({false, 3, 0, 0}, 1, 1);
    EXPECT_EQ(page.lineSlots(), vkr::LineSlots{});
    EXPECT_EQ(changed.count(), 0);
}

TEST(RosterLinesPageNames, EveryControlCarriesItsName)
{
    vkrtest::ScriptedDialogs dialogs;
    vkr::ui::RosterLinesPage page;
    QStringList names = {"grdRoster", "grdLines", "cboTeamLines", "cmbGoalie_0", "txtTotFwd", "txtTotDef",
                         "lblForwards", "lblDef", "lblGoalies", "lblTotal"};
    for (int i = 1; i <= 5; ++i)
        names << QString("txtShiftFwd_%1").arg(i) << QString("txtShiftDef_%1").arg(i);
    for (int i = 1; i <= 9; ++i)
        names << QString("txtFchkNorm_%1").arg(i) << QString("txtFchkOff_%1").arg(i) << QString("txtFchkDef_%1").arg(i);
    for (const char* counts : {"lblFCount", "lblDCount", "lblGCount", "lblTCount"})
        for (int i = 0; i < 3; ++i)
            names << QString("%1_%2").arg(counts).arg(i);
    // Exactly one is required, so a missing name fails and so does one given twice. The list has
    // 10 fixed names, 10 shift boxes, 27 forechecking boxes and 12 count labels, 59 in all.
    for (const QString& name : names)
        EXPECT_EQ(page.findChildren<QWidget*>(name).size(), 1) << name.toStdString();
}

// A name is shown whole where the window has room, and the other columns
// keep their widths in a narrow one.
TEST(RosterGridWidths, PlayerColumnFitsItsNamesWhenThereIsRoom)
{
    PageFixture fx;
    // Set before the team is shown, since the page takes its names from the reader at that point.
    // The stored "M.Wojciechowski" appears as "Wojciechowski, M.".
    fx.players[PageFixture::Adams].setLastName("M.Wojciechowski");  // as long as a name gets
    vkr::ui::RosterLinesPage page;
    page.setPlayerReader(fx.reader());
    page.showTeam(fx.roster(), fx.team());
    RosterGridView* grid = page.rosterGrid();
    page.resize(1500, 800);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Confirms that the text measured below really is in the grid, once.
    ASSERT_TRUE(grid->findItems("Wojciechowski, M.", Qt::MatchExactly).size() == 1);
    const int table = grid->columnWidth(vkr::ColPlayer);
    // The style keeps a margin either side of an item's text.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // The margin applies on both sides: if the style reports 2 pixels, each side takes 3 and the
    // column must be 6 wider than the text.
    EXPECT_GE(table, grid->fontMetrics().horizontalAdvance("Wojciechowski, M.") + 2 * margin);

    const int pos = grid->columnWidth(vkr::ColPos);
    page.resize(500, 800);
    // Lets pending layout work finish before the widths are read.
    QApplication::processEvents();
    EXPECT_LT(grid->columnWidth(vkr::ColPlayer), table);
    EXPECT_EQ(grid->columnWidth(vkr::ColPos), pos);
    page.resize(1500, 800);
    QApplication::processEvents();
    // The column must grow back to its earlier width, so narrowing the window leaves no lasting
    // effect.
    EXPECT_EQ(grid->columnWidth(vkr::ColPlayer), table);
}
