#include "FileSort.h"

#include "common/WholeFiles.h"

#include <algorithm>

namespace vkr {

namespace {

template <class R>
void append(std::vector<std::uint8_t>& out, const R& r)
{
    out.insert(out.end(), r.bytes().begin(), r.bytes().end());
}

} // namespace

void renumberLineSlots(std::vector<TeamRecord>& teams, const std::vector<int>& oldToNew)
{
    const int maxRecNo = static_cast<int>(oldToNew.size()) - 1;
    for (auto& team : teams)
        for (int line = 1; line <= TeamRecord::NumLines; ++line) {
            LineBlock b = team.Lines(line);
            for (std::size_t off : LineBlock::SlotOffsets) {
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
    const RecordFile& teamFile = league.teamFile();
    // Team records past the count, and any tail, are carried over as they are.
    const std::int64_t teamRecords = teamFile.recordsInFile();
    std::vector<std::uint8_t> teamTail =
        teamFile.readRange(league.numTeams() + 2, teamRecords - (league.numTeams() + 1));

    const std::vector<int> order = playerSortOrder(players, kind);
    std::vector<int> oldToNew(static_cast<std::size_t>(count) + 2, 0);
    for (std::size_t r = 0; r < order.size(); ++r)
        oldToNew[static_cast<std::size_t>(order[r])] = static_cast<int>(r) + 2;
    renumberLineSlots(teams, oldToNew);

    FileReplacement playerFile{league.playerFile().path(), "PLAYERV2.NEW", {}};
    FileReplacement indexFile{league.indexFile().path(), "PLAYER.NEW", {}};
    FileReplacement newTeams{teamFile.path(), "TEAMV3.NEW", {}};
    playerFile.bytes.reserve((order.size() + 1) * PlayerRecord::Size);
    indexFile.bytes.reserve((order.size() + 1) * PlayerIndexRecord::Size);
    newTeams.bytes.reserve((teams.size() + 1) * TeamRecord::Size + teamTail.size());
    append(playerFile.bytes, league.readPlayerHeader());
    append(indexFile.bytes, league.readIndexHeader());
    for (int old : order) {
        append(playerFile.bytes, players[static_cast<std::size_t>(old - 2)]);
        append(indexFile.bytes, index[static_cast<std::size_t>(old - 2)]);
    }
    append(newTeams.bytes, league.readTeamHeader());
    for (const auto& t : teams)
        append(newTeams.bytes, t);
    newTeams.bytes.insert(newTeams.bytes.end(), teamTail.begin(), teamTail.end());

    std::vector<FileReplacement> files;
    files.reserve(3);
    for (FileReplacement* f : {&playerFile, &indexFile, &newTeams})
        files.push_back(std::move(*f));
    replaceAndReopen(league, files, steps);
    return count;
}

int sortTeamFile(League& league, TeamSort kind, ReplaceSteps& steps)
{
    const int count = league.numTeams();
    if (count < 1)
        return 0;
    const std::vector<TeamRecord> teams = readAllTeams(league);
    FileReplacement newTeams{league.teamFile().path(), "TEAMV3.NEW", {}};
    append(newTeams.bytes, league.readTeamHeader());
    for (int old : teamSortOrder(teams, kind))
        append(newTeams.bytes, teams[static_cast<std::size_t>(old - 2)]);
    std::vector<FileReplacement> files;
    files.push_back(std::move(newTeams));
    replaceAndReopen(league, files, steps);
    return count;
}

} // namespace vkr
