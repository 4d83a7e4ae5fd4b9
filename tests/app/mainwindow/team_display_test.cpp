/*
 * Checks how a stored team reaches the team pages and what leaves them again. Choosing an entry in
 * the code list makes its record the session's current team and fills the data, roster and
 * strategies pages from it; the chooser on the roster page stays on the same index. Filling the
 * pages must neither mark the team changed nor write to a file, while each tested edit must mark
 * it. List positions follow the team code and not the file, so the tests take the record number
 * from the item data. The later tests cover the grids' pop-up menus, the Tab order and the width
 * of the City box.
 */
#include "TeamWindowFixture.h"
#include "common/LeagueEdit.h"

#include "lines/LinesGridView.h"
#include "lines/RosterGridView.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>


namespace vkrtest {
namespace {

class TeamDisplay : public TeamWindowTest {};

TEST_F(TeamDisplay, TeamListsHoldEveryTeamInCodeOrderAndStayAligned)
{
    // Codes out of file order and of mixed case; one code shorter than three.
    const std::string codes[4] = {std::string("ZZZ\0", 4), std::string("abc\0", 4), std::string("MMM\0", 4),
                                  std::string("Bq\0\0", 4)};
    const char* cities[4] = {"Zeta", "Alpha", "Middle", "Bravo"};
    startOn(makeTeamLeague("Lg", Rosters::Small, [&](vkr::League& lg) {
        for (int t = 0; t < 4; ++t) {
            // Team records start at 2, so entry t belongs to record t + 2.
            vkr::TeamRecord r = lg.readTeam(t + 2);
            r.setTeamCode(codes[t]);
            r.setCity(std::string(cities[t]) + '\0');
            editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeTeam(t + 2, r); });
        }
    }));

    // The order ignores case. Compared byte by byte, "abc" would come last, after "ZZZ", because
    // small letters have the higher values.
    const QStringList expectCodes = {"abc", "Bq", "MMM", "ZZZ"};
    const QStringList expectCities = {"Alpha", "Bravo", "Middle", "Zeta"};
    // "abc" is entry 1 of the codes above and so stands in record 3; "Bq" is entry 3, in record 5.
    const int expectRecords[4] = {3, 5, 4, 2};
    QComboBox* code = w->teamEditor()->cmbCode();
    // The chooser's model has two columns, the city in 0 and the code in 1.
    const QAbstractItemModel* rows = cboTeamLines()->model();
    ASSERT_EQ(code->count(), 4);
    ASSERT_EQ(rows->rowCount(), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(code->itemText(k), expectCodes[k]);
        EXPECT_EQ(code->itemData(k).toInt(), expectRecords[k]);
        EXPECT_EQ(rows->index(k, 0).data().toString(), expectCities[k]);
        EXPECT_EQ(rows->index(k, 1).data().toString(), expectCodes[k]);
    }
    EXPECT_EQ(code->currentIndex(), -1);
    EXPECT_EQ(cboTeamLines()->currentIndex(), -1);

    // Row k of the page's chooser is entry k of the code list.
    cboTeamLines()->setCurrentIndex(2);
    // Row 2 is MMM, so the code list must follow to index 2 and the session to record 4.
    EXPECT_EQ(code->currentIndex(), 2);
    EXPECT_EQ(session->currentTeamRecNo(), 4);
    EXPECT_EQ(teamBox("txtCity"), "Middle");
}

