#pragma once
// The questions and notices of the league tools and the sorts, as the
// windows show them. Names and cities are the records' Windows-1252 bytes.

#include "common/MessageText.h"

#include <string>

namespace vkr::texts {

// Save questions asked through PromptSaveChanges.
inline const char* const SaveBeforeTeamDataLost =
    "If you do not save your changes first, any changes to team data will be lost.  Save changes now?";
inline const char* const SaveBeforeEditPlayer =
    "If you change player data, your team changes may be lost unless you save them now.  Save changes now?";
inline const char* const SaveBeforeCodeChange = "Team information has changed.  If you want to save your changes, "
                                                "you must do so before changing the team code.  Save changes first?";
inline const char* const SaveBeforePlayerSort =
    "Once you sort the players, any unsaved changes will be discarded.  Save changes first?";
inline const char* const SaveBeforeTeamSort =
    "Once you sort the teams, any unsaved changes will be discarded.  Save changes first?";

// Player tools.
MessageText confirmDeletePlayer(const std::string& name);
MessageText confirmReleaseLeague();
MessageText confirmReleaseTeam(const std::string& city);
MessageText confirmZeroLeague();
MessageText confirmZeroTeam(const std::string& city);
MessageText confirmZeroPlayer(const std::string& name);
MessageText playersReturnedToPool(int count);
MessageText finished();
inline const char* const NewCodePrompt = "New Tm Code";

// Team tools.
MessageText askClearLines(bool currentTeam);
MessageText askZeroPlayersToo();
MessageText confirmCodeChange();
inline const char* const CodeChangePrompt = "New Team Code:";
inline const char* const CodeChangeTitle = "Modify Team Code";
MessageText confirmDeleteTeam(const std::string& city, bool deletePlayers);
MessageText teamDeleted(const std::string& city, bool deletePlayers);
MessageText confirmDeleteAllTeams();
MessageText allTeamsDeleted();
// Asked from 40 teams on, the most the game recognises.
inline constexpr int GameTeamLimit = 40;
MessageText confirmTeamOverLimit(int numTeams);
inline const char* const NewTeamPrompt = "Enter the 3-character code for your new team:";
inline const char* const NewTeamTitle = "Add New Team";
// A code refused by the team code rules.
MessageText badTeamCode(const std::string& problem);

// Sorting.
MessageText sortWarning(bool players);
MessageText sorted(int count, bool players);

} // namespace vkr::texts
