/*
 * Edits one team of a newly made league through the main window, saves it, and compares the data
 * files byte for byte with what the edits should have left. A test opens the league, shows team
 * record 3, edits through the widgets or the roster page, and puts the answers in dlg before the
 * call that will ask for them. The fixture's helpers look up roster rows by the player's state and
 * flip that state. Tests that loop over cases close the window and clear dlg at the end of a
 * round, because both are shared by the rounds.
 */
#include "MainWindowFixture.h"

#include "lines/LinesGridView.h"
#include "lines/RosterGridView.h"
#include "lines/RosterLinesPage.h"

#include <QComboBox>
#include <algorithm>
#include <functional>

using namespace std::string_literals;
using vkr::ui::Answer;
using vkr::ui::Buttons;
using vkr::ui::Icon;

namespace vkrtest {
namespace {

// Record 4 must be in the team list as well, since one save route below switches to ShownTeam + 1.
constexpr int ShownTeam = 3;  // TEAMV3.DAT record of the team the tests edit

class TeamSave : public MainWindowTest {
protected:
    // Hides the base class's function of the same name, so that leagues made in these tests have
    // full rosters, with players to bench and to call up.
    QString makeTeamLeague(const QString& name) { return MainWindowTest::makeTeamLeague(name, Rosters::Full); }

    // Chooses team record recNo in the team code list, which shows it.
    void showTeam(int recNo)
    {
        w->teamEditor()->cmbCode()->setCurrentIndex(w->teamEditor()->cmbCode()->findData(recNo));
        // A failed ASSERT leaves only this helper, not the test that called it. A recNo missing
        // from the list gives findData's -1, which selects nothing, and is caught here.
        ASSERT_EQ(session->currentTeamRecNo(), recNo);
        ASSERT_FALSE(session->teamDirty());
    }

    std::string file(const QString& dir, const char* name) const { return readAll(dir.toStdString() + "/" + name); }

