#include "WholeFiles.h"

#include <algorithm>

namespace vkr {

namespace {

template <class R>
std::vector<R> readAll(const RecordFile& file, int count)
{
    std::vector<R> records(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0)
        file.readRecords(2, std::span<R>(records));
    return records;
}

template <class R>
void writeAll(RecordFile& file, const std::vector<R>& records, int count)
{
    if (records.size() != static_cast<std::size_t>(std::max(count, 0)))
        throw std::invalid_argument("records for " + std::to_string(records.size()) + " where the file counts "
                                    + std::to_string(count));
    if (count > 0)
        file.writeRecords(2, std::span<const R>(records));
}

} // namespace

std::vector<PlayerRecord> readAllPlayers(const League& league)
{
    return readAll<PlayerRecord>(league.playerFile(), league.numPlayers());
}

std::vector<PlayerIndexRecord> readAllIndex(const League& league)
{
    return readAll<PlayerIndexRecord>(league.indexFile(), league.numPlayers());
}

std::vector<TeamRecord> readAllTeams(const League& league)
{
    return readAll<TeamRecord>(league.teamFile(), league.numTeams());
}

void writeAllPlayers(League& league, const std::vector<PlayerRecord>& players)
{
    writeAll(league.playerFile(), players, league.numPlayers());
}

void writeAllIndex(League& league, const std::vector<PlayerIndexRecord>& index)
{
    writeAll(league.indexFile(), index, league.numPlayers());
}

void writeAllTeams(League& league, const std::vector<TeamRecord>& teams)
{
    writeAll(league.teamFile(), teams, league.numTeams());
}

} // namespace vkr
