/*
 * Drives the box-score window as a user would, through its menu actions, toolbar buttons, list and
 * radio buttons, and checks the result in the list, the command states, the dialogs told, the
 * stored settings and the bytes of the game file. A test usually makes a league on disk, calls
 * open(), and then triggers commands. Answers to dialogs are queued in dlg before the command that
 * asks for them, in the order the dialogs come up, so a changed order of questions in the window
 * means a changed order of answers here. Tests that need a second start reset w and call open()
 * again.
 */
#include "BrevixFixture.h"

#include "common/Help.h"
#include "common/IoFaults.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>

using vkr::ui::Answer;
using namespace vkrtest;

// The state before anything is selected is read in three ways: the radio buttons and check marks,
// the digit string from states(), and the enabled flag of each action and toolbar button by name.
// Closing then has to undo what opening did to the help page and the game file.
TEST_F(BrevixTest, OpensOnTheLeagueGamesWithTheDesignStates)
{
    const QString dir = makeLeague(games(3));
    // Taken before open(), because the open window puts its own page here and closing must bring
    // this one back.
    const QString helpBefore = vkr::ui::programHelpPage();
    open();
    EXPECT_EQ(w->windowTitle(), "Box Score Generator");
    EXPECT_EQ(w->parent(), nullptr);
    ASSERT_EQ(list()->count(), 3);
    // The caption takes a fixed 40 characters in the line: "Game 1" is 6, so 34 blanks follow it.
    EXPECT_EQ(list()->item(0)->text(), "V01 1 @ HOM 0     Game 1" + QString(34, ' '));
    EXPECT_EQ(w->findChild<QLineEdit*>("txtPath")->text(), (dir + "/GAMEFILE.DAT").toLower());
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::MultiSelection);

    // First start: Summary, no check marks; only what needs no game is enabled.
    EXPECT_TRUE(w->findChild<QRadioButton*>("optType_0")->isChecked());
    EXPECT_FALSE(action("mnuOptGoal")->isChecked());
    EXPECT_FALSE(action("mnuOptExpand")->isChecked());
    EXPECT_EQ(states(), "00000000");
    for (const char* n : {"mnuFileOpen", "mnuFixNames", "mnuFilePrtset", "mnuFileExit", "mnuEditSelect",
                          "mnuOptGoal", "mnuOptExpand", "mnuHelpCont"})
        EXPECT_TRUE(action(n)->isEnabled()) << n;
    for (const char* b : {"cmdSave", "cmdPrint", "cmdPreview"})
        EXPECT_FALSE(w->findChild<QToolButton*>(b)->isEnabled()) << b;
    EXPECT_EQ(action("mnuFixNames")->text(), "FIx GameFileNames");
    EXPECT_EQ(action("mnuEditDel")->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(action("mnuHelpCont")->shortcut(), QKeySequence(Qt::Key_F1));

    // Help > Contents shows the box-score page while the window is open.
    EXPECT_EQ(vkr::ui::programHelpPage(), "boxscore.html");
    w->close();
    EXPECT_EQ(vkr::ui::programHelpPage(), helpBefore);
    // close() leaves the window object alive in w, so its game file can still be asked whether it
    // was let go.
    EXPECT_FALSE(w->gameFile().isOpen());
}

TEST_F(BrevixTest, WithoutALeagueNothingIsListedOrCreated)
{
    open();
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(w->gameFile().isOpen());
    dlg.answer(Answer::OK);
    trigger("mnuFixNames");
    EXPECT_EQ(dlg.last().text, "No league is open. Open a league to repair the names in its game file.");
}

// Each step builds on the selection and current line left by the one before, so the steps cannot
// be reordered. Selecting all sets no current line; only a click does, and preview (the first
// digit) needs a current line that is also selected.
TEST_F(BrevixTest, SelectionDrivesTheCommands)
{
    makeLeague(games(3));
    open();
    trigger("mnuEditSelect");
    EXPECT_EQ(states(), "01111001"); // all selected: no move, no delete; no current line
    // The list is in multi-selection mode, so a plain click toggles one line and leaves the others
    // as they are.
    click(1);                        // unselects line 1 and makes it current
    EXPECT_FALSE(list()->item(1)->isSelected());
    EXPECT_EQ(states(), "01111111"); // some selected, the current line not: no preview
    click(1);                        // selected again and current: preview
    EXPECT_EQ(states(), "11111001");
    trigger("mnuEditUnselect");
    EXPECT_EQ(states(), "00000001");
    EXPECT_FALSE(w->findChild<QToolButton*>("cmdPreview")->isEnabled());
}

