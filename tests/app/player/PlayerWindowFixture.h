#pragma once
// The player window on a small generated league, with a fake main window
// that records which teams it was asked to show, and scripted dialogs.

#include "ScriptedDialogs.h"
#include "SettingsClearingTest.h"
#include "TempDir.h"
#include "common/Cp1252.h"
#include "common/League.h"
#include "common/LeagueRecord.h"
#include "common/LeagueSession.h"
#include "common/Settings.h"
#include "demoleague/DemoLeague.h"
#include "player/frmPlayer.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "FakeMainWindowRoles.h"

namespace vkrtest {

// The shared fake, with the league's own teams and a record of the selections.
class FakeMainWindow : public FakeMainWindowRoles {
public:
    explicit FakeMainWindow(vkr::League& league) : league_(league) {}
    QString leagueDirectory() const override { return QString::fromStdString(league_.directory()); }
    QString leagueName() const override { return "Test"; }
    std::vector<vkr::ui::TeamEntry> teamList() const override
    {
        std::vector<vkr::ui::TeamEntry> out;
        league_.forEachTeam([&](int n, const vkr::TeamRecord& t) {
            out.push_back({vkr::fromCp1252(t.TeamCode().substr(0, 3)), n});
        });
        return out;
    }
    int selectedTeamRecNo() const override { return selected; }
    void selectTeam(int recNo) override
    {
        selected = recNo < 0 ? 0 : recNo;
        selections.push_back(recNo);
    }
    void showTeamAgain() override { ++shownAgain; }

    int selected = 0;
    std::vector<int> selections;
    int shownAgain = 0;

private:
    vkr::League& league_;
};

class PlayerWindowTest : public SettingsClearingTest {
protected:
    void SetUp() override
    {
        SettingsClearingTest::SetUp();
        vkrdemo::writeDemoLeague(tmp.path(), {.teams = 3, .playersPerTeam = 4, .poolPlayers = 2});
        session = std::make_unique<vkr::ui::LeagueSession>();
        session->open(tmp.path());
        link = std::make_unique<FakeMainWindow>(session->league());
    }
    void closeWindows() override
    {
        w.reset();
        link.reset();
        session.reset();
    }
    vkr::League& league() { return session->league(); }

    // The window opened on player recNo, shown (not modal) so keys reach it.
    frmPlayer& open(int recNo)
    {
        session->setEditPlayerRecNo(recNo);
        w = std::make_unique<frmPlayer>(*session, *link);
        EXPECT_TRUE(w->Form_Load());
        w->show();
        return *w;
    }
    template <class T = QLineEdit>
    T* child(const QString& name) const
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    void trigger(const QString& name)
    {
        w->applyMenuRules();
        QAction* a = w->action(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        ASSERT_TRUE(a->isEnabled()) << name.toStdString();
        a->trigger();
    }
    // Types into a box as a user would: focus, whole text selected, keys.
    void type(const QString& box, const QString& keys)
    {
        QLineEdit* b = child(box);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, keys);
    }
    std::string file(const char* name) const { return readAll(tmp.file(name)); }
    static std::string record(const std::string& bytes, int recNo, std::size_t len)
    {
        return bytes.substr(static_cast<std::size_t>(recNo - 1) * len, len);
    }

    TempDir tmp;
    ScriptedDialogs dlg;
    std::unique_ptr<vkr::ui::LeagueSession> session;
    std::unique_ptr<FakeMainWindow> link;
    std::unique_ptr<frmPlayer> w;
};

} // namespace vkrtest
