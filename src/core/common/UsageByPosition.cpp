/*
 * Adds up, per primary position, the games a team's players can give to other positions, and lays
 * the sums out as message text. ShowUsageByPosition fetches each distinct record through the
 * caller's reader, takes its row from primarySlot and its games from usableGames, then formats the
 * rows with countCell.
 */
#include "UsageByPosition.h"

#include "TextRoutines.h"

#include <array>
#include <set>
#include <string>

namespace vkr {

bool isUsageSwitch(std::string_view commandLine)
{
    return commandLine.size() == 2 && commandLine[0] == '/' && (commandLine[1] == 'T' || commandLine[1] == 't');
}

namespace {

// The lowest slot ranked 1 wins; 0 means there is none, and the caller then leaves the player out.
int primarySlot(const PlayerRecord& p)
{
    for (int slot = 1; slot <= PlayerRecord::NumPositions; ++slot)
        if (p.PosRank(slot)[0] == '1')
            return slot;
    return 0;
}

int usableGames(const PlayerRecord& p, bool goalie, bool remaining, bool tSwitch)
{
    int games = p.RealStats().GP();
    if (tSwitch) {
        // With the switch, 50 real games become 52 for a goalie but 51 for a skater, and 19 stay
        // 19.
        if (games >= 60 || (goalie && games >= 50))
            games += 2;
        else if (games >= 20)
            games += 1;
    }
    if (remaining)
        games = std::max(0, games - p.GameStats().GP());
    return games;
}

std::string countCell(long long n)
{
    const std::string digits = std::to_string(n);
    const int missing = 4 - static_cast<int>(digits.size());
    // Two blanks stand for each digit short of four: 82 gets four blanks in front.
    return std::string(missing > 0 ? 2 * missing : 0, ' ') + digits;
}

} // namespace

MessageText ShowUsageByPosition(const PlayerReader& read, const std::vector<int>& players, bool remaining,
                                bool tSwitch)
{
    // counts[p][c]: p = primary slot 1..6, c = 0 (GP) or skater slot 1..5.
    std::array<std::array<long long, 6>, 7> counts{};
    std::set<int> seen;
    for (int recNo : players) {
        if (!seen.insert(recNo).second)
            continue;
        const std::optional<PlayerRecord> p = read(recNo);
        if (!p)
            continue;
        const int primary = primarySlot(*p);
        if (primary == 0)
            continue;
        const int games = usableGames(*p, primary == 6, remaining, tSwitch);
        counts[primary][0] += games;
        for (int c = 1; c <= 5; ++c) {
            // The full games go to every secondary position, so one player may appear in several
            // columns and a row need not add up to its GP.
            const char r = p->PosRank(c)[0];
            if (r >= '2' && r <= '9')
                counts[primary][c] += games;
        }
    }

    const std::string CrLf = "\r\n";
    std::string t = "    \t\t        Games Available to Other Positions" + CrLf + CrLf;
    t += "    \t   GP\t      C\t   LW\t   RW\t    LD\t   RD" + CrLf;
    t += "    \t   -----\t    ----\t   -----\t   -----\t    ----\t   -----" + CrLf;
    for (int p = 1; p <= 6; ++p) {
        t += PositionNames[p - 1];
        for (int c = 0; c <= 5; ++c)
            t += "\t" + (c == p ? std::string("       -") : countCell(counts[p][c]));
        t += CrLf;
    }
    MessageText box;
    box.text = t;
    box.title = remaining ? "Remaining Usage by Position" : "Total Allowed Usage by Position";
    return box;
}

} // namespace vkr
