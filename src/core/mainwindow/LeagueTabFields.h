#pragma once
// The League Data tab and the league record: the one mapping between the
// tab's boxes and LEAGUE.DAT in both directions, the name counts, and the
// checks made before the league is saved. Texts are the record's single-byte
// bytes; the window converts them for display.

#include "common/LeagueRecord.h"

#include <array>
#include <span>
#include <string>

namespace vkr {

struct LeagueTabFields {
    std::string lgName;
    std::array<std::string, 4> confName;
    std::string numConfs;
    std::array<std::string, 8> divName;
    std::array<std::string, 8> confNum;
    std::string numDivs;
    std::string periods;
    std::string periodLen;
    std::string otLen;
    bool ot = false;
    bool suddenDeath = false;
    bool multiOT = false;
    bool zamboni = false;
    bool fatigue = false;
    bool ejectInst = false;
    bool coinReplace = false;
    bool injuries = false;
    bool siren = false;
};

// Each box takes its field's bytes up to the first NUL; a rule box is ticked
// when its flag reads as yes.
LeagueTabFields leagueTabFromRecord(const LeagueRecord& rec);

// Writes the boxes into rec: names NUL-padded to their width, one-character
// fields as their first character (a blank when empty), flags "Y" or "N".
// Bytes no box maps (offset 451, the last 7 bytes of each division) keep
// what rec holds.
void leagueTabToRecord(const LeagueTabFields& fields, LeagueRecord& rec);

// Names that are not blank, wherever they stand in the list.
int countNames(std::span<const std::string> names);

struct LeagueCheck {
    enum class Result { Ok, BlankName, BadConference };
    Result result = Result::Ok;
    int division = 0;     // the first failing division (1..8) for BadConference
    int conferences = 0;  // counted unless the name is blank
    int divisions = 0;    // counted only when every division passes
};

// The league name must not be blank; a named division whose conference
// number is above 0 must name one of the four conferences, and that
// conference must have a name. Divisions without a name are not examined.
LeagueCheck checkLeague(const LeagueTabFields& fields);

} // namespace vkr
