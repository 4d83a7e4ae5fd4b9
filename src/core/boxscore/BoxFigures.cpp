/*
 * Turns raw values of a game record into the numbers and short texts that box scores print. The
 * functions keep no state and leave the record unchanged, so they may be called in any order.
 * Larger figures build on smaller ones: zone times add up to a side's possession, both sides'
 * possession to the game's length, and that length, passed back in by the caller, decides overtime
 * and minutes.
 */
#include "BoxFigures.h"
#include "boxscore/BoxText.h"

#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vkr {

std::string MinSec(long long seconds)
{
    std::string out;
    appendMinSec(out, seconds);
    return out;
}

void appendMinSec(std::string& out, long long seconds)
{
    // Built by hand in one small buffer: every event and zone time of every
    // box score comes here.
    const unsigned long long t = seconds < 0 ? 0ULL - static_cast<unsigned long long>(seconds)
                                             : static_cast<unsigned long long>(seconds);
    const unsigned long long m = t / 60, s = t % 60;
    // Room for the longest result: a sign, 18 digits of minutes, the colon and two digits of
    // seconds. As the sign is written apart from the magnitude, -65 gives "-01:05".
    char text[32];
    char* at = text;
    if (seconds < 0)
        *at++ = '-';
    if (m < 10)
        *at++ = '0';
    at = std::to_chars(at, text + sizeof text, m).ptr;
    *at++ = ':';
    *at++ = static_cast<char>('0' + s / 10);
    *at++ = static_cast<char>('0' + s % 10);
    out.append(text, static_cast<std::size_t>(at - text));
}

std::string Percent(long long a, long long b)
{
    const long long total = a + b;
    // Held in single precision before it is written, as the column always was.
    const float pct = total == 0 ? 0.0f
                                 : static_cast<float>(static_cast<double>(a) / static_cast<double>(total) * 100.0);
    // The two blanks make even "0.0" five characters long, so the subtraction cannot go below
    // zero: 1 against 2 gives "  33.3", cut to " 33.3".
    const std::string padded = "  " + formatDecimals(static_cast<double>(pct), 1);
    return padded.substr(padded.size() - 5);
}

std::string NameText(std::string_view field)
{
    // Copied whole, then closed up over its NULs: every name and code of
    // every box score comes through here.
    std::string text(field);
    // Text behind a NUL is kept and moves up, unlike in CutCaption, which drops it.
    text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
    return text;
}

std::string_view StoredLastName(const GamePlayerBlock& line)
{
    return line.textView(GamePlayerBlock::PlayerOffset + PlayerRecord::LastNameOffset, PlayerRecord::LastNameWidth);
}

void appendNameField(std::string& out, const GamePlayerBlock& line, int width)
{
    appendFitWithoutNuls(out, StoredLastName(line), width);
}

int EventCount(std::int16_t stored) { return std::clamp<int>(stored, 0, GameRecord::MaxEvents); }

namespace {

long long boundedWhole(double v)
{
    // Far beyond any figure a game stores; keeps a damaged field printable.
    constexpr double Limit = 1e12;
    // NaN is replaced first, since clamp would let it through and converting it to an integer is
    // undefined.
    return static_cast<long long>(std::clamp(std::isnan(v) ? 0.0 : v, -Limit, Limit));
}

} // namespace

long long StatNumber(std::string_view text) { return boundedWhole(roundHalfEven(readNumber(text))); }

long long PlainStatNumber(std::string_view text) { return boundedWhole(roundHalfAway(readNumber(text))); }

long long PossessionSeconds(const TeamRecord& team)
{
    // Widening the first term makes the whole sum run in long long.
    return static_cast<long long>(team.TimeOffZone()) + team.TimeNeutralZone() + team.TimeDefZone();
}

long long GameSeconds(const GameRecord& game)
{
    return PossessionSeconds(game.HomeTeam()) + PossessionSeconds(game.VisitorTeam());
}

bool IsOvertime(long long gameSeconds) { return gameSeconds > 3600; }

long long GameMinutes(long long gameSeconds)
{
    return static_cast<long long>(roundHalfEven(static_cast<double>(gameSeconds) / 60.0));
}

GamePlayerBlock SidePlayer(const GameRecord& game, bool home, int slot)
{
    return home ? game.HomePlayers(slot) : game.VisitorPlayers(slot);
}

std::string SlotLastName(const GameRecord& game, bool home, int slot)
{
    // SidePlayer passes its slot on unchecked, so the range is tested before the call.
    if (slot < 0 || slot >= GameSlots)
        return {};
    return NameText(SidePlayer(game, home, slot).Player().LastName());
}

std::string GoalTypeName(int type) { return type >= 0 && type < 6 ? GoalTypeNames[type] : ""; }
std::string GoalTypeSuffix(int type) { return type >= 0 && type < 6 ? GoalTypeSuffixes[type] : ""; }

std::string GameMatchup(const GameRecord& game)
{
    return NameText(game.VisitorTeam().TeamCode()) + "@" + NameText(game.HomeTeam().TeamCode());
}

std::string CutCaption(const GameRecord& game)
{
    const std::string_view caption = game.textView(GameRecord::CaptionOffset, GameRecord::CaptionWidth);
    // Without a NUL, find gives npos and substr keeps the full width.
    return trimBlanks(caption.substr(0, caption.find('\0')));
}

} // namespace vkr
