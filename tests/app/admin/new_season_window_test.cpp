// The new-season window: each column shows the league name of its directory
// and reports what it cannot read; its buttons do nothing.

#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "admin/frmNewSeason.h"
#include "common/LeagueRecord.h"

#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(NewSeasonWindow, ColumnsShowTheirLeagueNamesAndReportFailures)
{
    vkrtest::ScriptedDialogs dlg;
    vkrtest::TempDir a, b, empty;
    vkr::LeagueRecord rec;
    // The blanks pad the 17-character name to 33. The label must show it without them.
    rec.setLeagueName("Old Season League" + std::string(16, ' '));
    const std::string bytes(reinterpret_cast<const char*>(rec.bytes().data()), vkr::LeagueRecord::Size);
    vkrtest::writeAll(a.file("League.dat"), bytes);
    // Only the first 40 bytes of the record are written, so reading it runs past the end and gives
    // error 62. The two file names also differ in case, and both are found.
    vkrtest::writeAll(b.file("LEAGUE.DAT"), bytes.substr(0, 40));

    frmNewSeason w;
    EXPECT_EQ(w.windowTitle(), "Start New Season");
    auto move = [&](int n, const std::string& path) {
        auto* tree = w.findChild<QTreeView*>(QString("Dir%1").arg(n));
        tree->setCurrentIndex(qobject_cast<QFileSystemModel*>(tree->model())->index(QString::fromStdString(path)));
        QTest::keyClick(tree, Qt::Key_Return);
    };
    auto name = [&](const char* label) { return w.findChild<QLabel*>(label)->text(); };

    move(1, a.path());
    EXPECT_EQ(name("lblLastSeason"), "Old Season League");
    EXPECT_EQ(name("lblSeasonDisk"), "");
    EXPECT_EQ(name("lblNewSeason"), "");

    dlg.answer(vkr::ui::Answer::OK);
    move(3, b.path());
    EXPECT_EQ(dlg.messages(), QStringList{"Error 62:Input past end of file in GetLeagueName"});
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::None);
    EXPECT_EQ(name("lblNewSeason"), "");

    // A folder without a league file clears the name shown before and reports nothing. The message
    // count at the end stays at 1 because of this, and because none of the three buttons opens a
    // dialog.
    move(1, empty.path());
    EXPECT_EQ(name("lblLastSeason"), "");

    for (const char* button : {"Command1", "Command2", "Command3"})
        w.findChild<QPushButton*>(button)->click();
    EXPECT_EQ(dlg.messages().size(), 1);
}