// Two ways the league's own game file can fail at the start, told with different words and icons:
// contents that are no game file give Information, a file held elsewhere gives Exclamation.
TEST_F(BrevixTest, DefaultFileThatCannotBeOpenedLeavesAnEmptyList)
{
    makeLeague(games(2));
    vkrtest::writeAll(gamePath(), std::string(20531, 'x'));
    dlg.answer(Answer::OK);
    open();
    EXPECT_EQ(dlg.last().text, QString::fromStdString(gamePath()) + " is not a valid game file.");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Information);
    EXPECT_EQ(list()->count(), 0);

    // Held by another program: the "in use" words.
    writeGames(gamePath(), games(2));
    // A second RecordFile on the same path plays the other program. It must open after writeGames
    // has put valid games back, and it stays open to the end of the test, so the window meets it
    // during open().
    vkr::RecordFile holder;
    holder.open(gamePath(), vkr::GameRecord::Size);
    w.reset();
    dlg.answer(Answer::OK);
    open();
    EXPECT_EQ(dlg.last().text, "Unable to open " + QString::fromStdString(gamePath()) + ".  The file is currently in use.");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);
}

// The filter offered by the dialog follows the name of the file chosen last: 1 when it holds
// ".DAT" in any place the test uses it, 2 for OTHER.BAK. The index is checked at the request after
// each choice, and finally in the settings.
TEST_F(BrevixTest, OpenAsksAgainUntilAFileOpensOrCancel)
{
    makeLeague(games(2));
    open();
    const QString earlier = w->findChild<QLineEdit*>("txtPath")->text();
    vkrtest::writeAll(tmp.file("ODD.DAT"), std::string(20531, 'x'));
    writeGames(tmp.file("OTHER.BAK"), games(4));
    // Queued in the order of use: the refused file, the OK to its message, then the file that
    // opens. One trigger uses all three.
    dlg.answerFile(QString::fromStdString(tmp.file("ODD.DAT")));
    dlg.answer(Answer::OK);
    dlg.answerFile(QString::fromStdString(tmp.file("OTHER.BAK")));
    trigger("mnuFileOpen");
    EXPECT_EQ(list()->count(), 4);
    EXPECT_EQ(dlg.messages().size(), 1);
    ASSERT_EQ(dlg.fileRequests().size(), 2u);
    const auto& r = dlg.fileRequests()[0];
    EXPECT_EQ(r.title, "Open Game File");
    EXPECT_EQ(r.filter, "Data files (*.dat)|*.dat|All files (*.*)|*.*");
    EXPECT_EQ(r.directory, link.directory);
    EXPECT_TRUE(r.mustExist);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(dlg.fileRequests()[1].filterIndex, 1); // ODD.DAT holds ".DAT"

    // Cancel: no file, an empty list, the path box as it was.
    dlg.answerFile(std::nullopt);
    trigger("mnuFileOpen");
    EXPECT_EQ(dlg.fileRequests()[2].filterIndex, 2); // OTHER.BAK does not
    EXPECT_FALSE(w->gameFile().isOpen());
    EXPECT_EQ(list()->count(), 0);
    EXPECT_NE(w->findChild<QLineEdit*>("txtPath")->text(), earlier);
    // Cancel closes the file and empties the list, yet the box still shows the path of the last
    // file that opened, in small letters.
    EXPECT_EQ(w->findChild<QLineEdit*>("txtPath")->text(), QString::fromStdString(tmp.file("OTHER.BAK")).toLower());
    w->close();
    // The filter index 2, set by choosing OTHER.BAK, is written to the settings when the window
    // closes.
    EXPECT_EQ(brevixSetting("Options/Filter"), "2");
}

