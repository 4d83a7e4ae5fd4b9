/*
 * Checks how game names become target files and how text is then written to them. A SaveNaming and
 * an append flag make a planner, which turns each name into a target holding a path, a possible
 * refusal and an emptyFirst flag, and writeSavedText acts on that target. The planner remembers
 * the paths it has given out, so one planner stands for one save and its games must be asked for
 * in order. The tests use real files and links in temporary folders, because links decide many of
 * the outcomes.
 */
#include "boxscore/SavePlan.h"
#include "boxscore/SavedText.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <system_error>

using namespace vkr;
using vkrtest::TempDir;

namespace {

// Fills singleFile for every mode, though the targets follow it in OneFile mode alone. The league
// folder is not set here, so a test that wants league files guarded has to set it itself.
SaveNaming naming(SaveFileMode mode, const QString& folder, const QString& ext = "txt", const QString& suffix = {})
{
    SaveNaming n;
    n.mode = mode;
    n.folder = folder;
    n.extension = ext;
    n.suffix = suffix;
    n.singleFile = folder + "/games.txt";
    return n;
}

struct PlanCase {
    const char* what;
    SaveFileMode mode;
    bool append;
    QString ext;
    QString suffix;
    // In a per-game save this makes the name count as a finished class name: it keeps its letter
    // case and takes no suffix, so TERO_12_005 with suffix "x" gives TERO_12_005.ascx. By visitor
    // it changes nothing, and TOR@BOS still gives tor.ascx.
    bool classNames;
    std::vector<QString> names;
    // Each game's file name in the folder ("" = refused) and whether it is emptied first.
    std::vector<std::pair<QString, bool>> expected;
};

} // namespace

