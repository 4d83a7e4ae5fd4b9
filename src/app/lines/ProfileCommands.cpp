/*
 * Exports, imports and prints team profiles, from the menu and the toolbar alike. Export and
 * import first settle unsaved team edits, then ask for files, then hand the work to the profile
 * routines and report the outcome. Import may change which team is shown, so it works through its
 * files one after another. Printing asks nothing about saving, as it starts from the form and
 * lines on screen.
 */
#include "ProfileCommands.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/LeagueContext.h"
#include "common/LeagueRecord.h"
#include "common/LeagueSession.h"
#include "common/PrintJobs.h"
#include "common/RosterQueries.h"
#include "common/SaveGate.h"
#include "common/TeamSelection.h"
#include "common/TextRoutines.h"
#include "common/WaitCursor.h"
#include "team/ProfileSheet.h"
#include "lines/TeamProfile.h"
#include "team/TeamForm.h"

#include <QFile>
#include <QFileInfo>

namespace vkr::ui {

namespace {

// The profile routines take narrow file names, so the path is put into the encoding Qt uses for
// files on this system.
std::string fileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

FileDialogRequest profileDialog(const QString& title, const QString& directory, const QString& fileName)
{
    return {title, directory, fileName, QString::fromLatin1(ProfileFileTypes)};
}

} // namespace

ProfileCommands::ProfileCommands(LeagueSession& session, const MainWindowLinks& link, CommandSource& menus)
    : CommandFamily(session, link, menus)
{
    onAction(CommandId::FileImport, [this] { ImportTeamProfiles(); });
    onAction(CommandId::FileExport, [this] { ExportTeamProfile(); });
    onAction(CommandId::FilePrint, [this] { PrintTeamProfile(); });
    // Menu action and toolbar button run the same method, so the checks for an open league and a
    // shown team belong in the method, not in the menu's state alone.
    onToolButton(ToolButtonId::ImportProfile, [this] { ImportTeamProfiles(); });
    onToolButton(ToolButtonId::ExportProfile, [this] { ExportTeamProfile(); });
    onToolButton(ToolButtonId::Print, [this] { PrintTeamProfile(); });
}

// Searches the team list in order and gives an empty string for a record number that is not in it.
QString ProfileCommands::codeOf(int teamRecNo) const
{
    for (const TeamEntry& t : teams_.teamList())
        if (t.recNo == teamRecNo)
            return t.code;
    return {};
}

void ProfileCommands::ExportTeamProfile()
{
    // The toolbar button runs with no team shown too: there is nothing to export then.
    if (!session_.isOpen() || teams_.selectedTeamRecNo() == 0)
        return;
    if (session_.teamDirty() && !saving_.promptSaveChanges(QStringLiteral("Save Changes First?"), false))
        return;
    const QString code = codeOf(teams_.selectedTeamRecNo());
    // The team's code in lower case is the suggested name: code "ABC" offers "abc".
    FileDialogRequest request =
        profileDialog(QStringLiteral("Export Team Profile"), league_.leagueDirectory(), code.toLower());
    request.defaultSuffix = QString::fromLatin1(ProfileExtension);
    const auto path = dialogs().saveFile(window(), request, session_.league());
    // No path means nothing was chosen, and the export ends without a message.
    if (!path)
        return;

    // Record numbers are gathered in the order of the roster rows, and the profile is built from
    // that order.
    std::vector<int> roster;
    for (const RosterEntry& row : roster_.rosterRows())
        roster.push_back(row.recNo);
    // Reading the team, building the profile and writing it all sit in the one try, so a failure
    // in any of them ends in the warning and never reaches the success message.
    try {
        const League& league = session_.league();
        const TeamProfileRecord profile = buildTeamProfile(league, league.readTeam(session_.currentTeamRecNo()),
                                                           toCp1252(code), league_.leagueRecord().LeagueName(), roster);
        writeTeamProfile(fileName(*path), profile);
    } catch (const std::exception& e) {
        warn(window(), QStringLiteral("Error exporting team profile.\n") + errorText(e));
        return;
    }
    inform(window(), QStringLiteral("Team profile for ") + code + QStringLiteral(" was exported successfully."));
}

void ProfileCommands::ImportTeamProfiles()
{
    if (!session_.isOpen())
        return;
    if (session_.teamDirty()
        && !saving_.promptSaveChanges(QStringLiteral("If you do not save your changes first, any changes to team "
                                                   "data will be lost.  Save changes now?"),
                                    true))
        return;
    const auto files =
        dialogs().openFiles(window(), profileDialog(QStringLiteral("Import Team Profile"), league_.leagueDirectory(), {}));
    if (!files || files->isEmpty())
        return;

    // Handed to the import as its way to ask about differing league names; a Yes returns true.
    // Both names arrive in code page 1252 and are converted for display.
    auto importAnyway = [this](const std::string& leagueName, const std::string& profileLeague) {
        return askYesNo(window(), QStringLiteral("Current league name does not match the league name in the import "
                                                 "file.\nLeague file:  ")
                                      + fromCp1252(leagueName) + QStringLiteral("\nImport file:    ")
                                      + fromCp1252(profileLeague) + QStringLiteral("\n\nImport anyway?"));
    };
    // Each file stands alone: one that cannot be read, names an unknown team or is declined does
    // not stop those after it.
    for (const QString& path : *files) {
        const ProfileImportResult r =
            ImportTeamProfile(session_.league(), fileName(path), league_.leagueRecord().LeagueName(), importAnyway);
        switch (r.code) {
        case ProfileImported:
            // The team shown is read again; another team is shown instead.
            if (teams_.selectedTeamRecNo() == r.teamRecNo)
                teams_.showTeamAgain();
            else
                teams_.selectTeam(r.teamRecNo);
            // Success is announced only for a single file. With three files, failures still get
            // their own warnings, but successes pass without a box each.
            if (files->size() == 1)
                inform(window(), QStringLiteral("Team profile for ") + codeOf(r.teamRecNo)
                                     + QStringLiteral(" was imported successfully."));
            break;
        case ProfileUnreadable:
            warn(window(), QStringLiteral("Error opening import file ") + path + QStringLiteral(".\n")
                               + QString::fromStdString(r.errText));
            break;
        case ProfileTeamMissing:
            warn(window(), QStringLiteral("Team code ") + fromCp1252(upToFirstNul(r.profileCode))
                               + QStringLiteral(" could not be found in TEAMV3.DAT.  Import failed."));
            break;
        default:  // declined: the next file
            break;
        }
    }
    // Comes after the loop whatever the results were, so it says the run is over, not that every
    // file went in.
    dialogs().message(window(), QStringLiteral("Finished"), Buttons::OK, Icon::None);
}

void ProfileCommands::PrintTeamProfile()
{
    // The toolbar button runs with no team shown too: there is no profile then.
    if (!session_.isOpen() || session_.currentTeamRecNo() == 0)
        return;
    const ProfileSheet sheet =
        profileSheet(saving_.shownTeamForm(), toCp1252(league_.leagueName()), league_.leagueRecord(), roster_.roster(),
                     roster_.shownLines(), roster_.goalieList(), session_.league().readTeam(session_.currentTeamRecNo()));
    const QString name = fromCp1252(trimBlanks(sheet.city + " " + sheet.nickname)) + QStringLiteral(" Team Profile");
    // The callback holds the sheet by reference, so it is valid only until this method returns and
    // must not be kept for later printing.
    printDocument(window(), session_.printer(), session_.league(), name, [&sheet](vkr::Printer& p) { vkr::PrintTeamProfile(p, sheet); });
}

} // namespace vkr::ui
