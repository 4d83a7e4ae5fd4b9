#pragma once
// Temporary files a rewrite leaves in the league folder when the program is
// stopped part way: a whole file's replacement (NAME.NEW beside NAME.DAT),
// the journals' temporary names and the game file's rebuild. Once the
// league's journals have been played back or finished none of them is
// needed, and nothing else would ever remove them.

#include <string>

namespace vkr {

// Removes the leftovers of dir. A .NEW file stays while a replacement's
// journal that may name it is in the folder, and a file another running copy
// holds locked stays. Best effort: a leftover that cannot be removed is
// harmless, since every rewrite replaces its temporary files, never reuses
// them.
void removeLeftovers(const std::string& dir);

} // namespace vkr
