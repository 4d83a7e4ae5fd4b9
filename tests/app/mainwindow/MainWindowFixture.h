#pragma once
// A main window on leagues in a temporary folder, with scripted dialogs and
// the settings store emptied before and after each test.

#include "demoleague/DemoLeague.h"
#include "ScriptedDialogs.h"
#include "SettingsClearingTest.h"
#include "TempDir.h"
#include "common/League.h"
#include "common/LeagueRecord.h"
#include "common/Settings.h"
#include "common/LeagueSession.h"
#include "mainwindow/frmVKRComm.h"
#include "team/TeamEditor.h"
#include "team/TeamControls.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

namespace vkrtest {

// The league record the window tests start from.
inline vkr::LeagueRecord fixtureLeagueRecord()
{
    vkr::LeagueRecord r;
    r.setLeagueName("Test League");
    r.setNumConferences("2");
    r.setConferenceNames(1, "East");
    r.setConferenceNames(2, "West");
    r.setNumPeriods("3");
    r.setPeriodLength("20");
    r.setOvertime("Y");
    r.setSuddenDeath("Y");
    r.setOTLength("5");
    r.setContinueIfTied("N");
    r.setNumDivisions("2");
    vkr::DivisionBlock d;
    d.setDivisionName("North");
    d.setReserved26("\x11\x12\x13\x14\x15\x16\x17");
    r.setDivisions(1, d);
    d.setDivisionName("South");
    r.setDivisions(2, d);
    r.setDivisionConference(1, "1");
    r.setDivisionConference(2, "2");
    for (int i = 3; i <= 8; ++i)
        r.setDivisionConference(i, " ");
    r.setZamboni("N");
    r.setFatigue("Y");
    r.setReserved451(0x0A0B);
    r.setEjectInstigator("N");
    r.setReplaceCoincidentalMinors("Y");
    r.setInjuries("Y");
    r.setSiren("N");
    return r;
}

// Makes every later write to the open file fail: its descriptor is swapped
// for a read-only one of the same file.
inline void makeWritesFail(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    for (int fd = 3; fd < 1024; ++fd) {
        if (QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget() != target)
            continue;
        const int ro = ::open(path.toLocal8Bit().constData(), O_RDONLY);
        ASSERT_GE(ro, 0);
        ASSERT_GE(::dup2(ro, fd), 0);
        ::close(ro);
        return;
    }
    FAIL() << "open file not found: " << path.toStdString();
}

inline std::string recordBytes(const vkr::LeagueRecord& r)
{
    return std::string(reinterpret_cast<const char*>(r.bytes().data()), vkr::LeagueRecord::Size);
}

class MainWindowTest : public SettingsClearingTest {
protected:
    void SetUp() override
    {
        SettingsClearingTest::SetUp();
        session = std::make_unique<vkr::ui::LeagueSession>();
    }
    void closeWindows() override
    {
        w.reset();
        session.reset();
    }

    // A small league in the folder name, its league record replaced by rec.
    QString makeLeague(const QString& name, const vkr::LeagueRecord& rec = fixtureLeagueRecord())
    {
        const std::string dir = tmp.file(name.toStdString());
        vkrdemo::writeDemoLeague(dir, {.teams = 3, .playersPerTeam = 2, .poolPlayers = 1});
        writeAll(dir + "/LEAGUE.DAT", recordBytes(rec));
        return QString::fromStdString(dir);
    }
    enum class Rosters {
        Small,  // six players a team, the fixture league record
        Full,   // the demo's rosters of 26 (the first 20 active, lines filled), its own league record
    };
    // A generated league of four teams; edit may change its files before the window opens them.
    QString makeTeamLeague(const QString& name, Rosters rosters = Rosters::Small,
                           const std::function<void(vkr::League&)>& edit = {})
    {
        const std::string dir = tmp.file(name.toStdString());
        vkrdemo::DemoOptions o;
        o.teams = 4;
        if (rosters == Rosters::Small) {
            o.playersPerTeam = 6;
            o.poolPlayers = 2;
        } else {
            o.poolPlayers = 10;
        }
        vkrdemo::writeDemoLeague(dir, o);
        if (rosters == Rosters::Small)
            writeAll(dir + "/LEAGUE.DAT", recordBytes(fixtureLeagueRecord()));
        if (edit) {
            vkr::League lg;
            lg.open(dir);
            edit(lg);
            lg.close();
        }
        return QString::fromStdString(dir);
    }
    static std::string leagueFileBytes(const QString& dir) { return readAll(dir.toStdString() + "/LEAGUE.DAT"); }

    static void setRecent(const QStringList& dirs)
    {
        vkr::Settings s;
        for (int n = 1; n <= dirs.size(); ++n)
            s.setValue("Files", QStringLiteral("Path%1").arg(n), dirs[n - 1]);
        s.sync();
    }
    static QString setting(const QString& section, const QString& key)
    {
        return vkr::Settings().value(section, key, "<none>");
    }

    // A window started on the most recent league, which must open without a question.
    frmVKRComm& startOn(const QString& dir)
    {
        setRecent({dir});
        w = std::make_unique<frmVKRComm>(*session);
        EXPECT_TRUE(w->Form_Load());
        EXPECT_TRUE(session->league().isOpen());
        return *w;
    }

    void setAutoSave(bool on)
    {
        vkr::MainOptions o = session->options();
        o.autoSave = on;
        session->setOptions(o);
    }
    // Chooses a menu item as the user would: its menu's rules applied first.
    void trigger(const QString& name)
    {
        w->menus()->applyState();
        QAction* a = w->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        a->trigger();
    }
    QLineEdit* txtLgName() const { return child("txtLgName"); }

    template <class T = QLineEdit>
    T* child(const QString& name) const
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    TempDir tmp;
    ScriptedDialogs dlg;
    std::unique_ptr<vkr::ui::LeagueSession> session;
    std::unique_ptr<frmVKRComm> w;
};

} // namespace vkrtest
