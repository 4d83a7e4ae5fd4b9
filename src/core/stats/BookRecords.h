#pragma once
// The three kinds of entry of the league's record book (RECORD.DAT). Every
// text field is the text followed by NULs up to its width; team codes are
// three letters and a NUL. Reserved32 and Reserved33 mean nothing to this
// program and go back to the file as they were read.

#include "common/FixedRecord.h"

namespace vkr {

// A player's record: who set it, for which team, in which game.
class IndividualBookRecord : public FixedRecord<62> {
public:
    using FixedRecord::FixedRecord;
    VK_TEXT(TeamCode, 0, 4)
    VK_TEXT(PlayerName, 4, 31)
    VK_TEXT(Description, 35, 25)
    VK_I16(Value, 60)
};

// A team's record.
class TeamBookRecord : public FixedRecord<34> {
public:
    using FixedRecord::FixedRecord;
    VK_TEXT(TeamCode, 0, 4)
    VK_TEXT(Description, 4, 26)
    VK_I16(Value, 30)
    VK_TEXT(Reserved32, 32, 2)
};

// A record of one game, both teams together.
class GameBookRecord : public FixedRecord<36> {
public:
    using FixedRecord::FixedRecord;
    VK_TEXT(HomeCode, 0, 4)
    VK_TEXT(VisitorCode, 4, 4)
    VK_TEXT(Description, 8, 25)
    VK_TEXT(Reserved33, 33, 1)
    VK_I16(Value, 34)
};

} // namespace vkr
