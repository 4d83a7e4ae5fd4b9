#pragma once
// Small fixtures shared by the team tests.

#include "common/TeamRecord.h"
#include "lines/Roster.h"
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

// A roster grid row as the rules read it.
inline vkr::RosterRow rosterRow(int recNo, bool active, int gamesInjured = 0)
{
    vkr::RosterRow r;
    r.setValue(vkr::ColRecNo, recNo);
    r.setActive(active);
    r.setValue(vkr::ColGamesInjured, gamesInjured);
    r.name = "Player " + std::to_string(recNo);
    return r;
}

} // namespace teamtest