TEST(SavePlan, TargetsAndFirstEmptyingFollowModeAndAppend)
{
    TempDir tmp;
    const QString folder = QString::fromStdString(tmp.path());
    const std::vector<PlanCase> cases{
        {"one file, replace", SaveFileMode::OneFile, false, "txt", "", false, {"TOR@BOS", "MTL@TOR"},
         {{"games.txt", true}, {"games.txt", false}}},
        {"one file, append", SaveFileMode::OneFile, true, "txt", "", false, {"TOR@BOS"}, {{"games.txt", false}}},
        {"visitor", SaveFileMode::ByVisitor, false, "txt", "", false, {"TOR@BOS"}, {{"tor.txt", true}}},
        {"home", SaveFileMode::ByHome, false, "txt", "", false, {"TOR@BOS"}, {{"bos.txt", true}}},
        {"per game, empty suffix", SaveFileMode::PerGame, false, "txt", "", false, {"TOR@BOS"},
         {{"torbos.txt", true}}},
        {"per game with suffix", SaveFileMode::PerGame, false, "htm", "_w1", false, {"TOR@BOS"},
         {{"torbos_w1.htm", true}}},
        {"empty extension ends in a full stop", SaveFileMode::ByVisitor, false, "", "", false, {"TOR@BOS"},
         {{"tor.", true}}},
        {"three games, two with TOR, replace: emptied once", SaveFileMode::ByVisitor, false, "txt", "", false,
         {"TOR@BOS", "MTL@BOS", "TOR@MTL"}, {{"tor.txt", true}, {"mtl.txt", true}, {"tor.txt", false}}},
        {"three games, append: nothing emptied", SaveFileMode::ByVisitor, true, "txt", "", false,
         {"TOR@BOS", "MTL@BOS", "TOR@MTL"}, {{"tor.txt", false}, {"mtl.txt", false}, {"tor.txt", false}}},
        {"same teams twice per game: one file", SaveFileMode::PerGame, false, "txt", "", false,
         {"TOR@BOS", "TOR@BOS"}, {{"torbos.txt", true}, {"torbos.txt", false}}},
        {"web control per game takes the class name as it is", SaveFileMode::PerGame, false, "ascx", "x", true,
         {"TERO_12_005", "TERO_12_005"}, {{"TERO_12_005.ascx", true}, {"TERO_12_005.ascx", false}}},
        {"web control by visitor still takes the codes", SaveFileMode::ByVisitor, false, "ascx", "", true,
         {"TOR@BOS"}, {{"tor.ascx", true}}},
        {"names from game data stay in the folder", SaveFileMode::ByVisitor, false, "t/x\\t", "", false,
         {"../x@BOS", "a/b@BOS", "A\tB\x01@BOS"}, {{"..x.txt", true}, {"ab.txt", true}, {"ab.txt", false}}},
        {"empty, '.' and '..' names are refused", SaveFileMode::ByHome, false, "txt", "", false,
         {"TOR@", "TOR@.", "TOR@..", "TOR@/", "TOR"}, {{"", false}, {"", false}, {"", false}, {"", false}, {"", false}}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        SaveNaming n = naming(c.mode, folder, c.ext, c.suffix);
        n.classNames = c.classNames;
        const std::vector<SaveTarget> plan = planSave(n, c.append, c.names);
        // The loop reads both lists by one index, so a differing count has to end the test here.
        ASSERT_EQ(plan.size(), c.expected.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& [name, emptied] = c.expected[i];
            EXPECT_EQ(plan[i].refused, name.isEmpty()) << plan[i].path.toStdString();
            // An empty expected name stands for a refusal. The path is not compared then, but
            // emptyFirst must still be false.
            if (!name.isEmpty()) {
                EXPECT_EQ(plan[i].path, folder + "/" + name);
            }
            EXPECT_EQ(plan[i].emptyFirst, emptied);
        }
    }
}

TEST(SavePlan, LinkOutOfTheFolderIsRefusedAndTheRootFolderWorks)
{
    TempDir tmp;
    QDir().mkpath(QString::fromStdString(tmp.file("out")));
    QDir().mkpath(QString::fromStdString(tmp.file("box")));
    // The link is made before its target exists, which a symbolic link allows; the next statement
    // creates the file behind it.
    ASSERT_TRUE(QFile::link(QString::fromStdString(tmp.file("out/secret.txt")),
                            QString::fromStdString(tmp.file("box/tor.txt"))));
    vkrtest::writeAll(tmp.file("out/secret.txt"), "keep");
    const SaveNaming n = naming(SaveFileMode::ByVisitor, QString::fromStdString(tmp.file("box")));
    // The name tor.txt is a good one, but in this folder it is a link to a file in the sibling
    // folder. Both flags are set, so a caller can tell this refusal from that of a bad name such
    // as "..", which leaves linkOut false.
    EXPECT_TRUE(namedTarget(n, "TOR@BOS").refused);
    EXPECT_TRUE(namedTarget(n, "TOR@BOS").linkOut);
    EXPECT_FALSE(namedTarget(n, "BOS@TOR").refused);
    EXPECT_FALSE(namedTarget(n, "..@TOR").linkOut) << "a bad name is no link";

    // The root folder already ends in a slash, so joining must not add a second one and give
    // "//tor.txt".
    EXPECT_EQ(namedTarget(naming(SaveFileMode::ByVisitor, "/"), "TOR@BOS").path, "/tor.txt");
}

// A name made from game data never takes a file of the open league: in the
// league's folder any letter case of a league file's name (existing or not),
// elsewhere a link to one. Without a league to guard, the same names are free.
TEST(SavePlan, AFileOfTheLeagueIsRefusedWhereverTheNameLeads)
{
    TempDir tmp;
    const QString league = QString::fromStdString(tmp.file("league"));
    QDir().mkpath(league);
    QDir().mkpath(QString::fromStdString(tmp.file("box")));
    vkrtest::writeAll(tmp.file("league/TEAMV3.DAT"), "teams");
    ASSERT_TRUE(QFile::link(league + "/TEAMV3.DAT", QString::fromStdString(tmp.file("box/torbos.txt"))));
    for (const bool guarded : {true, false}) {
        SCOPED_TRACE(guarded ? "guarded" : "no league");
        SaveNaming inLeague = naming(SaveFileMode::PerGame, league, "DAT");
        SaveNaming inBox = naming(SaveFileMode::PerGame, QString::fromStdString(tmp.file("box")));
        // An empty league folder turns the guard off, which lets the second round show that the
        // guard alone causes the refusals.
        inLeague.leagueFolder = inBox.leagueFolder = guarded ? league : QString();
        // TEA and MV3 join to teamv3.DAT, which differs from TEAMV3.DAT in letter case alone. PLA
        // and YER join to player.DAT, which becomes a league file's name once the suffix v2 is
        // added below, even though no such file is in the folder.
        const std::vector<SaveTarget> here = planSave(inLeague, false, {"TEA@MV3", "PLA@YER", "TOR@BOS"});
        EXPECT_EQ(here[0].leagueFile, guarded);
        EXPECT_EQ(here[0].refused, guarded);
        EXPECT_FALSE(here[1].refused) << "player.DAT is no league file's name";
        inLeague.suffix = "v2";
        EXPECT_EQ(planSave(inLeague, true, {"PLA@YER"}).front().leagueFile, guarded) << "playerv2.DAT";
        const SaveTarget linked = planSave(inBox, false, {"TOR@BOS"}).front();
        EXPECT_EQ(linked.leagueFile, guarded);
        EXPECT_EQ(namedTarget(inBox, "TOR@BOS").leagueFile, guarded);
        EXPECT_TRUE(linked.refused);
        // The same link breaks two rules, since it leads out of the box folder and to a league
        // file. The league rule is reported first, so linkOut shows up only when there is no
        // league.
        EXPECT_EQ(linked.linkOut, !guarded) << "told as the league's file when there is a league";
    }
    // Planning must not touch the disk, even for a replacing save whose target is this file.
    EXPECT_EQ(vkrtest::readAll(tmp.file("league/TEAMV3.DAT")), "teams");
}

// A save judges the names its folder held when it started; a link put in
// the folder after that is not followed out of it by the write either.
TEST(SavePlan, LinksOutOfTheFolderAreRefusedWhetherThereAtTheStartOrMadeLater)
{
    for (bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "replace");
        TempDir tmp;
        QDir().mkpath(QString::fromStdString(tmp.file("box")));
        const std::string secret = tmp.file("secret.txt");
        vkrtest::writeAll(secret, "keep");
        const auto linkAs = [&](const char* name) {
            ASSERT_TRUE(QFile::link(QString::fromStdString(secret), QString::fromStdString(tmp.file(name))));
        };
        linkAs("box/tor.txt");
        // The planner is made after the tor.txt link and before the mtl.txt one, so the two links
        // test different moments: the first is refused by the plan, the second has to be stopped
        // by the write.
        SavePlanner planner(naming(SaveFileMode::ByVisitor, QString::fromStdString(tmp.file("box"))), append);
        EXPECT_TRUE(planner.next("TOR@BOS").refused);
        EXPECT_TRUE(planner.next("TOR@MTL").linkOut);
        EXPECT_FALSE(planner.next("BOS@TOR").refused);
        EXPECT_FALSE(planner.next("..@TOR").linkOut);

        // Appending would have to open the file behind the new link, so it throws. Replacing puts
        // a new file in the link's place and never opens the old target. In both cases secret.txt
        // keeps its bytes.
        linkAs("box/mtl.txt");
        const SaveTarget later = planner.next("MTL@BOS");
        if (append) {
            EXPECT_THROW(writeSavedText(later, "escape"), std::exception);
        } else {
            writeSavedText(later, "replaced\r\n");  // the link itself is replaced
            EXPECT_FALSE(QFileInfo(later.path).isSymLink());
            EXPECT_EQ(vkrtest::readAll(tmp.file("box/mtl.txt")), "replaced\r\n");
        }
        EXPECT_EQ(vkrtest::readAll(secret), "keep");
    }
}

