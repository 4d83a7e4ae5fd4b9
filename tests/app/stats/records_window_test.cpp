// The league records editor as a user drives it: boxes typed into, File >
// Save (which writes RECORD.DAT), the closing question, Autosave, and what
// reaches RECORD.DAT.

#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "common/LeagueSession.h"
#include "demoleague/DemoLeague.h"
#include "stats/frmRecords.h"
#include "stats/RecordBook.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

using vkr::ui::Answer;
using vkrtest::readAll;

namespace {

// Types into the league records window and checks which bytes reach RECORD.DAT. A test writes a
// book from a seed, opens the window, which splits the book into working files, edits through box,
// type and action, and then saves or exits. The offsets used throughout follow one layout: 11
// individual entries of 62 bytes, 17 team entries of 34 from 682, and game entries of 36 from
// 1260. Since the seed fixes the book's bytes, an untouched field can be compared with the
// original.
std::string randomBook(std::uint32_t seed, std::size_t size = vkr::RecordBookSize)
{
    std::mt19937 gen(seed);
    std::string s(size, '\0');
    // Bytes run from 32 to 127. None is zero, so texts fill their fields, and a two-byte value is
    // at most 0x7F7F, or 32639, which stays within the 32767 a record may hold.
    for (char& c : s)
        c = static_cast<char>(gen() % 96 + 32);
    // Times a box can show, and values that read back as they are.
    auto put16 = [&](std::size_t off, int v) {
        // A book cut short, such as the one of 100 bytes, simply goes without the values past its
        // end.
        if (off + 2 <= s.size()) {
            // Low byte first: 600 is 0x0258 and is stored as 58 02.
            s[off] = static_cast<char>(v & 0xFF);
            s[off + 1] = static_cast<char>((v >> 8) & 0xFF);
        }
    };
    // The value of individual entry 9: 8 * 62 + 60 = 556. Its 75 seconds show as 1:15.
    put16(556, 75);
    // The value of team entry 15, 30 bytes into the entry; 600 seconds show as 10:00.
    put16(682 + 14 * 34 + 30, 600);
    return s;
}

class RecordsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        vkrdemo::writeDemoLeague(dir.path(), {.teams = 3, .playersPerTeam = 2, .poolPlayers = 1});
        // Each test starts without a book and writes the one it needs.
        std::filesystem::remove(dir.file("RECORD.DAT"));
        session.open(dir.path());
    }
    void writeBook(const std::string& bytes) { vkrtest::writeAll(dir.file("RECORD.DAT"), bytes); }
    bool autoSave() const { return session.autoSave(); }

    // Opens the window as the main window would and shows it.
    frmRecords& open()
    {
        // The old window goes first. Otherwise the new one would be built while the old one might
        // still hold the book, and a held book is refused.
        window.reset();
        window = std::make_unique<frmRecords>(session);
        // A window that could not open its book is kept for the test to inspect, but is not shown.
        if (window->opened())
            window->show();
        return *window;
    }
    // Needs open() first, and gives null when no box has that name.
    QLineEdit* box(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    void type(const char* name, const QString& text)
    {
        box(name)->setFocus();
        // With the old text selected, the first key replaces it. An empty text sends no key and so
        // changes nothing; tests call clear() for that.
        box(name)->selectAll();
        QTest::keyClicks(box(name), text);
    }
    void exit() { action("mnuFileExit")->trigger(); }
    // The first three are the working files of an open window, and RECORD.NEW is the joined book
    // before it takes the place of RECORD.DAT. None may outlive the window.
    bool splitFilesGone() const
    {
        for (const char* f : {"INDREC.DAT", "TMREC.DAT", "GMREC.DAT", "RECORD.NEW"})
            if (std::filesystem::exists(dir.file(f)))
                return false;
        return true;
    }

    // Members are destroyed from the last to the first, so the window and the session are gone
    // before the folder they use.
    vkrtest::TempDir dir;
    vkrtest::ScriptedDialogs dialogs;
    vkr::ui::LeagueSession session;
    std::unique_ptr<frmRecords> window;
};

} // namespace

