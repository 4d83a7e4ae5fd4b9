/*
 * Checks a list of recently used directories, newest first, that holds at most ten. Each test
 * fills it with enter and then reads it back through entry, whose positions start at 1 and give an
 * empty text past the end.
 */
#include "mainwindow/RecentLeagues.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using vkr::RecentLeagues;

namespace {

RecentLeagues listOf(int n)
{
    RecentLeagues r;
    // Counts down because enter puts the newest on top: /l/1 goes in last and so ends up as entry
    // 1.
    for (int i = n; i >= 1; --i)
        r.enter(QStringLiteral("/l/%1").arg(i));
    return r;
}

using Entries = std::vector<std::string>;

// The first n entries.
Entries entries(const RecentLeagues& r, int n)
{
    Entries out;
    for (int i = 1; i <= n; ++i)
        out.push_back(r.entry(i).toStdString());
    return out;
}

} // namespace

TEST(RecentLeagues, MovesDropsAndEnters)
{
    RecentLeagues r = listOf(5);
    r.moveToTop(4);
    EXPECT_EQ(entries(r, 6), Entries({"/l/4", "/l/1", "/l/2", "/l/3", "/l/5", ""}));

    r.drop(2);
    EXPECT_EQ(entries(r, 5), Entries({"/l/4", "/l/2", "/l/3", "/l/5", ""}));
    EXPECT_EQ(r.count(), 4);

    // Known without regard to letter case: moves up, no duplicate, the new spelling kept.
    r.enter("/L/3");
    EXPECT_EQ(entries(r, 5), Entries({"/L/3", "/l/4", "/l/2", "/l/5", ""}));
}

TEST(RecentLeagues, TheEleventhDirectoryPushesTheTenthOut)
{
    RecentLeagues r = listOf(10);
    r.enter("/new");
    EXPECT_EQ(r.entry(1).toStdString(), "/new");
    EXPECT_EQ(r.entry(10).toStdString(), "/l/9");
    EXPECT_EQ(r.count(), 10);
}

TEST(RecentLeagues, DroppingTheOnlyEntryEmptiesTheList)
{
    RecentLeagues r = listOf(1);
    r.drop(1);
    EXPECT_EQ(r.count(), 0);
    EXPECT_TRUE(r.entry(1).isEmpty());
}

TEST(RecentLeagues, CaptionsNumberTheEntryAndLowerTheDirectory)
{
    // An ampersand marks the shortcut key in a Qt menu text, so one inside the directory is
    // doubled to show as itself.
    EXPECT_EQ(RecentLeagues::caption(1, "/Home/Leagues/North").toStdString(), "&1  /home/leagues/north");
    EXPECT_EQ(RecentLeagues::caption(10, "/a&b").toStdString(), "&10  /a&&b");
}
