#pragma once
// The player window's changes to the player files: saving one player with
// his index record, adding an empty player and cloning one. Input and
// output throw FileError; every routine builds its records first and, when a
// record cannot be written, puts back what it wrote and leaves the counts as
// they were.

#include "common/Form.h"
#include "common/League.h"

#include <string>

namespace vkr {

// Writes the index record (position, and the team code when one is chosen)
// and then the record converted from the form. A box that cannot be
// converted keeps its field's old value and the record is still written; the
// result is then the failure's description (empty when all converted). A
// failed read or write of the index record throws before the player record
// is written; a failed player write puts the old index record back.
std::string SavePlayer(League& league, int recNo, const Form& form, int gameFatigueSecs, PlayerRecord& editRec);

// A new player at the end of the file: a record of zero bytes and a zeroed
// index record, so the index mirrors it from the start; both counts rise by
// one. Returns his record number.
int AddPlayer(League& league);

// A copy of source (the player of record sourceRecNo as last read or saved)
// and of his index record at the end of the file; both counts rise by one.
// Returns the clone's record number.
int ClonePlayer(League& league, int sourceRecNo, const PlayerRecord& source);

} // namespace vkr
