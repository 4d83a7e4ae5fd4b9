/*
 * Drives the data page and the strategies page directly, with no window or open league, and
 * reaches their controls by name. Edits arrive in two ways: as key events, which pass through a
 * box's key rules, or as program writes, which skip them. Results are read from the widgets, from
 * signal spies, or by collecting a whole form. Most tests walk a table of cases. Those that need a
 * blank page build a new one per case, because typed text, derived totals and signal counts would
 * otherwise carry over.
 */
#include "team/StrategiesPage.h"
#include "team/TeamControls.h"
#include "team/TeamDataPage.h"
#include "team/TeamForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vkr::ui::StrategiesPage;
using vkr::ui::TeamDataPage;

namespace {

// The window fills the division list when a league opens, then clears the
// team display.
void fillDivisions(TeamDataPage& page, const QStringList& names)
{
    // Names go in first and the clear comes second. Qt makes the first item added to an empty
    // combo box current, so the clear is what leaves no division chosen. The change test selects
    // index 0 and would see no signal if that index were already current.
    page.setDivisions(names);
    page.clear();
}

// Both pages side by side, so a table row can name a control of either.
struct Pages {
    TeamDataPage data;
    StrategiesPage strategies;

    QWidget* control(const QString& name) const
    {
        // A null from the data page means the name is not there, so the strategies page is asked
        // next. A name held by both would resolve to the data page.
        QWidget* w = data.control(name);
        return w ? w : strategies.control(name);
    }
    // Null both for an unknown name and for a control that is not a line edit. Several tests use
    // the result unchecked, so a misspelt name in their tables crashes instead of failing.
    QLineEdit* box(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
};

// Numbering starts at 1, so names("txtBehind", 4) gives txtBehind_1 to txtBehind_4.
QStringList names(const QString& base, int count)
{
    if (count == 0)
        return {base};
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QString("%1_%2").arg(base).arg(i);
    return out;
}

// Typed text that may land in a box; `refused` is typed first and must
// leave no trace; `typed` then shows as `shown` (cut at the box's limit).
struct KeyCase {
    QStringList boxes;
    // Also checked against the length of `shown`, so a row whose typed text is too short to reach
    // the limit fails.
    int maxLength;
    QString refused;
    QString typed;
    QString shown;
};

// One row per group of boxes that share a limit and a key rule. A box added to a page needs a row
// here and a new count in the test that walks the table.
std::vector<KeyCase> editableBoxes()
{
    const QString digitsRefused = "a-. +W";
    auto digits = [&](QStringList boxes, int max) {
        // One digit more than fits: for a limit of 3, "1234" is typed and "123" must remain. The
        // source string has ten digits, so this works for limits up to 9.
        const QString typed = QString("1234567890").left(max + 1);
        return KeyCase{boxes, max, digitsRefused, typed, typed.left(max)};
    };
    std::vector<KeyCase> cases = {
        {{"txtCity"}, 12, "", "St. Lucien-Vx", "St. Lucien-V"},
        {{"txtNickname"}, 12, "", "Night Owls 22", "Night Owls 2"},
        {{"txtHomeIce"}, 24, "", "Harbour Centre Arena 1999", "Harbour Centre Arena 199"},
        digits({"txtRinkLen"}, 3),
        {{"txtLast10"}, 10, "xa1 ", "wltWLTwwwww", "WLTWLTWWWW"},
        digits({"txtStreakLong"}, 2),
        digits(names("txtBehind", 4) + names("txtAhead", 4), 1),
        digits({"txtBehindMins", "txtAheadMins"}, 2),
        digits({"txtPull1", "txtPull2"}, 3),
        digits(names("txtWeightFly", 10) + names("txtWeightOffZone", 10) + names("txtWeightDefZone", 10)
                   + names("txtWeightDefPair", 9) + QStringList{"txtWeightFwd", "txtWeightDef"},
               3),
    };
    // Suffix and digit limit. Each pair yields two boxes, one with txtR and one with txtL in
    // front, so the 13 pairs cover 26 boxes.
    const std::pair<const char*, int> stats[] = {{"GP", 2},   {"W", 2},    {"L", 2},     {"T", 2},     {"GF", 4},
                                                 {"GA", 4},   {"PPA", 3},  {"PPG", 3},   {"OPPA", 3},  {"OPPG", 3},
                                                 {"PPMin", 4}, {"SHMin", 4}, {"PIM", 4}};
    for (const auto& [suffix, max] : stats)
        cases.push_back(digits({QString("txtR") + suffix, QString("txtL") + suffix}, max));
    for (const char* row : {"txtHome", "txtDiv", "txtOT", "txtLead2", "txtTrail2"})
        cases.push_back(digits({QString(row) + "W", QString(row) + "L", QString(row) + "T"}, 2));
    // One character per box. The refused text includes 6 and 0, the digits on either side of the 1
    // to 5 that formFor writes here, and a typed "c" must show as "C".
    for (const char* arr : {"txtLineAssignNorm", "txtLineAssignOff", "txtLineAssignDef", "txtLineAssignLateOff",
                            "txtLineAssignLateDef", "txtLineAssignPull"})
        cases.push_back({names(arr, 20), 1, "60xL-", "c5", "C"});
    return cases;
}

// Boxes the pages work out from others. They are absent from editableBoxes because typing must not
// reach them.
const QStringList ComputedBoxes = {"txtRPts",   "txtLPts",   "txtRoadW",      "txtRoadL",         "txtRoadT",
                                   "txtTied2W", "txtTied2L", "txtTied2T",     "txtStreakCurr",    "txtWeightFlyTot",
                                   "txtWeightOffZoneTot", "txtWeightDefZoneTot", "txtWeightDefPairTot"};

} // namespace

TEST(TeamPages, EveryBoxTakesOnlyItsKeysUpToItsLength)
{
    Pages p;
    int count = 0;
    for (const KeyCase& c : editableBoxes())
        for (const QString& name : c.boxes) {
            SCOPED_TRACE(name.toStdString());
            QLineEdit* box = p.box(name);
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isReadOnly());
            QTest::keyClicks(box, c.refused);
            // The paste shortcut and Return must add nothing either. This is checked while the box
            // is still empty, since a stray character would use up room and blur the limit check
            // below.
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(box->text(), "");
            QTest::keyClicks(box, c.typed);
            EXPECT_EQ(box->text(), c.shown);
            EXPECT_EQ(box->text().size(), c.maxLength);
            // A full box must still accept Backspace, so the length limit may not block editing
            // keys. In a one-character box this leaves nothing.
            QTest::keyClick(box, Qt::Key_Backspace);
            EXPECT_EQ(box->text(), c.shown.chopped(1));
            ++count;
        }
    // Adds up to 220. The terms are free text and rink length, statistics, win-loss-tie rows, Last
    // 10 and longest streak, behind and ahead, minutes and pull boxes, line assignments, numbered
    // weights, and the two weight factors. A row dropped from the table shows up here.
    EXPECT_EQ(count, 4 + 26 + 15 + 2 + 8 + 4 + 120 + 39 + 2);
}

