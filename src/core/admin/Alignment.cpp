/*
 * Builds the alignment tree from the league record and the team records, lets teams and divisions
 * be moved in it, and writes the result back. Nodes live in one map and refer to each other by
 * key, so a move changes only key lists and parent strings. A node's parent and that parent's
 * children must agree: add and drop update both sides together. Nothing reaches the records until
 * SaveAlignment turns parent keys back into division and conference digits.
 */
#include "Alignment.h"

#include "common/League.h"
#include "common/LeagueEdit.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>

namespace vkr {

namespace {

bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// The count stored as one digit, kept within the record's slots.
int countOf(const std::string& digit, int max)
{
    // A number outside the range is pulled to its nearer end: with a max of 2, "5" gives 2.
    return std::clamp(static_cast<int>(readNumber(digit)), 0, max);
}

std::string teamText(const TeamRecord& t) { return RemoveNulls(t.City()) + " " + RemoveNulls(t.Nickname()); }

} // namespace

void Alignment::add(const std::string& key, const std::string& text, const std::string& parent, bool expanded)
{
    AlignmentNode n{key, text, parent, {}, expanded};
    nodes_[key] = std::move(n);
    // The parent must have been added before its child, as at() throws for an unknown key. This is
    // why build goes from the league down to the teams.
    if (!parent.empty())
        nodes_.at(parent).children.push_back(key);
}

Alignment Alignment::build(const LeagueRecord& league,
                           const std::function<void(const std::function<void(int, const TeamRecord&)>&)>& forEachTeam)
{
    Alignment a;
    a.add(AlignmentLeagueKey, RemoveNulls(league.LeagueName()), "", true);
    const int conferences = countOf(league.NumConferences(), LeagueRecord::MaxConferences);
    const int divisions = countOf(league.NumDivisions(), LeagueRecord::MaxDivisions);
    // Set before the divisions are placed, since their loop reads it to choose between a
    // conference and the league as parent.
    a.hasConferences_ = conferences > 0;
    for (int c = 1; c <= conferences; ++c)
        a.add("CONF" + std::to_string(c), RemoveNulls(league.ConferenceNames(c)), AlignmentLeagueKey, true);
    for (int d = 1; d <= divisions; ++d) {
        std::string parent = AlignmentLeagueKey;
        if (a.hasConferences_) {
            // With two conferences, the digit "2" gives the existing key "CONF2", while "3" finds
            // no node and leaves the division under the league.
            const std::string conf = "CONF" + league.DivisionConference(d);
            if (a.nodes_.count(conf))
                parent = conf;
        }
        a.add("DIV" + std::to_string(d), RemoveNulls(league.Divisions(d).DivisionName()), parent, true);
    }
    forEachTeam([&a](int recNo, const TeamRecord& t) {
        const std::string div = "DIV" + t.Division();
        // The lookup keeps add from throwing for a team whose division digit matches no division
        // node.
        const std::string parent = a.nodes_.count(div) ? div : AlignmentLeagueKey;
        a.add("TEAM" + std::to_string(recNo), teamText(t), parent, false);
        a.teams_.push_back(recNo);
    });
    return a;
}

Alignment Alignment::build(const LeagueRecord& league, const League& files)
{
    return build(league, [&files](const std::function<void(int, const TeamRecord&)>& fn) { files.forEachTeam(fn); });
}

const AlignmentNode* Alignment::node(const std::string& key) const
{
    auto it = nodes_.find(key);
    return it == nodes_.end() ? nullptr : &it->second;
}

std::vector<std::string> Alignment::keysInOrder() const
{
    std::vector<std::string> out;
    // Held in a std::function so that the lambda can call itself by name; each key is written
    // before its children's.
    std::function<void(const std::string&)> walk = [&](const std::string& key) {
        out.push_back(key);
        for (const std::string& c : nodes_.at(key).children)
            walk(c);
    };
    walk(AlignmentLeagueKey);
    return out;
}

bool Alignment::canDrag(const std::string& key) { return startsWith(key, "TEAM") || startsWith(key, "DIV"); }

bool Alignment::canDrop(const std::string& dragged, const std::string& target) const
{
    if (!node(dragged) || !node(target) || !canDrag(dragged))
        return false;
    const bool team = startsWith(dragged, "TEAM");
    // With conferences present, a division cannot be put back under the league, only moved from
    // one conference to another.
    if (target == AlignmentLeagueKey)
        return team || !hasConferences_;
    if (startsWith(dragged, "DIV"))
        return startsWith(target, "CONF");
    return team && startsWith(target, "DIV");
}

bool Alignment::drop(const std::string& dragged, const std::string& target)
{
    if (!canDrop(dragged, target))
        return false;
    AlignmentNode& n = nodes_.at(dragged);
    // Returning early keeps the node's place among its siblings; going on would move it to the
    // end.
    if (n.parent == target)
        return true;
    auto& old = nodes_.at(n.parent).children;
    // Relies on the old parent listing the node, because erase needs find to hit. The reference n
    // stays valid, as no map entry is added or removed.
    old.erase(std::find(old.begin(), old.end(), dragged));
    nodes_.at(target).children.push_back(dragged);
    n.parent = target;
    return true;
}

void Alignment::applyToLeague(LeagueRecord& league) const
{
    if (!hasConferences_)
        return;
    for (int d = 1; d <= LeagueRecord::MaxDivisions; ++d) {
        // Division numbers above the league's count have no node, so their stored digits stay as
        // they are.
        const AlignmentNode* n = node("DIV" + std::to_string(d));
        // Position 4 is the character after "CONF", so the parent "CONF2" stores "2".
        if (n && startsWith(n->parent, "CONF"))
            league.setDivisionConference(d, n->parent.substr(4, 1));
    }
}

char Alignment::teamDivision(int recNo) const
{
    const AlignmentNode* n = node("TEAM" + std::to_string(recNo));
    if (!n || !startsWith(n->parent, "DIV"))
        return '0';
    // Position 3 follows "DIV", so a team under "DIV3" gets '3'.
    return n->parent[3];
}

void SaveAlignment(const Alignment& tree, LeagueRecord& leagueRec, League& files)
{
    // Every team is read before the first is written; the teams and the
    // league record are one batch, so a write that fails puts back all of
    // them and the caller's league record stays as it was.
    std::vector<std::pair<int, TeamRecord>> teams;
    std::vector<int> recNos;
    files.forEachTeam([&](int recNo, const TeamRecord& t) {
        teams.emplace_back(recNo, t);
        recNos.push_back(recNo);
    });
    // The changes go into a copy, which is assigned to the caller's record only once editLeague
    // has returned without throwing.
    LeagueRecord aligned = leagueRec;
    tree.applyToLeague(aligned);
    editLeague(files, [&](LeagueEdit& edit) {
        // The records are announced to the edit before the first write; the league record is among
        // them only when conferences exist, matching the write below.
        edit.willWrite(files.teamFile(), recNos);
        if (tree.hasConferences())
            edit.willWrite(files.leagueFile(), 1, 1);
        for (auto& [recNo, t] : teams) {
            // A team found in the file but not in the tree gets '0', the same as one placed
            // directly under the league.
            t.setDivision(std::string(1, tree.teamDivision(recNo)));
            edit.writeTeam(recNo, t);
        }
        if (tree.hasConferences())
            edit.write(files.leagueFile(), 1, aligned);
    });
    leagueRec = aligned;
}

} // namespace vkr