TEST(SavedText, ReplaceStartsAfreshAppendAddsAndRefusedWritesNothing)
{
    TempDir tmp;
    const QString folder = QString::fromStdString(tmp.path());
    vkrtest::writeAll(tmp.file("tor.txt"), "old contents");
    SavePlanner replace(naming(SaveFileMode::ByVisitor, folder), false);
    writeSavedText(replace.next("TOR@BOS"), "game 1\r\n");
    writeSavedText(replace.next("MTL@BOS"), "game 2\r\n");
    // tor.txt comes up a second time in this save, so game 3 is added after game 1. The old
    // contents went with the first write.
    writeSavedText(replace.next("TOR@MTL"), "game 3\r\n");
    EXPECT_EQ(vkrtest::readAll(tmp.file("tor.txt")), "game 1\r\ngame 3\r\n");
    EXPECT_EQ(vkrtest::readAll(tmp.file("mtl.txt")), "game 2\r\n");
    // No temporary file is left beside the targets.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);

    // A new planner begins a new save. With append set, even the first use of tor.txt keeps the
    // games already there.
    SavePlanner append(naming(SaveFileMode::ByVisitor, folder), true);
    writeSavedText(append.next("TOR@BOS"), "game 4\r\n");
    EXPECT_EQ(vkrtest::readAll(tmp.file("tor.txt")), "game 1\r\ngame 3\r\ngame 4\r\n");

    // "../x" stays in the folder as "..x"; ".." alone is refused.
    writeSavedText(append.next("../x"), "kept in\r\n");
    EXPECT_EQ(vkrtest::readAll(tmp.file("..x.txt")), "kept in\r\n");
    try {
        writeSavedText(append.next("..@BOS"), "escape");
        ADD_FAILURE() << "a refused name was written";
    } catch (const std::exception& e) {
        const SaveFailure f = saveFailure(e);
        EXPECT_EQ(f.number, SaveErrBadName);
        // The path in the message comes from the caller and not from the exception, so any path
        // can be given here.
        EXPECT_EQ(saveFailureText("/box/x.txt", f.number, f.description),
                  "An error occurred while writing to /box/x.txt.\r\nBad file name or number RC= 52");
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(tmp.file("../.txt"))));
}

