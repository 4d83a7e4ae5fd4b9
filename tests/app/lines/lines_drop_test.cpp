// Dropping players on the lines grid, clearing cells, and the summary of a
// slot's player: every edit raises changed() once, a refused one never.
#include "PageFixture.h"
#include "ScriptedDialogs.h"
#include "common/Cp1252.h"
#include "common/PlayerSummary.h"
#include "lines/LinesGridView.h"
#include "lines/RosterGridView.h"
#include "lines/RosterLinesPage.h"

#include <QApplication>
#include "common/RecordFile.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using vkr::ui::Answer;
using vkr::ui::PlayerDrag;
using vkrtest::PageFixture;

namespace {

// Holds a page showing the hand-made team, with scripted dialogs and a spy on changed(). The order
// of the members matters: the reader given to the page keeps a pointer to fx, so fx is declared
// before page and outlives it, and the spy needs page to exist when it connects.
class LinesPage : public ::testing::Test {
protected:
    // The spy is cleared last, so that signals from loading the team do not count as edits. The
    // table test also calls this by hand to put the stored lines back between its cases.
    void SetUp() override
    {
        page.setPlayerReader(fx.reader());
        page.showTeam(fx.roster(), fx.team());
        changed.clear();
    }
    // The roster is sorted, so a player's row is looked up by record number rather than assumed.
    int rowOf(int recNo) const { return page.roster().findRecNo(recNo); }
    vkr::WinColour rowColour(int recNo) const { return page.roster().row(rowOf(recNo)).back; }
    QPoint cellCentre(int line, int slot) const
    {
        auto* grid = page.linesGrid();
        return grid->visualItemRect(grid->item(line - 1, slot - 1)).center();
    }

    vkrtest::ScriptedDialogs dialogs;
    PageFixture fx;
    vkr::ui::RosterLinesPage page;
    QSignalSpy changed{&page, &vkr::ui::RosterLinesPage::changed};
};

const QString InactiveText
    = "You cannot add an inactive player to an active line.  Please activate the player first.";

// A click and then the double click, as a mouse sends them.
void doubleClick(QWidget* w, const QPoint& pos)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(w, Qt::LeftButton, {}, pos);
}

// One drop and its expected outcome. A nonzero rosterRecNo makes it a drag from the roster and the
// from fields are ignored; with 0 the drag starts at the lines cell fromLine, fromSlot.
struct DropCase {
    const char* name;
    int rosterRecNo;          // dragged roster player; 0 for a lines cell
    int fromLine, fromSlot;   // dragged lines cell
    int line, slot;           // drop cell
    bool ignoreErrors;
    std::optional<Answer> answer;  // to the one box the drop shows
    QString message;               // the box's text; empty: no box
    int placed;                    // record number in the drop cell afterwards
};

} // namespace

TEST_F(LinesPage, DropsFollowTheLineRules)
{
    const QString dunnAtLW = "Dunn, M. does not normally play LW.  Click [OK] to position him here anyway.";
    // Slots run C, LW, RW, LD, RD. Dunn has a rank only at LD, so slot 4 takes him silently while
    // slot 2 raises the position question. Cell (6, 5) starts with the stranger, whom Fox
    // replaces.
    const DropCase cases[] = {
        {"active player at his position", PageFixture::Dunn, 0, 0, 2, 4, false, {}, {}, PageFixture::Dunn},
        {"inactive player refused", PageFixture::Clark, 0, 0, 2, 3, false, Answer::OK, InactiveText, 0},
        {"inactive player with Ignore Errors", PageFixture::Clark, 0, 0, 2, 3, true, {}, {}, PageFixture::Clark},
        {"unusual position, OK", PageFixture::Dunn, 0, 0, 2, 2, false, Answer::OK, dunnAtLW, PageFixture::Dunn},
        {"unusual position, Cancel", PageFixture::Dunn, 0, 0, 2, 2, false, Answer::Cancel, dunnAtLW, 0},
        {"replaces a player without asking", PageFixture::Fox, 0, 0, 6, 5, false, {}, {}, PageFixture::Fox},
        {"copied from another cell", 0, 1, 1, 6, 1, false, {}, {}, PageFixture::Adams},
        {"onto the dragged cell itself", 0, 1, 1, 1, 1, false, {}, {}, PageFixture::Adams},
        {"from an empty cell", 0, 3, 3, 4, 4, false, {}, {}, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        dialogs.clear();
        const vkr::LineSlots before = page.lineSlots();
        // Set for every case because the loop shares one page: a true from an earlier case must
        // not decide a later one.
        page.setIgnoreErrors(c.ignoreErrors);
        if (c.answer)
            dialogs.answer(*c.answer);
        const PlayerDrag drag = c.rosterRecNo ? PlayerDrag{false, rowOf(c.rosterRecNo), 0, 0}
                                              : PlayerDrag{true, 0, c.fromLine, c.fromSlot};

        page.dropPlayer(drag, c.line, c.slot);

        EXPECT_EQ(dialogs.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dialogs.last().icon, vkr::ui::Icon::Information);
        }
        EXPECT_EQ(page.lineSlots().at(c.line, c.slot), c.placed);
        // Taken from the slots themselves, not from the table: Adams dropped onto his own cell
        // ends up placed there, yet nothing differs from before, so no signal is expected.
        const bool edited = page.lineSlots() != before;
        EXPECT_EQ(changed.count(), edited ? 1 : 0);
        if (edited) {
            // Holds for edited cases only, where the placed player is on the roster and so has a
            // row to compare with.
            EXPECT_EQ(page.linesGrid()->cellText(c.line, c.slot), page.roster().row(rowOf(c.placed)).text(2).c_str());
            EXPECT_EQ(page.linesGrid()->currentLine(), c.line);
            EXPECT_EQ(page.linesGrid()->currentSlot(), c.slot);
        }
        if (!c.rosterRecNo && c.placed) {  // a drag between cells copies
            EXPECT_EQ(page.lineSlots().at(c.fromLine, c.fromSlot), c.placed);
        }
    }
}

