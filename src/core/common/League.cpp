/*
 * Opens a league folder as one unit and reads its records by number. openAll() first recovers a
 * change that was cut short, then finds, opens and checks the four required files, and only after
 * that creates a missing schedule, converts an older password and removes leftovers. File errors
 * on the way become LeagueOpenError, and open() closes everything again when anything is thrown.
 * The counts taken from the headers then bound the record numbers that readTeam(), readPlayer()
 * and readIndex() accept.
 */
#include "League.h"

#include "ChangeJournal.h"
#include "FileIdentity.h"
#include "LeagueDir.h"
#include "LeagueEdit.h"
#include "LeagueLeftovers.h"
#include "Password.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace vkr {

namespace {

std::string openMessage(const std::string& path, const std::string& description)
{
    return "Unable to open " + path + ".\n" + description;
}

[[noreturn]] void fail(FileError::Kind kind, const std::string& path, const std::string& description)
{
    // A file in use gets a fixed message and the description is dropped; the other kinds show it
    // on a second line.
    if (kind == FileError::Kind::InUse)
        throw LeagueOpenError(kind, path, "Unable to open " + path + ".  The file is currently in use.");
    throw LeagueOpenError(kind, path, openMessage(path, description));
}

// An optional file that is missing comes back as the path it would have, which openAll() then uses
// to create it. Two names that differ only in case are refused even for an optional file, as
// nothing tells which one belongs to the league.
std::string locate(const std::string& dir, const char* name, bool required)
{
    FoundFile f = findLeagueFile(dir, name);
    if (f.status == FoundFile::Status::Ambiguous) {
        std::string list;
        for (const auto& m : f.matches)
            list += (list.empty() ? "" : ", ") + m;
        fail(FileError::Kind::Damaged, f.path,
             std::string("The league directory holds more than one file named ") + name
                 + " in different letter cases (" + list + "); keep only one of them.");
    }
    if (f.status == FoundFile::Status::Missing && required)
        fail(FileError::Kind::NotFound, f.path, "The file does not exist.");
    return f.path;
}

void openFile(RecordFile& f, const std::string& path, std::size_t len, bool create = false)
{
    try {
        f.open(path, len, create);
    } catch (const FileError& e) {
        fail(e.kind(), path, e.what());
    }
}

} // namespace

void recoverLeagueFolder(const std::string& dir)
{
    try {
        recoverFolder(dir);
    } catch (const JournalRefused& e) {
        throw LeagueOpenError(FileError::Kind::Damaged, e.journal(),
                              "Unable to open the league in " + dir + ".\n" + e.what());
    } catch (const FileError& e) {
        // A file in use only means trying again later, so it gets the short message and not the
        // advice about disk space and backups.
        if (e.kind() == FileError::Kind::InUse)
            fail(e.kind(), e.path(), e.what());
        throw LeagueOpenError(
            e.kind(), e.path(),
            "Unable to open the league in " + dir + ".\nA change to the league was cut short and could not be undone "
                "or finished: " + errorText(e) + "\nWhat it needs is kept in " + dir + "/" + JournalName
                + ". Leave the league folder as it is, free some disk space or make the league's files writable, "
                  "and open the league again. If it still cannot be opened, restore the league from a backup.");
    }
}

void League::open(const std::string& dir)
{
    // The league open before is given up first, so a failed open leaves no league open, not the
    // old one.
    close();
    try {
        openAll(dir);
    } catch (...) {
        // openAll() may have opened some files and set the counts before it threw; this resets
        // them all, so isOpen() is false again.
        close();
        throw;
    }
}

