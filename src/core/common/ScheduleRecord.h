#pragma once
// SCHEDULE.DAT record (36 bytes). Record 1 is never read or written; the games
// are the whole records from 2 on (RecordFile::recordsInFile). Bytes after the
// last whole record are no game: a partial record cannot be shown, and saving
// it would lengthen the file.

#include "FixedRecord.h"

namespace vkr {

class ScheduleRecord : public FixedRecord<36> {
public:
    using FixedRecord::FixedRecord;
    VK_TEXT(GameNo, 0, 6)
    VK_TEXT(CMA, 6, 1)
    VK_TEXT(HomeCode, 7, 4)
    VK_TEXT(HomeScore, 11, 3)
    VK_TEXT(VisitorCode, 14, 4)
    VK_TEXT(VisitorScore, 18, 3)
    VK_TEXT(Rest, 21, 3)
    VK_TEXT(Description, 24, 9)
    VK_TEXT(Reserved33, 33, 1)
    VK_TEXT(Reserved34, 34, 1)
    VK_TEXT(Reserved35, 35, 1)
};

} // namespace vkr
