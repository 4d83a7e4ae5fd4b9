#pragma once
// The entries of the transaction log, byte for byte: each ends with CR LF,
// a trade spans two lines and the draft headings begin with an empty line.
// Texts are Windows-1252 bytes.

#include "common/PlayerRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// The log's name in the league directory.
inline constexpr const char* TransactionLogName = "VKRTRANS.TXT";

// A player as the log names him: first name, one blank, surname alone.
std::string transactionName(const PlayerRecord& player);

// The names of one side in the order the players moved (the bottom selected
// row first): "A"; "B and A"; "C, B and A"; ... "(no players)" when none.
std::string joinNames(const std::vector<std::string>& inMoveOrder);

std::string acquisitionEntry(std::string_view code, const std::vector<std::string>& names);
std::string draftPickEntry(std::string_view code, const std::vector<std::string>& names);
std::string releaseEntry(std::string_view code, const std::vector<std::string>& names);
std::string tradeEntry(std::string_view code1, const std::vector<std::string>& names1, std::string_view code2,
                       const std::vector<std::string>& names2);
std::string draftStartEntry(std::string_view leagueName);
std::string nextRoundEntry(int round);

// The row the transaction list shows for an entry: every CR and LF removed.
std::string transactionListRow(std::string_view entry);

} // namespace vkr