TEST_F(RecordsWindow, OpenAndCloseWithoutChangesLeavesTheBook)
{
    const std::string original = randomBook(1);
    writeBook(original);
    frmRecords& w = open();
    ASSERT_TRUE(w.opened());
    auto* tabs = w.findChild<QTabWidget*>("tabRecords");
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(0), "&Individual");
    EXPECT_EQ(tabs->tabText(2), "&Game");
    EXPECT_EQ(w.findChild<QLabel*>("lblIndRecord_9")->text(), "Fastest Goal");
    EXPECT_EQ(w.findChild<QLabel*>("lblTmRecord_17")->text(), "Most Goals Allowed");
    // Game records stop at 6, so a seventh label must not exist.
    EXPECT_FALSE(w.findChild<QLabel*>("lblGmRecord_7"));
    EXPECT_EQ(box("txtIndValue_9")->text(), "1:15");
    EXPECT_EQ(box("txtTmValue_15")->text(), "10:00");
    EXPECT_EQ(box("txtIndCode_1")->text(), QString::fromLatin1(original.substr(0, 4).c_str()));
    EXPECT_FALSE(action("mnuFileSave")->isEnabled());
    // The split files exist while the window is open; closing joins and removes them.
    EXPECT_TRUE(std::filesystem::exists(dir.file("INDREC.DAT")));

    exit();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(readAll(dir.file("RECORD.DAT")), original);
    EXPECT_TRUE(splitFilesGone());
}

TEST_F(RecordsWindow, SaveStoresWhatWasTyped)
{
    const std::string original = randomBook(2);
    writeBook(original);
    open();
    // Two minutes and five seconds are 125, stored as 7D 00 and checked at 556 below.
    type("txtIndValue_9", "2:05");
    EXPECT_TRUE(action("mnuFileSave")->isEnabled());
    type("txtIndCode_4", "BOS");
    box("txtTmDesc_2")->clear();
    type("txtGmValue_3", "321");
    action("mnuFileSave")->trigger();
    EXPECT_FALSE(action("mnuFileSave")->isEnabled());
    // The save writes the book; closing leaves it as the save did.
    const std::string book = readAll(dir.file("RECORD.DAT"));
    exit();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(readAll(dir.file("RECORD.DAT")), book);

    ASSERT_EQ(book.size(), vkr::RecordBookSize);
    EXPECT_EQ(book.substr(556, 2), std::string("\x7D\x00", 2));
    // Entry 4 starts at 3 * 62 = 186. The three letters are filled up with a zero, so nothing of
    // the old code is left behind.
    EXPECT_EQ(book.substr(3 * 62, 4), std::string("BOS\0", 4));
    // The cleared description of team entry 2 must be zeros over its whole 26 bytes.
    EXPECT_EQ(book.substr(682 + 34 + 4, 26), std::string(26, '\0'));
    // 321 is 0x0141, so the low byte 41 comes first.
    EXPECT_EQ(book.substr(1260 + 2 * 36 + 34, 2), std::string("\x41\x01", 2));
    // The last two bytes of a team entry lie after its value and must pass through the split, the
    // save and the join unchanged. The loop below checks the same for byte 33 of the game entries,
    // just before their value.
    for (int n = 1; n <= 17; ++n)
        EXPECT_EQ(book.substr(682 + (n - 1) * 34 + 32, 2), original.substr(682 + (n - 1) * 34 + 32, 2)) << n;
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(book[1260 + (n - 1) * 36 + 33], original[1260 + (n - 1) * 36 + 33]) << n;
    EXPECT_TRUE(splitFilesGone());
}

