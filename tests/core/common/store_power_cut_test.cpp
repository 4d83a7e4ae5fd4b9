// Commands in one life of the program under power cuts: each cut must leave
// the league as it was before a command or after one, never part of one.

#include "LeaguePowerCut.h"
#include "common/FieldTable.h"
#include "common/Form.h"
#include "demoleague/DemoLeague.h"
#include "mainwindow/FileSort.h"
#include "player/PlayerFields.h"
#include "player/PlayerFile.h"
#include "player/PlayerForm.h"
#include "player/RerateAll.h"
#include "team/TeamDisplay.h"
#include "team/TeamSave.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

void writeStoreLeague(const std::string& dir)
{
    vkrdemo::writeDemoLeague(dir, {.teams = 2, .playersPerTeam = 5, .poolPlayers = 2, .savedGames = 0});
}

void savePlayerThree(League& l)
{
    PlayerRecord rec = l.readPlayer(3);
    Form form(playerFieldTable());
    playerToForm(rec, form);
    form.setText("txtFName", "Saved");
    // A new position goes to the index record too: two files, two appends.
    form.setText("txtPos", l.readIndex(3).Position().starts_with("RD") ? "LW" : "RD");
    ASSERT_EQ(SavePlayer(l, 3, form, rec.GameFatigue() < 0 ? 0 : rec.GameFatigue(), rec), "");
}

void saveTeamTwo(League& l)
{
    const TeamRecord team = l.readTeam(2);
    TeamForm form = teamFormFromRecord(team, {1, 2, 3, 4, 0}, {}).form;
    form.setText("txtCity", "Riverton");
    const TeamSaveResult r = applyTeamSave(l, 2, form, LineSlots::fromTeam(team), {});
    ASSERT_TRUE(r.ok) << r.message;
}

} // namespace

TEST(StorePowerCuts, CommandsInOneLifeEndAtOneOfTheirEnds)
{
    struct Sequence {
        const char* name;
        std::vector<std::function<void(League&)>> runs;
        std::vector<int> flushesNotNeeded;
    };
    const Sequence sequences[] = {
        {"Sort Players, then Rerate All",
         {[](League& l) { sortPlayerFiles(l, PlayerSort::AlphaLeague); },
          [](League& l) { rerateAllPlayers(l, RatingChoices{.goalie = true, .shooter = true, .scoring = true}); }},
         // The sort's flush after its journal went is needed here: the old
         // journal must not come back beside the next change's files.
         vkrtest::wholeFileSetFlushesNotNeeded(1, 8)},
        {"Sort Players twice",
         {[](League& l) { sortPlayerFiles(l, PlayerSort::AlphaLeague); },
          [](League& l) { sortPlayerFiles(l, PlayerSort::PosLeague); }},
         vkrtest::wholeFileSetFlushesNotNeeded(3, 8)},
        // The team save writes one record: once its old bytes are on the
        // disk, its journal's name need not last before that one write, which
        // is whole or not made (flush 8).
        {"a player save, then a team save", {savePlayerThree, saveTeamTwo}, {8}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        vkrtest::expectLeaguePowerCutsEndAtACommandsEnd(writeStoreLeague, s.runs, s.flushesNotNeeded);
    }
}
