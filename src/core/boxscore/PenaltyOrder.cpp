#include "PenaltyOrder.h"

#include "boxscore/BoxFigures.h"

namespace vkr {

namespace {

int sortKey(const PenaltyEventBlock& e, int mode) { return mode == SortBySide ? int{e.Team()} : int{e.Player()}; }

bool sameMoment(const PenaltyEventBlock& a, const PenaltyEventBlock& b)
{
    return a.Period() == b.Period() && a.Time() == b.Time();
}
bool sameMomentAndSide(const PenaltyEventBlock& a, const PenaltyEventBlock& b)
{
    return sameMoment(a, b) && a.Team() == b.Team();
}

// The sort on events held apart from a game: every box score sorts its own
// copy, so this runs for each game built.
void sortEvents(std::span<PenaltyEventBlock> events, int mode)
{
    auto swapIfGreater = [&](std::size_t k) {
        if (sortKey(events[k], mode) <= sortKey(events[k + 1], mode))
            return false;
        std::swap(events[k], events[k + 1]);
        return true;
    };
    // Positions from 0 here; the bounds walk inwards as in SortPenalties.
    long long lo = -1, hi = static_cast<long long>(events.size()) - 1;
    while (lo < hi) {
        ++lo;
        --hi;
        bool swapped = false;
        for (long long k = lo; k <= hi; ++k)
            swapped = swapIfGreater(static_cast<std::size_t>(k)) || swapped;
        if (!swapped)
            return;
        for (long long k = hi; k >= lo; --k)
            swapIfGreater(static_cast<std::size_t>(k));
    }
}

// Sorts each run of two or more events that match their run's first event.
template <class SameRun>
void sortRuns(std::span<PenaltyEventBlock> events, int mode, SameRun sameRun)
{
    std::size_t i = 0;
    while (i < events.size()) {
        std::size_t end = i + 1;
        while (end < events.size() && sameRun(events[i], events[end]))
            ++end;
        if (end - i > 1)
            sortEvents(events.subspan(i, end - i), mode);
        i = end;
    }
}

void collate(std::span<PenaltyEventBlock> events)
{
    sortRuns(events, SortBySide, sameMoment);
    sortRuns(events, SortByPlayer, sameMomentAndSide);
}

// Events first..last of the game (positions from 1) and their way back.
template <std::size_t N>
void copyOut(const GameRecord& game, std::array<PenaltyEventBlock, N>& to, int first, int last)
{
    for (int n = first; n <= last; ++n)
        to[static_cast<std::size_t>(n - first)] = game.Penalties(n);
}
template <std::size_t N>
void copyBack(GameRecord& game, const std::array<PenaltyEventBlock, N>& from, int first, int last)
{
    for (int n = first; n <= last; ++n)
        game.setPenalties(n, from[static_cast<std::size_t>(n - first)]);
}

} // namespace

void SortPenalties(GameRecord& game, int mode, int first, int last)
{
    if ((mode != SortBySide && mode != SortByPlayer) || first < 1 || last > GameRecord::MaxEvents || last < first)
        return;
    std::array<PenaltyEventBlock, GameRecord::MaxEvents> events;
    copyOut(game, events, first, last);
    sortEvents(std::span(events).first(static_cast<std::size_t>(last - first + 1)), mode);
    copyBack(game, events, first, last);
}

void CollatePenalties(GameRecord& game)
{
    const CollatedPenalties sorted(game);
    for (int n = 1; n <= sorted.count(); ++n)
        game.setPenalties(n, sorted.at(n));
}

CollatedPenalties::CollatedPenalties(const GameRecord& game) : count_(EventCount(game.NumPenalties()))
{
    copyOut(game, events_, 1, count_);
    collate(std::span(events_).first(static_cast<std::size_t>(count_)));
}

} // namespace vkr