TEST_F(RecordsWindow, ARefusedValueWritesNothingAndShowsItsBox)
{
    struct Case {
        const char* box;
        const char* typed;
        int tab;
        QString message;
    };
    // Each value is just of a kind its box lets through while typing but the save refuses, one on
    // each tab.
    for (const Case& c : {Case{"txtIndValue_9", "20:00", 0, "Minutes cannot be greater than 19"},
                          Case{"txtTmValue_15", "1:75", 1, "Seconds cannot be greater than 59"},
                          Case{"txtGmValue_4", "40000", 2, "Record cannot be greater than 32767"}}) {
        SCOPED_TRACE(c.box);
        const std::string original = randomBook(3);
        writeBook(original);
        frmRecords& w = open();
        // An earlier entry changed too: it must not be written either.
        type("txtIndCode_1", "AAA");
        type(c.box, c.typed);
        // Moves away from the refused box's tab, so that finding it in front afterwards proves the
        // save switched to it.
        w.findChild<QTabWidget*>("tabRecords")->setCurrentIndex(c.tab == 0 ? 2 : 0);
        // Read before the save: the changed code in entry 1 is valid, so an unchanged file shows
        // that all boxes are checked before anything is written.
        const std::string indBefore = readAll(dir.file("INDREC.DAT"));
        dialogs.clear();
        dialogs.answer(Answer::OK);
        action("mnuFileSave")->trigger();
        ASSERT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(dialogs.last().icon, vkr::ui::Icon::Information);
        EXPECT_EQ(w.findChild<QTabWidget*>("tabRecords")->currentIndex(), c.tab);
        EXPECT_EQ(w.focusWidget(), box(c.box));
        EXPECT_TRUE(action("mnuFileSave")->isEnabled());
        EXPECT_EQ(readAll(dir.file("INDREC.DAT")), indBefore);

        // Closing: No leaves the book as it was.
        dialogs.clear();
        dialogs.answer(Answer::No);
        exit();
        EXPECT_EQ(dialogs.messages(), QStringList{"Do you want to save your changes first?"});
        EXPECT_EQ(dialogs.last().buttons, vkr::ui::Buttons::YesNoCancel);
        EXPECT_EQ(readAll(dir.file("RECORD.DAT")), original);
        EXPECT_TRUE(splitFilesGone());
    }
}

TEST_F(RecordsWindow, ClosingQuestionAndAutosave)
{
    const std::string original = randomBook(4);
    writeBook(original);

    // Saved once, changed again, "No": the saved state is joined.
    open();
    type("txtIndValue_1", "7");
    action("mnuFileSave")->trigger();
    type("txtIndValue_2", "8");
    // "No" drops just what was typed since the last save: the 7 in entry 1 stays, the 8 in entry 2
    // does not.
    dialogs.answer(Answer::No);
    exit();
    std::string book = readAll(dir.file("RECORD.DAT"));
    EXPECT_EQ(book.substr(60, 2), std::string("\x07\x00", 2));
    EXPECT_EQ(book.substr(62 + 60, 2), original.substr(62 + 60, 2));

    // Cancel keeps the window open; a refused time on Yes too.
    open();
    type("txtIndValue_2", "9");
    dialogs.answer(Answer::Cancel);
    exit();
    EXPECT_TRUE(window->isVisible());
    // Without a colon this is no time, so saving is refused.
    type("txtIndValue_9", "99");
    // Two answers for one exit: Yes to the closing question, then OK to the refusal it leads to.
    dialogs.answer(Answer::Yes);
    dialogs.answer(Answer::OK);
    exit();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dialogs.messages().last(), "Time must be in MM:SS (Minutes:Seconds) format.");
    EXPECT_EQ(window->focusWidget(), box("txtIndValue_9"));

    // The Options menu shows Autosave; switched on, closing saves unasked.
    type("txtIndValue_9", "0:09");
    auto* opt = window->findChild<QMenu*>("mnuOpt");
    ASSERT_TRUE(opt);
    // The check mark is brought up to date as the menu is about to show. The menu never pops up
    // here, so the signal is sent by hand.
    emit opt->aboutToShow();
    EXPECT_FALSE(action("mnuOptAutosave")->isChecked());
    action("mnuOptAutosave")->trigger();
    EXPECT_TRUE(autoSave());
    emit opt->aboutToShow();
    EXPECT_TRUE(action("mnuOptAutosave")->isChecked());
    dialogs.clear();
    exit();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.asked().empty());
    book = readAll(dir.file("RECORD.DAT"));
    // The 9 was typed before the Cancel and the refused Yes, and still has to arrive.
    EXPECT_EQ(book.substr(62 + 60, 2), std::string("\x09\x00", 2));
    EXPECT_EQ(book.substr(556, 2), std::string("\x09\x00", 2));
    EXPECT_TRUE(splitFilesGone());
}