// The one file the user picked is a name like any other editor's: a link is
// followed to its file, for appending and for replacing, and stays a link.
TEST(SavedText, APickedFileThatIsALinkIsWrittenThroughIt)
{
    TempDir tmp;
    QDir().mkpath(QString::fromStdString(tmp.file("elsewhere")));
    const QString real = QString::fromStdString(tmp.file("elsewhere/games.txt"));
    const QString picked = QString::fromStdString(tmp.file("games.txt"));
    ASSERT_TRUE(QFile::link(real, picked));
    SaveNaming n = naming(SaveFileMode::OneFile, QString::fromStdString(tmp.path()));
    // The test proves something only if the planned single file is the link itself.
    ASSERT_EQ(n.singleFile, picked);

    SavePlanner append(n, true);
    writeSavedText(append.next("TOR@BOS"), "game 1\r\n");  // the link's file is made
    writeSavedText(append.next("MTL@BOS"), "game 2\r\n");
    EXPECT_EQ(vkrtest::readAll(real.toStdString()), "game 1\r\ngame 2\r\n");
    // Games 1 and 2 are cleared from the file behind the link, then game 4 is added to game 3. A
    // file the user picked differs here from a name made out of game data, where replacing would
    // put a plain file in the link's place.
    SavePlanner replace(n, false);
    writeSavedText(replace.next("TOR@BOS"), "game 3\r\n");
    writeSavedText(replace.next("MTL@BOS"), "game 4\r\n");
    EXPECT_EQ(vkrtest::readAll(real.toStdString()), "game 3\r\ngame 4\r\n");
    EXPECT_TRUE(QFileInfo(picked).isSymLink());
}

TEST(SavedText, AFolderThatCannotBeWrittenReportsTheSystemError)
{
    TempDir tmp;
    // The target is built by hand, without a planner, so the missing folder is first met by the
    // write.
    SaveTarget t{QString::fromStdString(tmp.file("missing/tor.txt"))};
    // Replacing and appending take different routes to the disk, yet both must pass on the
    // system's own error number.
    for (bool emptyFirst : {true, false}) {
        t.emptyFirst = emptyFirst;
        try {
            writeSavedText(t, "x");
            ADD_FAILURE() << "written into a missing folder";
        } catch (const std::exception& e) {
            EXPECT_EQ(saveFailure(e).number, ENOENT);
        }
    }
}
