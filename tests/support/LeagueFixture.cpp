/*
 * Builds a small league in memory and turns it into file bytes, then compares those bytes with
 * what a directory holds. The add methods append seeded random records, overwrite the fields a
 * test chooses and refresh the header counts. The byte getters join a header with its records;
 * write() and differenceOnDisk() both use them, so a test writes, runs its operation, applies the
 * expected change here and compares. Adding teams or players in another order changes their bytes,
 * because they share one seed counter.
 */
#include "LeagueFixture.h"

#include "TempDir.h"

namespace vkrtest {

namespace {

template <class R>
std::string recordBytes(const R& r)
{
    return std::string(r.bytes().begin(), r.bytes().end());
}

template <class H, class R>
std::string fileBytes(const H& header, const std::vector<R>& records)
{
    // The header takes the place of record 1, so the element at index i of the vector becomes
    // record i + 2.
    std::string out = recordBytes(header);
    for (const R& r : records)
        out += recordBytes(r);
    return out;
}

} // namespace

LeagueFixture::LeagueFixture()
    : league(randomRecord<vkr::LeagueRecord>(1)),
      teamHeader(randomRecord<vkr::TeamFileHeader>(2)),
      playerHeader(randomRecord<vkr::PlayerFileHeader>(3)),
      indexHeader(randomRecord<vkr::PlayerIndexHeader>(4))
{
    // The count includes the header, so a file without data records says 1, not 0.
    teamHeader.setRecordCount(1);
    playerHeader.setRecordCount(1);
    indexHeader.setRecordCount(1);
    // The random fill would otherwise leave arbitrary codes in the password slots, which count
    // from 1.
    for (int k = 1; k <= vkr::PlayerFileHeader::PasswordSlots; ++k) {
        playerHeader.setLegacyPasswordCodes(k, 0);
        playerHeader.setPasswordCodes(k, 0);
    }
}

int LeagueFixture::addTeam(const std::string& code)
{
    auto t = randomRecord<vkr::TeamRecord>(++seed_);
    t.setTeamCode(code);
    // Random bytes left in a slot would read as player record numbers. Lines() gives a block to
    // change, and setLines() puts it back.
    for (int line = 1; line <= vkr::TeamRecord::NumLines; ++line) {
        vkr::LineBlock b = t.Lines(line);
        for (std::size_t off : vkr::LineBlock::SlotOffsets)
            b.setI16(off, 0);
        t.setLines(line, b);
    }
    teams.push_back(t);
    teamHeader.setRecordCount(static_cast<std::int16_t>(teams.size() + 1));
    return static_cast<int>(teams.size()) + 1;
}

int LeagueFixture::addPlayer(const std::string& teamCode, const std::string& position)
{
    auto p = randomRecord<vkr::PlayerRecord>(++seed_);
    p.setTeamCode(teamCode);
    p.setPosition(position);
    // The index record draws its own seed, so only the team code and position set here are made to
    // agree with the player's.
    auto ix = randomRecord<vkr::PlayerIndexRecord>(++seed_);
    ix.setTeamCode(teamCode);
    ix.setPosition(position);
    players.push_back(p);
    index.push_back(ix);
    playerHeader.setRecordCount(static_cast<std::int16_t>(players.size() + 1));
    indexHeader.setRecordCount(static_cast<std::int16_t>(index.size() + 1));
    return static_cast<int>(players.size()) + 1;
}

void LeagueFixture::setSlot(int teamRecNo, int line, std::size_t slotOffset, int playerRecNo)
{
    // team() subtracts 2 and checks the range, so record number 1 or one past the last team
    // throws.
    vkr::TeamRecord& t = team(teamRecNo);
    vkr::LineBlock b = t.Lines(line);
    b.setI16(slotOffset, static_cast<std::int16_t>(playerRecNo));
    t.setLines(line, b);
}

void LeagueFixture::setGoalie(int teamRecNo, int playerRecNo)
{
    for (int line = 1; line <= vkr::TeamRecord::NumLines; ++line)
        setSlot(teamRecNo, line, 12, playerRecNo);
}

std::string LeagueFixture::leagueBytes() const { return recordBytes(league); }
std::string LeagueFixture::teamBytes() const { return fileBytes(teamHeader, teams); }
std::string LeagueFixture::playerBytes() const { return fileBytes(playerHeader, players); }
std::string LeagueFixture::indexBytes() const { return fileBytes(indexHeader, index); }

void LeagueFixture::write(const std::string& dir, bool withSchedule) const
{
    writeAll(dir + "/LEAGUE.DAT", leagueBytes());
    writeAll(dir + "/TEAMV3.DAT", teamBytes());
    writeAll(dir + "/PLAYERV2.DAT", playerBytes());
    writeAll(dir + "/PLAYER.NDX", indexBytes());
    if (withSchedule)
        writeAll(dir + "/SCHEDULE.DAT", "");
}

std::string byteDifference(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return {};
    std::size_t i = 0;
    // Stops at the shorter string's end: "AB" against "ABC" gives byte 2, "end of file" instead of
    // 67.
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    auto at = [&](const std::string& s) {
        return i < s.size() ? std::to_string(static_cast<unsigned char>(s[i])) : std::string("end of file");
    };
    return "lengths " + std::to_string(actual.size()) + " and " + std::to_string(expected.size())
           + ", first difference at byte " + std::to_string(i) + ": " + at(actual) + " instead of " + at(expected);
}

DirSnapshot snapshot(const std::string& dir)
{
    DirSnapshot s;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        s.bytes[name] = readAll(e.path().string());
        s.mtime[name] = e.last_write_time();
    }
    return s;
}

std::string LeagueFixture::differenceOnDisk(const std::string& dir) const
{
    std::string out;
    const std::pair<const char*, std::string> files[] = {
        {"LEAGUE.DAT", leagueBytes()}, {"TEAMV3.DAT", teamBytes()}, {"PLAYERV2.DAT", playerBytes()},
        {"PLAYER.NDX", indexBytes()}};
    for (const auto& [name, expected] : files) {
        const std::string d = byteDifference(readAll(dir + "/" + name), expected);
        // Goes on after a difference, so one message covers all four files, parted by semicolons.
        if (!d.empty())
            out += std::string(out.empty() ? "" : "; ") + name + ": " + d;
    }
    return out;
}

} // namespace vkrtest
