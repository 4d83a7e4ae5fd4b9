/*
 * Builds the standings as a report table, row by row from top to bottom. The league record
 * supplies the conferences and divisions, and each team is matched to its group by division
 * number. A group's heading is placed first, its teams are appended below, and then just those
 * rows are sorted. While a team row is made, its names are cleaned of NULs and changed records are
 * collected, so writeCleanedTeams can store them after the build.
 */
#include "Standings.h"

#include "common/LeagueEdit.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"

#include <algorithm>
#include <array>

namespace vkr {

namespace {

using Align = ReportCell::Align;

constexpr std::array<const char*, 7> BasicHeadings = {"GP", "W", "L", "T", "PTS", "GF", "GA"};
constexpr std::array<const char*, 12> ExpandedHeadings = {"GP",   "W",   "L",  "T",         "PTS",
                                                          "Last 10", "Home", "Road", "Div", "OT",
                                                          "Leading 2", "Losing 2"};
// Columns counted from 1, the same in both layouts: the figures start at column 3, so GP is 3, W
// 4, L 5, T 6 and PTS 7. Moving a heading or figure means changing these too, or the sort uses the
// wrong column.
constexpr int PtsColumn = 7;
constexpr int WinsColumn = 4;
constexpr std::size_t NameWidth = 21;


// The cast drops any fraction.
long long valueOf(const std::string& text) { return static_cast<long long>(readNumber(text)); }

// A name field with its NULs removed, blank-filled to the field's width;
// nothing when it holds no NUL.
std::optional<std::string> cleanedName(const std::string& field)
{
    if (field.find('\0') == std::string::npos)
        return std::nullopt;
    // The length is given because a view made from the literal alone would stop at the NUL and be
    // empty.
    std::string out = RemoveChar(field, std::string_view("\0", 1));
    out.resize(NameWidth, ' ');
    return out;
}

// Holds the state of one build. It keeps references to the league and the teams, so both must
// outlive it, and build moves the result out, so an object serves for one call only.
class Builder {
public:
    Builder(StandingsKind kind, const LeagueRecord& league, const std::vector<NumberedTeam>& teams)
        : kind_(kind), league_(league), teams_(teams), expanded_(kind == StandingsKind::Expanded)
    {
    }

    StandingsBuild build()
    {
        // Must come first: the group loops are bounded by the conference and division counts set
        // here.
        prepare();
        switch (kind_) {
        case StandingsKind::Normal:
        case StandingsKind::Expanded: buildDivisionGroups(); break;
        case StandingsKind::Conference: buildConferenceGroups(); break;
        case StandingsKind::League: buildLeague(); break;
        }
        return std::move(out_);
    }

private:
    void prepare()
    {
        ReportTable& t = out_.table;
        // Two leading columns plus one for each heading: 14 widths for the twelve expanded
        // headings, 9 for the seven basic ones. The lists must stay in step.
        t.columnWidths = expanded_ ? std::vector<int>{2, 10, 3, 3, 3, 3, 4, 8, 8, 8, 8, 8, 8, 8}
                                   : std::vector<int>{5, 25, 5, 5, 5, 5, 5, 5, 5};
        t.gridLines = false;
        const char* title = kind_ == StandingsKind::Expanded ? "/n/cEXPANDED STANDINGS"
                            : kind_ == StandingsKind::League ? "/n/cLEAGUE STANDINGS"
                                                             : "/n/cBASIC STANDINGS";
        t.printHeader = "/c/fb1" + leagueName() + title;
        // The counts come from text in the file and are used as upper limits for indexing the
        // league record's lists, so they are held within what the record can store. A negative
        // count becomes 0 and gives no groups.
        conferences_ = static_cast<int>(std::clamp<long long>(valueOf(league_.NumConferences()), 0,
                                                              LeagueRecord::MaxConferences));
        divisions_ = static_cast<int>(
            std::clamp<long long>(valueOf(league_.NumDivisions()), 0, LeagueRecord::MaxDivisions));
    }

    std::string leagueName() const { return trimBlanks(RemoveChar(league_.LeagueName(), std::string_view("\0", 1))); }

