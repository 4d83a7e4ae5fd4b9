#pragma once
// A box-score window on a game file in a temporary folder, with scripted
// dialogs, the settings emptied before and after, and a stand-in for the
// main window that only knows the league directory.

#include "BrevixSettingsTest.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "../../core/boxscore/GameFixtures.h"

#include "boxscore/frmBrevix.h"
#include "common/LeagueRecord.h"
#include "common/LeagueSession.h"
#include "demoleague/DemoLeague.h"

#include <QAction>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include "FakeMainWindowRoles.h"

#include <gtest/gtest.h>
#include <memory>

namespace vkrtest {

using FakeLink = FakeMainWindowRoles;

class BrevixTest : public BrevixSettingsTest {
protected:
    void closeWindows() override { w.reset(); }
    static QString brevixSetting(const QString& key)
    {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "Brevix");
        return s.value(key, "<none>").toString();
    }

    // A demo league (small) whose GAMEFILE.DAT is games, opened in the session.
    QString makeLeague(const std::vector<vkr::GameRecord>& games)
    {
        vkrdemo::writeDemoLeague(tmp.file("league"), {.teams = 3, .playersPerTeam = 2, .poolPlayers = 1});
        writeGames(tmp.file("league/GAMEFILE.DAT"), games);
        session.open(tmp.file("league"));
        link.directory = QString::fromStdString(tmp.file("league"));
        return link.directory;
    }
    std::string gamePath() const { return tmp.file("league/GAMEFILE.DAT"); }

    frmBrevix& open()
    {
        w = std::make_unique<frmBrevix>(session, link);
        return *w;
    }
    QAction* action(const char* name) const
    {
        QAction* a = w->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    void trigger(const char* name) const { action(name)->trigger(); }
    QListWidget* list() const { return w->findChild<QListWidget*>("lstGames"); }
    // A click on line row, as the user gives it.
    void click(int row) const
    {
        QListWidget* l = list();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    // The enabled states of the selection-driven commands, in a fixed order:
    // preview, save, print, copy, unselect all, move, delete, caption.
    std::string states() const
    {
        std::string s;
        for (const char* n : {"mnuFilePreview", "mnuFileSave", "mnuFilePrint", "mnuEditCopy", "mnuEditUnselect",
                              "mnuEditMove", "mnuEditDel", "mnuEditCaption"})
            s += action(n)->isEnabled() ? '1' : '0';
        return s;
    }

    TempDir tmp;
    ScriptedDialogs dlg;
    vkr::ui::LeagueSession session;
    FakeLink link;
    std::unique_ptr<frmBrevix> w;
};

inline std::vector<vkr::GameRecord> games(int n)
{
    std::vector<vkr::GameRecord> g;
    for (int i = 1; i <= n; ++i)
        g.push_back(makeGame(static_cast<std::uint32_t>(i), "V0" + std::to_string(i), i, "HOM", 0,
                             "Game " + std::to_string(i)));
    return g;
}

} // namespace vkrtest
