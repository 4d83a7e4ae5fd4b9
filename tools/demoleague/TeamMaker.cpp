/*
 * Builds the teams of a demo league in two stages. planTeams gives each team its city, nickname,
 * unique code, division and strength; makeTeamRecord later turns one planned team into the record
 * that is stored. Players have to be added to the plan between the two, because planTeams leaves
 * rosters alone and setLines writes 0 for a position nobody plays. Random choices draw on one
 * shared Prng, so adding, removing or reordering a draw changes the values that come after it.
 */
#include "TeamMaker.h"

#include "NameLists.h"
#include "TeamLines.h"
#include "TeamStrategy.h"

#include "common/FieldCodec.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace vkrdemo {

namespace {

// Capital letters of a city name; the accented letters we use lose their accent.
std::string capitals(const std::string& word)
{
    std::string out;
    for (char ch : word) {
        // The cast is needed because char may be signed, and a negative value would never equal a
        // code such as 0xC5. Bytes that match no branch are dropped, so digits and punctuation
        // vanish.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            out += static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c);
        else if (c == 0xC5 || c == 0xE5)
            out += 'A';
        else if (c == 0xE9 || c == 0xC9)
            out += 'E';
        else if (c == 0xF6 || c == 0xD6)
            out += 'O';
    }
    return out;
}

} // namespace

vkr::TeamStatBlock statBlock(const TeamTotals& t)
{
    // The order has to follow vkr::TeamStatFields, since the loop below pairs the two by index.
    // Points are worked out here: 10 wins and 3 ties give 23.
    const int values[14] = {t.gp,  t.w,      t.l,      t.t,     2 * t.w + t.t, t.gf,    t.ga,
                            t.ppa, t.ppg,    t.oppPpa, t.oppPpg, t.ppMin,      t.shMin, t.pim};
    vkr::TeamStatBlock b;
    for (int i = 0; i < 14; ++i) {
        const vkr::TeamStatField& f = vkr::TeamStatFields[i];
        b.setText(f.offset, f.width, vkr::encodeNumber(values[i], f.picture, f.width));
    }
    return b;
}

namespace {

vkr::WinLossTieBlock wlt(const WinLossTie& r)
{
    vkr::WinLossTieBlock b;
    b.setW(static_cast<std::int16_t>(r.w));
    b.setL(static_cast<std::int16_t>(r.l));
    b.setT(static_cast<std::int16_t>(r.t));
    return b;
}

void setStandings(vkr::TeamRecord& r, const TeamTotals& league)
{
    const std::string& results = league.results;
    int current = 0, run = 0, longest = 0;
    // Only a W extends the run; any other result sets it back to 0. For WWLWWW the run goes 1, 2,
    // 0, 1, 2, 3, so the longest and the current streak are both 3.
    for (char c : results) {
        run = c == 'W' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    current = run;
    r.setCurrentStreak(static_cast<std::int16_t>(current));
    r.setLongestStreak(static_cast<std::int16_t>(longest));
    // The size test keeps the unsigned subtraction from wrapping round when there are fewer than
    // ten results. Padding on the left then makes the text exactly ten characters: WLW becomes
    // seven spaces and WLW, no results ten spaces.
    const std::string last = results.substr(results.size() > 10 ? results.size() - 10 : 0);
    r.setLast10(std::string(10 - last.size(), ' ') + last);
    r.setHomeWLT(wlt(league.home));
    r.setDivisionWLT(wlt(league.division));
    r.setOvertimeWLT(wlt(league.overtime));
    r.setLeadingAfter2WLT(wlt(league.leadingAfter2));
    r.setTrailingAfter2WLT(wlt(league.trailingAfter2));
}

// Raw bytes the game keeps in some records; carried so that losing them shows.
std::string someBytes(Prng& rng, std::size_t n)
{
    std::string s(n, '\0');
    // Positions are drawn independently, so two draws can hit the same byte and fewer than k bytes
    // may end up set.
    if (rng.percent(30))
        for (int k = rng.between(1, 3); k > 0; --k)
            s[static_cast<std::size_t>(rng.below(static_cast<int>(n)))] = static_cast<char>(rng.between(1, 255));
    return s;
}

// Three capital letters from the city's name that no team has yet.
std::string makeTeamCode(const std::string& city, const std::set<std::string>& used)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < city.size()) {
        std::size_t end = city.find_first_of(" -", start);
        if (end == std::string::npos)
            end = city.size();
        std::string w = capitals(city.substr(start, end - start));
        // Skipping words without letters means words[0] and words[1] are never empty further down.
        if (!w.empty())
            words.push_back(w);
        start = end + 1;
    }
    std::string letters;
    for (const auto& w : words)
        letters += w;
    std::vector<std::string> candidates;
    // New York tries NYO first, then NEW, NEY, NEO and so on; a single word such as Boston starts
    // at BOS.
    if (words.size() >= 2 && words[1].size() >= 2)
        candidates.push_back(words[0].substr(0, 1) + words[1].substr(0, 2));
    // The first letter with any two later ones, nearest first.
    for (std::size_t j = 1; j < letters.size(); ++j)
        for (std::size_t k = j + 1; k < letters.size(); ++k)
            candidates.push_back(std::string{letters[0], letters[j], letters[k]});
    for (const auto& c : candidates)
        if (!used.count(c))
            return c;
    // Every code, starting at the city's initial.
    const int first = letters.empty() ? 0 : letters[0] - 'A';
    for (int n = 0; n < 26 * 26 * 26; ++n) {
        // Treats the code as a three-digit number in base 26 and wraps from ZZZ to AAA. For the
        // initial N, first is 13 and v starts at 8788, which spells NAA.
        const int v = (first * 26 * 26 + n) % (26 * 26 * 26);
        const std::string c{static_cast<char>('A' + v / 676), static_cast<char>('A' + v / 26 % 26), static_cast<char>('A' + v % 26)};
        if (!used.count(c))
            return c;
    }
    // Reached only when all 17576 codes are taken.
    return {};
}

} // namespace

