#pragma once
// The one list of the main window's menu entries: every menu, sub-menu,
// item and separator of its menu bar and of its two pop-up menus, with the
// objectName each is built under. The menus build from this list, the menu
// rules name their items by it and the command families connect by it, so a
// misspelt entry does not compile and a missing one fails at once.

#include <QString>
#include <vector>

namespace vkr {

// Named after the entry's objectName without its "mnu" prefix.
enum class CommandId {
    // File
    File, FileOpen, FileSave, Backup, FileSep1, FileImport, FileExport, FileStats, FileTmStats,
    FileSortTeam, FileSortTeamCity, FileSortTeamDiv,
    FileSortPlyr, FileSortPlyrAlphaLg, FileSortPlyrAlphaTm, FileSortPlyrPosLg, FileSortPlyrPosTm,
    FileSortPlyrPtsReal, FileSortPlyrPtsVESK,
    FileSep2, FileProtect, FileEnable, ImportBatch, NewSeason,
    FileSep3, FilePrint, FilePrtset, FileSep4,
    FilePath,  // the recent leagues, an array: index 1 .. RecentLeagues::MaxEntries
    FileSep5, FileExit,
    // Edit
    Edit, EditAlign, EditRecords, EditSep1, EditCode, EditPlyr, EditSep2, EditUndo,
    // Tools
    Tool, ToolRoster, ToolRel, ToolRelTeam, ToolRelLeague, ToolPool, Rerate, ToolSep1,
    ToolNew, ToolDel, ToolDelTeam, ToolDelTeamRel, ToolDelTeamDel, ToolDelLeague,
    ToolClear, ToolClearTeam, ToolClearLeague, ToolSep2,
    ToolZero, ToolZeroTeam, ToolZeroLeague, ToolPDel, ToolSep3,
    ToolUsage, ToolTmUsage, ToolTmUsageTotal, ToolTmUsageRemain, ToolFatigue, ToolSep4,
    Stats, Brevix, FTP,
    // Options
    Opt, OptAutosave, OptIgnore, OptIgnoreErr,
    // Help
    Help, WebHelp, HelpSep1, HelpAbout,
    // The pop-up menus of the roster and lines grids
    Plyr, PlyrStats, PlyrActive, Maxed, PlyrEdit, PlyrSep1, PlyrZero, PlyrRelease, PlyrDelete,
    Lines, LinesStats, LinesEdit, LinesClear,
};

// One built entry: an id, and for the arrays the 1-based element.
struct CommandRef {
    CommandId id;
    int index = 0;  // 0 for an entry that is not an array
    bool operator==(const CommandRef&) const = default;
};

// The entry's objectName ("mnuFileOpen", "mnuFilePath_3"). Throws
// std::out_of_range for an id outside the list, an array id without an
// index inside its bounds, or an index on an entry that is not an array.
QString commandObjectName(CommandId id, int index = 0);
// The number of elements of an array entry; 0 for a single entry.
int commandArraySize(CommandId id);
// Every entry, array elements one by one, in list order.
const std::vector<CommandRef>& allCommands();

} // namespace vkr
