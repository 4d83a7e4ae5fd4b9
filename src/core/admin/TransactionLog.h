#pragma once
// The transaction log while it is being recorded: open from the start of a
// recording to its end, every entry written at the file's end at once, and
// a log that received nothing deleted when the recording stops.

#include "common/FileIo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vkr {

class TransactionLog {
public:
    TransactionLog() = default;
    ~TransactionLog() = default;
    TransactionLog(const TransactionLog&) = delete;
    TransactionLog& operator=(const TransactionLog&) = delete;

    // The log of the league in dir (an existing file of that name in another
    // letter case is taken).
    static std::string pathIn(const std::string& leagueDir);

    // Opens path for recording, created when missing; discardOld deletes a
    // file already there first. Throws FileError.
    void start(const std::string& path, bool discardOld);
    bool isRecording() const { return file_.isOpen(); }
    const std::string& path() const { return path_; }

    // Appends the entry's bytes at the end of the file. Throws FileError; the
    // entries written before stay.
    void write(std::string_view entry);

    // Closes the log and deletes it when it is empty. Returns its length.
    // Throws FileError when the file cannot be closed or deleted; the log
    // is closed all the same.
    std::int64_t stop();

private:
    FileHandle file_;
    std::string path_;
};

} // namespace vkr
