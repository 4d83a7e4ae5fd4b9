#pragma once
// Which commands of the box-score window the game list's selection enables.
// The states are worked out whenever the selection changes, and only then:
// clearing or refilling the list leaves them as they were.

#include <vector>

namespace vkr {

struct BrevixCommandStates {
    bool preview = false;  // the current line is selected
    bool save = false;     // and print, copy, unselect all: any line selected
    bool print = false;
    bool copy = false;
    bool unselectAll = false;
    bool move = false;     // and delete: some lines selected, not all
    bool remove = false;
    bool changeCaption = false;

    friend bool operator==(const BrevixCommandStates&, const BrevixCommandStates&) = default;
};

// selected holds one flag per list line; current is the current line (-1
// when none).
BrevixCommandStates commandStatesFor(const std::vector<bool>& selected, int current);

// The design states, before the selection first changes.
inline BrevixCommandStates initialCommandStates() { return {}; }

} // namespace vkr
