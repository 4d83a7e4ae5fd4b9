#pragma once
// The editable copy of the shown team: what every box of the Team Data,
// Roster / Lines and Strategies pages holds, keyed by the control's name in
// the team field table. The roster and lines grids keep their own contents
// (lines/).
//
// Lists hold what the save needs of their selection: cmbForeColor and
// cmbBackColor the list index ("-1" for none), cmbDivision the selected
// entry's ItemData, cmbGoalie_0 the starting goalie's player record number
// ("0" for none). A forecheck box holds its shown digit and, separately, its
// red mark.

#include "common/Form.h"

namespace vkr {

class TeamForm : public Form {
public:
    TeamForm();
};

} // namespace vkr