    // Rows are counted from 1 as the page counts them; row r is rows[r - 1].
    std::size_t rowAt(int r)
    {
        // Skipped rows are created too, and stay empty as spacing between groups.
        while (static_cast<int>(out_.table.rows.size()) < r)
            out_.table.addRow();
        return static_cast<std::size_t>(r - 1);
    }

    void headings(std::size_t row, const std::string& first, const std::string& second, bool secondStatic)
    {
        ReportTable& t = out_.table;
        if (!first.empty())
            t.cell(row, 1) = ReportCell::textCell(first, true);
        t.cell(row, 2) = secondStatic ? ReportCell::staticText(second, Align::Left, true) : ReportCell();
        int col = 3;
        if (expanded_)
            for (const char* h : ExpandedHeadings)
                t.cell(row, col++) = ReportCell::staticText(h, Align::Right, true);
        else
            for (const char* h : BasicHeadings)
                t.cell(row, col++) = ReportCell::staticText(h, Align::Right, true);
    }

    int divisionConference(int j) const { return static_cast<int>(valueOf(league_.DivisionConference(j))); }
    std::string conferenceName(int k) const { return trimBlanks(TrimNull(league_.ConferenceNames(k))); }
    std::string divisionName(int j) const { return trimBlanks(TrimNull(league_.Divisions(j).DivisionName())); }

    void buildDivisionGroups()
    {
        // r is the last row used, and adding 2 leaves one blank row. The first conference name is
        // on row 2 and its first division heading on row 4; three teams then fill rows 5 to 7, and
        // the next division heading goes on row 9.
        int r = 0;
        for (int k = 1; k <= conferences_; ++k) {
            r += 2;
            out_.table.cell(rowAt(r), 1) = ReportCell::textCell(conferenceName(k), true);
            for (int j = 1; j <= divisions_; ++j) {
                // A division assigned to no conference in range is never reached, so its teams are
                // neither listed nor cleaned.
                if (divisionConference(j) != k)
                    continue;
                r += 2;
                headings(rowAt(r), {}, divisionName(j), true);
                const int h = r;
                addDivisionTeams(j, r);
                sortRows(h + 1, r);
            }
        }
    }

    void buildConferenceGroups()
    {
        int r = 0;
        for (int k = 1; k <= conferences_; ++k) {
            r += 2;
            headings(rowAt(r), conferenceName(k), {}, true);
            const int h = r;
            // Teams from all the conference's divisions run on under one heading and are ranked
            // together; division order matters only between teams equal on points and wins.
            for (int j = 1; j <= divisions_; ++j)
                if (divisionConference(j) == k)
                    addDivisionTeams(j, r);
            sortRows(h + 1, r);
        }
    }

    void buildLeague()
    {
        headings(rowAt(2), leagueName(), {}, true);
        int r = 2;
        // Every team passed in is listed, whatever its division holds.
        for (const NumberedTeam& team : teams_)
            teamRow(rowAt(++r), team);
        sortRows(3, r);
    }

    // Takes r by reference and leaves it on the last row filled, so the caller knows where the
    // sort ends and the next group begins. It is unchanged when the division has no teams.
    void addDivisionTeams(int division, int& r)
    {
        for (const NumberedTeam& team : teams_)
            if (valueOf(team.record.Division()) == division)
                teamRow(rowAt(++r), team);
    }

