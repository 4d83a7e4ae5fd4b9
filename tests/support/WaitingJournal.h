#pragma once
// Journals left waiting in a league folder, as the program meets them after
// a kill, a failed put back or another program's doing: one the recovery
// undoes, and ones it refuses.

#include "TempDir.h"
#include "common/ChangeJournal.h"
#include "common/FileIo.h"

#include <string>
#include <vector>

namespace vkrtest {

// A change of file (in dir) cut short: its old bytes at offset 16 in the
// journal, the file half-written there. Returns the file as it was, which
// the recovery puts back.
inline std::string leaveChangeCutShort(const std::string& dir, const std::string& file = "PLAYERV2.DAT")
{
    const std::string path = dir + "/" + file;
    const std::string before = readAll(path);
    constexpr std::size_t At = 16, Length = 32;
    std::uint64_t inode = 0;
    {
        vkr::FileHandle f = vkr::FileHandle::open(path, vkr::FileHandle::Read);
        inode = f.inode();
    }
    vkr::ChangeJournal journal(dir);
    const vkr::JournalEntry entries[] = {
        vkr::JournalEntry::file(file, static_cast<std::int64_t>(before.size()), inode),
        vkr::JournalEntry::oldBytes(file, At, std::vector<std::uint8_t>(before.begin() + At, before.begin() + At + Length)),
    };
    journal.append(entries);
    std::string half = before;
    half.replace(At, Length, std::string(Length, '\x7F'));
    writeAll(path, half);
    return before;
}

// A journal the recovery refuses: its bytes are not this program's.
inline const std::string ForeignJournalBytes = "not a journal of this program";
inline void leaveForeignJournal(const std::string& dir)
{
    writeAll(dir + "/" + vkr::JournalName, ForeignJournalBytes);
}

} // namespace vkrtest
