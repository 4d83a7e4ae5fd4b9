#pragma once
// Finding a player by name: a small pattern language over "Surname,First"
// keys, and the scan of the player file that uses it.

#include "common/League.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vkr {

// "?" any one character, "*" any run (also none), "#" one digit, "[a-m]" one
// character of a list (ranges allowed), "[!x]" one character not in it; any
// other character stands for itself. Letters are compared upper-cased
// (Windows-1252). A pattern with an unclosed "[" matches nothing.
class NamePattern {
public:
    explicit NamePattern(std::string_view pattern);
    bool valid() const { return valid_; }
    bool matches(std::string_view text) const;

private:
    struct Token {
        enum Kind { Literal, AnyOne, AnyRun, Digit, Set } kind;
        explicit Token(Kind k, unsigned char c = 0) : kind(k), ch(c) {}
        unsigned char ch = 0;
        bool negate = false;
        std::vector<bool> set;  // 256 entries for Set
    };
    std::vector<Token> tokens_;
    bool valid_ = true;
};

// The pattern as the search keeps and reports it: blanks trimmed, its first
// ", " shortened to "," ("Smith, John" -> "Smith,John").
std::string normalizeSearchPattern(std::string_view pattern);

// What a pattern is matched against: the surname-only form of the last name,
// ",", and the first name with blanks trimmed (its NUL padding kept).
std::string playerSearchKey(const PlayerRecord& p);

// The first player from record start on whose key matches the normalized
// pattern followed by "*" (a prefix match); nothing when none does.
std::optional<int> findPlayer(League& league, std::string_view pattern, int start);

} // namespace vkr
