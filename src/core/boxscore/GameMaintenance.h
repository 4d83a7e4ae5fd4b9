#pragma once
// Maintenance of a game file: copying games to the end of another game file,
// removing games by rebuilding the file, changing a caption and repairing the
// player names of the league's game file. Each returns an outcome with the
// message the window shows; the window asks the questions first.
//
// Every writer reads the game again right before it writes it, so what a
// box-score builder did to its own copy of a game never reaches a file.

#include "GameFile.h"
#include "common/LeagueDir.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkr {

struct GameOutcome {
    bool ok = true;
    GameFileError error;  // when not ok
    MessageText message;  // empty text: nothing to tell
};

// What copy and move are told when the target is the file already open.
MessageText sameFileRefusal();

// Appends the games records (numbers in source, in this order) to target,
// then flushes it. A failed write cuts target back to its old length and
// the outcome carries the error. On success a copy carries its message; a
// move carries none, since the removal and its question follow.
GameOutcome copyGames(const GameFile& source, const std::vector<int>& records, GameFile& target, bool move);

// What a confirmed move is told once the games left the open file.
MessageText moveSuccess();

// "Are you SURE you want to DELETE 3 games?  Once deleted, they cannot be
// recovered." with Yes and No; moving says MOVE and moved.
MessageText removeQuestion(int count, bool move);

// The temporary file of a rebuild, beside the game file.
inline constexpr const char* GameRebuildTempName = leaguefile::GameRebuildTemp;

// Rebuilds the open file with only the games keep (record numbers in the
// order they stay): they are written to GAMEFIL~.TMP beside it, flushed, and
// the temporary file is renamed over the game file, which is then open again
// under the same path. On any failure before the rename the game file is
// untouched and still open, and the temporary file is gone. A file open for
// reading only is refused before anything is written.
GameOutcome rebuildGameFile(GameFile& file, const std::vector<int>& keep, bool move);

// A new caption as stored: blank-padded or cut to 40 characters.
std::string captionField(std::string_view answer);
// The input box's prompt for game, and its title.
MessageText captionPrompt(const GameRecord& game);
// The stored caption's text for the input box: the caption up to its first
// NUL, since an edit box cannot hold NULs.
std::string captionEditText(const GameRecord& game);
// Stores answer as the caption of game recNo, read again first. An empty
// answer changes nothing (ok, no message). A failed write changes nothing
// and carries its message.
GameOutcome changeCaption(GameFile& file, int recNo, std::string_view answer);

// A name field as the box scores expect it: the text with the blanks at both
// ends removed, followed by NULs to the field's width. NULs are not blanks.
std::string repairNameField(std::string_view field);
// Repairs the first and last names of all forty player lines.
void repairGameNames(GameRecord& game);
// Repairs every game of the league's own game file (path, see
// leagueGameFilePath; named shownPath in messages). When the window shows
// that same file, its open handle is used (the file is locked while open);
// otherwise the file is opened (a missing one created empty) and closed
// again. "Finished" on success; no league (an empty path), a file that
// cannot be opened and a failed write each carry their message.
GameOutcome fixGameFileNames(const std::string& path, const std::string& shownPath, GameFile& shown);

} // namespace vkr
