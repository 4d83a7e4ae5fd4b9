#pragma once
// What commands read of the shown team's roster and lines, as data (never
// the page itself). The team editor implements it.

#include "lines/LinesGrid.h"
#include "lines/Roster.h"
#include "lines/RosterBuild.h"

#include <QString>
#include <vector>

namespace vkr::ui {

// One player row of the roster grid: his PLAYERV2.DAT record and his name as shown.
struct RosterEntry {
    int recNo = 0;
    QString name;
};

class RosterQueries {
public:
    virtual ~RosterQueries() = default;

    // The roster grid's player rows, in the grid's order, and their record numbers.
    virtual std::vector<RosterEntry> rosterRows() const = 0;
    virtual std::vector<int> rosterRecNos() const = 0;
    // The shown roster, the lines grid as it stands (slots and cell texts),
    // its line slots and the starting-goalie list in list order.
    virtual Roster roster() const = 0;
    virtual LinesGrid shownLines() const = 0;
    virtual LineSlots lineSlots() const = 0;
    virtual std::vector<GoalieEntry> goalieList() const = 0;

    // The roster grid's current player row (0: none) and the record number
    // in the lines grid's current cell (0: an empty cell), as the pop-up
    // menus address them.
    virtual int currentPlayerRow() const = 0;
    virtual int currentLinesRecNo() const = 0;
    // The record number of the roster grid's current player row, and of the
    // player in the lines grid's current cell; 0 when there is none.
    virtual int rosterPlayerRecNo() const = 0;
    virtual int linesPlayerRecNo() const = 0;

    // The text of the Team Data page's city box, and the shown team's league
    // games played as that page shows them.
    virtual QString shownCity() const = 0;
    virtual QString teamLeagueGames() const = 0;
};

} // namespace vkr::ui