TEST_F(TeamDisplay, ChoosingATeamFillsTheThreeTabs)
{
    startOn(makeTeamLeague("Lg"));
    for (int k = 0; k < w->teamEditor()->cmbCode()->count(); ++k) {
        SCOPED_TRACE(k);
        w->teamEditor()->cmbCode()->setCurrentIndex(k);
        const int recNo = w->teamEditor()->cmbCode()->itemData(k).toInt();
        // Read afresh from the league, so the pages are compared with the file and not with each
        // other.
        const vkr::TeamRecord stored = session->league().readTeam(recNo);
        const auto& roster = w->teamEditor()->rosterPage()->roster();

        EXPECT_EQ(session->currentTeamRecNo(), recNo);
        EXPECT_EQ(teamBox("txtCity"), storedCity(recNo));
        EXPECT_EQ(static_cast<int>(roster.rows.size()), playersOf(k));
        // Keeps the count above from passing with an empty roster on both sides.
        EXPECT_GT(roster.rows.size(), 0u);
        EXPECT_EQ(w->teamEditor()->rosterPage()->roster().lastRow(), roster.lastRow());
        EXPECT_EQ(w->teamEditor()->rosterPage()->rosterGrid()->rowCount(), static_cast<int>(roster.rows.size()));
        EXPECT_EQ(w->teamEditor()->rosterPage()->lineSlots(), vkr::LineSlots::fromTeam(stored));
        EXPECT_EQ(cboTeamLines()->currentIndex(), k);
        EXPECT_TRUE(w->tabVESK()->isTabEnabled(vkr::PageRosterLines));
        EXPECT_TRUE(w->tabVESK()->isTabEnabled(vkr::PageStrategies));
        EXPECT_TRUE(w->teamEditor()->teamSelected());
        // Filling the boxes changes their contents too, but only the user's edits may mark the
        // team.
        EXPECT_FALSE(session->teamDirty());
    }
}

// Tab from the tab bar walks the Team Data tab as it is laid out: the code
// list, the franchise frame row by row, then the statistics, every control
// that takes the focus once.
TEST_F(TeamDisplay, TabWalksTheTeamDataTabTopLeftToBottomRight)
{
    startOn(makeTeamLeague("Lg"));
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    w->tabVESK()->setCurrentIndex(vkr::PageTeamData);
    w->show();
    w->activateWindow();
    // Key presses reach the focus widget only when the window is active, so the test cannot go on
    // without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->tabVESK()->tabBar()->setFocus();
    QWidget* page = w->tabVESK()->widget(vkr::PageTeamData);
    QStringList walked;
    // The walk normally ends when the focus leaves the page. The limit of 200 stops it if Tab
    // should go round inside the page for good.
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        if (!f || !page->isAncestorOf(f))
            break;
        walked << f->objectName();
    }
    const QStringList franchise = {"cmbCode",     "txtCity",  "cmbForeColor", "cmbBackColor", "txtNickname",
                                   "cmbDivision", "txtHomeIce", "txtRinkLen", "txtRGP",       "txtRW"};
    EXPECT_EQ(walked.mid(0, franchise.size()), franchise);
    ASSERT_FALSE(walked.isEmpty());
    EXPECT_EQ(walked.last(), "txtStreakLong");
    // Collected from the widgets themselves, so a control added to the page without a place in the
    // Tab order makes the comparison fail. Controls without an object name are left out.
    QStringList focusable;
    for (QWidget* c : page->findChildren<QWidget*>())
        if (c->focusPolicy() & Qt::TabFocus && c->isVisibleTo(page) && !c->objectName().isEmpty())
            focusable << c->objectName();
    EXPECT_EQ(QSet<QString>(walked.begin(), walked.end()), QSet<QString>(focusable.begin(), focusable.end()));
    // removeDuplicates returns how many entries it took out; 0 means that no control was visited
    // twice. The sets compared above could not show that.
    EXPECT_EQ(walked.removeDuplicates(), 0);
}

