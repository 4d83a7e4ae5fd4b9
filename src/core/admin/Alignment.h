#pragma once
// The league's divisional alignment as a tree of keyed nodes: the league at
// the root, its conferences, their divisions and the divisions' teams. The
// keys ("LEAGUE", "CONF1", "DIV3", "TEAM12") are the model: a team's division
// and a division's conference are read from the key of the node's parent.

#include "common/LeagueRecord.h"
#include "common/TeamRecord.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vkr {

class League;

struct AlignmentNode {
    std::string key;
    std::string text;   // record text (single-byte), NULs removed and trimmed
    std::string parent; // the parent's key; empty for the league
    std::vector<std::string> children;
    bool expanded = false;
};

inline const std::string AlignmentLeagueKey = "LEAGUE";

class Alignment {
public:
    // Reads the league record and every team record given, in order. A team
    // whose division is none of the divisions shown, and a division whose
    // conference is none of the conferences shown, hang under the league.
    static Alignment build(const LeagueRecord& league,
                           const std::function<void(const std::function<void(int, const TeamRecord&)>&)>& forEachTeam);
    static Alignment build(const LeagueRecord& league, const League& files);

    bool hasConferences() const { return hasConferences_; }
    const AlignmentNode* node(const std::string& key) const;
    const AlignmentNode& root() const { return nodes_.at(AlignmentLeagueKey); }
    // The keys in the order the tree shows them, depth first.
    std::vector<std::string> keysInOrder() const;

    // Only teams and divisions can be dragged.
    static bool canDrag(const std::string& key);
    // True when the dragged node may be dropped on the target: a team on the
    // league or a division, a division on a conference, and anything on the
    // league when there are no conferences.
    bool canDrop(const std::string& dragged, const std::string& target) const;
    // Makes the dragged node the target's last child (it keeps its place when
    // the target already is its parent). False, with nothing changed, for a
    // drop that is not allowed.
    bool drop(const std::string& dragged, const std::string& target);

    // Each division's conference digit (1-based index), from the tree: a
    // division under the league keeps the digit it has. Used only with
    // conferences; without them the league record is left alone.
    void applyToLeague(LeagueRecord& league) const;
    // The division digit the tree gives team record r ('0' under the league).
    char teamDivision(int recNo) const;
    // The team record numbers in the tree.
    const std::vector<int>& teamRecNos() const { return teams_; }

private:
    void add(const std::string& key, const std::string& text, const std::string& parent, bool expanded);
    std::map<std::string, AlignmentNode> nodes_;
    std::vector<int> teams_;
    bool hasConferences_ = false;
};

// Writes the alignment: each team's division into its team record, read
// afresh and written back with that one byte changed, then (with conferences
// only) the divisions' conferences into leagueRec, which is written to
// LEAGUE.DAT in the same batch. A failed write puts back every record already
// written and throws; leagueRec is then left as it was.
void SaveAlignment(const Alignment& tree, LeagueRecord& leagueRec, League& files);

} // namespace vkr
