#include "RosterPrint.h"

#include "common/TextRoutines.h"

namespace vkr {

std::string rosterPrintHeader(std::string_view leagueNameField, std::string_view cityField,
                              std::string_view nicknameField)
{
    return "/fb1/c" + RemoveNulls(leagueNameField) + "/n/n/c" + RemoveNulls(cityField) + " "
           + RemoveNulls(nicknameField) + " Roster/n/n";
}

} // namespace vkr
