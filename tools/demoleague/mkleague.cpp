// mkleague: writes a demo league, or makes a league the most recent one.
//   mkleague [--seed N] [--teams N] [--players-per-team N] [--pool N] [--games N] [--password P] DIR
//   mkleague --register-recent DIR   (only when the user has no recent league yet)
#include "DemoLeague.h"

#include <QDir>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: mkleague [--seed N] [--teams N] [--players-per-team N] [--pool N] "
                         "[--games N] [--password P] DIR\n       mkleague --register-recent DIR\n");
    return 2;
}

// The program's own most-recent-league setting, set only when it is empty.
void registerRecent(const std::string& dir)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "VKRComm", "VKRComm");
    s.beginGroup("Files");
    for (const QString& key : s.childKeys())
        if (key.compare("Path1", Qt::CaseInsensitive) == 0 && !s.value(key).toString().isEmpty())
            return;
    s.setValue("Path1", QDir(QString::fromStdString(dir)).absolutePath());
}

} // namespace

int main(int argc, char** argv)
{
    vkrdemo::DemoOptions o;
    std::string dir;
    bool registerOnly = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--register-recent")
            registerOnly = true;
        else if (a == "--seed" && (v = next()))
            o.seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
        else if (a == "--teams" && (v = next()))
            o.teams = std::atoi(v);
        else if (a == "--players-per-team" && (v = next()))
            o.playersPerTeam = std::atoi(v);
        else if (a == "--pool" && (v = next()))
            o.poolPlayers = std::atoi(v);
        else if (a == "--games" && (v = next()))
            o.savedGames = std::atoi(v);
        else if (a == "--password" && (v = next()))
            o.password = v;
        else if (!a.empty() && a[0] != '-' && dir.empty())
            dir = a;
        else
            return usage();
    }
    if (dir.empty())
        return usage();
    if (registerOnly) {
        registerRecent(dir);
        return 0;
    }
    try {
        vkrdemo::writeDemoLeague(dir, o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkleague: %s\n", e.what());
        return 1;
    }
    return 0;
}
