/*
 * Turns command ids into the objectNames of the menu entries, and lists the entries with arrays
 * expanded to their elements. Everything rests on one constant table that is indexed by the id's
 * numeric value, so the table's order and length are checked while compiling. Name and size
 * look-ups both go through entryOf, which refuses values outside the table. The flat list is built
 * from the same table and pairs ids with indexes in the form commandObjectName accepts, so a
 * caller can pass each pair straight on to get its name.
 */
#include "CommandId.h"

#include "RecentLeagues.h"

#include <iterator>
#include <stdexcept>
#include <string>

namespace vkr {

namespace {

// One row of the table. The size does more than count: it decides which indexes commandObjectName
// accepts for the id and how many references allCommands makes from the row.
struct Entry {
    CommandId id;
    // Points at a string literal, so it stays valid for the whole run and the table can be a
    // compile-time constant. For an array this is the stem, to which the element number is added.
    const char* objectName;
    int arraySize;  // 0: a single entry
};

// In enum order: the look-up indexes by the id's value (checked below at
// compile time).
constexpr Entry Entries[] = {
    {CommandId::File, "mnuFile", 0},
    {CommandId::FileOpen, "mnuFileOpen", 0},
    {CommandId::FileSave, "mnuFileSave", 0},
    {CommandId::Backup, "mnuBackup", 0},
    {CommandId::FileSep1, "mnuFileSep1", 0},
    {CommandId::FileImport, "mnuFileImport", 0},
    {CommandId::FileExport, "mnuFileExport", 0},
    {CommandId::FileStats, "mnuFileStats", 0},
    {CommandId::FileTmStats, "mnuFileTmStats", 0},
    {CommandId::FileSortTeam, "mnuFileSortTeam", 0},
    {CommandId::FileSortTeamCity, "mnuFileSortTeamCity", 0},
    {CommandId::FileSortTeamDiv, "mnuFileSortTeamDiv", 0},
    {CommandId::FileSortPlyr, "mnuFileSortPlyr", 0},
    {CommandId::FileSortPlyrAlphaLg, "mnuFileSortPlyrAlphaLg", 0},
    {CommandId::FileSortPlyrAlphaTm, "mnuFileSortPlyrAlphaTm", 0},
    {CommandId::FileSortPlyrPosLg, "mnuFileSortPlyrPosLg", 0},
    {CommandId::FileSortPlyrPosTm, "mnuFileSortPlyrPosTm", 0},
    {CommandId::FileSortPlyrPtsReal, "mnuFileSortPlyrPtsReal", 0},
    {CommandId::FileSortPlyrPtsVESK, "mnuFileSortPlyrPtsVESK", 0},
    {CommandId::FileSep2, "mnuFileSep2", 0},
    {CommandId::FileProtect, "mnuFileProtect", 0},
    {CommandId::FileEnable, "mnuFileEnable", 0},
    {CommandId::ImportBatch, "mnuImportBatch", 0},
    {CommandId::NewSeason, "mnuNewSeason", 0},
    {CommandId::FileSep3, "mnuFileSep3", 0},
    {CommandId::FilePrint, "mnuFilePrint", 0},
    {CommandId::FilePrtset, "mnuFilePrtset", 0},
    {CommandId::FileSep4, "mnuFileSep4", 0},
    {CommandId::FilePath, "mnuFilePath", RecentLeagues::MaxEntries},
    {CommandId::FileSep5, "mnuFileSep5", 0},
    {CommandId::FileExit, "mnuFileExit", 0},
    {CommandId::Edit, "mnuEdit", 0},
    {CommandId::EditAlign, "mnuEditAlign", 0},
    {CommandId::EditRecords, "mnuEditRecords", 0},
    {CommandId::EditSep1, "mnuEditSep1", 0},
    {CommandId::EditCode, "mnuEditCode", 0},
    {CommandId::EditPlyr, "mnuEditPlyr", 0},
    {CommandId::EditSep2, "mnuEditSep2", 0},
    {CommandId::EditUndo, "mnuEditUndo", 0},
    {CommandId::Tool, "mnuTool", 0},
    {CommandId::ToolRoster, "mnuToolRoster", 0},
    {CommandId::ToolRel, "mnuToolRel", 0},
    {CommandId::ToolRelTeam, "mnuToolRelTeam", 0},
    {CommandId::ToolRelLeague, "mnuToolRelLeague", 0},
    {CommandId::ToolPool, "mnuToolPool", 0},
    {CommandId::Rerate, "mnuRerate", 0},
    {CommandId::ToolSep1, "mnuToolSep1", 0},
    {CommandId::ToolNew, "mnuToolNew", 0},
    {CommandId::ToolDel, "mnuToolDel", 0},
    {CommandId::ToolDelTeam, "mnuToolDelTeam", 0},
    {CommandId::ToolDelTeamRel, "mnuToolDelTeamRel", 0},
    {CommandId::ToolDelTeamDel, "mnuToolDelTeamDel", 0},
    {CommandId::ToolDelLeague, "mnuToolDelLeague", 0},
    {CommandId::ToolClear, "mnuToolClear", 0},
    {CommandId::ToolClearTeam, "mnuToolClearTeam", 0},
    {CommandId::ToolClearLeague, "mnuToolClearLeague", 0},
    {CommandId::ToolSep2, "mnuToolSep2", 0},
    {CommandId::ToolZero, "mnuToolZero", 0},
    {CommandId::ToolZeroTeam, "mnuToolZeroTeam", 0},
    {CommandId::ToolZeroLeague, "mnuToolZeroLeague", 0},
    {CommandId::ToolPDel, "mnuToolPDel", 0},
    {CommandId::ToolSep3, "mnuToolSep3", 0},
    {CommandId::ToolUsage, "mnuToolUsage", 0},
    {CommandId::ToolTmUsage, "mnuToolTmUsage", 0},
    {CommandId::ToolTmUsageTotal, "mnuToolTmUsageTotal", 0},
    {CommandId::ToolTmUsageRemain, "mnuToolTmUsageRemain", 0},
    {CommandId::ToolFatigue, "mnuToolFatigue", 0},
    {CommandId::ToolSep4, "mnuToolSep4", 0},
    {CommandId::Stats, "mnuStats", 0},
    {CommandId::Brevix, "mnuBrevix", 0},
    {CommandId::FTP, "mnuFTP", 0},
    {CommandId::Opt, "mnuOpt", 0},
    {CommandId::OptAutosave, "mnuOptAutosave", 0},
    {CommandId::OptIgnore, "mnuOptIgnore", 0},
    {CommandId::OptIgnoreErr, "mnuOptIgnoreErr", 0},
    {CommandId::Help, "mnuHelp", 0},
    {CommandId::WebHelp, "mnuWebHelp", 0},
    {CommandId::HelpSep1, "mnuHelpSep1", 0},
    {CommandId::HelpAbout, "mnuHelpAbout", 0},
    {CommandId::Plyr, "mnuPlyr", 0},
    {CommandId::PlyrStats, "mnuPlyrStats", 0},
    {CommandId::PlyrActive, "mnuPlyrActive", 0},
    {CommandId::Maxed, "mnuMaxed", 0},
    {CommandId::PlyrEdit, "mnuPlyrEdit", 0},
    {CommandId::PlyrSep1, "mnuPlyrSep1", 0},
    {CommandId::PlyrZero, "mnuPlyrZero", 0},
    {CommandId::PlyrRelease, "mnuPlyrRelease", 0},
    {CommandId::PlyrDelete, "mnuPlyrDelete", 0},
    {CommandId::Lines, "mnuLines", 0},
    {CommandId::LinesStats, "mnuLinesStats", 0},
    {CommandId::LinesEdit, "mnuLinesEdit", 0},
    {CommandId::LinesClear, "mnuLinesClear", 0},
};

// Compares each row's id with the row's own position. Two swapped rows, or one left out in the
// middle, give a mismatch at the first row affected; without this check entryOf would quietly
// return the name of a different command.
constexpr bool inEnumOrder()
{
    for (std::size_t i = 0; i < std::size(Entries); ++i)
        if (static_cast<std::size_t>(Entries[i].id) != i)
            return false;
    return true;
}
// A new id needs its row at the same place in the table as in the enum, otherwise the build stops
// here.
static_assert(inEnumOrder(), "the entries must follow the order of CommandId");
// The order check alone would pass a table that merely ends too early, since the rows present
// would still match. Tying the length to the last enumerator closes that gap. LinesClear therefore
// has to stay last in the enum; an id added behind it must take its place in this expression.
static_assert(static_cast<std::size_t>(CommandId::LinesClear) + 1 == std::size(Entries),
              "every CommandId needs its entry");

// Finds the row by direct indexing, with no search. The returned reference is into the constant
// table and does not expire.
const Entry& entryOf(CommandId id)
{
    // The conversion to an unsigned type turns a negative id into a very large number, so the
    // single upper-bound test below refuses both ends of the range.
    const auto n = static_cast<std::size_t>(id);
    if (n >= std::size(Entries))
        throw std::out_of_range("no menu entry has the command id " + std::to_string(n));
    return Entries[n];
}

} // namespace

// The two kinds of entry have opposite index rules: a single entry takes only 0, an array only 1
// and up. The default index of 0 thus suits single entries, while asking for an array's name
// without an index throws.
QString commandObjectName(CommandId id, int index)
{
    const Entry& e = entryOf(id);
    if (e.arraySize == 0) {
        if (index != 0)
            throw std::out_of_range(std::string(e.objectName) + " is not an array; index "
                                    + std::to_string(index) + " asked for");
        return QString::fromLatin1(e.objectName);
    }
    // Elements count from 1, so arraySize itself is a valid index and 0 is not.
    if (index < 1 || index > e.arraySize)
        throw std::out_of_range(std::string(e.objectName) + " has elements 1 to " + std::to_string(e.arraySize)
                                + "; element " + std::to_string(index) + " asked for");
    // The stem fills the first marker and the number the second: mnuFilePath with index 3 gives
    // mnuFilePath_3.
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(e.objectName)).arg(index);
}

// An id outside the table throws here as well, so a result of 0 always means a known single entry.
int commandArraySize(CommandId id) { return entryOf(id).arraySize; }

const std::vector<CommandRef>& allCommands()
{
    // Built on the first call and kept for the rest of the run. Later calls return the same
    // vector, so references to it stay valid.
    static const std::vector<CommandRef> all = [] {
        std::vector<CommandRef> out;
        for (const Entry& e : Entries) {
            // A single entry gives one reference with index 0 and the loop below does not run for
            // it. An array gives references 1 to arraySize and none with index 0, which
            // commandObjectName would refuse.
            if (e.arraySize == 0)
                out.push_back({e.id, 0});
            for (int i = 1; i <= e.arraySize; ++i)
                out.push_back({e.id, i});
        }
        return out;
    }();
    return all;
}

} // namespace vkr
