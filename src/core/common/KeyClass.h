#pragma once
// Which typed characters a box takes. One set of classes for every window,
// so that a rule tested here is the rule the boxes apply.

#include <optional>

namespace vkr {

enum class KeyClass {
    Any,         // every character
    Digits,      // "0".."9"
    Decimal,     // "0".."9" and "."
    LineAssign,  // "1".."5" and "C" (a typed "c" becomes "C")
    ZeroToFour,  // "0".."4": forecheck settings, conference numbers
    Last10,      // "W", "L", "T" (typed lower case becomes upper case)
    MinSec,      // "0".."9" and ":": a time typed as minutes and seconds
};

// Control characters (Tab, Backspace, Enter, ...) are not typed text and
// always pass. Otherwise the character to put into the box, or nothing when
// the class does not take it.
std::optional<char32_t> filterKey(KeyClass keys, char32_t typed);

} // namespace vkr
