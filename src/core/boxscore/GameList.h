#pragma once
// The game list line: one line per game, built the same way wherever a line
// is built (opening a file, after a caption change, after a rebuild), so the
// captions line up under each other in a fixed-pitch font.

#include "GameRecord.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vkr {

// Width of the score column; the caption starts after it and three blanks.
inline constexpr std::size_t ScorePartWidth = 15;

// Visitors first: "ABC 3 @ DEF 2" (each count with a blank in front, or "-").
std::string GameScorePart(const GameRecord& game);

// The score part padded with blanks to 15 (a longer one is kept whole, so no
// figure is lost), three blanks, then the 40 caption bytes as stored.
std::string GameListLine(const GameRecord& game);

} // namespace vkr

namespace vkr {

class GameFile;

// Calls fn(first, games) for every game of the file in order, a block of
// games at a time through one reused buffer; first is the record number of
// games[0]. Reading every game whole is the file's only way to its fields.
void forEachGameBlock(const GameFile& file, const std::function<void(int first, std::span<const GameRecord> games)>& fn);

// The list line of every game of the file, in record order.
std::vector<std::string> readGameListLines(const GameFile& file);

} // namespace vkr
