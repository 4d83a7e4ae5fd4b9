#pragma once
// Every data record of a league file read or written in one go, for tools
// that change the whole league: one read and one write instead of one per
// record, and nothing written before everything has been read.

#include "FileSetReplace.h"
#include "League.h"

#include <optional>
#include <span>
#include <vector>

namespace vkr {

// Records 2 .. count + 1 of each file.
std::vector<PlayerRecord> readAllPlayers(const League& league);
std::vector<PlayerIndexRecord> readAllIndex(const League& league);
std::vector<TeamRecord> readAllTeams(const League& league);

// New data records for whole league files; a file given none is left alone.
// Each given vector holds exactly the records read above, in their order.
struct WholeFileRecords {
    const std::vector<PlayerRecord>* players = nullptr;
    const std::vector<PlayerIndexRecord>* index = nullptr;
    const std::vector<TeamRecord>* teams = nullptr;
    // A new team count for TEAMV3.DAT's header, put in place in the same set
    // (records past it stay in the file).
    std::optional<int> numTeams = std::nullopt;
};

// Writes the given files anew (headers, records past the count and any tail
// carried over byte for byte) and puts them in place together through the
// crash-safe replacement, then opens the league again on them. An in-place
// write cut short by a crash would leave some records new and some old.
// Failures throw as replaceAndReopen does.
void replaceWholeFiles(League& league, const WholeFileRecords& records,
                       ReplaceSteps& steps = systemReplaceSteps());

// Replaces the files, then opens the league again on whatever is in place:
// the new set, or the old one when the replacement could go back. A
// ReplaceError that did not commit is thrown on (the league is open on the
// old files; it is not opened again when one of them is no longer the file at
// its name, see LeagueEdit's opened); one that committed has been finished by
// the open, so this returns normally. When even the open fails its error is
// thrown and the league is left closed.
void replaceAndReopen(League& league, std::span<const FileReplacement> files,
                      ReplaceSteps& steps = systemReplaceSteps());

} // namespace vkr
