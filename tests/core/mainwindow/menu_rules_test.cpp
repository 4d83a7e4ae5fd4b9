/*
 * Checks which menu items are enabled and ticked for a given program state, and how a version text
 * is written out. Each menu case builds a MenuState, gathers the rules of the menus that have them
 * into one map by item name, and looks up a single item there. Items missing from the map are
 * meaningful too: they have no rule, and a separate test pins that for a few of them.
 */
#include "mainwindow/MenuRules.h"
#include "mainwindow/VersionLine.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// An empty checked means the rule says nothing about a tick, which is different from false, an
// item that can be ticked and is not.
struct Marks {
    bool enabled;
    std::optional<bool> checked;
};

// Every mark the four menus set for one state, by item; an item marked by
// two menus (Edit and Tools) must get the same marks from both. Keyed by
// objectName, so the cases below also pin the names the items are built under.
std::map<QString, Marks> marksFor(const MenuState& state)
{
    std::map<QString, Marks> all;
    for (vkr::CommandId menu : vkr::MenusWithRules())
        for (const auto& m : vkr::MenuOpeningRules(menu, state)) {
            const QString name = vkr::commandObjectName(m.item);
            // insert leaves an existing entry untouched, so the marks of the first menu stay in
            // the map and those of a later menu are compared with them rather than replacing them.
            auto [it, inserted] = all.insert({name, {m.enabled, m.checked}});
            if (!inserted) {
                EXPECT_EQ(it->second.enabled, m.enabled) << name.toStdString();
                EXPECT_EQ(it->second.checked, m.checked) << name.toStdString();
            }
        }
    return all;
}

// Starts from an open league, so each change names only what differs from that. The parameter is a
// plain function pointer, which accepts a lambda only if it captures nothing.
MenuState with(void (*change)(MenuState&))
{
    MenuState s;
    s.leagueOpen = true;
    change(s);
    return s;
}

// Leaving out checked is an expectation of its own: the comparison then demands that the rule sets
// no tick state, so an item with a tick must state true or false.
struct Case {
    const char* what;
    MenuState state;
    const char* item;
    bool enabled;
    std::optional<bool> checked = {};
};

} // namespace

TEST(MenuRules, MarksFollowTheState)
{
    const MenuState plain = with([](MenuState&) {});
    const MenuState team = with([](MenuState& s) { s.teamSelected = true; });
    const MenuState teamDirty = with([](MenuState& s) { s.teamDirty = true; });
    const MenuState leagueDirty = with([](MenuState& s) { s.leagueDirty = true; });
    // Locked and given both require a password and differ only in functionsLocked, so the protect
    // item is ticked in both while the sort items and the enable item swap their states.
    const MenuState locked = with([](MenuState& s) { s.functionsLocked = s.requirePassword = true; });
    const MenuState given = with([](MenuState& s) { s.requirePassword = true; });
    const MenuState options = with([](MenuState& s) { s.autoSave = s.ignoreWarnings = true; });
    const MenuState both = with([](MenuState& s) { s.ignoreWarnings = s.ignoreErrors = true; });

    const Case cases[] = {
        // no team selected: every current-team item is off but Zero Player Stats
        {"no team", plain, "mnuFileExport", false},
        {"no team", plain, "mnuFilePrint", false},
        {"no team", plain, "mnuEditCode", false},
        {"no team", plain, "mnuToolRelTeam", false},
        {"no team", plain, "mnuToolDelTeam", false},
        {"no team", plain, "mnuToolClearTeam", false},
        {"no team", plain, "mnuToolUsage", false},
        {"no team", plain, "mnuToolTmUsage", false},
        {"team", team, "mnuFileExport", true},
        {"team", team, "mnuFilePrint", true},
        {"team", team, "mnuEditCode", true},
        {"team", team, "mnuToolRelTeam", true},
        {"team", team, "mnuToolDelTeam", true},
        {"team", team, "mnuToolClearTeam", true},
        {"team", team, "mnuToolUsage", true},
        {"team", team, "mnuToolTmUsage", true},
        // Save and Undo need a dirty flag, either one
        {"clean", plain, "mnuFileSave", false},
        {"clean", plain, "mnuEditUndo", false},
        {"team dirty", teamDirty, "mnuFileSave", true},
        {"team dirty", teamDirty, "mnuEditUndo", true},
        {"league dirty", leagueDirty, "mnuFileSave", true},
        {"league dirty", leagueDirty, "mnuEditUndo", true},
        // password not given: sorts locked, Enable Protected Functions open
        {"locked", locked, "mnuFileSortTeam", false},
        {"locked", locked, "mnuFileSortPlyr", false},
        {"locked", locked, "mnuFileEnable", true},
        {"locked", locked, "mnuFileProtect", true, true},
        {"given", given, "mnuFileSortTeam", true},
        {"given", given, "mnuFileSortPlyr", true},
        {"given", given, "mnuFileEnable", false},
        {"given", given, "mnuFileProtect", true, true},
        {"no password", plain, "mnuFileProtect", true, false},
        // option switches show their state
        {"options", options, "mnuOptAutosave", true, true},
        {"options", options, "mnuOptIgnore", true, true},
        {"options", options, "mnuOptIgnoreErr", true, false},
        {"both ignores", both, "mnuOptIgnoreErr", true, true},
        {"no options", plain, "mnuOptAutosave", true, false},
    };
    for (const Case& c : cases) {
        const auto marks = marksFor(c.state);
        const auto it = marks.find(c.item);
        // Must be an ASSERT: it leaves the test when the item has no rule, and the lines below
        // would otherwise dereference the end iterator.
        ASSERT_NE(it, marks.end()) << c.what << ": " << c.item;
        EXPECT_EQ(it->second.enabled, c.enabled) << c.what << ": " << c.item;
        EXPECT_EQ(it->second.checked, c.checked) << c.what << ": " << c.item;
    }
}

TEST(MenuRules, AlwaysEnabledItemsAreLeftAlone)
{
    MenuState worst;  // nothing selected, nothing dirty, functions locked
    worst.functionsLocked = true;
    const auto marks = marksFor(worst);
    // Absence from the map is what is tested here. A rule that enabled one of these items would
    // fail too, because its count would be 1.
    for (const char* item : {"mnuFileOpen", "mnuBackup", "mnuToolZeroTeam", "mnuToolRoster", "mnuBrevix",
                             "mnuStats", "mnuHelpAbout", "mnuFileSortTeamCity"})
        EXPECT_EQ(marks.count(item), 0u) << item;
    EXPECT_TRUE(vkr::MenuOpeningRules(vkr::CommandId::Help, worst).empty());
}

TEST(VersionLine, WritesEachPartWithoutLeadingZeros)
{
    // Each part is read as a number, so 05 becomes 5 and 010 becomes 10, not an octal 8. Missing
    // parts count as 0, down to an empty text that gives 0.0.0.
    const std::pair<const char*, const char*> cases[] = {
        {"1.0.0", "Version 1.0.0"},
        {"2.05.010", "Version 2.5.10"},
        {"3.1", "Version 3.1.0"},
        {"", "Version 0.0.0"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(vkr::VersionLine(in), out) << in;
}
