// SCHEDULE.DAT through the schedule page's rows: what loads, the bytes a
// save writes, and the records it never touches.
#include "stats/Schedule.h"

#include "TempDir.h"
#include "common/FileIo.h"
#include "common/IoFaults.h"
#include "common/RecordFile.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace vkr;

namespace {

// The size is passed explicitly because a record holds NULs, at which a conversion from a plain C
// string would stop.
std::string bytesOf(const ScheduleRecord& r)
{
    return std::string(reinterpret_cast<const char*>(r.bytes().data()), ScheduleRecord::Size);
}

TEST(Schedule, SavedBytesFollowTheCells)
{
    struct Case {
        int row;
        ScheduleRow cells;
        std::string bytes;
    };
    // Built by count, since a "\0" literal converted to std::string would come out empty and
    // shorten the expected bytes.
    const std::string nul(1, '\0');
    // Each expected string adds up to 36 bytes, with the row number right-aligned in the first
    // four. Text cells are trimmed, then cut or padded to their width: " 3 " becomes "3 ", "123"
    // becomes "12" and "TORONTO" becomes "TOR". An empty cell is stored as blanks.
    const Case cases[] = {
        {1, {"", "AB", "7", "BOS", "", " 3 ", "Final"},
         "   1" + nul + nul + " " + "AB " + nul + "7 " + nul + "BOS" + nul + "  " + nul + "3 " + nul + "Final   " + nul
             + "   "},
        {12, {"CMA", "TORONTO", "123", "X", "1", "", "A long description"},
         "  12" + nul + nul + "C" + "TOR" + nul + "12" + nul + "X  " + nul + "1 " + nul + "  " + nul + "A long d" + nul
             + "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(bytesOf(scheduleRecordFromRow(c.row, c.cells)), c.bytes);
    }
}

TEST(Schedule, LoadAndSaveTouchOnlyTheWholeGameRecords)
{
    vkrtest::TempDir dir;
    const std::string path = dir.file("SCHEDULE.DAT");
    // Record 1, ten games, and 20 bytes of a partial record.
    std::string file(36, 'h');
    // The third cell carries the game number, so a record read from or written to the wrong place
    // shows up.
    for (int g = 1; g <= 10; ++g)
        file += bytesOf(scheduleRecordFromRow(g, {"C", "AAA", std::to_string(g), "BBB", "2", "", "Desc"}));
    // The file is now 416 bytes: 36 of header, 360 of games and a tail too short to be a record,
    // so ten rows are expected.
    file += std::string(20, 'p');
    vkrtest::writeAll(path, file);

    RecordFile f;
    f.open(path, ScheduleRecord::Size);
    std::vector<ScheduleRow> rows = loadSchedule(f);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[6], (ScheduleRow{"C", "AAA", "7", "BBB", "2", "", "Desc"}));

    // An unedited save rewrites the same bytes; an edit changes only its record.
    saveSchedule(f, rows);
    EXPECT_EQ(vkrtest::readAll(path), file);
    rows[2][0] = "M";
    saveSchedule(f, rows);
    std::string expected = file;
    // rows[2] is game 3. Its record starts at 36 * 3 = 108, after the header and two games, and
    // the first cell sits 6 bytes in.
    expected[36 * 3 + 6] = 'M';
    EXPECT_EQ(vkrtest::readAll(path), expected);

    // More rows than the file holds: refused, nothing written.
    rows.push_back({});
    // Eleven rows against ten whole records; the 20-byte tail does not count as room.
    EXPECT_THROW(saveSchedule(f, rows), FileError);
    EXPECT_EQ(vkrtest::readAll(path), expected);
}

TEST(Schedule, AWriteThatFailsPartWayPutsBackEveryGame)
{
    // The system wrote the first games of the one write, then failed: what
    // it had written must not stay.
    vkrtest::TempDir dir;
    const std::string path = dir.file("SCHEDULE.DAT");
    std::string file(36, 'h');
    for (int g = 1; g <= 10; ++g)
        file += bytesOf(scheduleRecordFromRow(g, {"C", "AAA", std::to_string(g), "BBB", "2", "", "Desc"}));
    vkrtest::writeAll(path, file);
    RecordFile f;
    f.open(path, ScheduleRecord::Size);
    std::vector<ScheduleRow> rows = loadSchedule(f);
    for (ScheduleRow& r : rows)
        r[0] = "M";

    // Set while the hook does its own write, so that the hook lets that write through instead of
    // answering it with another.
    bool scribbling = false;
    std::string failed;
    {
        // Acts once, on the first write to the schedule. Afterwards failed is set, so the writes
        // that put the old bytes back go through. The enclosing block removes the hook before the
        // file is checked.
        io::ScopedFaultHook partWay([&](io::Step step, const std::string& p) {
            if (step != io::Step::Write || p != path || scribbling || !failed.empty())
                return 0;
            scribbling = true;
            FileHandle h = FileHandle::open(path, FileHandle::Write);
            // 108 bytes from offset 36 overwrite games 1 to 3 and leave the header alone.
            h.writeAt(36, std::vector<std::uint8_t>(3 * 36, 'M'));
            h.close();
            scribbling = false;
            failed = p;
            return EIO;
        });
        try {
            saveSchedule(f, rows);
            ADD_FAILURE() << "the save went through";
        } catch (const FileError& e) {
            EXPECT_EQ(e.path(), path);
        }
    }
    EXPECT_EQ(failed, path);
    EXPECT_EQ(vkrtest::readAll(path), file);
    EXPECT_EQ(vkrtest::folderBytes(dir.path()).size(), 1u) << "something was left beside the schedule";
}

TEST(Schedule, AFileWithoutGamesLoadsNoRows)
{
    vkrtest::TempDir dir;
    const std::string path = dir.file("SCHEDULE.DAT");
    // One 36-byte header record and 17 bytes over, which is less than a game.
    vkrtest::writeAll(path, std::string(53, 'x'));
    RecordFile f;
    f.open(path, ScheduleRecord::Size);
    EXPECT_TRUE(loadSchedule(f).empty());
}

} // namespace