    // Refers to the page's own roster, so toggles show through it at once and it must not be used
    // after w.reset().
    const vkr::Roster& roster() const { return w->teamEditor()->rosterPage()->roster(); }
    bool isGoalie(int recNo) const
    {
        // The goalie list's entries carry player record numbers as data, so a player counts as a
        // goalie when his number is found there. This needs the shown team's list to be filled.
        auto* list = child<QComboBox>("cmbGoalie_0");
        return list->findData(recNo) >= 0;
    }
    // The grid row of the first roster player that pred picks; 0 when none.
    int rosterRow(const std::function<bool(const vkr::RosterRow&)>& pred) const
    {
        // Grid rows are offset from the vector: rows[0] is grid row RosterFirstPlayerRow. The
        // result therefore fits roster().row() and setCurrentGridRow(), but is not an index into
        // rows.
        for (std::size_t i = 0; i < roster().rows.size(); ++i)
            if (pred(roster().rows[i]))
                return static_cast<int>(i) + vkr::RosterFirstPlayerRow;
        return 0;
    }
    int rowOfPlayer(int recNo) const
    {
        return rosterRow([&](const vkr::RosterRow& r) { return r.recNo() == recNo; });
    }
    // An inactive skater (the demo's rosters hold no active one outside the lines).
    int spareSkaterRow() const
    {
        return rosterRow([&](const vkr::RosterRow& r) {
            // Being inactive is not enough, since a benched player can still stand in a line.
            // Looking through the line slots keeps such a player from being taken as the spare.
            return !r.active && !isGoalie(r.recNo()) && !w->teamEditor()->rosterPage()->lineSlots().contains(r.recNo());
        });
    }
    // The active goalie who does not start.
    int backupGoalieRow() const
    {
        // The starter is passed over because he also fills the goalie place of the lines, so
        // benching him would disturb more than the active count.
        return rosterRow([&](const vkr::RosterRow& r) {
            return r.active && isGoalie(r.recNo()) && r.recNo() != w->teamEditor()->rosterPage()->startingGoalie();
        });
    }
    // The Active box of a roster row flipped, as the pop-up command does.
    int toggleActive(int gridRow)
    {
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the return below keeps row 0, "none found", away from the grid.
        EXPECT_GT(gridRow, 0);
        if (gridRow <= 0)
            return 0;
        // Taken before the command runs, so the returned record number does not depend on what the
        // command does to the rows.
        const int recNo = roster().row(gridRow).recNo();
        w->teamEditor()->rosterPage()->rosterGrid()->setCurrentGridRow(gridRow);
        w->teamEditor()->rosterPage()->ToggleRosterPlayerActive();
        return recNo;
    }
    void setBox(const char* name, const QString& text) { child(name)->setText(text); }
    // Blank or non-numeric text counts as 0.
    int boxNumber(const char* name) const { return child(name)->text().trimmed().toInt(); }
};

// Byte offset of player record recNo's Inactive byte in PLAYERV2.DAT.
std::size_t inactiveByte(int recNo) { return (recNo - 1) * vkr::PlayerRecord::Size + 231; }

// The whole team file with record recNo replaced.
std::string withTeam(std::string file, int recNo, const vkr::TeamRecord& rec)
{
    // Records are numbered from 1, so record 3 starts after two whole records. The replaced part
    // and its replacement are equally long, which keeps all later records in place.
    file.replace((recNo - 1) * vkr::TeamRecord::Size, vkr::TeamRecord::Size,
                 reinterpret_cast<const char*>(rec.bytes().data()), vkr::TeamRecord::Size);
    return file;
}

// Every edit is made twice, in the window and on want, a copy of the record read before editing.
// After the save the file must equal its old bytes with that one record exchanged, so a stray
// write to another team fails the test as surely as a missing edit.
TEST_F(TeamSave, AnEditedTeamIsWrittenByEverySaveAndReadsBackTheSame)
{
    enum class Route { FileSave, AutoSave, TeamSwitchQuestion, ShutDownQuestion };
    const struct {
        const char* what;
        Route route;
    } routes[] = {
        {"File > Save", Route::FileSave},
        {"Autosave answers the save question", Route::AutoSave},
        {"question before a team switch answered Yes", Route::TeamSwitchQuestion},
        {"shut-down question answered Yes", Route::ShutDownQuestion},
    };
    for (const auto& c : routes) {
        SCOPED_TRACE(c.what);
        const QString dir = makeTeamLeague(c.what);
        startOn(dir);
        const std::string teamsBefore = file(dir, "TEAMV3.DAT");
        const std::string playersBefore = file(dir, "PLAYERV2.DAT");
        vkr::TeamRecord want = session->league().readTeam(ShownTeam);
        showTeam(ShownTeam);
        ASSERT_FALSE(session->teamDirty());

        // One edit of each kind on each page.
        setBox("txtCity", "Edited City");
        // The whole record is compared, so the bytes behind the text matter too: 11 characters and
        // 10 zero bytes here. A new edit in this test must be mirrored on want down to its
        // padding.
        want.setCity("Edited City" + std::string(10, '\0'));
        setBox("txtHomeIce", "Riverside Gardens");
        want.setHomeIce("Riverside Gardens" + std::string(8, '\0'));
        setBox("txtAheadMins", "7");
        // The s suffix keeps all three bytes, the digit, a zero and a space; a plain literal would
        // end at the zero.
        want.setAheadMinutes("7\0 "s);
        auto* icePuck = child<QCheckBox>("chkIcePuck");
        // Flipped rather than set, so that it is a real change whatever the league holds.
        icePuck->setChecked(!icePuck->isChecked());
        want.setIcePuck(icePuck->isChecked() ? "Y" : "N");
        const char* shifts[] = {"14", "11", "9", "6", "0"};
        // Each value is ended by a zero byte and filled with spaces to three bytes: "14" needs no
        // space, "9" needs one.
        const std::string stored[] = {"14\0"s, "11\0"s, "9\0 "s, "6\0 "s, "0\0 "s};
        for (int i = 1; i <= 5; ++i) {
            setBox(qPrintable(QStringLiteral("txtShiftFwd_%1").arg(i)), shifts[i - 1]);
            want.setShiftsForward(i, stored[i - 1]);
        }
        auto* goalie = child<QComboBox>("cmbGoalie_0");
        // With a single goalie the step below would choose him again and change nothing. With two,
        // index 1 wraps to (1 + 1) % 2 = 0.
        ASSERT_GE(goalie->count(), 2);
        goalie->setCurrentIndex((goalie->currentIndex() + 1) % goalie->count());
        const int starter = goalie->currentData().toInt();
        // Choosing one starter in the list is expected to change the goalie of every line in the
        // record, not just the first.
        for (int line = 1; line <= vkr::TeamRecord::NumLines; ++line) {
            vkr::LineBlock b = want.Lines(line);
            b.setG(static_cast<std::int16_t>(starter));
            want.setLines(line, b);
        }
        // Line 2's left defenceman leaves the lines and the active roster; a
        // spare skater is called up. The gaps are accepted unasked.
        const int benched = w->teamEditor()->rosterPage()->lineSlots().at(2, 4);
        for (int line = 1; line <= vkr::NumLines; ++line) {
            for (int slot = 1; slot <= vkr::NumSlots; ++slot) {
                if (w->teamEditor()->rosterPage()->lineSlots().at(line, slot) != benched)
                    continue;
                // ClearLinesCell works on the selected cell, so the selection has to come first.
                // The player may stand in several lines, which is why all cells are searched.
                w->teamEditor()->rosterPage()->linesGrid()->SelectLinesCell(line, slot);
                w->teamEditor()->rosterPage()->ClearLinesCell();
            }
            vkr::LineBlock b = want.Lines(line);
            // Pairs each skater field's getter with its setter, so one test serves all five
            // positions. The goalie field is left out because the benched player is a defenceman.
            // b is a copy, so the cleared fields count only once setLines puts it back.
            for (auto [get, set] : {std::pair{&vkr::LineBlock::C, &vkr::LineBlock::setC},
                                    {&vkr::LineBlock::LW, &vkr::LineBlock::setLW},
                                    {&vkr::LineBlock::RW, &vkr::LineBlock::setRW},
                                    {&vkr::LineBlock::LD, &vkr::LineBlock::setLD},
                                    {&vkr::LineBlock::RD, &vkr::LineBlock::setRD}})
                if ((b.*get)() == benched)
                    (b.*set)(0);
            want.setLines(line, b);
        }
        // One player goes out and one comes in, so the number of active players stays as it was.
        toggleActive(rowOfPlayer(benched));
        const int called = toggleActive(spareSkaterRow());
        // The three options are autosave, ignore warnings and ignore errors. Only warnings are
        // ignored here, so the empty line places raise no question while real errors would still
        // stop the save.
        session->setOptions({false, true, false});
        EXPECT_TRUE(session->teamDirty());

        switch (c.route) {
        case Route::FileSave:
            w->SaveChanges();
            break;
        case Route::AutoSave:
            setAutoSave(true);
            // No answer is queued, since with autosave on the question must count as answered Yes
            // without being shown.
            EXPECT_TRUE(w->PromptSaveChanges("Save changes now?", true));
            break;
        case Route::TeamSwitchQuestion:
            // The question comes up inside showTeam, while the list changes, so its answer must be
            // waiting already. showTeam then checks that the new team is current and has no
            // unsaved edits.
            dlg.answer(Answer::Yes);
            showTeam(ShownTeam + 1);
            break;
        case Route::ShutDownQuestion: {
            dlg.answer(Answer::Yes);
            // Form_Unload reports through this flag whether closing is called off; after a
            // successful save it must stay false.
            bool cancel = false;
            w->Form_Unload(cancel);
            EXPECT_FALSE(cancel);
            break;
        }
        }
        // The two silent routes may show nothing and the other two just their question. An
        // unexpected validation message would raise the count and is printed.
        EXPECT_EQ(dlg.messages().size(), c.route == Route::FileSave || c.route == Route::AutoSave ? 0 : 1)
            << dlg.messages().join("|").toStdString();
        EXPECT_FALSE(session->teamDirty());

        // Only the edited fields changed on disk.
        EXPECT_EQ(file(dir, "TEAMV3.DAT"), withTeam(teamsBefore, ShownTeam, want));
        std::string playersWant = playersBefore;
        // The stored flag is the reverse of the Active box: 1 for the benched player, 0 for the
        // one called up. For player record 5 the byte lies at 4 * PlayerRecord::Size + 231.
        playersWant[inactiveByte(benched)] = 1;
        playersWant[inactiveByte(called)] = 0;
        EXPECT_EQ(file(dir, "PLAYERV2.DAT"), playersWant);

        // The league opened again shows the team as it was edited.
        w.reset();
        // Undoes what the autosave route switched on before another window is started.
        setAutoSave(false);
        startOn(dir);
        showTeam(ShownTeam);
        EXPECT_EQ(child("txtCity")->text(), "Edited City");
        EXPECT_EQ(child("txtHomeIce")->text(), "Riverside Gardens");
        EXPECT_EQ(child("txtAheadMins")->text(), "7");
        EXPECT_EQ(child<QCheckBox>("chkIcePuck")->isChecked(), want.IcePuck() == "Y");
        EXPECT_EQ(child("txtShiftFwd_3")->text(), "9");
        // The total is not edited directly; it has to follow from the five shifts: 14 + 11 + 9 + 6
        // + 0 = 40.
        EXPECT_EQ(child("txtTotFwd")->text(), "40");
        EXPECT_EQ(w->teamEditor()->rosterPage()->startingGoalie(), starter);
        const vkr::Roster& shownRoster = roster();
        EXPECT_FALSE(shownRoster.row(shownRoster.findRecNo(benched)).active);
        EXPECT_TRUE(shownRoster.row(shownRoster.findRecNo(called)).active);
        EXPECT_FALSE(w->teamEditor()->rosterPage()->lineSlots().contains(benched));
        w.reset();
        dlg.clear();
    }
}

// Each case makes one edit, saves, and is checked for its messages, the tab and field it ends on,
// and whether the files changed. The same edit is repeated with the ignore options to show that
// they alone let it through.
TEST_F(TeamSave, ValidationStopsOrAsksAndPointsAtTheFault)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
        bool ignoreWarnings = false;
        bool ignoreErrors = false;
        // Only answers to Yes/No questions belong here; the loop below queues the OK for a plain
        // message itself.
        std::vector<Answer> answers;
        // The messages shown in order; the icon is the last one's.
        QStringList messages;
        Icon icon = Icon::None;
        bool saved = false;
        // The default is the tab the window starts on, and so also the one expected after a save
        // that succeeds.
        int tab = vkr::PageLeagueData;  // current afterwards
        int strategyTab = -1;             // current inner page, when checked
        const char* focus = nullptr;
        bool pageAfterMessage = false;
        bool pointsAtLineCell = false;  // the first lines cell of the benched line player
    };
    std::pair<int, int> lineCell;  // filled by the inactive line player's edit
    auto benchLinePlayer = [&] {
        // Line 2's left defenceman is benched and a spare called up, so the
        // active count stays; the first cell holding him is the one pointed at.
        const vkr::LineSlots& lineSlots = w->teamEditor()->rosterPage()->lineSlots();
        const int recNo = lineSlots.at(2, 4);
        // Record number 0 marks an empty cell, which would leave nobody to bench.
        ASSERT_GT(recNo, 0);
        // Runs backwards without stopping, so the last match written is the first cell in reading
        // order. A player in cells (2, 4) and (6, 4) sets lineCell to (6, 4), then to (2, 4).
        for (int line = vkr::NumLines; line >= 1; --line)
            for (int slot = vkr::NumSlots; slot >= 1; --slot)
                if (lineSlots.at(line, slot) == recNo)
                    lineCell = {line, slot};
        toggleActive(rowOfPlayer(recNo));
        // The benched player still stands in the lines, so spareSkaterRow cannot pick him and
        // bring him straight back.
        toggleActive(spareSkaterRow());
        // Puts the selection on another cell. The expected cell is (2, 4) or an earlier one, so
        // finding it selected after the save proves that the save moved there.
        w->teamEditor()->rosterPage()->SelectLinesCell(9, 5);
    };
    // Nobody is called up in his place, so one edit leaves both too few active players and too few
    // goalies, which draws two warnings.
    auto benchBackupGoalie = [&] { toggleActive(backupGoalieRow()); };
    // Works from the number already there: a valid total of 30 becomes 31.
    auto defenceShiftUp = [&] {
        setBox("txtShiftDef_1", QString::number(boxNumber("txtShiftDef_1") + 1));
    };
    const QStringList fewer = {
        "You only have 19 active players.  You are allowed 20.  Do you want to save the data anyway?",
        "You have fewer than two active goalies.  Do you want to save the data anyway?"};

