/*
 * Builds the roster rows and the goalie list of one team in a single pass over the league's
 * players. Each record with a matching team code becomes a row, and a goalie is also entered in
 * the list under his record number. Both are sorted only after the pass. Goalie entries refer to
 * record numbers and not to grid rows, so sorting the roster again leaves them valid.
 */
#include "RosterBuild.h"

#include "RosterSort.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <cstring>

namespace vkr {

namespace {

// The position field up to its NUL, without blanks.
std::string positionText(const std::string& field) { return trimBlanks(field.substr(0, field.find('\0'))); }

std::string secondaryPositions(const PlayerRecord& p)
{
    // Slots count from 1 and the array from 0; its six places are the upper limit for
    // NumPositions.
    std::array<std::string, 6> ranks;
    for (int slot = 1; slot <= PlayerRecord::NumPositions; ++slot)
        ranks[slot - 1] = p.PosRank(slot);
    return ListSecondaryPositions(ranks);
}

} // namespace

RosterRow makeRosterRow(int recNo, const PlayerRecord& p)
{
    RosterRow row;
    const PlayerStatBlock real = p.RealStats();
    row.setValue(ColRecNo, recNo);
    row.setActive(p.Inactive() == 0);
    row.name = FormatPlayerName(p.LastName(), NameSurnameFirst);
    row.position = positionText(p.Position());
    row.secondary = secondaryPositions(p);
    row.setValue(ColGP, real.GP());
    row.setValue(ColGoals, real.Goals());
    row.setValue(ColAssists, real.Assists());
    row.setValue(ColPoints, real.Points());
    row.setValue(ColPIM, real.PIM());
    // The first slot whose rank text starts with '1' becomes the primary slot. With no such slot
    // the cell stays empty, which places the player after all ranked ones when sorting by this
    // column.
    for (int slot = 1; slot <= PlayerRecord::NumPositions; ++slot)
        if (p.PosRank(slot)[0] == '1') {
            row.setValue(ColPosRank, slot);
            break;
        }
    // Without shots the cell stays empty, which avoids a division by zero and sorts the player
    // last instead of at 0%. The cast keeps the fraction: 12 goals on 80 shots give 15.0.
    if (real.SOG() > 0)
        row.setValue(ColShotPct, static_cast<double>(real.Goals()) / real.SOG() * 100);
    // Shown as minutes and seconds, sorted by the seconds.
    row.setValue(ColFatigue, p.GameFatigue());
    // k = 1..5 fills columns 13..17, from ColRatingC to ColRatingRD.
    for (int k = 1; k <= 5; ++k)
        row.setValue(ColRatingC + k - 1, p.DefenseRating(k));
    row.setValue(ColSkating, p.Skating());
    row.setValue(ColSpeed, p.Speed());
    row.setValue(ColPassing, p.Passing());
    row.setValue(ColForecheck, p.Forecheck());
    row.setValue(ColPhysical, p.Physical());
    row.setValue(ColIntimidate, p.Intimidate());
    row.setValue(ColClear, p.Clear());
    row.setValue(ColRock, p.Rock());
    row.setValue(ColBlock, p.Block());
    row.setValue(ColPenaltyKill, p.PenaltyKill());
    row.setValue(ColFaceoff, p.Faceoff());
    row.setValue(ColAssistRating, p.AssistRating());
    row.setValue(ColGamesInjured, p.GamesInjured());
    return row;
}

namespace {

[[gnu::noinline]] void addPlayer(TeamRoster& out, int recNo, const PlayerRecord& p)
{
    out.roster.rows.push_back(makeRosterRow(recNo, p));
    if (p.isGoalie())
        out.goalies.push_back({FormatPlayerName(p.LastName(), 5), recNo});
}

} // namespace

TeamRoster buildTeamRoster(const League& league, std::string_view code)
{
    TeamRoster out;
    // The shown code is the list text, cut at its NUL: a shorter code, or the
    // pool's NULs, match nobody.
    if (code.size() != 3 || code.find('\0') != std::string_view::npos)
        return out;
    out.roster.rows.reserve(64);
    league.forEachPlayer([&](int recNo, const PlayerRecord& p) {
        // Compared in place: most records belong to other teams, so the
        // loop stays this small and the rest is a call.
        if (std::memcmp(p.bytes().data() + PlayerRecord::TeamCodeOffset, code.data(), 3) == 0)
            addPlayer(out, recNo, p);
    });
    // Inactive rows (0) come before active ones (1) where slot and name are equal. The sort also
    // sets the stripes and the injured red by final row position, so it must follow the last added
    // row.
    SortRosters(out.roster, {ColPosRank, ColPlayer, ColActive}, {SortAscending, SortAscending, SortAscending});
    std::stable_sort(out.goalies.begin(), out.goalies.end(),
                     [](const GoalieEntry& a, const GoalieEntry& b) { return compareTextNoCase(a.name, b.name) < 0; });
    return out;
}

int goalieIndex(const std::vector<GoalieEntry>& goalies, int recNo)
{
    for (std::size_t i = 0; i < goalies.size(); ++i)
        if (goalies[i].recNo == recNo)
            return static_cast<int>(i);
    return -1;
}

} // namespace vkr