TEST(TeamPages, ComputedBoxesListsFramesAndTabsExist)
{
    Pages p;
    for (const QString& name : ComputedBoxes) {
        SCOPED_TRACE(name.toStdString());
        QLineEdit* box = p.box(name);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isReadOnly());
        // Read-only alone would still let Tab or a click land in the box.
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
    }
    for (const QString& name : names("chkAssignExclusive", 6) + QStringList{"chkIcePuck", "chkIgnoreFatigue"})
        EXPECT_NE(qobject_cast<QCheckBox*>(p.control(name)), nullptr) << name.toStdString();
    for (const char* name : {"fraFranchise", "fraTeamStats", "fraBasicStrat", "fraLineAssign", "fraWeight"})
        EXPECT_NE(qobject_cast<QGroupBox*>(p.control(name)), nullptr) << name;

    auto* tab = qobject_cast<QTabWidget*>(p.control("tabStrategy"));
    ASSERT_NE(tab, nullptr);
    // Fatal on a mismatch, because the lines below index both tabs.
    ASSERT_EQ(tab->count(), 2);
    EXPECT_EQ(tab->tabText(0), "Strategies");
    EXPECT_EQ(tab->tabText(1), "Line Weights");
    p.strategies.showStrategyPage(1);
    EXPECT_EQ(tab->currentIndex(), 1);

    auto* fore = qobject_cast<QComboBox*>(p.control("cmbForeColor"));
    auto* back = qobject_cast<QComboBox*>(p.control("cmbBackColor"));
    ASSERT_TRUE(fore && back);
    EXPECT_EQ(fore->count(), 16);
    EXPECT_EQ(back->count(), 8);
    EXPECT_EQ(fore->itemText(15), "White");
    // Item data holds the colour with red in the lowest byte, so 128 is a half-bright red.
    EXPECT_EQ(fore->itemData(4).toUInt(), 128u);
    EXPECT_EQ(back->itemText(7), "Lt. Gray");
    // A new page has no colour chosen, even before any clear.
    EXPECT_EQ(fore->currentIndex(), -1);
}

