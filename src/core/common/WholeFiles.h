#pragma once
// Every data record of a league file read or written in one go, for tools
// that change the whole league: one read and one write instead of one per
// record, and nothing written before everything has been read.

#include "League.h"

#include <vector>

namespace vkr {

// Records 2 .. count + 1 of each file.
std::vector<PlayerRecord> readAllPlayers(const League& league);
std::vector<PlayerIndexRecord> readAllIndex(const League& league);
std::vector<TeamRecord> readAllTeams(const League& league);

// Written back from record 2 on; the vectors hold the records read above.
void writeAllPlayers(League& league, const std::vector<PlayerRecord>& players);
void writeAllIndex(League& league, const std::vector<PlayerIndexRecord>& index);
void writeAllTeams(League& league, const std::vector<TeamRecord>& teams);

} // namespace vkr
