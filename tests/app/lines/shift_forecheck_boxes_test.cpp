// The shift and forecheck boxes: totals, typed keys, and the red mark that
// stores 5 more than the digit shown.
#include "ScriptedDialogs.h"
#include "lines/RosterLinesPage.h"
#include "lines/ShiftForecheck.h"
#include "lines/ShiftForecheckBoxes.h"
#include "team/TeamForm.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using vkr::ui::ShiftForecheckBoxes;

namespace {

// Keeps the page shown, because simulated keys, double clicks and the focus chain act on real
// widgets. The spy is declared after the page it connects to, as members are built in declaration
// order, and it counts from then on.
class Boxes : public ::testing::Test {
protected:
    void SetUp() override { page.show(); }
    // Gives null when the page has no line edit of that object name, so a name passed here must
    // match exactly.
    QLineEdit* box(const char* name) const { return page.findChild<QLineEdit*>(name); }

    vkrtest::ScriptedDialogs dialogs;
    vkr::ui::RosterLinesPage page;
    QSignalSpy changed{&page, &vkr::ui::RosterLinesPage::changed};
};

} // namespace

TEST_F(Boxes, ShiftTotalsFollowEveryChange)
{
    vkr::TeamForm form;
    // 14 + 11 + 9 + 6 is 40, and the blank fifth box adds nothing. The defence text " 9" counts as
    // 9 although its leading space is kept.
    const char* forwards[] = {"14", "11", "9", "6", ""};
    for (int i = 1; i <= 5; ++i)
        form.setText(vkr::controlName("txtShiftFwd", i), forwards[i - 1]);
    form.setText("txtShiftDef_1", " 9");
    page.showShiftsAndForecheck(form);
    EXPECT_EQ(box("txtTotFwd")->text(), "40");
    EXPECT_EQ(box("txtTotDef")->text(), "9");
    EXPECT_EQ(box("txtShiftDef_1")->text(), " 9");  // as stored
    // Filling the page from a form is not an edit, so it must not signal changed.
    EXPECT_EQ(changed.count(), 0);

    QTest::keyClicks(box("txtShiftFwd_5"), "2x");  // the letter is dropped
    EXPECT_EQ(box("txtShiftFwd_5")->text(), "2");
    EXPECT_EQ(box("txtTotFwd")->text(), "42");
    // Clearing the box takes its 14 off again, 42 - 14 = 28. The two signals are the accepted "2"
    // and this clear; the dropped letter sent none.
    box("txtShiftFwd_1")->clear();
    EXPECT_EQ(box("txtTotFwd")->text(), "28");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Boxes, StoredTextsLongerThanTheTypingLimitStayWhole)
{
    vkr::TeamForm form;
    form.setText("txtShiftFwd_1", "100");
    form.setText("txtShiftDef_2", "99");
    page.showShiftsAndForecheck(form);
    EXPECT_EQ(box("txtShiftFwd_1")->text(), "100");
    EXPECT_EQ(box("txtTotFwd")->text(), "100");
    // A fresh form, so the text found in it can only have come from the page.
    vkr::TeamForm saved;
    page.collectValues(saved);
    EXPECT_EQ(saved.text("txtShiftFwd_1"), "100");

    QTest::keyClicks(box("txtShiftFwd_2"), "123");  // typing stops at two digits
    EXPECT_EQ(box("txtShiftFwd_2")->text(), "12");
}

