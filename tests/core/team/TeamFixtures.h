#pragma once
// Small fixtures shared by the team tests.

#include "common/TeamRecord.h"
#include "team/TeamFieldRules.h"
#include "team/TeamForm.h"

#include <cstdint>
#include <string>

namespace teamtest {

// A record whose every byte differs from its neighbours, so a byte written
// by mistake shows.
inline vkr::TeamRecord patternedTeam()
{
    vkr::TeamRecord rec;
    for (std::size_t i = 0; i < vkr::TeamRecord::Size; ++i)
        rec.bytes()[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
    return rec;
}

inline std::string bytesAt(const vkr::TeamRecord& rec, std::size_t offset, std::size_t width)
{
    return rec.text(offset, width);
}

// Sets a box as typing would, with the computed boxes following.
inline void edit(vkr::TeamForm& form, const std::string& name, const std::string& text)
{
    form.setText(name, text);
    vkr::recomputeAfterChange(form, name);
}

} // namespace teamtest
