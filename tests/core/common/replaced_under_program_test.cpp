// Another program (an editor saving its copy, a sync tool, a folder copied
// over the league's) that replaced, deleted or moved a file the program holds
// open took it out of the program's hands: what the program read came from
// the old file. Every writer that puts a whole file in place, and the
// batches that write in place, refuse then with one message, write nothing
// anywhere, and leave what the other program put there byte for byte.

#include "LeagueFixture.h"
#include "TempDir.h"
#include "WriteFaults.h"
#include "../boxscore/GameFixtures.h"

#include "admin/FixNames.h"
#include "admin/PlayerRelease.h"
#include "admin/PlayerStatsTools.h"
#include "admin/TeamTools.h"
#include "boxscore/GameFile.h"
#include "boxscore/GameMaintenance.h"
#include "common/ChangeJournal.h"
#include "common/IoFaults.h"
#include "common/League.h"
#include "mainwindow/FileSort.h"
#include "player/RerateAll.h"
#include "stats/RecordBookFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

using namespace vkr;
using namespace std::string_literals;

namespace {

// The league's folder as the writers find it: the league's files, its game
// file, a second game file to copy from and the record book. A league is
// made of random bytes (LeagueFixture), so a record written over another
// shows in a comparison.
void makeReplacedTestFolder(const std::string& dir)
{
    std::filesystem::create_directory(dir);
    vkrtest::LeagueFixture fx;
    fx.addTeam("AAA\0"s);
    fx.addTeam("BBB\0"s);
    const char* codes[] = {"AAA", "BBB", "AAA", "\0\0\0", "ZZZ"};  // ZZZ: no such team, for Create Player Pool
    for (int i = 0; i < 5; ++i) {
        const int n = fx.addPlayer(std::string(codes[i], 3), i == 0 ? "G\0"s : "LW");
        fx.player(n).setFirstName("  First ");
    }
    fx.team(2).setCity("  Albany ");
    fx.write(dir);
    std::vector<GameRecord> games;
    for (std::uint32_t i = 1; i <= 4; ++i)
        games.push_back(vkrtest::makeGame(i));
    vkrtest::writeGames(dir + "/GAMEFILE.DAT", games);
    vkrtest::writeGames(dir + "/SAVED.DAT", {vkrtest::makeGame(9), vkrtest::makeGame(10)});
    std::mt19937 gen(7);
    std::string book(RecordBookSize, '\0');
    for (char& c : book)
        c = static_cast<char>(gen());
    vkrtest::writeAll(dir + "/RECORD.DAT", book);
}

// What another program makes of a file: the same length, one byte changed,
// as an editor that changed one field saves it.
std::string editedByAnotherProgram(std::string bytes)
{
    if (bytes.empty())
        return "another program's file";
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    return bytes;
}

// A game maintenance outcome that failed, as the exception the other writers
// throw, so that one check fits them all.
void throwIfRefused(const GameOutcome& o)
{
    if (!o.ok)
        throw std::runtime_error(o.message.text);
}

// A writer: opens what it works on in the folder as the program does, and
// hands back the call that writes; targets are the files it replaces.
struct ReplacedTestWriter {
    const char* name;
    std::vector<const char*> targets;
    std::function<std::function<void()>(const std::string& dir)> open;
};

ReplacedTestWriter leagueTool(const char* name, std::vector<const char*> targets, std::function<void(League&)> tool)
{
    return {name, std::move(targets), [tool](const std::string& dir) -> std::function<void()> {
                auto league = std::make_shared<League>();
                league->open(dir);
                return [league, tool] { tool(*league); };
            }};
}

std::vector<ReplacedTestWriter> replacedTestWriters()
{
    const std::vector<const char*> playerSet = {"PLAYERV2.DAT", "PLAYER.NDX", "TEAMV3.DAT"};
    std::vector<ReplacedTestWriter> w = {
        leagueTool("Rerate All", {"PLAYERV2.DAT"},
                   [](League& l) { rerateAllPlayers(l, RatingChoices{true, true, true, true, true, true, true}); }),
        leagueTool("Release All", {"PLAYERV2.DAT", "PLAYER.NDX"}, [](League& l) { releaseAllPlayers(l); }),
        leagueTool("Zero Player Stats, entire league", {"PLAYERV2.DAT"}, [](League& l) { clearAllPlayerStats(l); }),
        leagueTool("Clear Team Stats, entire league, players too", {"TEAMV3.DAT", "PLAYERV2.DAT"},
                   [](League& l) { zeroAllTeamStats(l, true, true); }),
        leagueTool("Clear Team Stats, entire league", {"TEAMV3.DAT"},
                   [](League& l) { zeroAllTeamStats(l, false, false); }),
        leagueTool("Fix Names", {"PLAYERV2.DAT", "TEAMV3.DAT"}, [](League& l) { fixNamesForStatReports(l); }),
        leagueTool("Delete All Teams", playerSet, [](League& l) { deleteAllTeams(l); }),
        // Written in place, through the batch.
        leagueTool("Create Player Pool", {"PLAYERV2.DAT", "PLAYER.NDX"}, [](League& l) { createPlayerPool(l); }),
        // A save joins the book into RECORD.DAT.
        {"Record book save", {"RECORD.DAT"},
         [](const std::string& dir) -> std::function<void()> {
             auto files = std::make_shared<RecordBookFiles>();
             auto book = std::make_shared<RecordBook>(files->open(dir));
             return [files, book] { files->save(*book); };
         }},
        {"Record book save, no RECORD.DAT when opened", {"RECORD.DAT"},
         [](const std::string& dir) -> std::function<void()> {
             std::filesystem::remove(dir + "/RECORD.DAT");
             auto files = std::make_shared<RecordBookFiles>();
             auto book = std::make_shared<RecordBook>(files->open(dir));
             return [files, book] { files->save(*book); };
         }},
        {"Delete games", {"GAMEFILE.DAT"},
         [](const std::string& dir) -> std::function<void()> {
             auto file = std::make_shared<GameFile>();
             EXPECT_TRUE(file->open(dir + "/GAMEFILE.DAT").ok());
             return [file] { throwIfRefused(rebuildGameFile(*file, {1, 3}, false)); };
         }},
        // Written in place, through the batch: the copy half of a move.
        {"Copy games", {"GAMEFILE.DAT"},
         [](const std::string& dir) -> std::function<void()> {
             auto source = std::make_shared<GameFile>(), target = std::make_shared<GameFile>();
             EXPECT_TRUE(source->open(dir + "/SAVED.DAT").ok());
             EXPECT_TRUE(target->open(dir + "/GAMEFILE.DAT").ok());
             return [source, target] { throwIfRefused(copyGames(*source, {1, 2}, *target, true)); };
         }},
    };
    for (PlayerSort kind : {PlayerSort::AlphaLeague, PlayerSort::AlphaTeam, PlayerSort::PosLeague, PlayerSort::PosTeam,
                            PlayerSort::StatsReal, PlayerSort::StatsGame})
        w.push_back(leagueTool("Player sort", playerSet, [kind](League& l) { sortPlayerFiles(l, kind); }));
    for (TeamSort kind : {TeamSort::City, TeamSort::DivisionCity})
        w.push_back(leagueTool("Team sort", {"TEAMV3.DAT"}, [kind](League& l) { sortTeamFile(l, kind); }));
    return w;
}

const char* replacedTestStepName(io::Step s)
{
    switch (s) {
    case io::Step::Write:
        return "write";
    case io::Step::Flush:
        return "flush";
    case io::Step::FlushDir:
        return "folder flush";
    case io::Step::Rename:
        return "rename";
    case io::Step::Remove:
        return "remove";
    case io::Step::Truncate:
        return "truncate";
    case io::Step::MakeDir:
        return "make folder";
    }
    return "?";
}

} // namespace