// Two copies of the same two games go to one target. The first round makes the file and the second
// adds to it, which gives 2 x 2 = 4 records in the order 1, 3, 1, 3 of the game list.
TEST_F(BrevixTest, CopyAppendsAndRefusesTheOpenFile)
{
    const auto g = games(5);
    makeLeague(g);
    open();
    list()->item(1)->setSelected(true);
    list()->item(3)->setSelected(true);
    const QString target = QString::fromStdString(tmp.file("COPY.DAT"));
    for (int round = 0; round < 2; ++round) {
        if (round == 0) { // the open file, named another way: refused, and the dialog again
            // The path goes out of the league folder and back in, so comparing the two names as
            // text would not find that they are the same file.
            dlg.answerFile(QString::fromStdString(tmp.file("league/../league/GAMEFILE.DAT")));
            dlg.answer(Answer::OK);
        }
        dlg.answerFile(target);
        dlg.answer(Answer::OK);
        trigger("mnuEditCopy");
        EXPECT_EQ(dlg.last().text, "Selected games have been copied successfully.");
        EXPECT_EQ(dlg.last().title, "Copy Games");
    }
    EXPECT_TRUE(dlg.messages().contains(
        "You cannot copy or move into the same file you already have open.  Please select a different file."));
    EXPECT_TRUE(dlg.fileRequests().back().askCreate);
    EXPECT_EQ(dlg.fileRequests().back().title, "Open Target File");
    const std::string bytes = readAll(tmp.file("COPY.DAT"));
    ASSERT_EQ(bytes.size(), 4 * vkr::GameRecord::Size);
    // recordOf counts records from 1, while g and the list rows count from 0.
    EXPECT_EQ(recordOf(bytes, 1), gameBytes(g[1]));
    EXPECT_EQ(recordOf(bytes, 2), gameBytes(g[3]));
    EXPECT_EQ(recordOf(bytes, 3), gameBytes(g[1]));
    EXPECT_EQ(recordOf(bytes, 4), gameBytes(g[3]));
    EXPECT_EQ(list()->count(), 5); // the open file as it was, selection kept
    EXPECT_TRUE(list()->item(3)->isSelected());
}

// Follows one file through a declined delete, a delete, a move and a declined move. The games left
// go from 5 to 3 to 2, and stay at 2.
TEST_F(BrevixTest, DeleteAndMoveAskFirstAndRebuild)
{
    const auto g = games(5);
    makeLeague(g);
    open();
    list()->item(1)->setSelected(true);
    list()->item(3)->setSelected(true);
    dlg.answer(Answer::No);
    trigger("mnuEditDel");
    EXPECT_EQ(dlg.last().text, "Are you SURE you want to DELETE 2 games?  Once deleted, they cannot be recovered.");
    EXPECT_EQ(dlg.last().title, "DELETE Games");
    EXPECT_EQ(list()->count(), 5);

    // The declined delete kept the selection, so the next trigger needs no new one. These states
    // belong to two selected games and are compared again after the list is refilled with none
    // selected.
    const std::string statesBefore = states();
    dlg.answer(Answer::Yes);
    trigger("mnuEditDel");
    EXPECT_EQ(readAll(gamePath()), gameBytes(g[0]) + gameBytes(g[2]) + gameBytes(g[4]));
    ASSERT_EQ(list()->count(), 3);
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    // Rows close up after the rebuild: with g[1] and g[3] gone, row 1 holds g[2], the game of V03.
    EXPECT_EQ(list()->item(1)->text().left(13), "V03 3 @ HOM 0");
    EXPECT_EQ(states(), statesBefore); // refilling changes no command

    // Move one game: copied, asked in the singular, removed, told.
    list()->item(0)->setSelected(true);
    dlg.answerFile(QString::fromStdString(tmp.file("MOVED.DAT")));
    dlg.answer(Answer::Yes);
    dlg.answer(Answer::OK);
    trigger("mnuEditMove");
    const QStringList m = dlg.messages();
    // The question comes just before the closing message, so it is the last but one in the list of
    // messages.
    EXPECT_EQ(m[m.size() - 2], "Are you SURE you want to MOVE 1 game?  Once moved, it cannot be recovered.");
    EXPECT_EQ(m.back(), "Selected games have been moved successfully.");
    EXPECT_EQ(readAll(tmp.file("MOVED.DAT")), gameBytes(g[0]));
    EXPECT_EQ(list()->count(), 2);

    // A declined move keeps the copy and says nothing more.
    list()->item(0)->setSelected(true);
    dlg.answerFile(QString::fromStdString(tmp.file("MOVED.DAT")));
    dlg.answer(Answer::No);
    trigger("mnuEditMove");
    // A move copies before it asks, so answering No still leaves the copy: one record from the
    // first move and one from this one.
    EXPECT_EQ(readAll(tmp.file("MOVED.DAT")).size(), 2 * vkr::GameRecord::Size);
    EXPECT_EQ(list()->count(), 2);
}

