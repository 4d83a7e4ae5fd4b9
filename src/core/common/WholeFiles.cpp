#include "WholeFiles.h"


#include <algorithm>
#include <cstring>
#include <iterator>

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

// Every byte of the file the league holds open, read through its own handle:
// a file put under its name since the league was opened is never read as
// the league's.
std::vector<std::uint8_t> presentBytes(const RecordFile& file)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.length()));
    if (file.readBytes(0, bytes) != bytes.size())
        throw FileError(FileError::Kind::Damaged, file.path(), "The file changed while it was being rewritten.");
    return bytes;
}

// The file's present bytes with records 2 .. count + 1 swapped for the new
// ones: the header, records past the count and a partial last record stay.
// With no records nothing changes and nothing is added.
template <class R>
void addReplacement(std::vector<FileReplacement>& files, const RecordFile& file, const char* tempName,
                    const std::vector<R>* records, int count)
{
    if (!records)
        return;
    if (records->size() != static_cast<std::size_t>(std::max(count, 0)))
        throw std::invalid_argument("records for " + std::to_string(records->size()) + " where the file counts "
                                    + std::to_string(count));
    if (records->empty())
        return;
    FileReplacement f{file.path(), tempName, presentBytes(file), &file};
    const std::size_t end = R::Size * (records->size() + 1);
    if (end > f.bytes.size())
        throw FileError(FileError::Kind::Damaged, file.path(), "The file changed while it was being rewritten.");
    std::memcpy(f.bytes.data() + R::Size, records->data(), records->size() * R::Size);
    files.push_back(std::move(f));
}

// The team file's replacement (made from its present bytes when the set has
// none yet) with count teams in its header.
void setTeamCount(std::vector<FileReplacement>& files, const RecordFile& teamFile, int count)
{
    auto it = std::find_if(files.begin(), files.end(), [&](const FileReplacement& f) { return f.target == teamFile.path(); });
    if (it == files.end()) {
        files.push_back({teamFile.path(), "TEAMV3.NEW", presentBytes(teamFile), &teamFile});
        it = std::prev(files.end());
        if (it->bytes.size() < TeamFileHeader::Size)
            throw FileError(FileError::Kind::Damaged, teamFile.path(), "The file changed while it was being rewritten.");
    }
    TeamFileHeader header;
    std::memcpy(header.bytes().data(), it->bytes.data(), TeamFileHeader::Size);
    header.setRecordCount(static_cast<std::int16_t>(count + 1));
    std::memcpy(it->bytes.data(), header.bytes().data(), TeamFileHeader::Size);
}

// Every file the league holds open is still the one at its name.
bool filesStillInPlace(League& league)
{
    for (const RecordFile* f : {&league.leagueFile(), &league.teamFile(), &league.playerFile(), &league.indexFile(),
                                &league.scheduleFile()})
        if (f->isOpen() && !f->isStillAtPath())
            return false;
    return true;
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

void replaceWholeFiles(League& league, const WholeFileRecords& records, ReplaceSteps& steps)
{
    std::vector<FileReplacement> files;
    addReplacement(files, league.playerFile(), "PLAYERV2.NEW", records.players, league.numPlayers());
    addReplacement(files, league.indexFile(), "PLAYER.NEW", records.index, league.numPlayers());
    addReplacement(files, league.teamFile(), "TEAMV3.NEW", records.teams, league.numTeams());
    if (records.numTeams)
        setTeamCount(files, league.teamFile(), *records.numTeams);
    if (!files.empty())
        replaceAndReopen(league, files, steps);
}

void replaceAndReopen(League& league, std::span<const FileReplacement> files, ReplaceSteps& steps)
{
    const std::string dir = league.directory();
    try {
        replaceFiles(dir, files, steps);
    } catch (const ReplaceError& e) {
        if (!e.committed()) {
            // Nothing was renamed: the league's open files are as they were.
            // When one of them is no longer the file at its name (the change
            // was refused for it), opening the folder again would take up
            // what another program put there, another league in a folder put
            // in this one's place, or fail on a deleted file and bury why
            // the change was refused; the league stays open on its files.
            if (filesStillInPlace(league))
                league.open(dir);
            throw;
        }
        league.open(dir);  // finishes the committed replacement
        return;
    }
    league.open(dir);
}

} // namespace vkr
