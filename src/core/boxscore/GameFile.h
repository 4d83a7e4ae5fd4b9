#pragma once
// A game file: GameRecord records of 20530 bytes with no header; record n
// (from 1) is game n and line n - 1 of the game list. A length that is not a
// whole number of records is not a game file; an empty file is one with no
// games. The file is held open (and locked) while a window shows it.

#include "GameRecord.h"

#include "common/MessageText.h"
#include "common/RecordFile.h"

#include <functional>
#include <string>
#include <vector>

namespace vkr {

// Error numbers the box-score window reports. 70 and 75 are the program's
// own; any other failure carries the system's errno.
inline constexpr int GameErrInUse = 70;    // held by another program (its lock)
inline constexpr int GameErrReadOnly = 75; // may only be read

struct GameFileError {
    int number = 0;
    std::string description; // the system's words for it
    friend bool operator==(const GameFileError&, const GameFileError&) = default;
};

// The number and words of a failed file operation.
GameFileError gameFileError(const FileError& e);

// How game files are opened. Tests replace it to play files that may only
// be read or that another program holds; an empty function restores the
// plain open.
using GameFileOpenFn = std::function<void(RecordFile& file, const std::string& path, RecordFile::Access access)>;
void setGameFileOpenSeam(GameFileOpenFn fn);
// Opens path as a file of game records through the seam; a read-write open
// creates a missing file empty.
void openThroughSeam(RecordFile& file, const std::string& path, RecordFile::Access access);

class GameFile {
public:
    static constexpr std::size_t RecordLength = GameRecord::Size;

    enum class OpenStatus { Opened, Failed, NotGameFile };
    struct OpenResult {
        OpenStatus status = OpenStatus::Failed;
        GameFileError error;  // when Failed
        MessageText message;  // what the user is told when not Opened
        bool ok() const { return status == OpenStatus::Opened; }
    };

    // Opens path for reading and writing, creating a missing file empty; a
    // file that may only be read is opened for reading. Then checks that
    // the first game can be read and that the length is whole records. On
    // any failure nothing stays open and the result carries the message,
    // which names the file by shownPath: the path in the messages' own
    // single-byte text (path itself when empty).
    OpenResult open(const std::string& path, const std::string& shownPath = {});
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }
    bool isReadOnly() const { return file_.isReadOnly(); }
    // The path as opened: the real one, in its own letter case.
    const std::string& path() const { return file_.path(); }
    // The path as messages name it.
    const std::string& shownPath() const { return shownPath_; }

    int count() const { return static_cast<int>(file_.recordsInFile()); }
    GameRecord read(int n) const { return file_.read<GameRecord>(n); }
    // Game n becomes game, as a change of the file's folder (LeagueEdit.h):
    // refused while a journal waits there, put back when it fails.
    void write(int n, const GameRecord& game);
    // Games first .. first + out.size() - 1 in one read.
    void readGames(int first, std::span<GameRecord> out) const { file_.readRecords(first, out); }

    RecordFile& file() { return file_; }

private:
    RecordFile file_;
    std::string shownPath_;
};

// The league's own game file: GAMEFILE.DAT in the league directory, in
// whatever letter case the directory holds it.
std::string leagueGameFilePath(const std::string& leagueDir);

// True when both paths name one existing file (links and "..", letter case
// as the file system sees it).
bool sameGameFile(const std::string& a, const std::string& b);

// The Open dialog's filter index after it closed: 1 when the file name, in
// capitals, holds ".DAT" anywhere in its path, else 2.
int gameFileFilterIndex(const std::string& fileName);

} // namespace vkr