TEST(TeamPages, DerivedBoxesFollowTheirInputs)
{
    using Edits = std::vector<std::pair<QString, QString>>;
    struct Case {
        const char* what;
        // Order counts, because a derived box is recomputed only when one of the inputs it listens
        // to changes.
        Edits edits;  // written in order, as the program or a paste would
        Edits expected;
    };
    // Boxes not written count as zero, and results may go negative: 25 - 30 gives -5. In the
    // refresh case, losses of 20 with 5 at home give a road value of 15. Raising the total to 22
    // then moves tied to 22 - 4 = 18 but leaves road at 15. Points are two per win plus one per
    // tie, so 30 wins and 5 ties make 65. For weights, "12x" counts 12 and "x12" counts 0, which
    // with 30 makes 42.
    const Case cases[] = {
        {"road = league total - home", {{"txtLW", "25"}, {"txtHomeW", "30"}}, {{"txtRoadW", "-5"}}},
        {"tied = league total - leading - trailing",
         {{"txtLW", "30"}, {"txtLead2W", "10"}, {"txtTrail2W", "12"}},
         {{"txtTied2W", "8"}}},
        {"a league total refreshes tied, not road",
         {{"txtLL", "20"}, {"txtHomeL", "5"}, {"txtLead2L", "4"}, {"txtLL", "22"}},
         {{"txtRoadL", "15"}, {"txtTied2L", "18"}}},
        {"tied ties follow the league ties", {{"txtLead2T", "1"}, {"txtLT", "6"}}, {{"txtTied2T", "5"}}},
        {"points, both rows",
         {{"txtRW", "30"}, {"txtRT", "5"}, {"txtLT", "2"}, {"txtLW", "15"}},
         {{"txtRPts", "65"}, {"txtLPts", "32"}}},
        {"current streak from the end of Last 10", {{"txtLast10", "LWWLWWW"}}, {{"txtStreakCurr", "3"}}},
        {"a streak ends at the first other result", {{"txtLast10", "WWWL"}}, {{"txtStreakCurr", "0"}}},
        {"a pasted lower-case w does not count", {{"txtLast10", "WWw"}}, {{"txtStreakCurr", "0"}}},
        {"weights count each box's leading number",
         {{"txtWeightDefPair_1", "12x"}, {"txtWeightDefPair_9", "x12"}, {"txtWeightDefPair_5", "30"}},
         {{"txtWeightDefPairTot", "42"}}},
        {"each weight group has its own total",
         {{"txtWeightFly_10", "60"}, {"txtWeightOffZone_1", "40"}, {"txtWeightDefZone_2", "5"}},
         {{"txtWeightFlyTot", "60"}, {"txtWeightOffZoneTot", "40"}, {"txtWeightDefZoneTot", "5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pages p;
        // setText skips the key rules, so "WWw" stays as written and its last letter ends the
        // streak. It emits textChanged but not textEdited, so the derivations must not depend on
        // the latter.
        for (const auto& [name, text] : c.edits)
            p.box(name)->setText(text);
        for (const auto& [name, text] : c.expected)
            EXPECT_EQ(p.box(name)->text(), text) << name.toStdString();
    }

    // The same rules reached through real keystrokes. Here "lww" is upper-cased on the way in, so
    // the streak is 2, unlike the pasted lower-case letter above.
    Pages typed;
    QTest::keyClicks(typed.box("txtWeightFly_3"), "7");
    EXPECT_EQ(typed.box("txtWeightFlyTot")->text(), "7");
    QTest::keyClicks(typed.box("txtLast10"), "lww");
    EXPECT_EQ(typed.box("txtStreakCurr")->text(), "2");
}

namespace {

// A value for every control a page holds, computed boxes included and set
// apart from what the rules would derive, Windows-1252 bytes beyond ASCII.
vkr::TeamForm formFor(int page, int seed)
{
    vkr::TeamForm f;
    int n = seed;
    for (const vkr::TeamControl& c : vkr::teamControls()) {
        if (c.page != page)
            continue;
        // Counts only this page's controls, so neighbouring controls get different values and a
        // mix-up between two boxes tends to show.
        ++n;
        switch (c.kind) {
        case vkr::ControlKind::Check:
            // Parity flips between seeds 1 and 2, so the second fill has to untick boxes as well
            // as tick them.
            f.setChecked(c.name, n % 2 == 0);
            break;
        case vkr::ControlKind::List:
            // A list needs an entry number in its own range, so the three lists are set after the
            // loop.
            break;
        default:
            // Tested before the key class, so a computed box gets a negative number or nothing,
            // whatever keys it is declared with.
            if (c.readOnly)
                f.setText(c.name, n % 3 == 0 ? "" : std::to_string(-n));
            else if (c.keys == vkr::KeyClass::Any)
                f.setText(c.name, "Qu\xE9" "bec \x80" + std::to_string(n));
            else if (c.keys == vkr::KeyClass::LineAssign)
                f.setText(c.name, n % 6 == 0 ? "C" : std::to_string(n % 5 + 1));
            else if (c.keys == vkr::KeyClass::Last10)
                f.setText(c.name, "WLTW");
            else
                f.setText(c.name, std::to_string(n % 1000));
        }
    }
    if (page == vkr::PageTeamData) {
        // Each remainder stays inside its list: 16 text colours, 8 backgrounds, and division
        // numbers 0 to 2 for the two names the caller supplies.
        f.setText("cmbForeColor", std::to_string(seed % 16));
        f.setText("cmbBackColor", std::to_string(seed % 8));
        f.setText("cmbDivision", std::to_string(seed % 3));
    }
    return f;
}

} // namespace

TEST(TeamPages, FillThenCollectGivesTheFormBack)
{
    TeamDataPage data;
    StrategiesPage strategies;
    fillDivisions(data, {"East", "West"});
    // The second form goes over the first on the same pages, so anything left behind by the first
    // fill breaks the comparison. Equality also requires that recalculation does not replace the
    // computed values the form carries.
    for (int seed : {1, 2}) {
        const vkr::TeamForm d = formFor(vkr::PageTeamData, seed);
        const vkr::TeamForm s = formFor(vkr::PageStrategies, seed);
        data.fill(d);
        strategies.fill(s);
        EXPECT_EQ(data.collect(), d) << "seed " << seed;
        EXPECT_EQ(strategies.collect(), s) << "seed " << seed;
        // The city is the first control counted, so seed 1 ends in "2". The literal is split after
        // \xE9 because the letters b, e and c are hex digits and would be read as part of the
        // escape.
        EXPECT_EQ(data.collect().text("txtCity"), "Qu\xE9" "bec \x80" + std::to_string(seed + 1));
    }
}

TEST(TeamPages, ListsShowWhatTheyCanAndClearEmptiesTheTab)
{
    TeamDataPage page;
    fillDivisions(page, {"East", "West"});
    vkr::TeamForm form;
    // One past the last index, 15, so nothing can be selected and -1 comes back. The division
    // number 7 is out of range too, but comes back as 0.
    form.setText("cmbForeColor", "16");
    form.setText("cmbBackColor", "5");
    form.setText("cmbDivision", "7");
    form.setText("txtLW", "9");
    form.setText("txtHomeW", "4");
    page.fill(form);
    vkr::TeamForm shown = page.collect();
    EXPECT_EQ(shown.text("cmbForeColor"), "-1");
    EXPECT_EQ(shown.text("cmbBackColor"), "5");
    EXPECT_EQ(shown.text("cmbDivision"), "0");
    // The form has no txtRoadW, so this 5 comes from the rule: 9 - 4.
    EXPECT_EQ(shown.text("txtRoadW"), "5");

    page.clear();
    shown = page.collect();
    // Computed boxes are in this loop too, so they must end up empty and not show a 0 worked out
    // from emptied inputs. The rfind test picks names that begin with "cmb".
    for (const auto& [name, text] : shown.texts())
        if (name.rfind("cmb", 0) == 0)
            EXPECT_TRUE(text == "-1" || text.empty()) << name;
        else
            EXPECT_EQ(text, "") << name;
}

TEST(TeamPages, EveryEditReportsAChange)
{
    struct Case {
        const char* what;
        std::function<void(Pages&)> edit;
        bool reports;
    };
    // Captures by value, because the returned edit runs long after these parameters are gone.
    auto box = [](const char* name, const char* text) {
        return [=](Pages& p) { p.box(name)->setText(text); };
    };
    auto list = [](const char* name, int index) {
        return [=](Pages& p) { qobject_cast<QComboBox*>(p.control(name))->setCurrentIndex(index); };
    };
    // A box reports when it has a change handler, whoever writes to it. Points and weight totals
    // have none, so writing them alone stays silent.
    const Case cases[] = {
        {"typing into the city", [](Pages& p) { QTest::keyClicks(p.box("txtCity"), "A"); }, true},
        {"a program write into a statistics box", box("txtLSHMin", "12"), true},
        {"a line assignment", box("txtLineAssignPull_20", "3"), true},
        {"a weight factor", box("txtWeightDef", "40"), true},
        {"a weight box", box("txtWeightDefZone_7", "40"), true},
        {"a road box, which has a handler", box("txtRoadT", "4"), true},
        {"points alone, which have none", box("txtLPts", "4"), false},
        {"a weight total alone", box("txtWeightFlyTot", "4"), false},
        {"the foreground colour", list("cmbForeColor", 3), true},
        {"the division", list("cmbDivision", 0), true},
        {"a match-by-line box", [](Pages& p) { qobject_cast<QCheckBox*>(p.control("chkAssignExclusive_4"))->click(); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pages p;
        fillDivisions(p.data, {"East"});
        // The spies start after the divisions are filled, so signals from that setup are not
        // counted as the edit's.
        QSignalSpy data(&p.data, &vkr::ui::TeamDataPage::changed);
        QSignalSpy strategies(&p.strategies, &vkr::ui::StrategiesPage::changed);
        c.edit(p);
        // Only whether something was reported matters, since one edit may also change derived
        // boxes and signal more than once.
        EXPECT_EQ(data.count() + strategies.count() > 0, c.reports);
    }

    // Clicked back to its old state, the box still counts as changed twice.
    StrategiesPage page;
    QSignalSpy changed(&page, &vkr::ui::StrategiesPage::changed);
    for (int i = 0; i < 2; ++i)
        qobject_cast<QCheckBox*>(page.control("chkIgnoreFatigue"))->click();
    EXPECT_EQ(changed.count(), 2);
    // Filling reports changes as well, so `changed` alone does not tell a user's edit from a team
    // being loaded.
    page.fill(formFor(vkr::PageStrategies, 1));
    EXPECT_GT(changed.count(), 2);
}

TEST(TeamPages, ColourListsPaintTheCity)
{
    TeamDataPage page;
    auto* city = page.control("txtCity");
    qobject_cast<QComboBox*>(page.control("cmbForeColor"))->setCurrentIndex(4);  // "Red", &H80
    qobject_cast<QComboBox*>(page.control("cmbBackColor"))->setCurrentIndex(1);  // "Blue", &H800000
    // The lowest byte is red and the highest of the three is blue, so &H80 paints (128, 0, 0) and
    // &H800000 paints (0, 0, 128).
    EXPECT_EQ(city->palette().color(QPalette::Text), QColor(128, 0, 0));
    EXPECT_EQ(city->palette().color(QPalette::Base), QColor(0, 0, 128));
    // With no colour selected the city must fall back to black on white, not keep the last team's
    // colours.
    page.clear();
    EXPECT_EQ(city->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(city->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST(TeamPages, WithNoTeamChosenTheFocusIsHandedToTheCodeList)
{
    TeamDataPage page;
    QSignalSpy asked(&page, &vkr::ui::TeamDataPage::teamSelectorFocusRequested);
    auto focusIn = [&](const char* name) {
        // Sent straight to the control and handled before sendEvent returns, so the test needs
        // neither a visible window nor real focus.
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(page.control(name), &e);
    };
    focusIn("txtCity");
    focusIn("cmbDivision");
    EXPECT_EQ(asked.count(), 2);
    page.setTeamSelected(true);
    focusIn("txtLGP");
    focusIn("cmbForeColor");
    // The spy's count is cumulative, so still 2 means the last two focus events asked for nothing.
    EXPECT_EQ(asked.count(), 2);
}
