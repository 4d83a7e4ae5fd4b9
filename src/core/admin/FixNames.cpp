/*
 * Brings the names in all player and team records to one padded form. Both files are read whole,
 * changed in memory and handed over in a single replace.
 */
#include "FixNames.h"

#include "common/TextRoutines.h"
#include "common/WholeFiles.h"

namespace vkr {

std::string padTeamName(std::string_view field, std::size_t width)
{
    // With width 10, "Boston" becomes six letters, a NUL and three blanks. Text that fills the
    // width loses the NUL in the resize.
    std::string text = trimBlanks(field) + '\0';
    text.resize(width, ' ');
    return text;
}

FixedNames fixNamesForStatReports(League& league)
{
    std::vector<PlayerRecord> players = readAllPlayers(league);
    std::vector<TeamRecord> teams = readAllTeams(league);
    for (auto& p : players) {
        p.setFirstName(trimBlanks(p.FirstName()));  // setText pads with NULs
        p.setLastName(trimBlanks(p.LastName()));
    }
    for (auto& t : teams) {
        t.setCity(padTeamName(t.City(), TeamRecord::CityWidth));
        t.setNickname(padTeamName(t.Nickname(), TeamRecord::NicknameWidth));
        t.setHomeIce(padTeamName(t.HomeIce(), TeamRecord::HomeIceWidth));
    }
    replaceWholeFiles(league, {.players = &players, .teams = &teams});
    return {static_cast<int>(players.size()), static_cast<int>(teams.size())};
}

} // namespace vkr
