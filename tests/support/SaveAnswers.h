#pragma once
// The four ways a "save your changes?" question can go, as one table for every
// test of a routine that asks it: Yes saves and goes on, No goes on without
// saving, Cancel stops and keeps the edits, and Autosave saves without asking
// at all. A routine with further outcomes (a save that fails) adds its own rows.

#include "common/Dialogs.h"

#include <array>
#include <optional>

namespace vkrtest {

struct SaveAnswerCase {
    const char* what;
    bool autoSave;                              // the Autosave option is on
    std::optional<vkr::ui::Answer> answer;      // the answer scripted; none: no question may come
    bool saved;                                 // the edits reach the file
    bool goesOn;                                // the routine carries on (closes, moves, opens)
};

inline const std::array<SaveAnswerCase, 4> saveAnswerCases = {{
    {"Yes", false, vkr::ui::Answer::Yes, true, true},
    {"No", false, vkr::ui::Answer::No, false, true},
    {"Cancel", false, vkr::ui::Answer::Cancel, false, false},
    {"Autosave", true, std::nullopt, true, true},
}};

} // namespace vkrtest
