/*
 * Compiles a search pattern into tokens once and then tests it against a key built from each
 * player record. Pattern characters are upper-cased when compiled and text characters when
 * compared, so both sides must go through the same upper function. The scan reads the player file
 * in blocks and stops at the first match. It does not normalize the pattern itself, so callers
 * pass it through normalizeSearchPattern first.
 */
#include "PlayerSearch.h"

#include "common/TextRoutines.h"

#include <algorithm>
#include <vector>

namespace vkr {

namespace {

// Upper case in Windows-1252: ASCII, the accented letters and the four
// letters of the 0x80 row.
unsigned char upper(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 32);
    // Capitals lie 32 below their small letters here too, so 0xE9 becomes 0xC9. 0xF7 is the
    // division sign, which would otherwise turn into the multiplication sign 0xD7.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

} // namespace

NamePattern::NamePattern(std::string_view pattern)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const auto c = static_cast<unsigned char>(pattern[i]);
        if (c == '?')
            tokens_.emplace_back(Token::AnyOne);
        else if (c == '*')
            tokens_.emplace_back(Token::AnyRun);
        else if (c == '#')
            tokens_.emplace_back(Token::Digit);
        else if (c == '[') {
            // The list ends at the first "]", so that character cannot be a member. "[]" gives an
            // empty set that matches no character, and "[!]" one that matches any.
            const std::size_t close = pattern.find(']', i + 1);
            if (close == std::string_view::npos) {
                valid_ = false;
                return;
            }
            Token t(Token::Set);
            t.set.assign(256, false);
            std::size_t j = i + 1;
            if (j < close && pattern[j] == '!') {
                t.negate = true;
                ++j;
            }
            for (; j < close; ++j) {
                const unsigned char lo = upper(static_cast<unsigned char>(pattern[j]));
                // A "-" makes a range only with a character on both sides inside the brackets:
                // "[a-]" lists "a" and "-". A reversed range such as "[m-a]" adds nothing.
                if (j + 2 < close && pattern[j + 1] == '-') {
                    const unsigned char hi = upper(static_cast<unsigned char>(pattern[j + 2]));
                    for (int k = lo; k <= hi; ++k)
                        t.set[static_cast<std::size_t>(k)] = true;
                    j += 2;
                } else {
                    t.set[lo] = true;
                }
            }
            tokens_.push_back(std::move(t));
            // Resumes after the closing bracket, since the loop's own increment steps past it.
            i = close;
        } else {
            tokens_.emplace_back(Token::Literal, upper(c));
        }
    }
}

bool NamePattern::matches(std::string_view text) const
{
    if (!valid_)
        return false;
    auto one = [](const Token& t, unsigned char c) {
        switch (t.kind) {
        case Token::Literal: return upper(c) == t.ch;
        case Token::AnyOne: return true;
        case Token::Digit: return c >= '0' && c <= '9';
        case Token::Set: return t.set[upper(c)] != t.negate;
        default: return false;
        }
    };
    // Greedy with a return to the last "*": linear for patterns with one run.
    std::size_t ti = 0, pi = 0, starP = std::string_view::npos, starT = 0;
    // For "A*BC" against "ABBC", the run first takes nothing and B matches the second character,
    // but C then fails on the third. The run is widened to one character, matching restarts at the
    // third, and B and C fit. Going back to the last run is enough, because an earlier one that
    // took more would only leave less text for the rest.
    while (ti < text.size()) {
        if (pi < tokens_.size() && tokens_[pi].kind == Token::AnyRun) {
            starP = pi++;
            starT = ti;
        } else if (pi < tokens_.size() && one(tokens_[pi], static_cast<unsigned char>(text[ti]))) {
            ++pi;
            ++ti;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // With the text used up, runs left over match nothing; any other token left means the text was
    // too short.
    while (pi < tokens_.size() && tokens_[pi].kind == Token::AnyRun)
        ++pi;
    return pi == tokens_.size();
}

std::string normalizeSearchPattern(std::string_view pattern)
{
    std::string p = trimBlanks(pattern);
    // Only one blank after the first comma goes. The key has no blank there, so a pattern that
    // kept it would miss the player.
    if (const std::size_t at = p.find(", "); at != std::string::npos)
        p.erase(at + 1, 1);
    return p;
}

namespace {

std::string_view field(const PlayerRecord& p, std::size_t offset, std::size_t width)
{
    // A view into the record's own bytes, valid only while that record lives and is not changed.
    return {reinterpret_cast<const char*>(p.bytes().data()) + offset, width};
}

// The key into a buffer the scan reuses, so that a search of the whole file
// makes no allocation per player.
void buildKey(const PlayerRecord& p, std::string& key)
{
    key = FormatPlayerName(field(p, PlayerRecord::LastNameOffset, PlayerRecord::LastNameWidth), NameSurnameOnly);
    key += ',';
    std::string_view first = field(p, PlayerRecord::FirstNameOffset, PlayerRecord::FirstNameWidth);
    while (!first.empty() && first.front() == ' ')
        first.remove_prefix(1);
    // Stops at the NUL padding, so blanks before the padding stay in the key as well.
    while (!first.empty() && first.back() == ' ')
        first.remove_suffix(1);
    key += first;
}

} // namespace

std::string playerSearchKey(const PlayerRecord& p)
{
    std::string key;
    buildKey(p, key);
    return key;
}

std::optional<int> findPlayer(League& league, std::string_view pattern, int start)
{
    // The added run turns "Smith" into a match for "Smith,John" and also absorbs the NUL padding
    // at the key's end. An empty pattern therefore matches the first record scanned.
    const NamePattern match(std::string(pattern) + "*");
    if (!match.valid())
        return std::nullopt;
    const int last = league.numPlayers() + 1;
    constexpr int Block = 512;
    std::vector<PlayerRecord> buf;
    std::string key;
    key.reserve(64);
    // Players occupy records 2 to the count plus 1. A start past the last record finds nothing, as
    // the scan does not wrap round to the beginning.
    for (int first = std::max(start, 2); first <= last; first += Block) {
        // The last block is cut to what remains: 600 players are read as records 2 to 513 and then
        // the 88 from 514 to 601.
        buf.resize(static_cast<std::size_t>(std::min(Block, last - first + 1)));
        league.playerFile().readRecords<PlayerRecord>(first, buf);
        for (std::size_t i = 0; i < buf.size(); ++i) {
            buildKey(buf[i], key);
            if (match.matches(key))
                return first + static_cast<int>(i);
        }
    }
    return std::nullopt;
}

} // namespace vkr
