/*
 * Builds the wording, title, icon and buttons of the messages the league tools show. Nothing is
 * displayed or decided here: callers pass in names, counts and choices, show the MessageText and
 * act on the answer. Most questions go through yesNo and most plain reports through notice;
 * messages that need other buttons or another icon are put together directly.
 */
#include "LeagueToolTexts.h"

#include "common/NumberText.h"

namespace vkr::texts {

namespace {

// A std::string rather than a literal, so that + can join it to literals on either side. Two in a
// row leave an empty line.
const std::string CrLf = "\r\n";

// Text and title are taken by value and moved on, so callers can pass freshly joined strings.
// Without a title argument the title stays empty.
MessageText yesNo(std::string text, std::string title = {})
{
    return {std::move(text), std::move(title), MessageIcon::Question, MessageButtons::YesNo};
}

MessageText notice(std::string text) { return {std::move(text), {}, MessageIcon::Information, MessageButtons::OK}; }

const char* const ZeroTitle = "Zero VESK Stats";
const char* const ZeroTeamTitle = "Zero Team Stats";

} // namespace

MessageText confirmDeletePlayer(const std::string& name)
{
    return yesNo("You chose to DELETE " + name + ".  This will not only remove him from his team, it will DELETE him "
                 "from the disk entirely and once deleted cannot be retrieved. " + CrLf + CrLf
                 + "Are you SURE you want to delete " + name + "?");
}

MessageText confirmReleaseLeague() { return yesNo("Are you SURE you want to release every player from THE ENTIRE LEAGUE?"); }

MessageText confirmReleaseTeam(const std::string& city)
{
    return yesNo("Are you SURE you want to release every player from " + city + "?");
}

MessageText confirmZeroLeague()
{
    return yesNo("Are you SURE you want to zero out the VESK stats for EVERY PLAYER in the ENTIRE LEAGUE?", ZeroTitle);
}

MessageText confirmZeroTeam(const std::string& city)
{
    return yesNo("Are you SURE you want to zero out the VESK stats for every player on " + city + "?", ZeroTitle);
}

MessageText confirmZeroPlayer(const std::string& name)
{
    return yesNo("Are you SURE you want to zero out the VESK stats for " + name + "?", ZeroTitle);
}

MessageText playersReturnedToPool(int count)
{
    // The count brings its own blank in front, so this message starts with one.
    return notice(withLeadingBlank(count) + " players were returned to the player pool.");
}

MessageText finished() { return {"Finished", {}, MessageIcon::None, MessageButtons::OK}; }

MessageText askClearLines(bool currentTeam)
{
    // Cancel is offered besides No, so the caller must tell three answers apart. Only the
    // current-team form has a title.
    return {"Clear line configurations, too?", currentTeam ? ZeroTeamTitle : "", MessageIcon::Question,
            MessageButtons::YesNoCancel};
}

MessageText askZeroPlayersToo()
{
    return {"Zero player stats, too?", ZeroTeamTitle, MessageIcon::Question, MessageButtons::YesNoCancel};
}

MessageText confirmCodeChange()
{
    return yesNo("Once the code is changed, it will be written directly to disk.  Are you SURE you want to do this?");
}

MessageText confirmDeleteTeam(const std::string& city, bool deletePlayers)
{
    // Both endings start with a blank because the city is joined on without one. The flag must
    // match what the caller will do, since the two endings promise different fates for the
    // players.
    return yesNo("Are you SURE you want to delete " + city
                 + (deletePlayers ? " AND DELETE all of its PLAYERS?" : " and release all of its players?"));
}

MessageText teamDeleted(const std::string& city, bool deletePlayers)
{
    // Only the form that deletes players mentions the Player file.
    return notice(city
                  + (deletePlayers ? " and all of its players have been deleted.  You may need to re-sort your Team "
                                     "and Player files."
                                   : " has been deleted.  You may need to re-sort your Team file."));
}

MessageText confirmDeleteAllTeams() { return yesNo("Are you SURE you want to DELETE EVERY TEAM and release all players?"); }

MessageText allTeamsDeleted() { return {"All teams have been deleted.", {}, MessageIcon::None, MessageButtons::OK}; }

MessageText confirmTeamOverLimit(int numTeams)
{
    // The limit is taken from GameTeamLimit, so the text follows that constant. The count is not
    // compared with it here; whether to ask is up to the caller. No blank stands before either
    // number in the literals, as withLeadingBlank supplies it.
    return yesNo("You currently have" + withLeadingBlank(numTeams) + " teams.  You can still add teams, but VESK will "
                 "only recognize the first" + withLeadingBlank(GameTeamLimit) + ".  Do you still want to add a new team?",
                 "Maximum Teams Reached");
}

MessageText badTeamCode(const std::string& problem) { return notice(problem); }

MessageText sortWarning(bool players)
{
    // Only the player form warns of a wait of minutes.
    const std::string what = players ? "sort order of your PLAYERV2.DAT file and may take a couple of minutes to complete."
                                     : "sort order of your TEAMV3.DAT file.";
    return {"This function will make permanent changes to the " + what + CrLf + CrLf
                + "WARNING: Sorting this file and then importing data from or exporting data to VESK files with a "
                  "different sort sequence will produce undesirable results!",
            {}, MessageIcon::Exclamation, MessageButtons::OKCancel};
}

MessageText sorted(int count, bool players)
{
    // Here the literal ends in the blank before the number, unlike the texts that use
    // withLeadingBlank.
    return notice("Sorted " + formatPicture(count, "#") + (players ? " players." : " teams."));
}

} // namespace vkr::texts
