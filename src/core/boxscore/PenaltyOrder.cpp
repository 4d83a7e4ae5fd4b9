#include "PenaltyOrder.h"

#include "boxscore/BoxFigures.h"

#include <functional>

namespace vkr {

namespace {

int sortKey(const PenaltyEventBlock& e, int mode) { return mode == SortBySide ? int{e.Team()} : int{e.Player()}; }

bool sameMoment(const PenaltyEventBlock& a, const PenaltyEventBlock& b)
{
    return a.Period() == b.Period() && a.Time() == b.Time();
}

// Walks positions 1..count in runs of events that match their run's first
// event and sorts each run of two or more.
void sortRuns(GameRecord& game, int count, int mode,
              const std::function<bool(const PenaltyEventBlock&, const PenaltyEventBlock&)>& sameRun)
{
    int i = 1;
    while (i < count) {
        const PenaltyEventBlock first = game.Penalties(i);
        int last = i;
        while (last < count && sameRun(first, game.Penalties(last + 1)))
            ++last;
        if (last > i)
            SortPenalties(game, mode, i, last);
        i = last + 1;
    }
}

} // namespace

void SortPenalties(GameRecord& game, int mode, int first, int last)
{
    if ((mode != SortBySide && mode != SortByPlayer) || first < 1 || last > GameRecord::MaxEvents)
        return;
    auto swapIfGreater = [&](int k) {
        const PenaltyEventBlock a = game.Penalties(k), b = game.Penalties(k + 1);
        if (sortKey(a, mode) <= sortKey(b, mode))
            return false;
        game.setPenalties(k, b);
        game.setPenalties(k + 1, a);
        return true;
    };
    int lo = first - 1, hi = last;
    while (lo < hi) {
        ++lo;
        --hi;
        bool swapped = false;
        for (int k = lo; k <= hi; ++k)
            swapped = swapIfGreater(k) || swapped;
        if (!swapped)
            return;
        for (int k = hi; k >= lo; --k)
            swapIfGreater(k);
    }
}

void CollatePenalties(GameRecord& game)
{
    const int count = EventCount(game.NumPenalties());
    sortRuns(game, count, SortBySide, sameMoment);
    sortRuns(game, count, SortByPlayer, [](const PenaltyEventBlock& a, const PenaltyEventBlock& b) {
        return sameMoment(a, b) && a.Team() == b.Team();
    });
}

} // namespace vkr
