// Finding players by name: the pattern language as a table, and the scan of
// the player file from a given record on.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "player/PlayerSearch.h"

#include <gtest/gtest.h>

using namespace vkr;
using namespace std::string_literals;

TEST(NamePattern, Language)
{
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    // A pattern has to match the whole text: "S?ITH" fails on "SMITH,JOHN" because nothing takes
    // up ",JOHN". A star may stand for no characters, # takes a digit, and ! negates a bracket
    // list. A hyphen at the end of a list and a ] outside one stand for themselves. In the last
    // two rows the stars must give way until the final C decides.
    const Case cases[] = {
        {"SMI*", "SMITH,JOHN", true},
        {"smi*", "Smith,John", true},
        {"smith,j*", "SMITH,JOHN", true},
        {"S?ITH*", "SMITH,JOHN", true},
        {"S?ITH", "SMITH,JOHN", false},
        {"*,JOHN", "SMITH,JOHN", true},
        {"*OH*", "SMITH,JOHN", true},
        {"*", "", true},
        {"#*", "9LIVES", true},
        {"#*", "LIVES", false},
        {"[a-m]*", "KANE", true},
        {"[a-m]*", "NASH", false},
        {"[!x]*", "SMITH", true},
        {"[!s]*", "SMITH", false},
        {"[xyz-]*", "-ABC", true},
        {"O[']*", "O'NEIL", true},
        {"[a-m*", "ABC", false},     // unclosed: matches nothing
        {"[*", "[", false},
        {"]*", "]ABC", true},
        {"@K*", "@KOVAL", true},
        {"\xE9*", "\xC9LAN", true},  // accented letters compare upper-cased
        {"A*B*C", "AXXBYYC", true},
        {"A*B*C", "AXXBYYD", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamePattern(c.pattern).matches(c.text), c.match) << c.pattern << " ~ " << c.text;
}

TEST(NamePattern, KeptPatternIsTrimmedWithItsFirstCommaBlankShortened)
{
    // Names are compared as "last,first" with no blank after the comma, so a typed "Smith, John"
    // would otherwise find nobody. Later commas keep their blanks.
    EXPECT_EQ(normalizeSearchPattern("  Smith, John "), "Smith,John");
    EXPECT_EQ(normalizeSearchPattern("a, b, c"), "a,b, c");
    EXPECT_EQ(normalizeSearchPattern("smi"), "smi");
}

TEST(FindPlayer, PrefixMatchFromTheStartRecordWithoutWrapping)
{
    vkrtest::TempDir tmp;
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA\0"s);
    auto add = [&](const std::string& last, const std::string& first) {
        // The fixture's record is changed in memory, so all names must be set before fx.write puts
        // them into the files the league opens.
        const int n = fx.addPlayer("AAA", "C\0"s);
        fx.player(n).setLastName(last);
        fx.player(n).setFirstName(first);
        return n;
    };
    const int smithJohn = add("Smith", "John");
    // The search sees this player as "Jones,Al": the initial is dropped and the first name
    // trimmed. That is why "jones,al" finds him and "J.*" does not.
    const int jones = add("J. Jones", "  Al ");  // surname-only form: "Jones"
    const int smithJane = add("Smith", "Jane");
    const int at = add("@Koval", "Ivan");
    fx.write(tmp.path());
    League lg;
    lg.open(tmp.path());

    // The bare "smi" is enough here although NamePattern itself wants a match of the whole text,
    // so findPlayer matches the pattern as a prefix. The start record is searched too: 2 is John
    // Smith's own number.
    EXPECT_EQ(findPlayer(lg, "smi", 2), smithJohn);
    EXPECT_EQ(findPlayer(lg, "smi", smithJohn + 1), smithJane);
    EXPECT_EQ(findPlayer(lg, "smith,ja", 2), smithJane);
    EXPECT_EQ(findPlayer(lg, normalizeSearchPattern("Smith, John"), 2), smithJohn);
    EXPECT_EQ(findPlayer(lg, "jones,al", 2), jones);
    EXPECT_EQ(findPlayer(lg, "J.*", 2), std::nullopt);
    EXPECT_EQ(findPlayer(lg, "@k", 2), at);
    EXPECT_EQ(findPlayer(lg, "smi", smithJane + 1), std::nullopt);  // no wrap to the first
    EXPECT_EQ(findPlayer(lg, "zzz", 2), std::nullopt);
    // An unclosed bracket is an ordinary miss, not an error.
    EXPECT_EQ(findPlayer(lg, "[a-", 2), std::nullopt);
    // Four players fill records 2 to 5, so the start at 9 lies past the end and must give no
    // result.
    EXPECT_EQ(findPlayer(lg, "smi", lg.numPlayers() + 5), std::nullopt);
}
