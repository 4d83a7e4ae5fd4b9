#pragma once
// Line breaking of the newspaper text's running paragraphs.

#include <string>

namespace vkr {

// The first line of at most 80 characters of the paragraph, cut at the last
// blank among its first 81 characters (the blank dropped), or after character
// 80 when there is none; the paragraph keeps the rest.
std::string MaxEightyChars(std::string& paragraph);

} // namespace vkr
