/*
 * Computes sort orders as lists of old record numbers and leaves the records themselves untouched.
 * For players, each record is first reduced to a key, the keys are recoded for quick comparison,
 * and one stable sort compares them in the sequence that passes gives for the sort kind. Teams are
 * compared directly on their fields. Record numbers start at 2, so record n belongs to element n -
 * 2 throughout.
 */
#include "FileSortOrder.h"

#include "common/Cp1252.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace vkr {

namespace {

// Names that agree in their first 15 characters count as equal and keep their file order.
constexpr std::size_t SortNameWidth = 15;

enum class Key { Team, Group, Name, Stat };

// Skaters 0 and goalies 1, or centres 1, left wings 2, right wings 3,
// goalies 6 and defence with every other code 4.
bool goalieGroups(PlayerSort kind)
{
    return kind == PlayerSort::AlphaTeam || kind == PlayerSort::StatsReal || kind == PlayerSort::StatsGame;
}

// Lists the keys with the most significant first; a later key matters only when all earlier ones
// are equal.
std::vector<Key> passes(PlayerSort kind)
{
    switch (kind) {
    case PlayerSort::AlphaLeague:
        return {Key::Name};
    case PlayerSort::AlphaTeam:
    case PlayerSort::PosTeam:
        return {Key::Team, Key::Group, Key::Name};
    case PlayerSort::PosLeague:
        return {Key::Group, Key::Name};
    case PlayerSort::StatsReal:
    case PlayerSort::StatsGame:
        return {Key::Team, Key::Group, Key::Stat, Key::Name};
    }
    // An empty list makes all players compare equal, so the file order would be kept.
    return {};
}

// A key with its texts as character codes, so that comparing is comparing
// arrays; the sort moves only indexes into these.
struct CodedKey {
    std::array<char16_t, 4> team{};
    std::array<char16_t, SortNameWidth> name{};
    std::uint8_t group = 0;
    float stat = 0;
};

// Cuts the text at N characters or fills the rest with zeros. Comparing code points differs from
// comparing bytes: byte 0x8A becomes 0x160 and so sorts after 0xE9.
template <std::size_t N>
std::array<char16_t, N> codes(std::string_view text)
{
    std::array<char16_t, N> out{};
    for (std::size_t i = 0; i < N && i < text.size(); ++i)
        out[i] = cp1252CodePoint(static_cast<unsigned char>(text[i]));
    return out;
}

int compareKey(const CodedKey& a, const CodedKey& b, Key key)
{
    auto cmp = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (key) {
    case Key::Team:
        return cmp(a.team, b.team);
    case Key::Group:
        return cmp(a.group, b.group);
    case Key::Name:
        return cmp(a.name, b.name);
    case Key::Stat:
        return cmp(a.stat, b.stat);
    }
    return 0;
}

// The division's digit; 0 for a field that does not start with one.
std::uint8_t divisionValue(const TeamRecord& team)
{
    const std::string d = team.Division();
    // An empty string is no problem here, since d[0] then reads the terminating NUL and the result
    // is 0.
    return d[0] >= '0' && d[0] <= '9' ? static_cast<std::uint8_t>(d[0] - '0') : 0;
}

} // namespace

PlayerSortKey playerSortKey(int recNo, const PlayerRecord& player, PlayerSort kind)
{
    PlayerSortKey k;
    k.recNo = recNo;
    k.sortName = FormatPlayerName(player.LastName(), NameSurnameFirst);
    // Pads short names and cuts long ones, so every name has the same length.
    k.sortName.resize(SortNameWidth, ' ');
    k.teamCode = player.TeamCode() + '\0';

    const std::string pos = NormalizePositionCode(player.Position());
    // The group depends on the sort kind: a defenceman gets 0 in AlphaTeam but 4 in PosTeam.
    if (goalieGroups(kind))
        k.group = pos == "G " ? 1 : 0;
    else
        k.group = pos == "C " ? 1 : pos == "LW" ? 2 : pos == "RW" ? 3 : pos == "G " ? 6 : 4;

    const bool game = kind == PlayerSort::StatsGame;
    // Lower values sort first, which suits goals-against averages. Skater values are negated to
    // put high scorers first, with goals breaking ties: 50 points with 20 goals gives -50.020,
    // ahead of -50.010 for 10 goals. The two scales do not mix, because the statistic sorts
    // compare the group before the statistic.
    if (pos == "G ") {
        const GoalieStatBlock g = game ? player.GameGoalie() : player.RealGoalie();
        k.stat = static_cast<float>(readNumber(g.GAAvg()));
    } else {
        const PlayerStatBlock s = game ? player.GameStats() : player.RealStats();
        k.stat = static_cast<float>(-(s.Points() + s.Goals() / 1000.0));
    }
    return k;
}

std::vector<int> playerSortOrder(const std::vector<PlayerRecord>& players, PlayerSort kind)
{
    std::vector<CodedKey> keys;
    keys.reserve(players.size());
    // Keys are made once per player here, not again in every comparison.
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerSortKey k = playerSortKey(static_cast<int>(i) + 2, players[i], kind);
        keys.push_back({codes<4>(k.teamCode), codes<SortNameWidth>(k.sortName), k.group, k.stat});
    }
    // Each pass of the sort orders the runs the earlier passes left equal;
    // one stable sort over the keys in pass order gives that same order.
    const std::vector<Key> order = passes(kind);
    std::vector<int> recNos(players.size());
    std::iota(recNos.begin(), recNos.end(), 2);
    std::stable_sort(recNos.begin(), recNos.end(), [&](int a, int b) {
        const CodedKey& x = keys[static_cast<std::size_t>(a - 2)];
        const CodedKey& y = keys[static_cast<std::size_t>(b - 2)];
        // The first key that differs decides; equal players fall through to false and stay in file
        // order.
        for (Key key : order)
            if (int c = compareKey(x, y, key))
                return c < 0;
        return false;
    });
    return recNos;
}

std::vector<int> teamSortOrder(const std::vector<TeamRecord>& teams, TeamSort kind)
{
    std::vector<int> recNos(teams.size());
    std::iota(recNos.begin(), recNos.end(), 2);
    auto team = [&](int recNo) -> const TeamRecord& { return teams[static_cast<std::size_t>(recNo - 2)]; };
    std::stable_sort(recNos.begin(), recNos.end(), [&](int a, int b) {
        // The city is reached only when the divisions are equal or the sort is by city alone.
        if (kind == TeamSort::DivisionCity) {
            const auto da = divisionValue(team(a)), db = divisionValue(team(b));
            if (da != db)
                return da < db;
        }
        return compareCharCodes(team(a).City(), team(b).City()) < 0;
    });
    return recNos;
}

} // namespace vkr
