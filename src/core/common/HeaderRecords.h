#pragma once
// Record 1 of TEAMV3.DAT, PLAYERV2.DAT and PLAYER.NDX. Each begins with the
// number of records in its file, header included; the rest is carried through
// as read, but for the player header's two sets of password slots.

#include "FixedRecord.h"

namespace vkr {

class TeamFileHeader : public FixedRecord<866> {
public:
    using FixedRecord::FixedRecord;
    VK_I16(RecordCount, 0)
    VK_TEXT(Reserved2, 2, 14)
    VK_TEXT(Reserved16, 16, 850)
};

class PlayerFileHeader : public FixedRecord<262> {
public:
    using FixedRecord::FixedRecord;
    static constexpr int PasswordSlots = 8;
    VK_I16(RecordCount, 0)
    VK_I16_ARR(LegacyPasswordCodes, 2, 8)
    VK_TEXT(Reserved18, 18, 228)
    VK_I16_ARR(PasswordCodes, 246, 8)
};

class PlayerIndexHeader : public FixedRecord<10> {
public:
    using FixedRecord::FixedRecord;
    VK_I16(RecordCount, 0)
    VK_TEXT(Reserved2, 2, 8)
};

} // namespace vkr