    std::vector<Case> cases;
    // The reference points into the vector and may be invalid after the next add, so each block
    // finishes its case before another is added.
    auto add = [&](const char* what, std::function<void()> edit) -> Case& {
        cases.emplace_back();
        cases.back().what = what;
        cases.back().edit = std::move(edit);
        return cases.back();
    };
    {
        // One below the lowest length allowed.
        Case& c = add("rink length", [&] { setBox("txtRinkLen", "179"); });
        c.messages = {"Rink length must be between 180 and 200."};
        c.icon = Icon::Information;
        c.tab = vkr::PageTeamData;
        c.focus = "txtRinkLen";
    }
    {
        Case& c = add("blank city, reported before the page turns", [&] { setBox("txtCity", "  "); });
        c.messages = {"The team's city cannot be blank."};
        c.icon = Icon::Information;
        c.tab = vkr::PageTeamData;
        c.focus = "txtCity";
        c.pageAfterMessage = true;
    }
    {
        // One more turns a valid total of 0 or 100 into 1 or 101.
        Case& c = add("line weights", [&] {
            setBox("txtWeightFly_1", QString::number(boxNumber("txtWeightFly_1") + 1));
        });
        c.messages = {"Line weights for changing on the fly must total 0 or 100."};
        c.icon = Icon::Exclamation;
        c.tab = vkr::PageStrategies;
        c.strategyTab = 1;
        c.focus = "txtWeightFly_1";
    }
    {
        Case& c = add("shift total", defenceShiftUp);
        c.messages = {"Defensive lines must total 30 shifts."};
        c.icon = Icon::Information;
        c.tab = vkr::PageRosterLines;
        c.focus = "txtShiftDef_1";
    }
    {
        Case& c = add("shift total with Ignore Errors", defenceShiftUp);
        c.ignoreErrors = true;
        c.saved = true;
    }
    {
        Case& c = add("inactive player in a line", benchLinePlayer);
        c.messages = {"The specified player is tagged as inactive."};
        c.icon = Icon::Information;
        c.tab = vkr::PageRosterLines;
        c.pointsAtLineCell = true;
    }
    {
        Case& c = add("inactive player in a line with Ignore Errors", benchLinePlayer);
        c.ignoreErrors = true;
        c.saved = true;
    }
    {
        // Both warnings are asked; the save goes on and returns to the tab it started on.
        Case& c = add("benched goalie, both warnings answered Yes", benchBackupGoalie);
        c.answers = {Answer::Yes, Answer::Yes};
        c.messages = fewer;
        c.icon = Icon::Question;
        c.saved = true;
    }
    {
        Case& c = add("benched goalie, first warning answered No", benchBackupGoalie);
        // A single answer is enough because No ends the save before the second warning is asked.
        c.answers = {Answer::No};
        c.messages = {fewer[0]};
        c.icon = Icon::Question;
        c.tab = vkr::PageRosterLines;
    }
    {
        Case& c = add("benched goalie with Ignore Warnings", benchBackupGoalie);
        c.ignoreWarnings = true;
        c.saved = true;
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = makeTeamLeague(c.what);
        startOn(dir);
        w->show();
        showTeam(ShownTeam);
        const std::string teamsBefore = file(dir, "TEAMV3.DAT");
        const std::string playersBefore = file(dir, "PLAYERV2.DAT");
        c.edit();
        ASSERT_TRUE(session->teamDirty());
        session->setOptions({false, c.ignoreWarnings, c.ignoreErrors});
        for (Answer a : c.answers)
            dlg.answer(a);
        if (!c.messages.isEmpty() && c.icon != Icon::Question)
            dlg.answer(Answer::OK);
        // When each tab became current, counted in dialogs shown by then.
        std::vector<std::pair<int, std::size_t>> turns;
        // Connected after the team is shown and edited, so only tab changes made by the save are
        // recorded. A count of 0 means the tab turned before any message, 1 after the first.
        QObject::connect(w->tabVESK(), &QTabWidget::currentChanged,
                         [&](int tab) { turns.emplace_back(tab, dlg.asked().size()); });

        w->SaveChanges();

        EXPECT_EQ(dlg.pending(), 0u);
        EXPECT_EQ(dlg.messages(), c.messages);
        if (!c.messages.isEmpty() && !dlg.asked().empty()) {
            EXPECT_EQ(dlg.last().icon, c.icon);
            EXPECT_EQ(dlg.last().buttons, c.icon == Icon::Question ? Buttons::YesNo : Buttons::OK);
            EXPECT_EQ(dlg.last().title, vkr::ui::AppTitle);
            // The page turns before the message, or after it for the blank city.
            const auto turn = std::find_if(turns.begin(), turns.end(),
                                           [](auto t) { return t.first != vkr::PageLeagueData; });
            ASSERT_NE(turn, turns.end());
            // The first turn away from the starting tab is what counts; a later return to that tab
            // is skipped by the search above.
            EXPECT_EQ(turn->second, c.pageAfterMessage ? 1u : 0u);
        }
        EXPECT_EQ(session->teamDirty(), !c.saved);
        EXPECT_EQ(w->tabVESK()->currentIndex(), c.tab);
        if (c.strategyTab >= 0) {
            EXPECT_EQ(child<QTabWidget>("tabStrategy")->currentIndex(), c.strategyTab);
        }
        if (c.focus) {
            EXPECT_EQ(w->focusWidget(), child<QWidget>(c.focus));
        }
        if (c.pointsAtLineCell) {
            const auto* grid = w->teamEditor()->rosterPage()->linesGrid();
            EXPECT_EQ(std::make_pair(grid->currentLine(), grid->currentSlot()), lineCell);
        }
        if (c.saved) {
            // The two files are joined because an edit may change just one of them: a shift lands
            // in the team file, a benched goalie in the player file.
            EXPECT_NE(file(dir, "TEAMV3.DAT") + file(dir, "PLAYERV2.DAT"), teamsBefore + playersBefore)
                << "the edit was written";
        } else {
            EXPECT_EQ(file(dir, "TEAMV3.DAT"), teamsBefore);
            EXPECT_EQ(file(dir, "PLAYERV2.DAT"), playersBefore);
        }
        // The window goes while turns still exists, since the connected lambda writes to it.
        w.reset();
        dlg.clear();
    }
}

