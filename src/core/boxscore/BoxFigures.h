#pragma once
// Figures and small texts every box-score builder takes from a game record.
// They read tolerantly: a record never comes from anywhere but the game, yet
// a damaged one must give a box score, not stop it, so counts are bounded to
// the record's room, slots outside 0..19 give empty names and goal types
// outside 0..5 empty names and suffixes.

#include "boxscore/GameRecord.h"

#include <string>
#include <string_view>

namespace vkr {

// Whole minutes with at least two digits, a colon, two-digit seconds:
// 65 gives "01:05", 7200 "120:00".
std::string MinSec(long long seconds);
// MinSec appended to out: every event row of a box score writes one.
void appendMinSec(std::string& out, long long seconds);

// a / (a + b) x 100 with one decimal, the rightmost 5 characters of two
// blanks and that text ("  0.0" when a + b is 0: nothing was contested).
std::string Percent(long long a, long long b);

// A fixed text field as the box scores print it: every NUL removed,
// nothing else changed.
std::string NameText(std::string_view field);

// NumGoals or NumPenalties bounded to 0..MaxEvents.
int EventCount(std::int16_t stored);

// A number stored as text (team statistics), as a whole number; a fraction
// rounds half to even.
long long StatNumber(std::string_view text);
// The same written plain, as the "#0" pictures write it: a half rounds away
// from zero (the newspaper's power plays).
long long PlainStatNumber(std::string_view text);

// Seconds a side held the puck: its three zone times.
long long PossessionSeconds(const TeamRecord& team);
// The game's length in seconds: both sides' possession.
long long GameSeconds(const GameRecord& game);
// More than 60 minutes played (3600 seconds is none, 3601 is).
bool IsOvertime(long long gameSeconds);
// The game's minutes, halves to the even neighbour (3630 s: 60, 3690 s: 62).
long long GameMinutes(long long gameSeconds);

// The player line of slot 0..19 of one side.
GamePlayerBlock SidePlayer(const GameRecord& game, bool home, int slot);
// The line's stored last name, NULs and all, read where it lies.
std::string_view StoredLastName(const GamePlayerBlock& line);
// The line's stored last name as name text, fitted to width (appendFit).
void appendNameField(std::string& out, const GamePlayerBlock& line, int width);
// The stored last name of a side's slot as name text; empty outside 0..19.
std::string SlotLastName(const GameRecord& game, bool home, int slot);

// The goal type's name and newspaper suffix; empty outside 0..5.
std::string GoalTypeName(int type);
std::string GoalTypeSuffix(int type);

// Visiting code, "@", home code, each with its NULs removed ("AAA@BBB").
std::string GameMatchup(const GameRecord& game);

// The caption as the titles show it: cut before its first NUL, then trimmed
// of blanks. The game is left as it is.
std::string CutCaption(const GameRecord& game);

} // namespace vkr
