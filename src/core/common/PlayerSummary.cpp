/*
 * Builds the text and title of a player's summary box from one record. ShowPlayerSummary fetches
 * the record through the caller's reader and hands it to playerSummary, which sorts the ranked
 * positions, lists them in the heading and lets the best one choose between goalie and skater
 * statistics. Both layouts print a REAL and a VESK line through the same padding helpers, so the
 * columns of the two lines match.
 */
#include "PlayerSummary.h"

#include "NumberText.h"
#include "TextRoutines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vkr {

namespace {

const std::string CrLf = "\r\n";

// Right-aligned with two blanks per missing character.
std::string P(const std::string& text, int width) { return PadText(text, width, 4); }
std::string P(long long value, int width) { return P(std::to_string(value), width); }

// The blank before the minus works with the padding in skaterLine: +5 lacks one character of three
// and gets two blanks, while -3 arrives as " -3", needs none and gets one more blank there, so
// both take four characters. Zero gives "E".
std::string plusMinusText(int pm)
{
    if (pm > 0)
        return "+" + std::to_string(pm);
    if (pm < 0)
        return " -" + std::to_string(-pm);
    return "E";
}

struct RankEntry {
    std::string name;
    int rank;
    int rating;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only the first character of a slot's rank counts, and a slot without a digit there is left out.
// Slots run from 1 but PositionNames from 0, hence slot - 1. The stable sort keeps equal ranks in
// slot order.
std::vector<RankEntry> rankList(const PlayerRecord& p)
{
    std::vector<RankEntry> list;
    for (int slot = 1; slot <= PlayerRecord::NumPositions; ++slot) {
        const char c = p.PosRank(slot)[0];
        if (isDigit(c))
            list.push_back({PositionNames[slot - 1], c - '0', p.DefenseRating(slot)});
    }
    std::stable_sort(list.begin(), list.end(), [](const RankEntry& a, const RankEntry& b) { return a.rank < b.rank; });
    return list;
}

std::string goalieLine(const char* head, std::uint8_t gp, const GoalieStatBlock& g)
{
    return std::string(head) + "GP: " + P(gp, 2) + "    GAA: " + P(formatDecimals(readNumber(g.GAAvg()), 2, true), 5)
           + "    Sv Pct: " + P(formatDecimals(readNumber(g.SvPct()), 3, false), 5) + "    W-L-T: " + P(g.W(), 2) + "-"
           + P(g.L(), 2) + "-" + P(g.T(), 2) + "    ShO: " + P(g.ShO(), 2) + CrLf;
}

std::string skaterLine(const char* head, const PlayerStatBlock& s)
{
    const int pm = s.PlusMinus();
    return std::string(head) + "GP: " + P(s.GP(), 2) + "    G: " + P(s.Goals(), 2) + "    A: " + P(s.Assists(), 3)
           + "    Pts: " + P(s.Points(), 3) + "    +/-: " + (pm < 0 ? " " : "") + P(plusMinusText(pm), 3)
           + "    PPG: " + P(s.PPG(), 2) + "    SHG: " + P(s.SHG(), 2) + CrLf;
}

} // namespace

MessageText playerSummary(const PlayerRecord& p)
{
    const std::vector<RankEntry> ranks = rankList(p);
    std::string line1 = "Position(s):  ";
    for (const RankEntry& e : ranks) {
        line1 += e.name;
        if (e.rating > 0)
            line1 += " (" + std::to_string(e.rating) + ")";
        line1 += ";  ";
    }
    // Trimming must come before pop_back, which removes a single character: the semicolon is last
    // only once the two blanks behind it are gone.
    line1 = trimBlanks(line1);
    // Drop the separator after the last position; with none listed the colon stays.
    if (!ranks.empty())
        line1.pop_back();
    std::string text = line1 + CrLf + CrLf;

    // Without any rank the stored position decides the layout.
    const bool goalie = ranks.empty() ? p.isGoalie() : ranks.front().name[0] == 'G';
    if (goalie) {
        // Games played come from the general statistics block; the goalie block supplies the other
        // figures.
        text += goalieLine("REAL  -  ", p.RealStats().GP(), p.RealGoalie());
        text += goalieLine("VESK  -  ", p.GameStats().GP(), p.GameGoalie());
    } else {
        text += skaterLine("REAL  -  ", p.RealStats());
        text += skaterLine("VESK  -  ", p.GameStats());
        const int fatigue = p.GameFatigue();
        // Fatigue is split by 60 and the remainder padded to two digits, so 125 shows as 2:05.
        text += CrLf + "Game Fatigue: " + std::to_string(fatigue / 60) + ":" + formatPicture(fatigue % 60, "00")
                + "    Faceoff: " + std::to_string(p.Faceoff()) + "    Forechk: " + std::to_string(p.Forecheck())
                + "    Pen. Kill: " + std::to_string(p.PenaltyKill());
    }
    MessageText box;
    box.text = text;
    box.title = RemoveNulls(p.FirstName()) + " " + FormatPlayerName(p.LastName(), 6);
    return box;
}

std::optional<MessageText> ShowPlayerSummary(const PlayerReader& read, int recNo)
{
    if (auto p = read(recNo))
        return playerSummary(*p);
    return std::nullopt;
}

} // namespace vkr
