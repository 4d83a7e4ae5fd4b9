#pragma once
// Record 1 of League.id, the file in the league directory that holds the
// league's number for the class names of the web user controls. The program
// only reads it; the bytes after the number are not interpreted.

#include "common/FixedRecord.h"

namespace vkr {

inline constexpr const char* LeagueIdFileName = "League.id";

class LeagueIdRecord : public FixedRecord<56> {
public:
    using FixedRecord::FixedRecord;
    static constexpr std::size_t LeagueIdOffset = 0;
    std::int32_t LeagueId() const { return i32(LeagueIdOffset); }
    void setLeagueId(std::int32_t v) { setI32(LeagueIdOffset, v); }
};

} // namespace vkr