TEST_F(Boxes, ForecheckBoxesTakeOnlyLevelsZeroToFour)
{
    QTest::keyClicks(box("txtFchkOff_4"), "5");
    EXPECT_EQ(box("txtFchkOff_4")->text(), "");
    // A refused key leaves the text alone and so must not count as a change.
    EXPECT_EQ(changed.count(), 0);
    QTest::keyClicks(box("txtFchkOff_4"), "4");
    EXPECT_EQ(box("txtFchkOff_4")->text(), "4");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Boxes, RedMarkRoundTripsToTheStoredDigit)
{
    // A red 8 shows the digit 3, so one double click saves 3. A plain 3 becomes red and saves 8,
    // and two double clicks cancel out.
    struct {
        int stored;        // the value in the team record
        int doubleClicks;  // on the box
        int savedAs;
    } cases[] = {{3, 0, 3}, {8, 0, 8}, {8, 1, 3}, {3, 1, 8}, {4, 2, 4}, {9, 2, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The page and the spy are shared by all rows, so the count starts again for each.
        changed.clear();
        const vkr::ForecheckBox shown = vkr::showForecheckValue(c.stored);
        vkr::TeamForm in;
        in.setText("txtFchkDef_7", shown.text);
        in.setRed("txtFchkDef_7", shown.back == vkr::colours::Red);
        page.showShiftsAndForecheck(in);
        QLineEdit* b = box("txtFchkDef_7");
        EXPECT_EQ(ShiftForecheckBoxes::isRed(b), c.stored >= 5);
        EXPECT_EQ(b->palette().color(QPalette::Base), c.stored >= 5 ? QColor(Qt::red) : QColor(Qt::white));
        for (int k = 0; k < c.doubleClicks; ++k)
            QTest::mouseDClick(b, Qt::LeftButton);
        // Loading the form sent nothing, and each toggle of the mark sent one signal.
        EXPECT_EQ(changed.count(), c.doubleClicks);

        vkr::TeamForm out;
        page.collectValues(out);
        EXPECT_EQ(out.text("txtFchkDef_7"), shown.text);  // the digit stays
        const vkr::ForecheckBox saved{out.text("txtFchkDef_7"),
                                      out.red("txtFchkDef_7") ? vkr::colours::Red : vkr::colours::White};
        EXPECT_EQ(vkr::getForecheckValue(saved), c.savedAs);
    }
}

// Tab walks down each shift row (forwards, then defence), skips the locked
// totals, then walks each forecheck column from line 1 to 9.
TEST_F(Boxes, TabOrderAndTypingLimits)
{
    QStringList expected;
    for (int i = 1; i <= 5; ++i)
        expected << QString("txtShiftFwd_%1").arg(i) << QString("txtShiftDef_%1").arg(i);
    for (const char* mode : {"txtFchkNorm", "txtFchkOff", "txtFchkDef"})
        for (int i = 1; i <= 9; ++i)
            expected << QString("%1_%2").arg(mode).arg(i);
    QStringList walked;
    QWidget* start = box("txtShiftFwd_1");
    // The focus chain is a ring through all widgets. The walk stops back at the start, or one name
    // past the expected 37, so that a surplus box shows up as a difference.
    for (QWidget* w = start; walked.size() < expected.size() + 1; w = w->nextInFocusChain()) {
        if (w == start && !walked.isEmpty())
            break;
        const QString name = w->objectName();
        // The totals' prefix is let through on purpose: a total that took Tab focus would land in
        // the list and fail the comparison.
        if ((w->focusPolicy() & Qt::TabFocus) && (name.startsWith("txtShift") || name.startsWith("txtFchk")
                                                  || name.startsWith("txtTot")))
            walked << name;
    }
    EXPECT_EQ(walked, expected);

    // From "9a87" the letter is dropped, 9 and 8 fill the two places, and the 7 finds no room.
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } typing[] = {{"txtShiftDef_3", "9a87", "98"}, {"txtFchkNorm_1", "44", "4"}, {"txtFchkDef_9", "x0", "0"}};
    for (const auto& t : typing) {
        QTest::keyClicks(box(t.box), t.typed);
        EXPECT_EQ(box(t.box)->text(), QString(t.shown)) << t.box;
    }
    for (const char* total : {"txtTotFwd", "txtTotDef"})
        EXPECT_TRUE(box(total)->isReadOnly()) << total;
}
