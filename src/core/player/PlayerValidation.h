#pragma once
// The checks in front of every save of the player window, on what the boxes
// hold. The first rule that fails gives its message, the box to mend and its
// page; a clean run rewrites the game fatigue and the goaltending texts in
// their stored forms and gives the game fatigue in seconds.

#include "common/Form.h"

#include <string>
#include <vector>

namespace vkr {

struct PlayerValidation {
    bool ok = false;
    std::string message;  // shown with the information icon; empty when ok
    std::string focus;    // the box to mend
    int page = 0;         // the page shown when the run ended
    int gameFatigueSecs = 0;
    // Boxes whose text the run rewrote in the form (also on a failure: the
    // colon added to the game fatigue stays).
    std::vector<std::string> rewritten;
};

PlayerValidation ValidatePlayer(Form& form);

} // namespace vkr
