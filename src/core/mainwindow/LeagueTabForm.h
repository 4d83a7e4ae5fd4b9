#pragma once
// The League Data tab's controls as a field table, and its boxes as a form,
// so the tab binds its boxes the way every window does.

#include "LeagueTabFields.h"
#include "common/Form.h"

namespace vkr {

const FieldTable& leagueFieldTable();

// The boxes' texts for the fields (the conference index boxes show 1..4).
Form leagueTabForm(const LeagueTabFields& fields);
LeagueTabFields leagueTabFields(const Form& form);

} // namespace vkr
