#pragma once
// The open league: its five record files, the counts read from their
// headers, and the league password. Opening is all or nothing.

#include "HeaderRecords.h"
#include "LeagueRecord.h"
#include "PlayerRecord.h"
#include "RecordFile.h"
#include "ScheduleRecord.h"
#include "TeamRecord.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>
#include <string>

namespace vkr {

// Why an open failed, with the text the user is shown.
class LeagueOpenError : public std::runtime_error {
public:
    LeagueOpenError(FileError::Kind kind, std::string path, const std::string& message)
        : std::runtime_error(message), kind_(kind), path_(std::move(path))
    {
    }
    FileError::Kind kind() const { return kind_; }
    const std::string& path() const { return path_; }

private:
    FileError::Kind kind_;
    std::string path_;
};

// The one recovery of a league folder (recoverFolder) with its failures told
// as an opening's: every entry point that touches a league folder runs it
// first. Throws LeagueOpenError.
void recoverLeagueFolder(const std::string& dir);

class League {
public:
    static constexpr std::size_t LeagueRecLen = LeagueRecord::Size;
    static constexpr std::size_t TeamRecLen = TeamRecord::Size;
    static constexpr std::size_t PlayerRecLen = PlayerRecord::Size;
    static constexpr std::size_t IndexRecLen = PlayerIndexRecord::Size;
    static constexpr std::size_t ScheduleRecLen = ScheduleRecord::Size;

    League() = default;
    League(const League&) = delete;
    League& operator=(const League&) = delete;

    // Opens the league in dir. Every file is checked before anything is
    // written; a failure closes whatever was opened and throws
    // LeagueOpenError naming the file. A missing SCHEDULE.DAT is created
    // empty and a password in the older form is converted once. A rewrite
    // of several files that a crash cut short is finished first.
    void open(const std::string& dir);
    void close();
    bool isOpen() const { return league_.isOpen(); }
    const std::string& directory() const { return dir_; }
    // path is, as the same file (links followed), one of the open league's
    // files: the five it holds open, or another of its data files in the
    // league directory (GAMEFILE.DAT, RECORD.DAT and the record book's split
    // files, League.id, the transaction log, ...), or a name in the league
    // directory that equals one of those in any letter case, existing or
    // not. A save must never write over one or make one.
    bool isLeagueFile(const std::string& path) const;

    RecordFile& leagueFile() { return league_; }
    RecordFile& teamFile() { return teams_; }
    RecordFile& playerFile() { return players_; }
    RecordFile& indexFile() { return index_; }
    RecordFile& scheduleFile() { return schedule_; }
    const RecordFile& teamFile() const { return teams_; }
    const RecordFile& playerFile() const { return players_; }
    const RecordFile& indexFile() const { return index_; }

    int numTeams() const { return numTeams_; }
    int numPlayers() const { return numPlayers_; }
    bool validTeamRecNo(int n) const { return n >= 2 && n <= numTeams_ + 1; }
    bool validPlayerRecNo(int n) const { return n >= 2 && n <= numPlayers_ + 1; }

    // Records are written only through a change (LeagueEdit.h): one journal
    // guards every write to the league's files.
    LeagueRecord readLeague() const { return league_.read<LeagueRecord>(1); }
    TeamRecord readTeam(int n) const;
    PlayerRecord readPlayer(int n) const;
    PlayerIndexRecord readIndex(int n) const;

    TeamFileHeader readTeamHeader() const { return teams_.read<TeamFileHeader>(1); }
    PlayerFileHeader readPlayerHeader() const { return players_.read<PlayerFileHeader>(1); }
    PlayerIndexHeader readIndexHeader() const { return index_.read<PlayerIndexHeader>(1); }

    // Every player record 2 .. NumPlayers + 1 in order, read in large blocks
    // straight into the records: a scan of the whole file costs a handful of
    // system calls and no copying. fn(recNo, const PlayerRecord&) is called
    // inline, not through a std::function: the scan is the hot loop of
    // showing a team, the statistics and the league tools.
    template <class Fn>
    void forEachPlayer(Fn&& fn) const
    {
        if (numPlayers_ < 1)
            return;
        std::vector<PlayerRecord> block(static_cast<std::size_t>(std::min(PlayerBlock, numPlayers_)));
        for (int first = 2; first <= numPlayers_ + 1; first += PlayerBlock) {
            const int count = std::min(PlayerBlock, numPlayers_ + 2 - first);
            players_.readRecords(first, std::span<PlayerRecord>(block.data(), static_cast<std::size_t>(count)));
            for (int i = 0; i < count; ++i)
                fn(first + i, std::as_const(block[static_cast<std::size_t>(i)]));
        }
    }
    // Every team record 2 .. NumTeams + 1 in order.
    void forEachTeam(const std::function<void(int recNo, const TeamRecord&)>& fn) const;

    // The league password (empty when none); kept in memory only. A new one
    // is written through a change (LeagueEdit::setPassword).
    const std::string& password() const { return password_; }
    // True when the open converted a password of the older form.
    bool convertedLegacyPassword() const { return convertedLegacy_; }

private:
    static constexpr int PlayerBlock = 1024; // records per read of a scan
    // The batch is the only writer of the league's records, and puts the
    // counts back with the headers when a change fails.
    friend class LeagueEdit;
    void openAll(const std::string& dir);
    std::string dir_;
    RecordFile league_, teams_, players_, index_, schedule_;
    int numTeams_ = 0;
    int numPlayers_ = 0;
    std::string password_;
    bool convertedLegacy_ = false;
};

} // namespace vkr
