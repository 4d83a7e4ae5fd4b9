#pragma once
// A tiny deterministic random source (splitmix64). The standard library's
// distributions differ between library versions; this gives the same numbers
// for the same seed everywhere, so a seed always makes the same league bytes.

#include <cstdint>

namespace vkrdemo {

class Prng {
public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1 (0 when n is not positive).
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(n)) : 0; }
    // lo .. hi inclusive.
    int between(int lo, int hi) { return hi <= lo ? lo : lo + below(hi - lo + 1); }
    // True pct times out of a hundred.
    bool percent(int pct) { return below(100) < pct; }
    // An independent stream for one part of the league, so that changing how
    // one part is made leaves the others as they were.
    Prng fork(std::uint64_t tag) { return Prng(next() ^ (tag * 0xD1B54A32D192ED03ULL)); }

private:
    std::uint64_t state_;
};

} // namespace vkrdemo
