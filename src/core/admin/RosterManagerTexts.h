#pragma once
// The roster manager's messages and questions, as the core describes boxes.

#include "common/MessageText.h"

#include <string>

namespace vkr::texts {

MessageText bothTeamsSame();
// whose: "this team's" after an acquisition, the code and "'s" after a trade.
MessageText rosterOver40(const std::string& whose);
MessageText confirmDeleteSelected(int count);
MessageText appendToTransactionLog();

} // namespace vkr::texts