TEST_F(LinesPage, APlacedSkaterLosesHisYellowMark)
{
    // Dunn is in none of the stored slots, so he starts out marked; without this check the test
    // could pass with no mark to lose.
    ASSERT_EQ(rowColour(PageFixture::Dunn), vkr::colours::Yellow);
    page.dropPlayer({false, rowOf(PageFixture::Dunn), 0, 0}, 1, 4);
    EXPECT_NE(rowColour(PageFixture::Dunn), vkr::colours::Yellow);
    // The roster's row numbers are two ahead of the grid widget's item rows: roster row 5 is item
    // row 3.
    EXPECT_NE(page.rosterGrid()->item(rowOf(PageFixture::Dunn) - 2, 2)->background().color(), QColor(Qt::yellow));
}

TEST_F(LinesPage, ShowsStoredSlotsAndNonRosterPlayers)
{
    EXPECT_EQ(page.linesGrid()->cellText(1, 1), "Adams, J.");
    EXPECT_EQ(page.linesGrid()->cellText(1, 2), "Baker, K.");
    // The reader knows the stranger but the roster leaves him out. The cell shows a fixed text in
    // place of his name, while the slot keeps his record number, 9.
    EXPECT_EQ(page.linesGrid()->cellText(6, 5), "**NON-ROSTER**");
    EXPECT_EQ(page.lineSlots().at(6, 5), PageFixture::Stranger);
    EXPECT_EQ(page.linesGrid()->currentLine(), 1);
    EXPECT_EQ(page.linesGrid()->currentSlot(), 1);
}