    void teamRow(std::size_t row, const NumberedTeam& stored)
    {
        const TeamRecord team = clean(stored);
        ReportTable& t = out_.table;
        const std::string city = trimBlanks(team.City());
        t.cell(row, 1) = ReportCell::textCell({});
        t.cell(row, 2) = ReportCell::textCell(expanded_ ? city : city + " " + trimBlanks(team.Nickname()));
        const TeamStatBlock s = team.GameStats();
        const long long w = valueOf(s.W()), l = valueOf(s.L()), ties = valueOf(s.T());
        const std::array<long long, 5> firstValues = {valueOf(s.GP()), w, l, ties, valueOf(s.Pts())};
        int col = 3;
        for (long long v : firstValues)
            t.cell(row, col++) = ReportCell::number(static_cast<double>(v));
        if (!expanded_) {
            t.cell(row, col++) = ReportCell::number(static_cast<double>(valueOf(s.GF())));
            t.cell(row, col++) = ReportCell::number(static_cast<double>(valueOf(s.GA())));
            return;
        }
        // Holds one letter per result, so counting letters gives the record: WWLWTLWWLW becomes "
        // 6- 3- 1".
        const std::string last10 = trimBlanks(team.Last10());
        // Each call fills the next column, so the calls below must follow the order of
        // ExpandedHeadings.
        const auto record = [&](long long a, long long b, long long c) {
            t.cell(row, col++) = ReportCell::staticText(recordText(a, b, c), Align::Right);
        };
        const auto block = [&](const WinLossTieBlock& b) { record(b.W(), b.L(), b.T()); };
        record(CountOccurrences("W", last10), CountOccurrences("L", last10), CountOccurrences("T", last10));
        const WinLossTieBlock home = team.HomeWLT();
        block(home);
        // Road results are not stored but derived as the total less the home figures: 20 wins with
        // 12 at home leaves 8 on the road.
        record(w - home.W(), l - home.L(), ties - home.T());
        block(team.DivisionWLT());
        block(team.OvertimeWLT());
        block(team.LeadingAfter2WLT());
        block(team.TrailingAfter2WLT());
    }

    // The names without NULs; a record that changed is kept for writing back.
    TeamRecord clean(const NumberedTeam& stored)
    {
        // Works on a copy, so the caller's record keeps its NULs.
        TeamRecord team = stored.record;
        bool changed = false;
        if (auto city = cleanedName(team.City())) {
            team.setCity(*city);
            changed = true;
        }
        if (auto nick = cleanedName(team.Nickname())) {
            team.setNickname(*nick);
            changed = true;
        }
        // Keyed by record number, so a record is queued for writing once even if the team is
        // listed twice.
        if (changed && std::none_of(out_.cleaned.begin(), out_.cleaned.end(),
                                    [&](const NumberedTeam& c) { return c.recNo == stored.recNo; }))
            out_.cleaned.push_back({stored.recNo, team});
        return team;
    }

    // Rows first..last (counted from 1) by points, then wins, highest first.
    void sortRows(int first, int last)
    {
        // One row needs no sorting, and an empty group arrives with last one below first.
        if (last <= first)
            return;
        auto& rows = out_.table.rows;
        // Converts to a half-open range counted from 0: rows 5 to 7 are indexes 4 to 6. Whole rows
        // move, and teams equal on points and wins keep the order in which they were added.
        std::stable_sort(rows.begin() + first - 1, rows.begin() + last, [](const auto& a, const auto& b) {
            const double pa = a[PtsColumn - 1].value, pb = b[PtsColumn - 1].value;
            if (pa != pb)
                return pa > pb;
            return a[WinsColumn - 1].value > b[WinsColumn - 1].value;
        });
    }

    StandingsKind kind_;
    const LeagueRecord& league_;
    const std::vector<NumberedTeam>& teams_;
    bool expanded_;
    int conferences_ = 0;
    int divisions_ = 0;
    StandingsBuild out_;
};

} // namespace

std::string recordText(long long w, long long l, long long t)
{
    return withLeadingBlank(w) + "-" + withLeadingBlank(l) + "-" + withLeadingBlank(t);
}

StandingsBuild buildStandings(StandingsKind kind, const LeagueRecord& league, const std::vector<NumberedTeam>& teams)
{
    return Builder(kind, league, teams).build();
}

void writeCleanedTeams(League& league, const std::vector<NumberedTeam>& cleaned)
{
    // Usually no name needs cleaning, and then no edit is started.
    if (cleaned.empty())
        return;
    std::vector<int> recNos;
    for (const NumberedTeam& t : cleaned)
        recNos.push_back(t.recNo);
    editLeague(league, [&](LeagueEdit& edit) {
        // All the record numbers are declared to the batch before the first record is written.
        edit.willWrite(league.teamFile(), recNos);
        for (const NumberedTeam& t : cleaned)
            edit.writeTeam(t.recNo, t.record);
    });
}

} // namespace vkr
