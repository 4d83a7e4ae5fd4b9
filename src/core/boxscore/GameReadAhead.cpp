#include "GameReadAhead.h"

#include <algorithm>

namespace vkr {

GameReadAhead::GameReadAhead(const GameFile& file, std::span<const int> wanted) : file_(file), wanted_(wanted) {}

const GameRecord& GameReadAhead::read(int n)
{
    if (held_ == 0 || n < first_ || n >= first_ + static_cast<int>(held_))
        fill(n);
    return buffer_[static_cast<std::size_t>(n - first_)];
}

void GameReadAhead::fill(int n)
{
    held_ = 0;
    // The run starts at n and goes on while the wanted list counts up by one.
    std::size_t at = nextWanted_;
    while (at < wanted_.size() && wanted_[at] != n)
        ++at;
    const bool listed = at < wanted_.size();
    std::size_t count = 1;
    while (listed && count < ReadAheadGames && at + count < wanted_.size()
           && wanted_[at + count] == n + static_cast<int>(count))
        ++count;
    if (listed)
        nextWanted_ = at + count;
    if (buffer_.size() < count)
        buffer_.resize(count);
    // Only records the file holds go into the one read; a game past its end
    // is left to GameFile::read below, which fails with the file's own words.
    const long long inFile = static_cast<long long>(file_.count()) - n + 1;
    if (n >= 1 && inFile >= 1) {
        count = std::min(count, static_cast<std::size_t>(inFile));
        try {
            file_.readGames(n, std::span<GameRecord>(buffer_.data(), count));
            first_ = n;
            held_ = count;
            return;
        } catch (const std::exception&) {
            // Read game by game instead, so the one at fault fails alone.
        }
        if (listed)
            nextWanted_ = at + 1;
    }
    buffer_[0] = file_.read(n);
    first_ = n;
    held_ = 1;
}

} // namespace vkr
