/*
 * Clears or presets parts of a team record. zeroTeamStats and SetDefaultTeamStrategy change only
 * the record they are given and leave the writing to the caller, while ZeroTeamStats reads a
 * record, clears it and writes it back in one edit.
 */
#include "TeamStatsReset.h"

#include "common/FieldCodec.h"
#include "common/League.h"
#include "common/LeagueEdit.h"

namespace vkr {

void zeroTeamStats(TeamRecord& rec, bool clearLines)
{
    rec.setLongestStreak(0);
    rec.setLast10(std::string(10, ' '));
    const WinLossTieBlock zero;
    rec.setHomeWLT(zero);
    rec.setDivisionWLT(zero);
    rec.setOvertimeWLT(zero);
    rec.setLeadingAfter2WLT(zero);
    rec.setTrailingAfter2WLT(zero);

    // Only the listed fields are blanked in the block read back. They get the encoded empty text,
    // just as a save stores a blank box.
    TeamStatBlock game = rec.GameStats();
    for (const TeamStatField& f : TeamStatFields)
        game.setText(f.offset, f.width, encodeNumberText("", f.width));
    rec.setGameStats(game);

    if (clearLines)
        for (int r = 1; r <= TeamRecord::NumLines; ++r) {
            LineBlock line = rec.Lines(r);
            line.setC(0);
            line.setLD(0);
            line.setRD(0);
            line.setLW(0);
            line.setRW(0);
            line.setG(0);
            rec.setLines(r, line);
        }
}

void ZeroTeamStats(League& league, int recNo, bool clearLines)
{
    TeamRecord rec = league.readTeam(recNo);
    zeroTeamStats(rec, clearLines);
    editLeague(league, [&](LeagueEdit& edit) { edit.writeTeam(recNo, rec); });
}

void SetDefaultTeamStrategy(TeamRecord& rec)
{
    for (int line = 1; line <= TeamRecord::NumLines; ++line) {
        // Normal, offensive, defensive: even strength, power play, short-handed.
        const char* levels = line <= 5 ? "231" : line <= 7 ? "342" : "120";
        rec.setForecheckNormal(line, std::string(1, levels[0]));
        rec.setForecheckOffensive(line, std::string(1, levels[1]));
        rec.setForecheckDefensive(line, std::string(1, levels[2]));
    }
    // The columns add up to 40 and 30, the totals that team validation demands.
    const char* forwards[5] = {"14", "11", " 9", " 6", " 0"};
    const char* defence[5] = {"11", " 8", " 6", " 5", " 0"};
    for (int j = 1; j <= 5; ++j) {
        // The NUL is added as a character because inside a literal it would end the text; two
        // digits and the NUL fill the three bytes.
        rec.setShiftsForward(j, std::string(forwards[j - 1]) + '\0');
        rec.setShiftsDefence(j, std::string(defence[j - 1]) + '\0');
    }
    const char* margins = "4321";
    for (int k = 1; k <= 4; ++k) {
        rec.setAheadMargin(k, std::string(1, margins[k - 1]));
        rec.setBehindMargin(k, std::string(1, margins[k - 1]));
    }
    rec.setAheadMinutes(std::string(" 5") + '\0');
    rec.setBehindMinutes(std::string(" 5") + '\0');
    rec.setPullGoalieDown1(std::string(" 75") + '\0');
    rec.setPullGoalieDown2(std::string("120") + '\0');
}

} // namespace vkr