TEST_F(TeamDisplay, ClearTeamDisplayLeavesNothingOfTheTeamBehind)
{
    startOn(makeTeamLeague("Lg"));
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    // Without players to begin with, the checks for an empty roster below would prove nothing.
    ASSERT_FALSE(w->teamEditor()->rosterPage()->roster().rows.empty());
    // Leaves an unsaved change, so the last check shows that clearing drops it.
    editCity("Edited");

    w->teamEditor()->ClearTeamDisplay();

    vkr::ui::RosterLinesPage* page = w->teamEditor()->rosterPage();
    EXPECT_EQ(w->teamEditor()->cmbCode()->currentIndex(), -1);
    EXPECT_EQ(cboTeamLines()->currentIndex(), -1);
    EXPECT_TRUE(page->roster().rows.empty());
    EXPECT_EQ(page->rosterGrid()->rowCount(), 0);
    // Row 1 is the title row and players begin at row 2, so an empty roster ends at row 1.
    EXPECT_EQ(w->teamEditor()->rosterPage()->roster().lastRow(), 1);
    EXPECT_EQ(page->lineSlots(), vkr::LineSlots());
    // Lines and slots are counted from 1 in cellText, unlike the rows and columns of the table
    // underneath.
    for (int line = 1; line <= vkr::NumLines; ++line)
        for (int slot = 1; slot <= vkr::NumSlots; ++slot)
            EXPECT_EQ(page->linesGrid()->cellText(line, slot), "") << line << "," << slot;
    EXPECT_EQ(page->startingGoalie(), 0);
    EXPECT_EQ(child<QComboBox>("cmbGoalie_0")->count(), 0);
    EXPECT_EQ(teamBox("txtCity"), "");
    EXPECT_EQ(teamBox("txtLGP"), "");
    auto* pull = qobject_cast<QLineEdit*>(w->teamEditor()->strategiesPage()->control("txtPull1"));
    ASSERT_NE(pull, nullptr);
    EXPECT_EQ(pull->text(), "");
    EXPECT_FALSE(w->tabVESK()->isTabEnabled(vkr::PageRosterLines));
    EXPECT_FALSE(w->tabVESK()->isTabEnabled(vkr::PageStrategies));
    // This page has to stay open, as it holds the code list from which the next team is chosen.
    EXPECT_TRUE(w->tabVESK()->isTabEnabled(vkr::PageTeamData));
    // 0 stands for no team; the team records begin at 2.
    EXPECT_EQ(session->currentTeamRecNo(), 0);
    EXPECT_FALSE(session->teamDirty());
}