TEST(ReplacedUnderProgram, EveryWriterRefusesAFileOrFolderNoLongerTheOneItOpened)
{
    enum class Change { Replaced, Deleted, FolderReplaced };
    const struct {
        const char* what;
        Change change;
    } changes[] = {
        {"another program saved its own copy over the file", Change::Replaced},
        {"another program deleted the file", Change::Deleted},
        {"the league's folder was renamed and another league put under its name", Change::FolderReplaced},
    };
    for (const ReplacedTestWriter& writer : replacedTestWriters()) {
        SCOPED_TRACE(writer.name);
        for (const auto& change : changes) {
            SCOPED_TRACE(change.what);
            // The folder case concerns the folder, not one file of it.
            const std::vector<const char*> targets =
                change.change == Change::FolderReplaced ? std::vector<const char*>{writer.targets.front()}
                                                        : writer.targets;
            for (const char* target : targets) {
                SCOPED_TRACE(target);
                vkrtest::TempDir tmp;
                const std::string dir = tmp.file("league");
                makeReplacedTestFolder(dir);
                const std::function<void()> write = writer.open(dir);
                const std::string path = dir + "/" + target;
                const bool there = std::filesystem::exists(path);
                if (change.change == Change::Deleted && !there)
                    continue;  // nothing to delete

                const std::string moved = tmp.file("league.moved");
                switch (change.change) {
                case Change::Replaced:
                    // Written beside it and renamed over it, as an editor saves.
                    vkrtest::writeAll(path + ".edit", editedByAnotherProgram(vkrtest::readAll(path)));
                    std::filesystem::rename(path + ".edit", path);
                    break;
                case Change::Deleted:
                    std::filesystem::remove(path);
                    break;
                case Change::FolderReplaced: {
                    // Another league of the same shape, file for file (the
                    // split files the opening made too): only the files'
                    // identity tells them apart.
                    const std::string other = tmp.file("other");
                    std::filesystem::create_directory(other);
                    for (const auto& [name, bytes] : vkrtest::folderBytes(dir))
                        vkrtest::writeAll(other + "/" + name, editedByAnotherProgram(bytes));
                    std::filesystem::rename(dir, moved);
                    std::filesystem::rename(other, dir);
                    break;
                }
                }
                const auto before = vkrtest::folderBytes(dir);
                const auto movedBefore =
                    change.change == Change::FolderReplaced ? vkrtest::folderBytes(moved) : decltype(before){};

                std::vector<std::string> steps;
                std::string told;
                {
                    io::ScopedFaultHook hook([&](io::Step step, const std::string& p) {
                        steps.push_back(std::string(replacedTestStepName(step)) + " " + p);
                        return 0;
                    });
                    told = vkrtest::failureOf(write);
                }
                EXPECT_NE(told.find("deleted or replaced by another program"), std::string::npos) << told;
                EXPECT_EQ(steps, std::vector<std::string>{}) << "a refused change writes nothing, anywhere";
                EXPECT_EQ(vkrtest::folderBytes(dir), before);
                EXPECT_FALSE(journalWaits(dir));
                if (change.change == Change::FolderReplaced) {
                    EXPECT_EQ(vkrtest::folderBytes(moved), movedBefore);
                }
            }
        }
    }
}
