#pragma once
// Names for the demo league, made from our own lists of parts. Texts are the
// records' single-byte Windows-1252 bytes; a few carry accented letters.

#include "Prng.h"

#include <string>
#include <vector>

namespace vkrdemo::names {

std::string firstName(Prng& rng);  // at most 12 characters
std::string lastName(Prng& rng);   // at most 14 characters
// count different city names of at most 20 characters.
std::vector<std::string> cities(Prng& rng, int count);
// count nicknames of at most 20 characters, all different while the list lasts.
std::vector<std::string> nicknames(Prng& rng, int count);
std::string arena(Prng& rng, const std::string& city); // at most 25 characters

} // namespace vkrdemo::names
