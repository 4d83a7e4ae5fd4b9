/*
 * Gives each TeamForm the boxes of the team field table.
 */
#include "TeamForm.h"

#include "TeamControls.h"

namespace vkr {

TeamForm::TeamForm() : Form(teamFieldTable()) {}

} // namespace vkr
