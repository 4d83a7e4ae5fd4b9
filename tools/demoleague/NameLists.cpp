/*
 * Builds names by drawing parts from fixed lists and gluing them together. Most functions go
 * through pick for a random entry, and surnames and cities also through join, which tidies the
 * seam between stem and ending. Only cities and nicknames guard against repeats, and just within
 * one call, so all the names that must differ have to come from the same call. The length limits
 * are in bytes, which equal characters in this single-byte encoding.
 */
#include "NameLists.h"

#include <array>
#include <set>

namespace vkrdemo::names {

namespace {

// Windows-1252 letters are written as escapes; a following letter that could
// read as a hex digit is split off into its own literal.
constexpr std::array FirstNames = {
    "Aaron",   "Adrian",  "Aksel",    "Albin",   "Alexei",  "Anders",  "Anton",   "Arvid",    "Axel",
    "Benoit",  "Bj\xF6rn", "Brady",   "Bruno",   "Caleb",   "Casimir", "Cedric",  "Colin",    "Dalton",
    "Damien",  "Dmitri",  "Dominik",  "Elias",   "Emil",    "Erik",    "Esa",     "Felix",    "Filip",
    "Fr\xE9" "d\xE9ric",  "Gabriel",  "Gunnar",  "Hannes",  "Henrik",  "Isak",    "Ivan",     "Jakub",
    "Jari",    "J\xE9r\xF4me", "Joel", "Jonas",  "J\xF6rgen", "Kasper", "Keegan",  "Lars",     "Lauri",
    "Leon",    "Liam",    "Logan",    "Lo\xEF" "c", "Lukas",   "Malte",   "Marek",   "Mathieu",  "Matti",
    "Mikael",  "Milan",   "Niklas",   "Noah",    "Olli",    "Oskar",   "Owen",    "Pavel",    "Petr",
    "Quentin", "Rasmus",  "Ren\xE9",  "Rory",    "Sami",    "S\xE9" "bastien",    "Simon",    "Stefan",
    "S\xF8ren", "Tanner", "Teemu",    "Tobias",  "Tomas",   "Urho",    "Valtteri", "Viktor",  "Wade",
    "Wyatt",   "Xavier",  "Yannick",  "Zane",    "\xC5ke",
};

// The longest stem has five letters and the longest ending six, so a surname has at most eleven.
// PlayerMaker relies on the slack: an initial, a dot and a space bring it to exactly 14. Check
// that sum before adding longer parts.
constexpr std::array SurnameStems = {
    "Ahl",  "Bran",  "Carv",  "Dahl",  "Eng",   "Fal",   "Garr",  "Hald",     "Ivar",  "Jans",  "Kell",
    "Lind", "Mart",  "Nord",  "Ost",   "Pell",  "Rask",  "Sand",  "Thal",     "Vall",  "Wend",  "Zell",
    "Holm", "Kors",  "Morr",  "Roch",  "Sj\xF6", "Vig",  "Fors",  "Gaud",     "L\xE9v", "Tr\xE9m", "Bl\xE5",
    "Virt", "Hask",  "Brenn", "Cald",  "Dorn",  "Ferr",  "Gill",  "Hutch",    "Mack",  "Quarr", "Stenn",
    "Tull", "Varn",  "Wick",  "Yorr",
};
constexpr std::array SurnameEndings = {
    "berg", "son",  "str\xF6m", "ley",  "ov",   "ier",   "ette", "ington", "ard",  "quist",
    "man",  "ick",  "ault",     "ander", "ski", "ek",    "ton",  "well",   "holm", "en",
    "ainen", "ovic", "by",      "er",   "ling", "ecki",  "ois",
};

// Half of the entries are empty, so about half of the cities get no prefix.
constexpr std::array CityPrefixes = {"", "", "", "", "", "", "Port ", "Lake ", "Fort ", "New ", "North ", "East "};
constexpr std::array CityStems = {
    "Ash",    "Bram",   "Cold",  "Dun",    "Elder",  "Fair",   "Glen",   "Haver",    "Iron",   "Kester",
    "Lark",   "Mill",   "Oak",   "Pine",   "Raven",  "Stone",  "Thorn",  "Vale",     "Wester", "Willow",
    "Brook",  "Clear",  "Red",   "Silver", "Ember",  "Frost",  "Hollow", "Maple",    "Cedar",  "Amber",
    "Br\xE9v", "\xC5s", "Sk\xF6ld",
};
constexpr std::array CityEndings = {
    "ford",  "holm",  "ton",    "field",    "bury",  "wick",  "haven", "mouth", "ridge", "port",
    "stead", "crest", "water",  " Falls",   " Harbour", " Bay", " Hills", "ville", "burg", "vik",
};

constexpr std::array Nicknames = {
    "Otters",     "Comets",    "Lynx",        "Voyagers",   "Ravens",     "Pikes",      "Herons",
    "Badgers",    "Huskies",   "Cyclones",    "Sentinels",  "Harriers",   "Moose",      "Bison",
    "Icebreakers", "Lumberjacks", "Stags",    "Wolverines", "Foxes",      "Owls",       "Glaciers",
    "Prospectors", "Trappers", "Pioneers",    "Lancers",    "Blizzard",   "Sturgeons",  "Ospreys",
    "Beavers",    "Marmots",   "Caribou",     "Muskies",    "Yetis",      "Timber Jays", "Gales",
    "Rivermen",   "Frostbite", "Snowhawks",   "Ironclads",  "Polar Jays",
};

constexpr std::array ArenaWords = {
    "Harbourside", "Lakeview", "Northern Bank", "Civic", "Riverside", "Granite Trust",
    "Summit",      "Veterans'", "Pioneer",      "Union", "Memorial",  "Ice Mill",
};
constexpr std::array ArenaKinds = {" Arena", " Centre", " Gardens", " Coliseum", " Ice Palace", " Forum"};

// The list must not be empty, since the index is drawn below its size. Repeating an entry in a
// list makes it more likely.
template <class List>
std::string pick(Prng& rng, const List& list)
{
    return list[static_cast<std::size_t>(rng.below(static_cast<int>(list.size())))];
}

// Joins two parts of a name, dropping a letter that would stand three times in a row.
std::string join(const std::string& stem, const std::string& ending)
{
    std::string out = stem;
    for (char c : ending) {
        // "Tull" and "ley" would give three l's; the first l of the ending is skipped and the
        // result is "Tulley". The test is repeated for each letter against what has been built so
        // far.
        const std::size_t n = out.size();
        if (n >= 2 && out[n - 1] == c && out[n - 2] == c)
            continue;
        out += c;
    }
    return out;
}

} // namespace

std::string firstName(Prng& rng) { return pick(rng, FirstNames); }

std::string lastName(Prng& rng) { return join(pick(rng, SurnameStems), pick(rng, SurnameEndings)); }

// The vector keeps the order of creation, while the set answers whether a name is taken.
std::vector<std::string> cities(Prng& rng, int count)
{
    std::vector<std::string> out;
    std::set<std::string> used;
    for (int i = 0; i < count; ++i) {
        std::string city;
        for (int attempt = 0; attempt < 64; ++attempt) {
            std::string c = pick(rng, CityPrefixes) + join(pick(rng, CityStems), pick(rng, CityEndings));
            // The longest parts now give 6 + 6 + 8 = 20 bytes, as in "North Wester Harbour", so
            // the length test matters once longer parts are added. A rejected name costs one of
            // the 64 attempts.
            if (c.size() <= 20 && !used.count(c)) {
                city = c;
                break;
            }
        }
        // Past what the lists hold, numbered names keep the cities apart.
        for (int n = 2; city.empty(); ++n) {
            // The prefix is left out to make room for the number. The number rises with each try,
            // so the loop soon reaches a name not yet used and ends.
            std::string c = join(pick(rng, CityStems), pick(rng, CityEndings)) + " " + std::to_string(n);
            if (c.size() <= 20 && !used.count(c))
                city = c;
        }
        used.insert(city);
        out.push_back(city);
    }
    return out;
}

std::vector<std::string> nicknames(Prng& rng, int count)
{
    std::vector<std::string> list(Nicknames.begin(), Nicknames.end());
    // Fisher-Yates shuffle from the back: entry i is swapped with one from 0 to i, itself
    // included, which gives each order the same chance. The whole list is shuffled even for a
    // small count.
    for (std::size_t i = list.size() - 1; i > 0; --i)
        std::swap(list[i], list[static_cast<std::size_t>(rng.below(static_cast<int>(i) + 1))]);
    std::vector<std::string> out;
    // With 40 nicknames in the list, the 41st team gets the first one again, in the same shuffled
    // order.
    for (int i = 0; i < count; ++i)
        out.push_back(list[static_cast<std::size_t>(i) % list.size()]);
    return out;
}

std::string arena(Prng& rng, const std::string& city)
{
    std::string a;
    switch (rng.below(3)) {
    case 0:
        a = city + pick(rng, ArenaKinds);
        break;
    case 1:
        a = lastName(rng) + " Memorial Rink";
        break;
    default:
        a = pick(rng, ArenaWords) + pick(rng, ArenaKinds);
        break;
    }
    // Only the arenas named after the city can be too long: a surname of 11 plus " Memorial Rink"
    // makes exactly 25, and the longest word and kind make 24. A 20-byte city with " Ice Palace"
    // would make 31, so it is cut to 18 and ends at 24 at most.
    return a.size() <= 25 ? a : city.substr(0, 18) + " Arena";
}

} // namespace vkrdemo::names
