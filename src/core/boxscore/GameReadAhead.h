#pragma once
// Reads the games a batch (a save of a season, every game's text) goes
// through, several at a time: a run of consecutive wanted records comes in
// one read of up to ReadAheadGames games into a buffer kept for the whole
// batch, instead of one read and one freshly cleared 20 KB record per game.
// Callers ask for games in the order they listed them, as with
// GameFile::read, and get the same records and the same errors.

#include "GameFile.h"

#include <cstddef>
#include <span>
#include <vector>

namespace vkr {

class GameReadAhead {
public:
    // About 650 KB a read: large enough that the per-call cost vanishes,
    // small enough to stay in the cache while the games are built.
    static constexpr std::size_t ReadAheadGames = 32;

    // wanted: the record numbers the batch will ask for, in its order. The
    // file and the list must outlive the reader.
    GameReadAhead(const GameFile& file, std::span<const int> wanted);

    // Game n, which must be the next one of the wanted list not yet asked
    // for, or one already in the buffer. The reference is good until the
    // next call. A run whose read fails is read again game by game, so a
    // game that cannot be read fails alone and with GameFile::read's error,
    // after every game before it was given.
    const GameRecord& read(int n);

private:
    void fill(int n);

    const GameFile& file_;
    std::span<const int> wanted_;
    std::size_t nextWanted_ = 0;  // where in wanted_ the next run starts
    std::vector<GameRecord> buffer_;
    int first_ = 0;                // record number of buffer_[0]
    std::size_t held_ = 0;         // games in buffer_ from first_ on
};

} // namespace vkr
