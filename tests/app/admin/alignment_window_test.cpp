// The alignment window on a generated league: its tree, drops through the
// tree's events, the bytes saved, the closing question, and the command
// around it in the main window.
#include "../mainwindow/MainWindowFixture.h"
#include "ModalWindow.h"
#include "SaveAnswers.h"

#include "admin/AlignmentTreeView.h"
#include "admin/frmAlign.h"

#include <QComboBox>
#include <QPushButton>

#include <filesystem>

using vkr::ui::Answer;
using vkr::ui::AlignmentTreeView;

namespace vkrtest {
namespace {

// Records lie end to end and are counted from 1, so record r starts at (r - 1) * TeamLen. The
// division is one byte at 46 within it: for record 2, TeamLen + 46.
constexpr std::size_t TeamLen = vkr::TeamRecord::Size;
constexpr std::size_t DivisionOffset = 46;

// The helpers work on both sides of the window, its tree and the bytes on disk, so a test can tell
// a change that is only shown from one that was saved.
class AlignmentWindow : public MainWindowTest {
protected:
    // Four teams in divisions 1, 3, none (NUL) and 4 of two conferences
    // (divisions 1 and 2 in the first, 3 and 4 in the second), or of none.
    QString makeAlignedLeague(bool conferences)
    {
        vkr::LeagueRecord rec = fixtureLeagueRecord();
        rec.setNumConferences(conferences ? "2" : "0");
        rec.setNumDivisions("4");
        for (int d = 1; d <= 4; ++d) {
            vkr::DivisionBlock b = rec.Divisions(d);
            b.setDivisionName("Div " + std::to_string(d));
            rec.setDivisions(d, b);
            // Set even when the league has no conferences; the count of 0 above is then what keeps
            // conference nodes out of the tree.
            rec.setDivisionConference(d, d <= 2 ? "1" : "2");
        }
        const std::string d = tmp.file(conferences ? "Conf" : "NoConf");
        vkrdemo::writeDemoLeague(d, {.teams = 4, .playersPerTeam = 2, .poolPlayers = 1});
        // Goes after writeDemoLeague, which lays down the whole league; the other way round the
        // demo could replace this record.
        writeAll(d + "/LEAGUE.DAT", recordBytes(rec));
        std::string teams = readAll(d + "/TEAMV3.DAT");
        const char divisions[] = {'1', '3', '\0', '4'};
        // The four teams are records 2 to 5, so record 1 is left alone and record 4 gets the NUL,
        // a team without a division.
        for (int r = 2; r <= 5; ++r)
            teams[(r - 1) * TeamLen + DivisionOffset] = divisions[r - 2];
        writeAll(d + "/TEAMV3.DAT", teams);
        return QString::fromStdString(d);
    }
    std::unique_ptr<frmAlign> open()
    {
        auto a = std::make_unique<frmAlign>(*session, *w, w.get());
        a->show();  // closing runs its steps only on a window that is shown
        return a;
    }
    // Writes the tree in preorder as key<parent, with + after an expanded node. The root has no
    // parent, so it reads "LEAGUE<+ "; one string thus checks order, nesting and expansion.
    static std::string shape(frmAlign& a)
    {
        std::string out;
        for (QTreeWidgetItemIterator it(a.tree()); *it; ++it) {
            const QString parent = AlignmentTreeView::keyOf((*it)->parent());
            out += AlignmentTreeView::keyOf(*it).toStdString() + "<" + parent.toStdString()
                   + ((*it)->isExpanded() ? "+ " : " ");
        }
        return out;
    }
    // Returns whether Save is enabled afterwards, not whether this drop was taken. Save stays on
    // after an earlier accepted drop, so false proves something about each drop, but true only
    // about the first.
    static bool drop(frmAlign& a, const QString& dragged, const QString& target)
    {
        a.tvwAlignment_MouseDown(a.tree()->itemByKey(dragged));
        a.tvwAlignment_DragOver(a.tree()->itemByKey(target));
        a.tvwAlignment_DragDrop();
        return save(a)->isEnabled();
    }
    static QPushButton* save(frmAlign& a) { return a.findChild<QPushButton*>("cmdSave"); }
    // One character per team in record order, read from disk; a NUL stays in the string, so its
    // length is always 4.
    std::string divisionBytes(const QString& d) const
    {
        const std::string teams = readAll(d.toStdString() + "/TEAMV3.DAT");
        std::string out;
        for (int r = 2; r <= 5; ++r)
            out += teams[(r - 1) * TeamLen + DivisionOffset];
        return out;
    }
};

TEST_F(AlignmentWindow, TreeOfTwoConferencesAndOfNone)
{
    startOn(makeAlignedLeague(true));
    auto a = open();
    EXPECT_EQ(a->windowTitle(), "Divisional Alignment");
    EXPECT_FALSE(save(*a)->isEnabled());
    // TEAM4, whose byte is NUL, hangs directly under the league after the conferences. DIV2 is
    // marked expanded although it is empty.
    EXPECT_EQ(shape(*a), "LEAGUE<+ CONF1<LEAGUE+ DIV1<CONF1+ TEAM2<DIV1 DIV2<CONF1+ CONF2<LEAGUE+ DIV3<CONF2+ "
                         "TEAM3<DIV3 DIV4<CONF2+ TEAM5<DIV4 TEAM4<LEAGUE ");
    EXPECT_EQ(a->tree()->itemByKey("LEAGUE")->text(0), "Test League");
    EXPECT_EQ(a->tree()->itemByKey("DIV3")->text(0), "Div 3");

    // The alignment window was built on *w, so it has to go before the main window is replaced.
    a.reset();
    w.reset();
    startOn(makeAlignedLeague(false));
    a = open();
    EXPECT_EQ(shape(*a), "LEAGUE<+ DIV1<LEAGUE+ TEAM2<DIV1 DIV2<LEAGUE+ DIV3<LEAGUE+ TEAM3<DIV3 DIV4<LEAGUE+ "
                         "TEAM5<DIV4 TEAM4<LEAGUE ");
    // A division dropped on the league stays where it was and only enables Save.
    EXPECT_FALSE(drop(*a, "DIV1", "DIV2"));
    EXPECT_FALSE(drop(*a, "DIV1", "TEAM2"));
    EXPECT_TRUE(drop(*a, "DIV2", "LEAGUE"));
    EXPECT_EQ(a->tree()->itemByKey("DIV2")->parent(), a->tree()->itemByKey("LEAGUE"));
    // Index 1 is the place behind DIV1; a node taken out and appended would have ended up last.
    EXPECT_EQ(a->tree()->itemByKey("LEAGUE")->indexOfChild(a->tree()->itemByKey("DIV2")), 1);
}

TEST_F(AlignmentWindow, IgnoredDropsAndNoDragFromLeagueOrConference)
{
    startOn(makeAlignedLeague(true));
    auto a = open();
    const std::string before = shape(*a);
    // With conferences, a team goes neither onto a team nor onto a conference, and a division
    // neither onto a division nor onto the league. The first entry spells out std::pair to give
    // the list its type.
    for (auto [dragged, target] : {std::pair{"TEAM2", "TEAM3"}, {"TEAM2", "CONF2"}, {"DIV1", "DIV2"},
                                   {"DIV1", "LEAGUE"}, {"CONF1", "CONF2"}, {"LEAGUE", "DIV1"}}) {
        SCOPED_TRACE(std::string(dragged) + " on " + target);
        EXPECT_FALSE(drop(*a, dragged, target));
    }
    EXPECT_EQ(shape(*a), before);
    // A drop with no node marked changes nothing either.
    a->tvwAlignment_MouseDown(a->tree()->itemByKey("TEAM2"));
    a->tvwAlignment_DragDrop();
    EXPECT_FALSE(save(*a)->isEnabled());
}

TEST_F(AlignmentWindow, SavedBytesAndTheMainWindowAfterwards)
{
    const QString d = makeAlignedLeague(true);
    startOn(d);
    // Shows team 2, the one moved below, so the checks at the end can see its record being read
    // again.
    w->teamEditor()->cmbCode()->setCurrentIndex(w->teamEditor()->cmbCode()->findData(2));
    const std::string teamsBefore = readAll(d.toStdString() + "/TEAMV3.DAT");
    // Set up before the trigger, which returns only after the modal window has closed.
    onModal<frmAlign>([&](frmAlign& a) {
        EXPECT_TRUE(drop(a, "TEAM2", "DIV4"));
        EXPECT_TRUE(drop(a, "DIV2", "CONF2"));
        EXPECT_TRUE(drop(a, "TEAM3", "LEAGUE"));
        EXPECT_TRUE(drop(a, "TEAM4", "DIV2"));
        // The division moved with its new team.
        EXPECT_EQ(a.tree()->itemByKey("TEAM4")->parent()->parent(), a.tree()->itemByKey("CONF2"));
        save(a)->click();
        EXPECT_FALSE(save(a)->isEnabled());
    });
    trigger("mnuEditAlign");
    // Teams 2 to 5 end up as 4, 0, 2, 4. A team dropped on the league is saved as the character 0,
    // not as the NUL team 4 started with.
    EXPECT_EQ(divisionBytes(d), std::string("402") + '4');
    // Nothing else of the team records changed.
    std::string expected = teamsBefore;
    const char divisions[] = {'4', '0', '2', '4'};
    for (int r = 2; r <= 5; ++r)
        expected[(r - 1) * TeamLen + DivisionOffset] = divisions[r - 2];
    EXPECT_TRUE(readAll(d.toStdString() + "/TEAMV3.DAT") == expected);
    // These four bytes are the conferences of divisions 1 to 4; they were 1122, and moving DIV2
    // changed only the second.
    EXPECT_EQ(leagueFileBytes(d).substr(441, 4), "1222");
    EXPECT_EQ(child("txtConfNum_2")->text(), "2");
    // The shown team was read again: its new division, nothing to save.
    EXPECT_EQ(child<QComboBox>("cmbDivision")->currentText(), "Div 4");
    EXPECT_FALSE(session->teamDirty());
}

TEST_F(AlignmentWindow, ClosingQuestion)
{
    const QString d = makeAlignedLeague(true);
    startOn(d);
    const std::string original = divisionBytes(d);
    for (const SaveAnswerCase& c : saveAnswerCases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have saved team 2 into division 2, so each pass puts the original
        // division bytes back before a new window reads them.
        writeAll(d.toStdString() + "/TEAMV3.DAT", [&] {
            std::string t = readAll(d.toStdString() + "/TEAMV3.DAT");
            for (int r = 2; r <= 5; ++r)
                t[(r - 1) * TeamLen + DivisionOffset] = original[static_cast<std::size_t>(r - 2)];
            return t;
        }());
        setAutoSave(c.autoSave);
        dlg.clear();
        auto a = open();
        // Without an accepted drop there is nothing to save, and the closing question would not be
        // tested.
        ASSERT_TRUE(drop(*a, "TEAM2", "DIV2"));
        if (c.answer)
            dlg.answer(*c.answer);
        a->close();
        // The window stays up just when the answer stops the closing.
        EXPECT_EQ(a->isVisible(), !c.goesOn);
        // A case without an answer expects no question at all, so the list must be empty.
        if (c.answer) {
            ASSERT_EQ(dlg.asked().size(), 1u);
            EXPECT_EQ(dlg.last().text, "Do you want to save your changes?");
            EXPECT_EQ(dlg.last().buttons, vkr::ui::Buttons::YesNoCancel);
            EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Question);
        } else {
            EXPECT_TRUE(dlg.asked().empty());
        }
        EXPECT_EQ(divisionBytes(d)[0], c.saved ? '2' : '1');
        if (a->isVisible()) {
            // A window still open has its unsaved drop; No lets it close without writing.
            dlg.answer(Answer::No);
            a->close();
        }
    }
}

TEST_F(AlignmentWindow, NothingDroppedWritesNoTeamRecord)
{
    const QString d = makeAlignedLeague(true);
    startOn(d);
    const std::string teams = readAll(d.toStdString() + "/TEAMV3.DAT");
    const std::string path = d.toStdString() + "/TEAMV3.DAT";
    const auto mtime = std::filesystem::last_write_time(path);
    onModal<frmAlign>([](frmAlign& a) { EXPECT_FALSE(save(a)->isEnabled()); });
    trigger("mnuEditAlign");
    EXPECT_TRUE(dlg.asked().empty());
    EXPECT_EQ(readAll(d.toStdString() + "/TEAMV3.DAT"), teams);
    // Equal bytes alone would also pass if the file were rewritten unchanged; the time stamp rules
    // that out.
    EXPECT_EQ(std::filesystem::last_write_time(path), mtime);
}

TEST_F(AlignmentWindow, UnsavedEditsAreOfferedFirstAndCancelStops)
{
    startOn(makeAlignedLeague(true));
    txtLgName()->setText("Edited");
    // The question depends on this edit being noticed, so the test stops here if it was not.
    ASSERT_TRUE(session->leagueDirty());
    dlg.answer(Answer::Cancel);
    bool opened = false;
    onModalNever<frmAlign>([&](frmAlign&) { opened = true; }, 5);
    trigger("mnuEditAlign");
    EXPECT_EQ(dlg.asked().size(), 1u);
    EXPECT_EQ(dlg.last().buttons, vkr::ui::Buttons::YesNoCancel);
    // Lets pending events run first, so that a window about to open would be caught before the
    // flag is read.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(txtLgName()->text(), "Edited");
}

} // namespace
} // namespace vkrtest
