#pragma once
// The core's lines grid for Qt code: its member `slots` shares its name with
// Qt's `slots` keyword macro, so it is included with the macro set aside and
// reached through slotsOf().

#pragma push_macro("slots")
#undef slots
#include "lines/LineDrops.h"
#include "lines/LinesGrid.h"

namespace vkr::ui {
inline const LineSlots& slotsOf(const LinesGrid& g) { return g.slots; }
} // namespace vkr::ui
#pragma pop_macro("slots")
