/*
 * Moves a team's setup between a league and a fixed-size profile file. For export,
 * buildTeamProfile gathers names, colours, lines, strategy and roster flags into a record that
 * writeTeamProfile saves. For import, ImportTeamProfile reads and checks the file, finds the team
 * by its code, lets applyTeamProfile change a copy of the team record, and writes that copy and
 * the players' Inactive flags in one league edit. Roster entries are numbered from 1 and end at
 * the first record number 0.
 */
#include "TeamProfile.h"

#include "common/FieldCodec.h"
#include "common/LeagueEdit.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/ReplaceFile.h"
#include "common/WholeFile.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vkr {

namespace {

// Copies without checking bounds: both ranges must hold count bytes from their offsets, and they
// must not overlap in a way that overwrites bytes still to be read.
void copyBytes(std::span<const std::uint8_t> from, std::size_t fromOff, std::span<std::uint8_t> to, std::size_t toOff,
               std::size_t count)
{
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(fromOff), count,
                to.begin() + static_cast<std::ptrdiff_t>(toOff));
}

// A plain decimal number: optional sign, digits, at most one point.
bool isNumberText(std::string_view t)
{
    if (!t.empty() && (t[0] == '-' || t[0] == '+'))
        t.remove_prefix(1);
    bool digit = false, point = false;
    for (char c : t) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // At least one digit is required, so an empty text, a lone sign or a lone point is no number.
    return digit;
}

// A number-text field written again with its picture; a field that holds no
// number keeps its bytes.
std::string rewrittenNumber(std::string_view field, std::string_view picture)
{
    const std::string t = trimBlanks(upToFirstNul(field));
    if (!isNumberText(t))
        return std::string(field);
    // Rounding comes before the picture is applied, with halves going to the even neighbour:
    // "84.5" becomes 84 and "85.5" becomes 86. The field size is passed on so that the result is
    // made for the same width.
    return encodeNumber(static_cast<long long>(roundHalfEven(readNumber(t))), picture, field.size());
}

// NULs become blanks, the text is trimmed and written as text, NUL, blanks.
std::string cleanedName(std::string_view field)
{
    std::string t(field);
    // Replacing NULs instead of cutting at the first one keeps text behind a NUL, and a NUL
    // between two words leaves a gap between them.
    std::replace(t.begin(), t.end(), '\0', ' ');
    return encodeNumberText(trimBlanks(t), field.size());
}

} // namespace

std::string upToFirstNul(std::string_view field)
{
    const auto p = field.find('\0');
    return std::string(p == std::string_view::npos ? field : field.substr(0, p));
}

TeamProfileRecord buildTeamProfile(const League& league, const TeamRecord& team, const std::string& codeText,
                                   const std::string& leagueNameField, const std::vector<int>& rosterRecNos)
{
    TeamProfileRecord p;
    p.setTeamCode(codeText.substr(0, 3) + '\0');
    p.setLeagueName(leagueNameField);
    p.setCity(team.City());
    p.setNickname(team.Nickname());
    p.setHomeIce(team.HomeIce());
    p.setRinkLength(team.RinkLength());
    p.setForeColor(team.ForeColor());
    p.setBackColor(team.BackColor());
    for (int line = 1; line <= TeamRecord::NumLines; ++line)
        p.setLines(line, team.Lines(line));
    // The strategy block is copied as raw bytes, since it sits at different offsets in the two
    // records but has the same size in both. applyTeamProfile makes the reverse copy.
    copyBytes(team.bytes(), TeamProfileRecord::TeamStrategyOffset, p.bytes(), TeamProfileRecord::StrategyOffset,
              TeamProfileRecord::StrategySize);
    // Players beyond the profile's fixed number of entries are left out, so the order of
    // rosterRecNos decides who is kept.
    const std::size_t count = std::min<std::size_t>(rosterRecNos.size(), TeamProfileRecord::RosterEntries);
    for (std::size_t k = 0; k < count; ++k) {
        const int recNo = rosterRecNos[k];
        ProfileRosterBlock entry;
        entry.setPlayerRecNo(static_cast<std::int16_t>(recNo));
        // The flag comes from the league's player record, not from the Active box in the roster
        // grid.
        entry.setInactive(league.readPlayer(recNo).Inactive());
        p.setRoster(static_cast<int>(k) + 1, entry);
    }
    return p;
}

void writeTeamProfile(const std::string& path, const TeamProfileRecord& profile)
{
    // The third argument names a temporary file beside the target, on the same path with a suffix.
    replaceFile(path, profile.bytes(), path + ".vkrtmp");
}