void League::openAll(const std::string& dir)
{
    // A change that a crash cut short is undone or finished before anything
    // is opened, so that the files opened below belong together.
    recoverLeagueFolder(dir);
    const std::string leaguePath = locate(dir, leaguefile::League, true);
    const std::string teamPath = locate(dir, leaguefile::Teams, true);
    const std::string playerPath = locate(dir, leaguefile::Players, true);
    const std::string indexPath = locate(dir, leaguefile::Index, true);
    const std::string schedulePath = locate(dir, leaguefile::Schedule, false);

    openFile(league_, leaguePath, LeagueRecLen);
    openFile(teams_, teamPath, TeamRecLen);
    openFile(players_, playerPath, PlayerRecLen);
    openFile(index_, indexPath, IndexRecLen);

    // LeagueOpenError does not derive from FileError, so what fail() throws in this block passes
    // the handler below unchanged. Only the errors of the file calls themselves are converted
    // there.
    try {
        // Damaged or truncated copies are refused before anything is written.
        if (league_.length() < static_cast<std::int64_t>(LeagueRecLen))
            fail(FileError::Kind::Damaged, leaguePath,
                 "The file is damaged: it is shorter than the league record (" + std::to_string(league_.length())
                     + " of " + std::to_string(LeagueRecLen) + " bytes).");
        // Returns the number of records without the header: a stored count of 31 means 30 teams,
        // in records 2 to 31.
        auto counted = [](const RecordFile& f, const char* unit) {
            if (f.length() < static_cast<std::int64_t>(f.recordLength()))
                fail(FileError::Kind::Damaged, f.path(),
                     "The file is damaged: it is shorter than its header record (" + std::to_string(f.length())
                         + " of " + std::to_string(f.recordLength()) + " bytes).");
            std::vector<std::uint8_t> head = f.readRange(1, 1);
            // The count is a signed 16-bit number, low byte first: bytes 1F 00 give 31, while 00
            // 80 give -32768, which the next test refuses.
            const int count = static_cast<std::int16_t>(head[0] | (head[1] << 8));
            if (count < 1)
                fail(FileError::Kind::Damaged, f.path(),
                     "The file is damaged: its header gives a record count of " + std::to_string(count) + ".");
            // Only too few records are refused. Records beyond the count are let through here and
            // stay out of reach, since the valid numbers follow the header.
            if (count > f.recordsInFile())
                fail(FileError::Kind::Damaged, f.path(),
                     "The file is damaged: its header counts " + std::to_string(count - 1) + " " + unit
                         + " but the file holds only " + std::to_string(f.recordsInFile() - 1) + ".");
            return count - 1;
        };
        const int teams = counted(teams_, "teams");
        const int players = counted(players_, "players");
        // The index needs its header and one record for each player, so its size is checked
        // against the players' count, not against its own header.
        if (index_.recordsInFile() < players + 1)
            fail(FileError::Kind::Damaged, indexPath,
                 "The file is damaged: it holds index records for only "
                     + std::to_string(std::max<std::int64_t>(index_.recordsInFile() - 1, 0)) + " of "
                     + std::to_string(players) + " players.");

        // Opened with create set, so it waits until the other four files have passed: a league
        // refused by the checks above gains no new file.
        openFile(schedule_, schedulePath, ScheduleRecLen, true);

        // Set once the counts are checked, and before the password change below, which already
        // works on this league.
        numTeams_ = teams;
        numPlayers_ = players;
        PlayerFileHeader header = readPlayerHeader();
        dir_ = dir;
        convertedLegacy_ = convertLegacyPassword(header);
        if (convertedLegacy_)
            editLeague(*this, [&](LeagueEdit& edit) { edit.writePlayerHeader(header); });
        // Taken from the header in memory, which by now holds the converted form if there was one
        // to convert.
        password_ = decodePassword(header);
        // Only now, with the league's files locked against other running
        // copies, whose rewrites may still be using theirs.
        removeLeftovers(dir);
    } catch (const FileError& e) {
        fail(e.kind(), e.path(), e.what());
    }
}

bool League::isLeagueFile(const std::string& path) const
{
    if (!isOpen())
        return false;
    // Catches a held file reached under another path; the folder's other data files are left to
    // isLeagueFileIn().
    for (const RecordFile* f : {&league_, &teams_, &players_, &index_, &schedule_})
        if (sameFile(f->path(), path))
            return true;
    return isLeagueFileIn(dir_, path);
}

void League::close()
{
    league_.close();
    teams_.close();
    players_.close();
    index_.close();
    schedule_.close();
    // With the counts at 0 no record number is valid, as none is both at least 2 and at most 1, so
    // reads by number throw after a close.
    numTeams_ = numPlayers_ = 0;
    password_.clear();
    convertedLegacy_ = false;
    dir_.clear();
}

namespace {
void requireRange(bool ok, const RecordFile& f, int n)
{
    // Checked before the read because record 1 is the header and would otherwise be taken for a
    // team or player, and because the file may hold records past the count.
    if (!ok)
        throw FileError(FileError::Kind::PastEnd, f.path(), "Bad record number " + std::to_string(n) + ".");
}
} // namespace

TeamRecord League::readTeam(int n) const
{
    requireRange(validTeamRecNo(n), teams_, n);
    return teams_.read<TeamRecord>(n);
}

PlayerRecord League::readPlayer(int n) const
{
    requireRange(validPlayerRecNo(n), players_, n);
    return players_.read<PlayerRecord>(n);
}

PlayerIndexRecord League::readIndex(int n) const
{
    // Index records share the players' numbers, so the same range applies.
    requireRange(validPlayerRecNo(n), index_, n);
    return index_.read<PlayerIndexRecord>(n);
}

void League::forEachTeam(const std::function<void(int, const TeamRecord&)>& fn) const
{
    if (numTeams_ < 1)
        return;
    // All teams are read before the first call, so fn works on a copy: what it changes in the file
    // does not show in later calls.
    std::vector<TeamRecord> teams(static_cast<std::size_t>(numTeams_));
    teams_.readRecords(2, std::span<TeamRecord>(teams));
    for (int i = 0; i < numTeams_; ++i)
        fn(2 + i, teams[static_cast<std::size_t>(i)]);
}

} // namespace vkr