TEST_F(LinesPage, DropEventOnTheGridPlacesThePlayer)
{
    page.show();
    auto* viewport = page.linesGrid()->viewport();
    struct {
        quintptr token;  // another page's drag is not taken
        int line;
        int placed;
    } cases[] = {{page.dragToken(), 3, PageFixture::Dunn}, {page.dragToken() + 1, 4, 0}};
    for (const auto& c : cases) {
        // The events only point to this data, so it has to outlive both of them.
        std::unique_ptr<QMimeData> data(vkr::ui::encodePlayerDrag({false, rowOf(PageFixture::Dunn), 0, 0}, c.token));
        // A drop reaches the widget that took the drag on entering.
        QDragEnterEvent enter(cellCentre(c.line, 4), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDropEvent drop(cellCentre(c.line, 4), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        // The drop may be carried out from the event loop rather than inside the drop event, so
        // pending events run before the slot is read.
        QApplication::processEvents();
        EXPECT_EQ(page.lineSlots().at(c.line, 4), c.placed);
    }
    // Two drops were sent, but only the one carrying this page's own token made an edit.
    EXPECT_EQ(changed.count(), 1);
}

// A player record that cannot be read while a drop is decided: the drop is
// reported, nothing is placed, and the page goes on working.
TEST_F(LinesPage, ADropWhosePlayerCannotBeReadIsReportedAndChangesNothing)
{
    page.show();
    // Replaced after the team was loaded, so the roster is complete and only the lookup made for
    // the drop fails.
    page.setPlayerReader([](int) -> std::optional<vkr::PlayerRecord> {
        throw vkr::FileError(vkr::FileError::Kind::PastEnd, "/league/PLAYERV2.DAT", "Bad record number 5.");
    });
    auto* viewport = page.linesGrid()->viewport();
    std::unique_ptr<QMimeData> data(
        vkr::ui::encodePlayerDrag({false, rowOf(PageFixture::Dunn), 0, 0}, page.dragToken()));
    QDragEnterEvent enter(cellCentre(3, 4), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(cellCentre(3, 4), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    // Queued after the drop event is sent but before events are processed, which is when the drop
    // is decided and the box appears.
    dialogs.answer(Answer::OK);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.last().text, "Unable to place the player.\n/league/PLAYERV2.DAT: Bad record number 5.");
    EXPECT_EQ(dialogs.last().icon, vkr::ui::Icon::Exclamation);
    EXPECT_EQ(page.lineSlots().at(3, 4), 0);
    EXPECT_EQ(changed.count(), 0);

    // The next drop, with readable records, is placed as usual.
    page.setPlayerReader(fx.reader());
    // The same event objects are sent again, entering first, since the earlier drop ended that
    // drag. Their data is still alive.
    QApplication::sendEvent(viewport, &enter);
    QApplication::sendEvent(viewport, &drop);
    QApplication::processEvents();
    EXPECT_EQ(page.lineSlots().at(3, 4), PageFixture::Dunn);
}

TEST_F(LinesPage, DropBelowOrRightOfTheGridLandsOnTheLastCell)
{
    page.show();
    const QRect last = page.linesGrid()->visualItemRect(page.linesGrid()->item(8, 4));
    const auto [line, slot] = page.linesGrid()->cellAt(last.bottomRight() + QPoint(3, 3));
    EXPECT_EQ(line, 9);
    EXPECT_EQ(slot, 5);
}

TEST_F(LinesPage, DotClearsTheCurrentCell)
{
    page.show();
    page.SelectLinesCell(1, 1);
    // Another key comes first, to show that only the dot clears and that an ignored key raises no
    // signal.
    QTest::keyClick(page.linesGrid(), 'x');
    EXPECT_EQ(page.lineSlots().at(1, 1), PageFixture::Adams);
    EXPECT_EQ(changed.count(), 0);

    QTest::keyClick(page.linesGrid(), '.');
    EXPECT_EQ(page.lineSlots().at(1, 1), 0);
    EXPECT_EQ(page.linesGrid()->cellText(1, 1), "");
    // Adams was in no other slot, so clearing this one leaves him unplaced and his mark returns.
    EXPECT_EQ(rowColour(PageFixture::Adams), vkr::colours::Yellow);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(LinesPage, DoubleClickShowsTheSlotPlayersSummary)
{
    page.show();
    // One answer is enough: the double click on the filled cell shows a single box, and the later
    // one on an empty cell must show none.
    dialogs.answer(Answer::OK);
    doubleClick(page.linesGrid()->viewport(), cellCentre(1, 2));
    const vkr::MessageText expected = vkr::playerSummary(fx.players.at(PageFixture::Baker));
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The summary's text is in code page 1252 and the dialog's is Unicode, so it is converted
    // before comparing.
    EXPECT_EQ(dialogs.last().text, vkr::fromCp1252(expected.text));
    EXPECT_EQ(dialogs.last().buttons, vkr::ui::Buttons::OK);

    doubleClick(page.linesGrid()->viewport(), cellCentre(4, 4));
    EXPECT_EQ(dialogs.messages().size(), 1);  // an empty slot shows nothing
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(LinesPage, RightPressAsksForTheMenuOnlyOnAFilledSlot)
{
    page.show();
    QSignalSpy menu(&page, &vkr::ui::RosterLinesPage::linesMenuRequested);
    QTest::mousePress(page.linesGrid()->viewport(), Qt::RightButton, {}, cellCentre(3, 3));
    EXPECT_EQ(menu.count(), 0);
    // The press moves the current cell even when the slot is empty and no menu is asked for.
    EXPECT_EQ(page.linesGrid()->currentLine(), 3);
    EXPECT_EQ(page.linesGrid()->currentSlot(), 3);

    QTest::mousePress(page.linesGrid()->viewport(), Qt::RightButton, {}, cellCentre(1, 2));
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 1);
    EXPECT_EQ(menu[0][1].toInt(), 2);
    page.ClearLinesCell();  // the menu's Clear Cell acts on the pressed cell
    EXPECT_EQ(page.lineSlots().at(1, 2), 0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(LinesPage, MenuKeyAndShiftF10AskForTheMenuOfTheCurrentCell)
{
    page.show();
    QSignalSpy menu(&page, &vkr::ui::RosterLinesPage::linesMenuRequested);
    auto* grid = page.linesGrid();
    for (const auto& [key, mods] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                    std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        SCOPED_TRACE(key);
        menu.clear();
        // Selected on the grid directly, since the keys act on the current cell and not on the
        // mouse position.
        grid->SelectLinesCell(3, 3);  // an empty slot: no menu
        QTest::keyClick(grid, key, mods);
        EXPECT_EQ(menu.count(), 0);
        grid->SelectLinesCell(1, 2);
        QTest::keyClick(grid, key, mods);
        ASSERT_EQ(menu.count(), 1);
        EXPECT_EQ(menu[0][0].toInt(), 1);
        EXPECT_EQ(menu[0][1].toInt(), 2);
        // With no mouse position to use, the menu is placed at the centre of the current cell, in
        // screen coordinates.
        EXPECT_EQ(menu[0][2].toPoint(), grid->viewport()->mapToGlobal(cellCentre(1, 2)));
    }
    menu.clear();
    // The key presses have already asked for the menu, so a context menu event from the keyboard
    // must not ask again. The current cell is still the filled (1, 2), so the count of 0 is not
    // due to an empty slot.
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(grid, &fromKeyboard);
    EXPECT_EQ(menu.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}
