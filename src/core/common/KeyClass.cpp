/*
 * Turns one typed character into the one a box should receive, or into nothing. Control characters
 * pass first, whatever the class; the rest are compared with their class's range, and the classes
 * that take letters return upper case.
 */
#include "KeyClass.h"

namespace vkr {

namespace {

// Changes only a to z; accented letters stay as they are.
char32_t upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

} // namespace

std::optional<char32_t> filterKey(KeyClass keys, char32_t typed)
{
    if (isControl(typed))
        return typed;
    switch (keys) {
    case KeyClass::Any:
        return typed;
    case KeyClass::Digits:
        if (typed >= U'0' && typed <= U'9')
            return typed;
        break;
    case KeyClass::MinSec:
        if ((typed >= U'0' && typed <= U'9') || typed == U':')
            return typed;
        break;
    case KeyClass::Decimal:
        if ((typed >= U'0' && typed <= U'9') || typed == U'.')
            return typed;
        break;
    case KeyClass::ZeroToFour:
        if (typed >= U'0' && typed <= U'4')
            return typed;
        break;
    case KeyClass::LineAssign:
        // One return serves both cases because upper() leaves digits alone: "c" gives "C" and "3"
        // stays "3".
        if ((typed >= U'1' && typed <= U'5') || upper(typed) == U'C')
            return upper(typed);
        break;
    case KeyClass::Last10: {
        const char32_t u = upper(typed);
        if (u == U'W' || u == U'L' || u == U'T')
            return u;
        break;
    }
    }
    return std::nullopt;
}

} // namespace vkr
