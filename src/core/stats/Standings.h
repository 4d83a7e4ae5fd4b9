#pragma once
// The league table in its four kinds, built from the league record and the
// team records as they are now. Building also cleans NULs out of the city
// and nickname of every team it lists; those records come back to be written
// (writeCleanedTeams), each as read with only the names changed.

#include "ReportTable.h"
#include "common/LeagueRecord.h"
#include "common/TeamRecord.h"

#include <utility>
#include <vector>

namespace vkr {

class League;

enum class StandingsKind { Normal = 0, Expanded = 1, Conference = 2, League = 3 };

// The captions of the kinds list, in list order.
inline constexpr const char* StandingsKindNames[] = {"Normal Standings", "Expanded Standings",
                                                     "Conference Standings", "League Standings"};

struct NumberedTeam {
    int recNo;
    TeamRecord record;
};

struct StandingsBuild {
    ReportTable table;
    // Team records whose names held NULs, cleaned, to be written back once.
    std::vector<NumberedTeam> cleaned;
};

// teams: records 2 to NumTeams + 1 in file order.
StandingsBuild buildStandings(StandingsKind kind, const LeagueRecord& league, const std::vector<NumberedTeam>& teams);

// Writes the cleaned team records of a build back, all in one batch: a
// failed write puts back the names already written.
void writeCleanedTeams(League& league, const std::vector<NumberedTeam>& cleaned);

// "W-L-T" with a leading blank before each number that is not negative (" 6- 3- 1").
std::string recordText(long long w, long long l, long long t);

} // namespace vkr
