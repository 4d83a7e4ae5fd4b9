/*
 * Keeps one append-only log file open between start and stop, and removes it at the end if it
 * stayed empty. Entries written while nothing is being recorded are dropped silently.
 */
#include "TransactionLog.h"

#include "TransactionEntries.h"
#include "common/LeagueDir.h"

namespace vkr {

std::string TransactionLog::pathIn(const std::string& leagueDir)
{
    return findLeagueFile(leagueDir, TransactionLogName).path;
}

void TransactionLog::start(const std::string& path, bool discardOld)
{
    // A recording still running is finished first, which also deletes its file if empty.
    if (file_.isOpen())
        stop();
    if (discardOld)
        removeFile(path);
    // Append: every entry goes to the end, whatever else wrote there.
    file_ = FileHandle::open(path, FileHandle::Read | FileHandle::Write | FileHandle::Create | FileHandle::Append,
                             0644);
    path_ = path;
}

void TransactionLog::write(std::string_view entry)
{
    if (file_.isOpen())
        file_.writeAll(entry);
}

std::int64_t TransactionLog::stop()
{
    if (!file_.isOpen())
        return 0;
    // -1 marks an unknown size, distinct from 0, so a log that could not be measured is never
    // deleted as empty.
    std::int64_t length = -1;
    try {
        length = file_.size();
    } catch (const FileError&) {
        // Unknown: the log is kept.
    }
    // Moved out first, so the log counts as stopped even if close throws.
    FileHandle closing = std::move(file_);
    closing.close();
    if (length == 0)
        removeFile(path_);
    return length < 0 ? 0 : length;
}

} // namespace vkr
