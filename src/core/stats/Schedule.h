#pragma once
// The schedule page's rows and SCHEDULE.DAT: record 1 is never touched, the
// games are records 2 to the last whole record, and grid row r is record
// r + 1. A partial record at the end is neither shown nor written, and the
// file never changes length.

#include "common/ScheduleRecord.h"

#include <array>
#include <string>
#include <vector>

namespace vkr {

class RecordFile;

// The seven columns: C/M/A, Home, Sc, Visitor, Score, Rest, Desc.
inline constexpr int ScheduleColumns = 7;
inline constexpr std::array<const char*, ScheduleColumns> ScheduleHeaders = {"C/M/A", "Home",  "Sc",  "Visitor",
                                                                              "Score", "Rest", "Desc"};
// The most characters each column's cell takes.
inline constexpr std::array<int, ScheduleColumns> ScheduleCellLimits = {1, 3, 2, 3, 2, 2, 8};

using ScheduleRow = std::array<std::string, ScheduleColumns>;  // Windows-1252 texts

// A record's fields as the grid shows them: before the first NUL, trimmed.
ScheduleRow scheduleRowFromRecord(const ScheduleRecord& rec);
// The record grid row `row` (from 1) is saved as: C/M/A cut or blank-filled to
// one character; the other texts trimmed, cut to their field and blank-filled,
// then a NUL; GameNo the row number right-aligned in four and two NULs; the
// reserved bytes one blank each.
ScheduleRecord scheduleRecordFromRow(int row, const ScheduleRow& cells);

// Every game of the open schedule file (throws FileError on a failed read).
std::vector<ScheduleRow> loadSchedule(const RecordFile& schedule);
// Writes every row to its record in one write, after all of them are built,
// through the write batch: a write that fails, even part way, puts back every
// game. Rows beyond the file's whole records are refused before anything is
// written.
void saveSchedule(RecordFile& schedule, const std::vector<ScheduleRow>& rows);

} // namespace vkr