// File > Save saves the changed team before the league; a refused team save
// stops it before LEAGUE.DAT is written.
TEST_F(TeamSave, TheLeagueIsWrittenOnlyAfterTheChangedTeam)
{
    const QString dir = makeTeamLeague("Lg");
    startOn(dir);
    const std::string league = file(dir, "LEAGUE.DAT");
    showTeam(ShownTeam);
    txtLgName()->setText("Edited");
    setBox("txtCity", "  ");
    dlg.answer(Answer::OK);
    w->SaveChanges();
    EXPECT_EQ(dlg.last().text, "The team's city cannot be blank.");
    EXPECT_EQ(file(dir, "LEAGUE.DAT"), league);
    EXPECT_TRUE(session->teamDirty());
    EXPECT_TRUE(session->leagueDirty());

    // Only the city is mended between the two saves, so the league name written now is the edit
    // that survived the refusal.
    setBox("txtCity", "Fine");
    w->SaveChanges();
    // Six letters and the zero byte that ends them make the seven bytes compared.
    EXPECT_EQ(file(dir, "LEAGUE.DAT").substr(0, 7), std::string("Edited") + '\0');
    EXPECT_FALSE(session->teamDirty());
    EXPECT_EQ(dlg.pending(), 0u);
}

// The save has changes for both the team and the player file. Whichever of them fails, the other
// must keep its old bytes too, or the two would no longer agree.
TEST_F(TeamSave, AFailingWriteWritesNothingAndIsReported)
{
    for (const char* failing : {"TEAMV3.DAT", "PLAYERV2.DAT"}) {
        SCOPED_TRACE(failing);
        const QString dir = makeTeamLeague(failing);
        startOn(dir);
        showTeam(ShownTeam);
        const std::string leagueBefore = file(dir, "LEAGUE.DAT");
        const std::string teamsBefore = file(dir, "TEAMV3.DAT");
        const std::string playersBefore = file(dir, "PLAYERV2.DAT");
        setBox("txtCity", "Edited City");
        toggleActive(backupGoalieRow());
        // The roster changes give the player file something to write, as the city does for the
        // team file. The team is left with too few active goalies, which the ignored warnings
        // below keep from being asked about.
        toggleActive(spareSkaterRow());
        session->setOptions({false, true, false});
        txtLgName()->setText("Edited League");
        // Comes after the copies and edits, so that the save is the first to meet the fault.
        makeWritesFail(dir + "/" + failing);
        dlg.answer(Answer::OK);

        w->SaveChanges();

        ASSERT_EQ(dlg.messages().size(), 1);
        EXPECT_TRUE(dlg.last().text.startsWith("Error saving team data.\r\n")) << dlg.last().text.toStdString();
        // Something must follow the fixed first line, so that the user is also told the reason.
        EXPECT_GT(dlg.last().text.size(), QString("Error saving team data.\r\n").size());
        EXPECT_EQ(dlg.last().icon, Icon::Exclamation);
        EXPECT_EQ(file(dir, "TEAMV3.DAT"), teamsBefore);
        EXPECT_EQ(file(dir, "PLAYERV2.DAT"), playersBefore);
        EXPECT_EQ(file(dir, "LEAGUE.DAT"), leagueBefore);
        EXPECT_TRUE(session->teamDirty());
        EXPECT_TRUE(session->leagueDirty());
        w.reset();
        dlg.clear();
    }
}

} // namespace
} // namespace vkrtest