// Stored values the window cannot show: colour indexes beyond the lists,
// more divisions than the league can name, a player who ranks at no
// position, line slots holding numbers that are no player of the roster.
TEST_F(TeamDisplay, ValuesThatCannotBeShownShowEmptyAndWriteNothing)
{
    int unranked = 0, numPlayers = 0;
    const QString dir = makeTeamLeague("Lg", Rosters::Small, [&](vkr::League& lg) {
        vkr::LeagueRecord league = lg.readLeague();
        league.setNumDivisions("9");
        editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeLeague(league); });

        vkr::TeamRecord team = lg.readTeam(2);
        team.setForeColor("99 ");
        team.setBackColor("20 ");
        team.setDivision("9");
        lg.forEachPlayer([&](int recNo, const vkr::PlayerRecord& p) {
            // Keeps the first player of the team that is met. The value stays 0 if there is none,
            // which is checked once the league is made.
            if (!unranked && p.TeamCode() == team.TeamCode().substr(0, 3))
                unranked = recNo;
        });
        vkr::PlayerRecord p = lg.readPlayer(unranked);
        // Blanks all six position ranks, so the player has no position to show.
        for (int i = 1; i <= 6; ++i)
            p.setPosRank(i, " ");
        editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writePlayer(unranked, p); });
        numPlayers = lg.numPlayers();

        vkr::LineBlock line = team.Lines(1);
        line.setC(static_cast<std::int16_t>(unranked));
        // Player records run from 2 to numPlayers + 1, because record 1 is the header. With 40
        // players the last one is 41, and 42 is the first number that names nobody.
        line.setLW(static_cast<std::int16_t>(numPlayers + 2));
        line.setRW(-5);
        // Record 1 is the file's header and so no player, although the record exists.
        line.setLD(1);
        // Far beyond the roster, yet still within the 16 bits of a slot, which end at 32767.
        line.setRD(30000);
        line.setG(static_cast<std::int16_t>(numPlayers + 2));  // no goalie of the roster
        team.setLines(1, line);
        editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeTeam(2, team); });
    });
    ASSERT_GT(unranked, 0);
    const char* files[] = {"/LEAGUE.DAT", "/TEAMV3.DAT", "/PLAYERV2.DAT", "/PLAYER.NDX"};
    std::vector<std::string> before;
    // Taken after the league is prepared and before the window opens it, so any later difference
    // comes from showing the team.
    for (const char* f : files)
        before.push_back(readAll(dir.toStdString() + f));

    startOn(dir);
    // Looked up by record number, since the position in the list depends on the codes.
    const int index = w->teamEditor()->cmbCode()->findData(2);
    ASSERT_GE(index, 0);
    w->teamEditor()->cmbCode()->setCurrentIndex(index);

    EXPECT_EQ(session->currentTeamRecNo(), 2);
    EXPECT_EQ(child<QComboBox>("cmbForeColor")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>("cmbBackColor")->currentIndex(), -1);
    auto* division = child<QComboBox>("cmbDivision");
    EXPECT_EQ(division->count(), 9);
    EXPECT_EQ(division->currentText(), "(None)");

    const vkr::ui::RosterLinesPage* page = w->teamEditor()->rosterPage();
    const int row = page->roster().findRecNo(unranked);
    // A result below 2 would be the title row or no row at all.
    ASSERT_GE(row, 2);
    EXPECT_EQ(page->roster().cellText(row, vkr::ColPosRank), "");
    // Slot 1 holds the player without a rank. He is on the roster, so his name still appears.
    EXPECT_EQ(page->linesGrid()->cellText(1, 1), page->rosterGrid()->text(row, vkr::ColPlayer));
    // Slots 2 to 5 hold the four numbers that match no roster player: one past the last record, a
    // negative one, the header and 30000.
    for (int slot = 2; slot <= 5; ++slot)
        EXPECT_EQ(page->linesGrid()->cellText(1, slot), "**NON-ROSTER**") << slot;
    EXPECT_EQ(page->lineSlots().at(1, 2), numPlayers + 2);  // kept, not repaired
    // The stored goalie number matches nobody on the roster, so none is shown as starting.
    EXPECT_EQ(page->startingGoalie(), 0);
    EXPECT_FALSE(session->teamDirty());

    // Showing such a team must leave all four files as they were, byte for byte.
    for (std::size_t i = 0; i < std::size(files); ++i)
        EXPECT_EQ(readAll(dir.toStdString() + files[i]), before[i]) << files[i];
}

