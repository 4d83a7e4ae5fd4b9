#include "MenuRules.h"

namespace vkr {

namespace {

// The items that act on the shown team; the Edit menu marks them too.
void addTeamToolItems(std::vector<MenuItemMarks>& out, bool teamSelected)
{
    for (const char* name : {"mnuToolDelTeam", "mnuToolRelTeam", "mnuToolClearTeam"})
        out.push_back({name, teamSelected, {}});
}

} // namespace

std::vector<MenuItemMarks> MenuOpeningRules(const QString& menu, const MenuState& s)
{
    const bool dirty = s.teamDirty || s.leagueDirty;
    std::vector<MenuItemMarks> out;
    if (menu == u"mnuFile") {
        out = {
            {"mnuFileSave", dirty, {}},
            {"mnuFileExport", s.teamSelected, {}},
            {"mnuFileSortTeam", !s.functionsLocked, {}},
            {"mnuFileSortPlyr", !s.functionsLocked, {}},
            {"mnuFileProtect", true, s.requirePassword},
            {"mnuFileEnable", s.functionsLocked, {}},
            {"mnuFilePrint", s.teamSelected, {}},
        };
    } else if (menu == u"mnuEdit") {
        out = {
            {"mnuEditCode", s.teamSelected, {}},
            {"mnuEditUndo", dirty, {}},
        };
        addTeamToolItems(out, s.teamSelected);
    } else if (menu == u"mnuTool") {
        addTeamToolItems(out, s.teamSelected);
        out.push_back({"mnuToolUsage", s.teamSelected, {}});
        out.push_back({"mnuToolTmUsage", s.teamSelected, {}});
    } else if (menu == u"mnuOpt") {
        out = {
            {"mnuOptAutosave", true, s.autoSave},
            {"mnuOptIgnore", true, s.ignoreWarnings},
            {"mnuOptIgnoreErr", true, s.ignoreErrors},
        };
    }
    return out;
}

const std::vector<QString>& MenusWithRules()
{
    static const std::vector<QString> menus = {"mnuFile", "mnuEdit", "mnuTool", "mnuOpt"};
    return menus;
}

} // namespace vkr
