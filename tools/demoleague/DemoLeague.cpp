#include "DemoLeague.h"

#include "common/HeaderRecords.h"
#include "common/LeagueRecord.h"
#include "common/PlayerRecord.h"
#include "common/TeamRecord.h"

#include <QDir>
#include <fstream>

namespace vkrdemo {

namespace {
template <class R>
void put(std::ofstream& out, const R& r)
{
    out.write(reinterpret_cast<const char*>(r.bytes().data()), static_cast<std::streamsize>(R::Size));
}
} // namespace

void writeDemoLeague(const std::string& dir, const DemoOptions& o)
{
    QDir().mkpath(QString::fromStdString(dir));
    std::ofstream league(dir + "/LEAGUE.DAT", std::ios::binary | std::ios::trunc);
    vkr::LeagueRecord lr;
    lr.setLeagueName("Demo League");
    put(league, lr);
    std::ofstream teams(dir + "/TEAMV3.DAT", std::ios::binary | std::ios::trunc);
    vkr::TeamFileHeader th;
    th.setRecordCount(static_cast<std::int16_t>(o.teams + 1));
    put(teams, th);
    for (int t = 0; t < o.teams; ++t) {
        vkr::TeamRecord tr;
        tr.setCity("City");
        put(teams, tr);
    }
    const int players = o.teams * o.playersPerTeam + o.poolPlayers;
    std::ofstream pl(dir + "/PLAYERV2.DAT", std::ios::binary | std::ios::trunc);
    std::ofstream ix(dir + "/PLAYER.NDX", std::ios::binary | std::ios::trunc);
    vkr::PlayerFileHeader ph;
    ph.setRecordCount(static_cast<std::int16_t>(players + 1));
    put(pl, ph);
    vkr::PlayerIndexHeader ih;
    ih.setRecordCount(static_cast<std::int16_t>(players + 1));
    put(ix, ih);
    for (int p = 0; p < players; ++p) {
        put(pl, vkr::PlayerRecord());
        put(ix, vkr::PlayerIndexRecord());
    }
    std::ofstream sched(dir + "/SCHEDULE.DAT", std::ios::binary | std::ios::trunc);
}

} // namespace vkrdemo