TEST_F(TeamDisplay, EveryEditOfTheShownTeamMarksItChanged)
{
    startOn(makeTeamLeague("Lg"));
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    struct Case {
        const char* what;
        std::function<void()> edit;
    };
    const Case cases[] = {
        {"city typed", [&] { editCity("Elsewhere"); }},
        {"colour chosen", [&] { child<QComboBox>("cmbForeColor")->setCurrentIndex(4); }},
        {"strategy typed",
         [&] { qobject_cast<QLineEdit*>(w->teamEditor()->strategiesPage()->control("txtPull1"))->setText("45"); }},
        {"lines cell cleared", [&] { w->teamEditor()->rosterPage()->ClearLinesCell(); }},
        {"player set inactive",
         [&] {
             // The toggle acts on the grid's current row, so a player has to be chosen first; row
             // 2 is the first one below the titles.
             w->teamEditor()->rosterPage()->rosterGrid()->setCurrentGridRow(2);
             w->teamEditor()->rosterPage()->ToggleRosterPlayerActive();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mark left by the previous case is removed before the team is shown again, so that no
        // unsaved change is pending at that moment.
        session->setTeamDirty(false);
        w->teamEditor()->cmbCode_Click();  // shows the team again, unchanged
        // Separates the two causes: if showing the team had already set the mark, the check after
        // the edit would say nothing.
        ASSERT_FALSE(session->teamDirty());
        c.edit();
        EXPECT_TRUE(session->teamDirty());
    }
}

TEST_F(TeamDisplay, UndoShowsTheStoredTeamAgain)
{
    startOn(makeTeamLeague("Lg"));
    w->teamEditor()->cmbCode()->setCurrentIndex(1);
    const int recNo = w->teamEditor()->cmbCode()->itemData(1).toInt();
    editCity("Edited");
    w->teamEditor()->rosterPage()->SelectLinesCell(1, 1);
    w->teamEditor()->rosterPage()->ClearLinesCell();

    trigger("mnuEditUndo");
    EXPECT_EQ(teamBox("txtCity"), storedCity(recNo));
    // Undo goes back to the record in the file, for the line slots as well as for the text boxes.
    EXPECT_EQ(w->teamEditor()->rosterPage()->lineSlots(), vkr::LineSlots::fromTeam(session->league().readTeam(recNo)));
    EXPECT_FALSE(session->teamDirty());
}

TEST_F(TeamDisplay, RightClicksPopTheGridsMenus)
{
    startOn(makeTeamLeague("Lg", Rosters::Small, [](vkr::League& lg) {
        vkr::TeamRecord team = lg.readTeam(2);
        vkr::LineBlock line = team.Lines(1);
        // Record 2 is the first player, so slot 1 is filled, while the 0 that follows leaves slot
        // 2 empty. The last part of the test needs one slot of each kind.
        line.setC(2);
        line.setLW(0);
        team.setLines(1, line);
        editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeTeam(2, team); });
    }));
    w->teamEditor()->cmbCode()->setCurrentIndex(w->teamEditor()->cmbCode()->findData(2));
    vkr::ui::RosterLinesPage* page = w->teamEditor()->rosterPage();
    QMenu* plyr = w->findChild<QMenu*>("mnuPlyr");
    QMenu* lines = w->findChild<QMenu*>("mnuLines");
    const QPoint at(40, 40);

    // The roster pop-up's active item follows the clicked row's box.
    for (bool active : {true, false}) {
        SCOPED_TRACE(active);
        // Toggles only when the box is not yet in the wanted state, so both menu texts are tested
        // whatever the player's state was at first.
        if (page->rosterGrid()->isActive(2) != active) {
            page->rosterGrid()->setCurrentGridRow(2);
            page->ToggleRosterPlayerActive();
        }
        // The grid's signal is sent directly, so no mouse position has to be worked out for the
        // cell.
        emit page->rosterGrid()->menuRequested(2, vkr::ColPlayer, at);
        EXPECT_TRUE(plyr->isVisible());
        // The item offers the opposite of the present state: an active player can be set inactive.
        EXPECT_EQ(w->findChild<QAction*>("mnuPlyrActive")->text(), active ? "Set In&active" : "Set &Active");
        plyr->hide();
    }
    // A title cell takes no player command.
    emit page->rosterGrid()->menuRequested(1, vkr::ColPlayer, at);
    EXPECT_FALSE(plyr->isVisible());

    // The lines pop-up opens on a filled slot only.
    emit page->linesGrid()->menuRequested(1, 2, at);
    EXPECT_FALSE(lines->isVisible());
    emit page->linesGrid()->menuRequested(1, 1, at);
    EXPECT_TRUE(lines->isVisible());
    lines->hide();
}