TEST_F(RecordsWindow, KeyFilters)
{
    writeBook(std::string(vkr::RecordBookSize, '\0'));
    open();
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
    };
    // A colon gets through in the two time boxes but not in the plain number boxes, and a player's
    // name takes any of these characters. The longer texts are cut at the box's limit: 5 digits, 3
    // letters of a code, 24 characters of a game description.
    for (const Case& c : std::initializer_list<Case>{
             {"txtIndValue_1", "1a2:3", "123"},
             {"txtIndValue_9", "1a:2-3", "1:23"},
             {"txtTmValue_14", "4:5", "45"},
             {"txtTmValue_15", "4:5", "4:5"},
             {"txtGmValue_6", "7:x8", "78"},
             {"txtGmValue_1", "1234567", "12345"},
             {"txtPlayer_1", "Ann-Lee: 9", "Ann-Lee: 9"},
             {"txtIndCode_2", "BOSTON", "BOS"},
             {"txtGmDesc_1", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
         }) {
        SCOPED_TRACE(c.box);
        box(c.box)->clear();
        // Sent key by key, because setText would go past a filter on typed keys.
        QTest::keyClicks(box(c.box), c.typed);
        EXPECT_EQ(box(c.box)->text(), c.shown);
    }
}

TEST_F(RecordsWindow, MissingAndShortBooksOpenEmpty)
{
    open();
    ASSERT_TRUE(window->opened());
    EXPECT_EQ(box("txtPlayer_1")->text(), "");
    EXPECT_EQ(box("txtIndValue_9")->text(), "0:00");
    EXPECT_EQ(box("txtGmValue_6")->text(), "0");
    exit();
    // Closing unchanged must not create an empty book where there was none.
    EXPECT_FALSE(std::filesystem::exists(dir.file("RECORD.DAT")));
    EXPECT_TRUE(splitFilesGone());

    // 100 bytes hold entry 1 whole and 38 bytes of entry 2, whose value would start at 122 and
    // therefore reads as 0.
    const std::string part = randomBook(5, 100);
    writeBook(part);
    open();
    EXPECT_EQ(box("txtPlayer_1")->text(), QString::fromLatin1(part.substr(4, 31).c_str()));
    EXPECT_EQ(box("txtPlayer_3")->text(), "");
    EXPECT_EQ(box("txtIndValue_2")->text(), "0");
    EXPECT_EQ(box("txtTmValue_1")->text(), "0");
    exit();
    // Nor is a short book filled up to its full size by opening and closing it.
    EXPECT_EQ(readAll(dir.file("RECORD.DAT")), part);
}

TEST_F(RecordsWindow, FailuresAreToldAndLoseNothing)
{
    const std::string original = randomBook(6);
    writeBook(original);
    open();
    type("txtIndValue_1", "5");
    // Something in the way of the joined book: the save fails, is told, and
    // the window keeps the edit to save again.
    std::filesystem::create_directory(dir.file("RECORD.NEW"));
    dialogs.answer(Answer::OK);
    action("mnuFileSave")->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().startsWith("Error saving the league records"));
    EXPECT_TRUE(action("mnuFileSave")->isEnabled());
    EXPECT_EQ(readAll(dir.file("RECORD.DAT")), original);
    std::filesystem::remove(dir.file("RECORD.NEW"));
    // The edit is not typed again: the second save must still find it in the window.
    action("mnuFileSave")->trigger();
    EXPECT_FALSE(action("mnuFileSave")->isEnabled());
    const std::string joined = readAll(dir.file("RECORD.DAT"));
    EXPECT_NE(joined, original);
    dialogs.clear();
    exit();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(splitFilesGone());
    open();
    EXPECT_EQ(box("txtIndValue_1")->text(), "5");
    exit();
    EXPECT_EQ(readAll(dir.file("RECORD.DAT")), joined);

    // A book another copy holds open is not opened, and nothing is made.
    vkr::RecordBookFiles other;
    // Holds the book and makes its split files, as a second running copy would.
    other.open(dir.path());
    dialogs.clear();
    dialogs.answer(Answer::OK);
    open();
    EXPECT_FALSE(window->opened());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().front().startsWith("Error\n")) << dialogs.messages().front().toStdString();
    // The first 682 bytes are the 11 individual entries. The refused window must leave this file
    // alone, since the other copy still works on it.
    EXPECT_EQ(readAll(dir.file("INDREC.DAT")), joined.substr(0, 682)) << "the other copy's split file";
}