// A rebuild that fails on its temporary file must leave the game file byte for byte as it was, and
// the window with the file open and all five games listed.
TEST_F(BrevixTest, AFailingRebuildLosesNoGame)
{
    makeLeague(games(5));
    open();
    const std::string before = readAll(gamePath());
    GameFileSeam seam;
    // Steps on this temporary file fail with ENOSPC, and the same number must come back at the end
    // of the message. The seam has to outlive the trigger below.
    seam.failing[tmp.file("league/GAMEFIL~.TMP")] = ENOSPC;
    list()->item(2)->setSelected(true);
    dlg.answer(Answer::Yes);
    dlg.answer(Answer::OK);
    trigger("mnuEditDel");
    EXPECT_TRUE(dlg.last().text.startsWith("An error occurred while removing the games from "));
    EXPECT_TRUE(dlg.last().text.endsWith(", RC= " + QString::number(ENOSPC)));
    EXPECT_EQ(readAll(gamePath()), before);
    EXPECT_EQ(list()->count(), 5);
    EXPECT_TRUE(w->gameFile().isOpen());
}

// Another program replaced or deleted the game file while the window had it
// open: the removal (Delete, or the second half of Move) is refused and
// told, nothing is written anywhere, not even for a moment, so the other
// program's file keeps its games and a deleted one is not made again; the
// list keeps the games the window holds.
TEST_F(BrevixTest, ARemovalRefusesAGameFileAnotherProgramReplacedOrDeleted)
{
    const auto g = games(5);
    makeLeague(g);
    const struct {
        const char* command;
        bool deleted;
    } cases[] = {{"mnuEditDel", false}, {"mnuEditMove", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Each round starts from a new window and a full game file, since the round before left
        // the file replaced.
        w.reset();
        writeGames(gamePath(), g);
        open();
        list()->item(1)->setSelected(true);
        if (c.deleted) {
            std::filesystem::remove(gamePath());
        } else {
            // Saved beside it and renamed over it, as an editor does.
            writeGames(gamePath() + ".new", {makeGame(77), makeGame(78)});
            std::filesystem::rename(gamePath() + ".new", gamePath());
        }
        // Taken after the other program's change, so the comparison protects that program's result
        // and not the file the window opened.
        const auto before = folderBytes(tmp.file("league"));
        if (std::string(c.command) == "mnuEditMove")
            dlg.answerFile(QString::fromStdString(tmp.file("MOVED.DAT")));
        dlg.answer(Answer::Yes);
        dlg.answer(Answer::OK);
        // Collects the path of each file step in the league folder. Comparing the folder before
        // and after would miss a file that was made and removed again in between.
        std::vector<std::string> steps;
        {
            vkr::io::ScopedFaultHook hook([&](vkr::io::Step, const std::string& path) {
                // MOVED.DAT lies outside the league folder, so the copying half of Move is not
                // counted here.
                if (path.starts_with(tmp.file("league")))
                    steps.push_back(path);
                // Zero injects no error: the hook only watches, and the step goes on as usual.
                return 0;
            });
            trigger(c.command);
        }
        const QString told = dlg.last().text;
        EXPECT_TRUE(told.startsWith("An error occurred while removing the games from ")) << told.toStdString();
        EXPECT_TRUE(told.contains("deleted or replaced by another program")) << told.toStdString();
        EXPECT_EQ(steps, std::vector<std::string>{});
        EXPECT_EQ(folderBytes(tmp.file("league")), before);
        EXPECT_EQ(std::filesystem::exists(gamePath()), !c.deleted);
        EXPECT_EQ(list()->count(), 5);
        EXPECT_TRUE(w->gameFile().isOpen());
    }
}

// A new caption is cut or padded with blanks to 40 characters. The cases run on the same game, so
// the last two show that an empty answer and Cancel both keep "Short" from the case before.
TEST_F(BrevixTest, CaptionChanges)
{
    makeLeague(games(3));
    open();
    trigger("mnuEditCaption"); // no current line: nothing happens
    click(1);
    const struct {
        std::optional<QString> answer;
        // 45 letters are cut to 40; "Short" has 5 and gets 35 blanks.
        QString shown;
    } cases[] = {
        {QString(45, 'x'), QString(40, 'x')},
        {"Short", "Short" + QString(35, ' ')},
        {QString(), "Short" + QString(35, ' ')},
        {std::nullopt, "Short" + QString(35, ' ')},
    };
    for (const auto& c : cases) {
        dlg.answerInput(c.answer);
        trigger("mnuEditCaption");
        EXPECT_EQ(dlg.last().text, "Enter the new description for V02 2 @ HOM 0.");
        EXPECT_EQ(dlg.last().title, "Edit Caption");
        EXPECT_EQ(list()->item(1)->text(), "V02 2 @ HOM 0     " + c.shown);
    }
    // The input box offers the present caption with its padding.
    EXPECT_EQ(dlg.last().defaultText, "Short" + QString(35, ' '));
    EXPECT_TRUE(list()->item(1)->isSelected());

    // A file open for reading only: the advice, and nothing changes.
    GameFileSeam seam;
    // Set before the file is opened again, because the window already holds it open for writing;
    // the File > Open below picks up the read-only state.
    seam.readOnly.insert(gamePath());
    dlg.answerFile(QString::fromStdString(gamePath()));
    trigger("mnuFileOpen");
    const std::string before = readAll(gamePath());
    click(0);
    dlg.answerInput(QString("New"));
    dlg.answer(Answer::OK);
    trigger("mnuEditCaption");
    EXPECT_TRUE(dlg.last().text.startsWith("The game file is open for read only."));
    EXPECT_EQ(dlg.last().title, "Cannot Update Game File");
    EXPECT_EQ(readAll(gamePath()), before);
    EXPECT_EQ(list()->item(0)->text(), "V01 1 @ HOM 0     Game 1" + QString(34, ' '));
}

// The panel belongs to the window and is driven by mouse moves, so the test sends them to the
// buttons and to the list. With no game selected Print and Preview are disabled, and they must
// show their text all the same.
TEST_F(BrevixTest, ToolTipPanelFollowsTheButtons)
{
    makeLeague(games(1));
    open();
    // isVisible() is false for a child of a hidden window, so the window must be shown for the
    // panel checks to mean anything.
    w->show();
    auto* panel = w->findChild<QLabel*>("pnlToolTips");
    auto* print = w->findChild<QToolButton*>("cmdPrint");
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseMove(print, QPoint(5, 5));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), " Print ");
    EXPECT_EQ(panel->x(), print->x());
    const QPoint at = panel->pos();
    QTest::mouseMove(print, QPoint(8, 12)); // the same button: the panel stays
    EXPECT_EQ(panel->pos(), at);
    QTest::mouseMove(w->findChild<QToolButton*>("cmdPreview"), QPoint(5, 5));
    EXPECT_EQ(panel->text(), " Print Preview ");
    // A list widget takes its mouse events in its viewport, so the move is sent there.
    QTest::mouseMove(list()->viewport(), QPoint(20, 20));
    EXPECT_FALSE(panel->isVisible());
    // An enabled button shows it too: the move the button leaves to the
    // window behind it does not hide it again.
    auto* openButton = w->findChild<QToolButton*>("cmdOpen");
    ASSERT_TRUE(openButton->isEnabled());
    QTest::mouseMove(openButton, QPoint(5, 5));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->text(), " Open ");
    QTest::mouseMove(list()->viewport(), QPoint(20, 20));
    EXPECT_FALSE(panel->isVisible());
    // Brings the panel up again, so that the click on Open below has something to hide.
    QTest::mouseMove(print, QPoint(5, 5));
    w->findChild<QToolButton*>("cmdOpen")->setFocus();
    dlg.answerFile(std::nullopt);
    QTest::mouseClick(w->findChild<QToolButton*>("cmdOpen"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

// The repair turns the blanks that pad a last name into zero bytes, and the change is read back
// from the open game file.
TEST_F(BrevixTest, NameRepairSaysFinished)
{
    auto g = games(1);
    auto line = g[0].HomePlayers(0);
    // line and p are copies, so the changed player has to be put back into the line, and the line
    // into the game.
    auto p = line.Player();
    p.setLastName("Smith          ");
    line.setPlayer(p);
    g[0].setHomePlayers(0, line);
    makeLeague(g);
    open();
    dlg.answer(Answer::OK);
    trigger("mnuFixNames");
    EXPECT_EQ(dlg.last().text, "Finished");
    EXPECT_EQ(w->gameFile().read(1).HomePlayers(0).Player().LastName(), "Smith" + std::string(10, '\0'));
}

// Options are written when the window closes and read when the next one opens; destroying an open
// window writes them too. Check marks are stored as the words "True" and "False".
TEST_F(BrevixTest, OptionsAreKept)
{
    makeLeague(games(1));
    open();
    w->findChild<QRadioButton*>("optType_2")->setChecked(true);
    trigger("mnuOptGoal");
    trigger("mnuFileExit");
    EXPECT_EQ(brevixSetting("Options/Type"), "2");
    EXPECT_EQ(brevixSetting("Options/BreakOption"), "True");
    EXPECT_EQ(brevixSetting("Options/ExpandOption"), "False");
    EXPECT_EQ(brevixSetting("Options/Filter"), "1");
    EXPECT_EQ(brevixSetting("StartUp/BoxPath"), link.directory);

    w.reset();
    open();
    EXPECT_TRUE(w->findChild<QRadioButton*>("optType_2")->isChecked());
    EXPECT_TRUE(action("mnuOptGoal")->isChecked());
    EXPECT_FALSE(action("mnuOptExpand")->isChecked());
    w->findChild<QRadioButton*>("optType_1")->setChecked(true);
    // No close() comes first here: the window goes while still open, and the kind chosen just
    // before must still reach the settings.
    w.reset(); // the program ends with the window open
    EXPECT_EQ(brevixSetting("Options/Type"), "1");
}

// The box-score kinds are one Tab stop, the kind chosen, and the arrow keys
// choose the next or previous kind, round the group.
TEST_F(BrevixTest, BoxScoreKindsAreOneTabStopAndArrowsChoose)
{
    makeLeague(games(1));
    open();
    w->show();
    w->activateWindow();
    // Key presses below go to the application's focus widget, and there is none until the window
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QRadioButton* kind[3];
    for (int i = 0; i < 3; ++i)
        kind[i] = w->findChild<QRadioButton*>(QStringLiteral("optType_%1").arg(i));
    // The middle kind is chosen so that landing on the first or the last button of the group would
    // be noticed.
    kind[1]->setChecked(true);

    // Sends Tab to the widget that has the focus now and returns the one that has it afterwards,
    // so calls can be chained.
    const auto tab = [](Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m);
        return QApplication::focusWidget();
    };
    w->findChild<QToolButton*>("cmdOpen")->setFocus();
    QWidget* at = nullptr;
    // Stops at the first radio button reached, which makes it the group's Tab stop. The limit of
    // six keeps a broken Tab order from looping for ever; the check below then fails.
    for (int i = 0; i < 6 && !qobject_cast<QRadioButton*>(at); ++i)
        at = tab();
    EXPECT_EQ(at, kind[1]) << "Tab lands on the chosen kind";
    EXPECT_EQ(tab(), list()) << "one Tab leaves the group";
    EXPECT_EQ(tab(Qt::ShiftModifier), kind[1]);

    // The arrows walk 1, 2, 0, 2, 1: Right and Down go forward, Up and Left go back, and both ends
    // wrap round. Ending on the middle kind lets the last Tab show that the group is still one
    // stop.
    QTest::keyClick(kind[1], Qt::Key_Right);
    EXPECT_TRUE(kind[2]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), kind[2]);
    QTest::keyClick(kind[2], Qt::Key_Down);  // round to the first
    EXPECT_TRUE(kind[0]->isChecked());
    QTest::keyClick(kind[0], Qt::Key_Up);
    EXPECT_TRUE(kind[2]->isChecked());
    QTest::keyClick(kind[2], Qt::Key_Left);
    EXPECT_TRUE(kind[1]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), kind[1]);
    EXPECT_EQ(tab(), list());
}