// The Menu key and Shift+F10 pop a grid's menu for the current cell as often
// as they are pressed: the menu leaves the current cell where it was, so the
// next press (after Escape closed the menu) opens it again.
TEST_F(TeamDisplay, KeysPopTheGridsMenusAgainAndLeaveTheCurrentCell)
{
    startOn(makeTeamLeague("Lg", Rosters::Full));
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    w->tabVESK()->setCurrentIndex(vkr::PageRosterLines);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    vkr::ui::RosterLinesPage* page = w->teamEditor()->rosterPage();
    const struct {
        const char* what;
        QTableWidget* grid;
        QMenu* menu;
        int row, col;  // the table's own, from 0
    } grids[] = {
        {"roster, player name", page->rosterGrid(), w->findChild<QMenu*>("mnuPlyr"), 3, vkr::ColPlayer},
        {"roster, a rating", page->rosterGrid(), w->findChild<QMenu*>("mnuPlyr"), 5, 20},
        {"lines, first slot", page->linesGrid(), w->findChild<QMenu*>("mnuLines"), 0, 0},
        {"lines, third line", page->linesGrid(), w->findChild<QMenu*>("mnuLines"), 2, 4},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_F10, Qt::ShiftModifier},
                                                              {Qt::Key_Menu, Qt::NoModifier}};
    for (const auto& g : grids)
        for (const auto& [key, mods] : keys) {
            SCOPED_TRACE(std::string(g.what) + (key == Qt::Key_Menu ? ", Menu" : ", Shift+F10"));
            ASSERT_TRUE(g.menu);
            // A cell outside the visible part has no point in the viewport that can be clicked, so
            // it is scrolled into view first.
            g.grid->scrollTo(g.grid->model()->index(g.row, g.col));
            QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {},
                              g.grid->visualRect(g.grid->model()->index(g.row, g.col)).center());
            // The keys act on the current cell; if the click missed it, the presses below would
            // test another one.
            ASSERT_EQ(g.grid->currentRow(), g.row);
            ASSERT_EQ(g.grid->currentColumn(), g.col);
            // The second press is the one that matters: it fails if the first menu moved the
            // current cell.
            for (int press = 1; press <= 2; ++press) {
                SCOPED_TRACE(press);
                QTest::keyClick(g.grid, key, mods);
                EXPECT_TRUE(g.menu->isVisible());
                QTest::keyClick(g.menu, Qt::Key_Escape);
                EXPECT_FALSE(g.menu->isVisible());
                // If Escape did not close the menu, this does, so one failure does not carry over
                // into the next press.
                g.menu->hide();
                EXPECT_EQ(g.grid->currentRow(), g.row);
                EXPECT_EQ(g.grid->currentColumn(), g.col);
            }
        }
}

// A city holds up to 20 characters: the Team Data tab's City box shows all
// 20 of a stored city, in the box's own (bold) face, without scrolling.
TEST_F(TeamDisplay, TheCityBoxShowsAWholeTwentyCharacterCity)
{
    // Each name is exactly 20 characters long. The third is in capitals, which usually take more
    // width than small letters.
    const std::string cities[] = {"Salt Lake City North", "Thunder Bay Northern", "WEST PALM BEACH CITY"};
    startOn(makeTeamLeague("Lg", Rosters::Small, [&](vkr::League& lg) {
        for (int i = 0; i < 3; ++i) {
            vkr::TeamRecord team = lg.readTeam(i + 2);
            team.setCity(cities[i]);
            editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeTeam(i + 2, team); });
        }
    }));
    w->tabVESK()->setCurrentIndex(vkr::PageTeamData);
    // The box gets its real width and paints its text only once the window is shown.
    w->show();
    auto* city = qobject_cast<QLineEdit*>(w->teamEditor()->teamDataPage()->control("txtCity"));
    ASSERT_NE(city, nullptr);
    // Returns where the cursor stands, in the box's own coordinates, after moving it to the given
    // position. repaint() paints at once, whereas update() would wait for the event loop and the
    // query could return the old place.
    auto cursorX = [city](int position) {
        city->setCursorPosition(position);
        city->repaint();  // the box places its text as it paints
        return city->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cities[i]);
        w->teamEditor()->cmbCode()->setCurrentIndex(w->teamEditor()->cmbCode()->findData(i + 2));
        // Makes sure the box holds the whole name before its width is measured.
        ASSERT_EQ(city->text(), QString::fromStdString(cities[i]));
        // The text, from where its first character stands, ends inside the
        // box with as much room to the right as to the left.
        const int start = cursorX(0);
        // The left margin is taken off on both sides. With a start of 6 and a box 200 wide, the
        // text may be at most 200 - 6 - 6 = 188 wide.
        EXPECT_LE(start + city->fontMetrics().horizontalAdvance(city->text()), city->width() - start);
    }
}

} // namespace
} // namespace vkrtest