void planTeams(Prng& rng, LeaguePlan& plan, int teams)
{
    const std::vector<std::string> cities = names::cities(rng, teams);
    const std::vector<std::string> nicknames = names::nicknames(rng, teams);
    std::set<std::string> used;
    for (int t = 0; t < teams; ++t) {
        TeamPlan team;
        team.city = cities[static_cast<std::size_t>(t)];
        team.nickname = nicknames[static_cast<std::size_t>(t)];
        team.code = makeTeamCode(team.city, used);
        used.insert(team.code);
        // Integer division keeps neighbouring teams together: six teams get divisions 1, 1, 2, 3,
        // 3, 4. With fewer teams than divisions it would leave gaps (two teams would get 1 and 3),
        // so those are simply numbered from 1.
        team.division = teams >= DemoDivisions ? t * DemoDivisions / teams + 1 : t + 1;
        team.strength = rng.between(35, 65);
        plan.teams.push_back(team);
    }
}

vkr::TeamRecord makeTeamRecord(Prng& rng, const LeaguePlan& plan, int team, const Season& real, const Season& league)
{
    const TeamPlan& p = plan.teams[static_cast<std::size_t>(team)];
    vkr::TeamRecord r;
    r.setCity(vkr::encodeName(p.city, vkr::TeamRecord::CityWidth));
    r.setNickname(vkr::encodeName(p.nickname, vkr::TeamRecord::NicknameWidth));
    r.setTeamCode(vkr::encodeTeamCode4(p.code));
    r.setDivision(vkr::encodeDigit(std::to_string(p.division)));
    r.setHomeIce(vkr::encodeName(names::arena(rng, p.city), vkr::TeamRecord::HomeIceWidth));
    r.setReserved72(someBytes(rng, vkr::TeamRecord::Reserved72Width));
    r.setReserved128(someBytes(rng, vkr::TeamRecord::Reserved128Width));
    r.setReserved146(someBytes(rng, vkr::TeamRecord::Reserved146Width));
    // Standings, like the game statistics and the third block below, come from the league season;
    // the real season supplies only setRealStats.
    setStandings(r, league.team(team));
    setLines(rng, r, plan, team);
    r.setRinkLength(vkr::encodeNumber(rng.percent(70) ? 200 : rng.between(185, 200), "##0", vkr::TeamRecord::RinkLengthWidth));
    r.setRealStats(statBlock(real.team(team)));
    r.setGameStats(statBlock(league.team(team)));
    // The third block holds the figures of the team's latest game.
    r.setThirdStats(statBlock(league.lastGame(team)));
    r.setForeColor(vkr::encodeNumber(rng.between(0, 15), "#0", vkr::TeamRecord::ForeColorWidth));
    r.setBackColor(vkr::encodeNumber(rng.between(0, 7), "#0", vkr::TeamRecord::BackColorWidth));
    setStrategy(rng, r);
    return r;
}

} // namespace vkrdemo