TeamProfileRecord readTeamProfile(const std::string& path, const League& league)
{
    const auto bytes = readWholeFile(path, TeamProfileRecord::Size);
    // The size must match exactly before the bytes are taken as a record, because the fields are
    // found by fixed offsets.
    if (bytes.size() != TeamProfileRecord::Size)
        throw std::runtime_error(std::string("The file is ") + (bytes.size() < TeamProfileRecord::Size ? "shorter" : "longer")
                                 + " than a team profile (" + std::to_string(TeamProfileRecord::Size) + " bytes).");
    TeamProfileRecord p(bytes);
    for (int k = 1; k <= TeamProfileRecord::RosterEntries; ++k) {
        const ProfileRosterBlock e = p.Roster(k);
        // The first 0 ends the list, and entries behind it are neither checked nor imported.
        if (e.PlayerRecNo() == 0)
            break;
        // Player records start at 2, so a league of 700 players accepts 2 to 701. Checking here
        // lets the import read every listed player by number later and rejects the whole file on
        // one bad entry.
        if (!league.validPlayerRecNo(e.PlayerRecNo()))
            throw std::runtime_error("Roster entry " + std::to_string(k) + " names player record "
                                     + std::to_string(e.PlayerRecNo()) + ", but this league's players are records 2 to "
                                     + std::to_string(league.numPlayers() + 1) + ".");
    }
    return p;
}

// Changes only the team record in memory. The team code is not touched, so the record keeps its
// identity in the league.
void applyTeamProfile(const TeamProfileRecord& p, TeamRecord& team)
{
    team.setCity(cleanedName(p.City()));
    team.setNickname(cleanedName(p.Nickname()));
    team.setHomeIce(cleanedName(p.HomeIce()));
    team.setRinkLength(rewrittenNumber(p.RinkLength(), "##0"));
    team.setForeColor(rewrittenNumber(p.ForeColor(), "#0"));
    team.setBackColor(rewrittenNumber(p.BackColor(), "#0"));
    for (int line = 1; line <= TeamRecord::NumLines; ++line)
        team.setLines(line, p.Lines(line));
    copyBytes(p.bytes(), TeamProfileRecord::StrategyOffset, team.bytes(), TeamProfileRecord::TeamStrategyOffset,
              TeamProfileRecord::StrategySize);
}

// Works in stages that can each end the import before anything is written: reading the file,
// asking about a different league name, and finding the team. Such an ending is reported through
// result.code. Exceptions from reading the players or from the edit are not caught here and reach
// the caller.
ProfileImportResult ImportTeamProfile(League& league, const std::string& path, const std::string& leagueNameField,
                                      const LeagueNameQuestion& importAnyway)
{
    ProfileImportResult result;
    TeamProfileRecord profile;
    try {
        profile = readTeamProfile(path, league);
    } catch (const std::exception& e) {
        result.code = ProfileUnreadable;
        result.errText = e.what();
        return result;
    }
    result.profileCode = profile.TeamCode().substr(0, 3);

    // Case counts; NULs and the blanks at the ends do not.
    if (RemoveNulls(profile.LeagueName()) != RemoveNulls(leagueNameField)
        && !importAnyway(upToFirstNul(leagueNameField), upToFirstNul(profile.LeagueName()))) {
        result.code = ProfileDeclined;
        return result;
    }

    TeamRecord team;
    league.forEachTeam([&](int recNo, const TeamRecord& t) {
        // Record number 0 stands for not found, so the first team with the code wins and later
        // matches are ignored.
        if (result.teamRecNo == 0 && t.TeamCode().substr(0, 3) == result.profileCode) {
            result.teamRecNo = recNo;
            team = t;
        }
    });
    if (result.teamRecNo == 0) {
        result.code = ProfileTeamMissing;
        return result;
    }

    applyTeamProfile(profile, team);
    // Everything is read before the first write; a write that fails puts
    // back the records already written.
    std::vector<std::pair<int, PlayerRecord>> players;
    // Stops at the same 0 entry as readTeamProfile, so players[i] belongs to roster entry i + 1;
    // the write loop relies on that pairing.
    for (int k = 1; k <= TeamProfileRecord::RosterEntries && profile.Roster(k).PlayerRecNo() != 0; ++k)
        players.emplace_back(profile.Roster(k).PlayerRecNo(), league.readPlayer(profile.Roster(k).PlayerRecNo()));
    editLeague(league, [&](LeagueEdit& edit) {
        std::vector<int> recNos;
        for (const auto& [recNo, player] : players)
            recNos.push_back(recNo);
        // Both files' record numbers are announced before the first write, so the edit knows which
        // records it is about to change.
        edit.willWrite(league.playerFile(), recNos);
        edit.willWrite(league.teamFile(), std::span<const int>(&result.teamRecNo, 1));
        for (std::size_t i = 0; i < players.size(); ++i) {
            PlayerRecord player = players[i].second;
            // Each player goes back as the full record just read, with only the Inactive flag
            // taken from the profile.
            player.setInactive(profile.Roster(static_cast<int>(i) + 1).Inactive());
            edit.writePlayer(players[i].first, player);
        }
        edit.writeTeam(result.teamRecNo, team);
    });
    return result;
}

} // namespace vkr
