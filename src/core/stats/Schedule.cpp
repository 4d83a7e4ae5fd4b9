/*
 * Converts between the schedule file's records and the seven-text rows of the grid. Loading reads
 * the game records in one call and trims each field. Saving checks that the rows fit, builds every
 * record in memory and only then writes them as one range. Both directions start at record 2 and
 * keep file order, so a row returns to the record it came from as long as the caller keeps the
 * order.
 */
#include "Schedule.h"

#include "common/LeagueEdit.h"
#include "common/RecordFile.h"
#include "common/TextRoutines.h"

#include <cstdio>
#include <stdexcept>

namespace vkr {

namespace {


// The text trimmed, cut or blank-filled to width, then a NUL.
std::string padded(const std::string& text, std::size_t width)
{
    std::string out = trimBlanks(text).substr(0, width);
    out.resize(width, ' ');
    return out + '\0';
}

// A field without a NUL is used whole, since find then gives npos and substr takes everything.
std::string shown(const std::string& field) { return trimBlanks(field.substr(0, field.find('\0'))); }

} // namespace

ScheduleRow scheduleRowFromRecord(const ScheduleRecord& rec)
{
    return {shown(rec.CMA()),         shown(rec.HomeCode()), shown(rec.HomeScore()),  shown(rec.VisitorCode()),
            shown(rec.VisitorScore()), shown(rec.Rest()),    shown(rec.Description())};
}

ScheduleRecord scheduleRecordFromRow(int row, const ScheduleRow& c)
{
    ScheduleRecord rec;
    char number[8];
    // The remainder keeps the number within four characters: row 12 gives two blanks and 12, row
    // 10000 gives three blanks and 0.
    std::snprintf(number, sizeof number, "%4d", row % 10000);
    rec.setGameNo(std::string(number) + std::string(2, '\0'));
    rec.setCMA(c[0].empty() ? " " : c[0].substr(0, 1));
    rec.setHomeCode(padded(c[1], 3));
    rec.setHomeScore(padded(c[2], 2));
    rec.setVisitorCode(padded(c[3], 3));
    rec.setVisitorScore(padded(c[4], 2));
    rec.setRest(padded(c[5], 2));
    rec.setDescription(padded(c[6], 8));
    rec.setReserved33(" ");
    rec.setReserved34(" ");
    rec.setReserved35(" ");
    return rec;
}

std::vector<ScheduleRow> loadSchedule(const RecordFile& schedule)
{
    const std::int64_t records = schedule.recordsInFile();
    std::vector<ScheduleRow> rows;
    // With no game record there is nothing to read, and records - 1 below must not turn negative
    // before its cast to an unsigned size.
    if (records < 2)
        return rows;
    std::vector<ScheduleRecord> recs(static_cast<std::size_t>(records - 1));
    schedule.readRecords<ScheduleRecord>(2, recs);
    rows.reserve(recs.size());
    for (const ScheduleRecord& r : recs)
        rows.push_back(scheduleRowFromRecord(r));
    return rows;
}

void saveSchedule(RecordFile& schedule, const std::vector<ScheduleRow>& rows)
{
    if (rows.empty())
        return;
    // Record 1 is not a game, so a file of 83 records takes at most 82 rows. Fewer rows are
    // accepted and leave the later records as they are.
    if (static_cast<std::int64_t>(rows.size()) > schedule.recordsInFile() - 1)
        throw FileError(FileError::Kind::PastEnd, schedule.path(), "The schedule holds fewer games than the grid.");
    std::vector<ScheduleRecord> recs;
    recs.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        recs.push_back(scheduleRecordFromRow(static_cast<int>(r) + 1, rows[r]));
    // The records are written as they lie in memory, which relies on a ScheduleRecord occupying
    // exactly Size bytes with no padding between neighbours.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(recs.data()),
                                              recs.size() * ScheduleRecord::Size);
    editFiles([&](LeagueEdit& edit) { edit.writeRange(schedule, 2, bytes); });
}

} // namespace vkr
