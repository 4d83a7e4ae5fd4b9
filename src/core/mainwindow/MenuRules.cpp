/*
 * Works out from a snapshot of the window's state what an opening menu enables and checks.
 * MenuOpeningRules picks the list for one menu and returns it without touching the menu itself, so
 * the caller has to apply the marks. MenusWithRules names the menus that have a branch there, and
 * the two must be changed together.
 */
#include "MenuRules.h"

namespace vkr {

namespace {

// The items that act on the shown team; the Edit menu marks them too.
void addTeamToolItems(std::vector<MenuItemMarks>& out, bool teamSelected)
{
    // The empty last value means the item carries no check mark, which differs from false, a mark
    // that is cleared.
    for (CommandId item : {CommandId::ToolDelTeam, CommandId::ToolRelTeam, CommandId::ToolClearTeam})
        out.push_back({item, teamSelected, {}});
}

} // namespace

std::vector<MenuItemMarks> MenuOpeningRules(CommandId menu, const MenuState& s)
{
    // Unsaved changes in either the team or the league are enough to enable Save and Undo.
    const bool dirty = s.teamDirty || s.leagueDirty;
    std::vector<MenuItemMarks> out;
    if (menu == CommandId::File) {
        out = {
            {CommandId::FileSave, dirty, {}},
            {CommandId::FileExport, s.teamSelected, {}},
            {CommandId::FileSortTeam, !s.functionsLocked, {}},
            {CommandId::FileSortPlyr, !s.functionsLocked, {}},
            {CommandId::FileProtect, true, s.requirePassword},
            {CommandId::FileEnable, s.functionsLocked, {}},
            {CommandId::FilePrint, s.teamSelected, {}},
        };
    } else if (menu == CommandId::Edit) {
        out = {
            {CommandId::EditCode, s.teamSelected, {}},
            {CommandId::EditUndo, dirty, {}},
        };
        addTeamToolItems(out, s.teamSelected);
    } else if (menu == CommandId::Tool) {
        addTeamToolItems(out, s.teamSelected);
        out.push_back({CommandId::ToolUsage, s.teamSelected, {}});
        out.push_back({CommandId::ToolTmUsage, s.teamSelected, {}});
    } else if (menu == CommandId::Opt) {
        out = {
            {CommandId::OptAutosave, true, s.autoSave},
            {CommandId::OptIgnore, true, s.ignoreWarnings},
            {CommandId::OptIgnoreErr, true, s.ignoreErrors},
        };
    }
    // A menu without a branch above gets an empty list.
    return out;
}

const std::vector<CommandId>& MenusWithRules()
{
    static const std::vector<CommandId> menus = {CommandId::File, CommandId::Edit, CommandId::Tool, CommandId::Opt};
    return menus;
}

} // namespace vkr
