/*
 * Sorts the league's files by working out the new order in memory and then handing complete record
 * lists to replaceWholeFiles. A player sort carries the index records along and rewrites the line
 * slots of the teams, because those hold player record numbers; a team sort touches the team
 * records alone. Nothing is written until all new lists are ready.
 */
#include "FileSort.h"

#include "common/WholeFiles.h"

#include <algorithm>

namespace vkr {

void renumberLineSlots(std::vector<TeamRecord>& teams, const std::vector<int>& oldToNew)
{
    // The map has two unused places in front, so its last index is the highest record number: 3
    // players give size 5 and records 2 to 4.
    const int maxRecNo = static_cast<int>(oldToNew.size()) - 1;
    for (auto& team : teams)
        for (int line = 1; line <= TeamRecord::NumLines; ++line) {
            LineBlock b = team.Lines(line);
            for (std::size_t off : LineBlock::SlotOffsets) {
                // Each slot is looked up once by its old value, so a number just assigned is not
                // mapped again.
                const int old = b.i16(off);
                if (old >= 2 && old <= maxRecNo)
                    b.setI16(off, static_cast<std::int16_t>(oldToNew[static_cast<std::size_t>(old)]));
            }
            team.setLines(line, b);
        }
}

int sortPlayerFiles(League& league, PlayerSort kind, ReplaceSteps& steps)
{
    const int count = league.numPlayers();
    if (count < 1)
        return 0;
    const std::vector<PlayerRecord> players = readAllPlayers(league);
    const std::vector<PlayerIndexRecord> index = readAllIndex(league);
    std::vector<TeamRecord> teams = readAllTeams(league);

    const std::vector<int> order = playerSortOrder(players, kind);
    // Sized count + 2 so that the last record, count + 1, is a valid index.
    std::vector<int> oldToNew(static_cast<std::size_t>(count) + 2, 0);
    // With the order 4, 2, 3 the map becomes 4 to 2, 2 to 3 and 3 to 4.
    for (std::size_t r = 0; r < order.size(); ++r)
        oldToNew[static_cast<std::size_t>(order[r])] = static_cast<int>(r) + 2;
    renumberLineSlots(teams, oldToNew);

    std::vector<PlayerRecord> sortedPlayers;
    std::vector<PlayerIndexRecord> sortedIndex;
    sortedPlayers.reserve(order.size());
    sortedIndex.reserve(order.size());
    // Both lists follow the same order, which keeps each player and its index record at the same
    // position.
    for (int old : order) {
        sortedPlayers.push_back(players[static_cast<std::size_t>(old - 2)]);
        sortedIndex.push_back(index[static_cast<std::size_t>(old - 2)]);
    }
    // Only the counted records move: each file's header, any records past the
    // count and a cut-off record at its end are carried over byte for byte.
    replaceWholeFiles(league, {.players = &sortedPlayers, .index = &sortedIndex, .teams = &teams}, steps);
    return count;
}

int sortTeamFile(League& league, TeamSort kind, ReplaceSteps& steps)
{
    const int count = league.numTeams();
    if (count < 1)
        return 0;
    const std::vector<TeamRecord> teams = readAllTeams(league);
    std::vector<TeamRecord> sorted;
    sorted.reserve(teams.size());
    for (int old : teamSortOrder(teams, kind))
        sorted.push_back(teams[static_cast<std::size_t>(old - 2)]);
    replaceWholeFiles(league, {.teams = &sorted}, steps);
    return count;
}

} // namespace vkr
