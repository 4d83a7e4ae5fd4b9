#include "BrevixFixture.h"
#include "ModalWindow.h"

#include "boxscore/BoxScoreBuilders.h"
#include "boxscore/BoxScoreSaving.h"
#include "boxscore/NewspaperMarkup.h"
#include "boxscore/SaveFolder.h"
#include "boxscore/frmPreview.h"
#include "boxscore/frmSave.h"
#include "common/IoFaults.h"
#include "common/TextRoutines.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cerrno>
#include <functional>

using vkr::ui::Answer;
using namespace vkrtest;

namespace {

class BrevixSaveTest : public BrevixTest {
protected:
    void SetUp() override
    {
        BrevixTest::SetUp();
        vkr::ui::SaveFolder().clear();
        QDir().mkpath(out());
    }
    QString out() const { return QString::fromStdString(tmp.file("out")); }
    std::string outFile(const std::string& name) const { return tmp.file("out/" + name); }

    // Chooses the options by clicking them, then OK (or Cancel).
    static void choose(std::vector<const char*> buttons, const QString& folder, bool ok = true)
    {
        onModal<frmSave>([buttons, folder, ok](frmSave& m) {
            for (const char* b : buttons)
                m.findChild<QRadioButton*>(b)->click();
            m.findChild<QLineEdit*>("dirSave")->setText(folder);
            m.findChild<QPushButton*>(ok ? "cmdOK" : "cmdCancel")->click();
        });
    }
    void saveAll()
    {
        trigger("mnuEditSelect");
        trigger("mnuFileSave");
    }
    // Every game saved as a newspaper web control of its own, classes
    // named with the TERO prefix, into out(); the question answered OK.
    void saveAllAsWebControls()
    {
        w->findChild<QRadioButton*>("optType_2")->click();
        choose({"optFile_3", "optExisting_1", "optFormat_2", "optTERO"}, out());
        dlg.answer(Answer::OK);
        saveAll();
    }
    // What the save puts in a file for game i of gs (summary kind).
    static std::string summary(const std::vector<vkr::GameRecord>& gs, int i)
    {
        return vkr::CreateBoxScore(gs[static_cast<std::size_t>(i)], {}).text + "\r\n";
    }
};

std::vector<vkr::GameRecord> teams(std::vector<std::pair<std::string, std::string>> pairs)
{
    std::vector<vkr::GameRecord> g;
    std::uint32_t seed = 40;
    for (const auto& [v, h] : pairs) {
        ++seed;
        g.push_back(makeGame(seed, v, 1, h, 2, "Game " + std::to_string(seed - 40)));
    }
    return g;
}

} // namespace

TEST_F(BrevixSaveTest, VisitorFilesAreEmptiedOnceThenAppendAddsToThem)
{
    const auto gs = teams({{"TOR", "BOS"}, {"MTL", "BOS"}, {"TOR", "MTL"}});
    makeLeague(gs);
    open();
    writeAll(outFile("tor.txt"), "older games\r\n");

    choose({"optFile_1", "optExisting_1"}, out());
    saveAll();
    EXPECT_TRUE(dlg.messages().isEmpty()) << dlg.messages().join('\n').toStdString();
    EXPECT_EQ(readAll(outFile("tor.txt")), summary(gs, 0) + summary(gs, 2));
    EXPECT_EQ(readAll(outFile("mtl.txt")), summary(gs, 1));

    choose({"optExisting_0"}, out());
    trigger("mnuFileSave");
    EXPECT_EQ(readAll(outFile("tor.txt")), summary(gs, 0) + summary(gs, 2) + summary(gs, 0) + summary(gs, 2));
    EXPECT_EQ(QDir(out()).entryList(QDir::Files).size(), 2) << "no temporary file stays behind";

    // Cancel in the options writes nothing.
    choose({"optExisting_1"}, out(), false);
    trigger("mnuFileSave");
    EXPECT_EQ(readAll(outFile("mtl.txt")), summary(gs, 1) + summary(gs, 1));
}

TEST_F(BrevixSaveTest, OneFileIsNamedInTheDialogAndItsFolderIsRemembered)
{
    const auto gs = teams({{"TOR", "BOS"}, {"MTL", "BOS"}});
    makeLeague(gs);
    open();
    choose({"optFile_0", "optExisting_1"}, out());
    dlg.answerFile(std::nullopt);
    saveAll();
    ASSERT_EQ(dlg.fileRequests().size(), 1u);
    const vkr::ui::FileDialogRequest r = dlg.fileRequests().back();
    EXPECT_EQ(r.title, "Save Box Score");
    EXPECT_EQ(r.fileName, "*.txt");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.filter, "Text files (*.txt)|*.txt|HTML files (*.htm)|*.htm|All files (*.*)|*.*");
    EXPECT_TRUE(QDir(out()).entryList(QDir::Files).isEmpty());

    const std::string target = tmp.file("league/games.txt");
    writeAll(target, "replaced");
    choose({}, out());
    dlg.answerFile(QString::fromStdString(target));
    dlg.answer(Answer::Yes);  // it exists: replace it
    trigger("mnuFileSave");
    EXPECT_EQ(readAll(target), summary(gs, 0) + summary(gs, 1));
    EXPECT_EQ(vkr::ui::SaveFolder(), QString::fromStdString(tmp.file("league/")));

    // The next one-file save starts there.
    onModal<frmSave>([](frmSave& m) { m.findChild<QPushButton*>("cmdOK")->click(); });
    dlg.answerFile(std::nullopt);
    trigger("mnuFileSave");
    EXPECT_EQ(dlg.fileRequests().back().directory, QString::fromStdString(tmp.file("league/")));
}

// Save pressed on the proposed "*.txt", or on a name of blanks, names no
// file: the dialog says so and asks again, and no file of that name is made.
TEST_F(BrevixSaveTest, TheProposedPatternOrABlankNameIsNoFileName)
{
    const auto gs = teams({{"TOR", "BOS"}});
    makeLeague(gs);
    open();
    for (const QString& typed : {out() + "/*.txt", out() + "/ "}) {
        SCOPED_TRACE(typed.toStdString());
        choose({"optFile_0", "optExisting_1"}, out());
        dlg.clear();
        dlg.answerFile(typed);
        dlg.answer(Answer::OK);
        dlg.answerFile(std::nullopt);
        saveAll();
        ASSERT_EQ(dlg.messages().size(), 1);
        EXPECT_EQ(dlg.asked().back().kind, AskedDialog::Kind::SaveFile) << "asked again";
        EXPECT_EQ(std::count_if(dlg.asked().begin(), dlg.asked().end(),
                                [](const AskedDialog& a) { return a.kind == AskedDialog::Kind::SaveFile; }),
                  2);
        EXPECT_TRUE(QDir(out()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_EQ(dlg.pending(), 0u);
    }
}

TEST_F(BrevixSaveTest, WebControlsAreNamedByClassAndAMissingLeagueIdStopsTheSave)
{
    auto gs = teams({{"TOR", "BOS"}, {"MTL", "BOS"}});
    gs[0].setCaption(" Game 5" + std::string(33, ' '));
    const QString dir = makeLeague(gs);
    QFile::remove(dir + "/League.id");
    open();
    saveAllAsWebControls();
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].contains("League.id")) << dlg.messages()[0].toStdString();
    EXPECT_TRUE(QDir(out()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(dir + "/League.id")) << "League.id is never created";

    dlg.clear();
    writeAll(tmp.file("league/League.id"), std::string("\x0c\0\0\0", 4) + std::string(52, '\0'));
    choose({"optFormat_2", "optTERO"}, out());
    trigger("mnuFileSave");
    EXPECT_TRUE(dlg.messages().isEmpty()) << dlg.messages().join('\n').toStdString();
    const std::string first = readAll(outFile("TERO_12_005.ascx"));
    EXPECT_EQ(first.rfind("<%@ Control Language=\"VB\" ClassName=\"TERO_12_005\" %>\r\n", 0), 0u) << first;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(outFile("TERO_12_002.ascx"))));

    // HTML by home team: both games in bos.htm.
    choose({"optFile_2", "optFormat_1"}, out());
    trigger("mnuFileSave");
    const std::string page = readAll(outFile("bos.htm"));
    EXPECT_EQ(page.rfind("<HTML>", 0), 0u);
    EXPECT_EQ(vkr::CountOccurrences("<HTML>", page), 2);
}

// A game that cannot be built stops the save there: the games before it
// are in their files, then the failure is told, and nothing after it is made.
TEST_F(BrevixSaveTest, AGameThatCannotBeBuiltKeepsTheGamesBeforeIt)
{
    auto gs = teams({{"TOR", "BOS"}, {"MTL", "BOS"}, {"BOS", "TOR"}});
    gs[0].setCaption(" Game 5" + std::string(33, ' '));
    gs[1].setCaption(" Game 99999" + std::string(29, ' '));
    gs[2].setCaption(" Game 7" + std::string(33, ' '));
    makeLeague(gs);
    writeAll(tmp.file("league/League.id"), std::string("\x0c\0\0\0", 4) + std::string(52, '\0'));
    open();
    saveAllAsWebControls();
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].contains("99999")) << dlg.messages()[0].toStdString();
    EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{"TERO_12_005.ascx"});
    EXPECT_EQ(readAll(outFile("TERO_12_005.ascx")).rfind("<%@ Control Language=\"VB\" ClassName=\"TERO_12_005\" %>", 0), 0u);
}

TEST_F(BrevixSaveTest, NamesFromGameDataStayInTheFolderAndFailuresStopTheSave)
{
    const auto gs = teams({{"a/b", "BOS"}, {std::string("..\0", 3), "BOS"}, {"TOR", "BOS"}});
    makeLeague(gs);
    open();
    choose({"optFile_1", "optExisting_1"}, out());
    dlg.answer(Answer::OK);
    saveAll();
    EXPECT_EQ(readAll(outFile("ab.txt")), summary(gs, 0));
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_EQ(dlg.messages()[0], "An error occurred while writing to " + out() + "/...txt.\r\nBad file name or number RC= 52");
    EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(outFile("tor.txt")))) << "the save stops at the refused game";

    // A folder that is not there: the first write fails and is told.
    dlg.clear();
    choose({}, out() + "/missing");
    dlg.answer(Answer::OK);
    trigger("mnuFileSave");
    ASSERT_EQ(dlg.messages().size(), 1);
    EXPECT_TRUE(dlg.messages()[0].endsWith(" RC= 2")) << dlg.messages()[0].toStdString();
}

// A file that cannot be written stops the save at the first game that goes
// to it: the games after it are not written, not even into the files before.
TEST_F(BrevixSaveTest, AFileThatCannotBeWrittenStopsTheSaveAtItsFirstGame)
{
    const auto gs = teams({{"AAA", "XXX"}, {"BBB", "XXX"}, {"AAA", "YYY"}});
    makeLeague(gs);
    open();
    QDir().mkpath(out() + "/bbb.txt");
    for (const char* mode : {"optExisting_1", "optExisting_0"}) {
        SCOPED_TRACE(mode);
        dlg.clear();
        writeAll(outFile("aaa.txt"), "older\r\n");
        choose({"optFile_1", mode}, out());
        dlg.answer(Answer::OK);
        saveAll();
        ASSERT_EQ(dlg.messages().size(), 1);
        EXPECT_TRUE(dlg.messages()[0].startsWith("An error occurred while writing to " + out() + "/bbb.txt."))
            << dlg.messages()[0].toStdString();
        const std::string kept = std::string(mode) == "optExisting_0" ? "older\r\n" : "";
        EXPECT_EQ(readAll(outFile("aaa.txt")), kept + summary(gs, 0));
        EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{"aaa.txt"});
    }
}

// A file that opens but whose write fails (the disk is full) stops the save
// at the game that went to it: the file written for the game before keeps
// only that game, not the game after the failure that goes to it as well,
// and the failed file is not left behind. The message names the failed file
// with the system's error number.
TEST_F(BrevixSaveTest, AFileWhoseWriteFailsStopsTheSaveAtItsGame)
{
    const auto gs = teams({{"WMV", "XXX"}, {"JUS", "XXX"}, {"WMV", "YYY"}});
    makeLeague(gs);
    open();
    for (const char* mode : {"optExisting_1", "optExisting_0"}) {
        SCOPED_TRACE(mode);
        dlg.clear();
        writeAll(outFile("wmv.txt"), "older\r\n");
        choose({"optFile_1", mode}, out());
        dlg.answer(Answer::OK);
        {
            // Every write to jus.txt, or to the temporary file that would
            // replace it, finds the disk full.
            const vkr::io::ScopedFaultHook full([](vkr::io::Step step, const std::string& path) {
                const std::string name = path.substr(path.find_last_of('/') + 1);
                return step == vkr::io::Step::Write && (name == "jus.txt" || name.starts_with(".jus.txt.")) ? ENOSPC : 0;
            });
            saveAll();
        }
        ASSERT_EQ(dlg.messages().size(), 1);
        EXPECT_TRUE(dlg.messages()[0].startsWith("An error occurred while writing to " + out() + "/jus.txt.\r\n"))
            << dlg.messages()[0].toStdString();
        EXPECT_TRUE(dlg.messages()[0].endsWith(" RC= " + QString::number(ENOSPC))) << dlg.messages()[0].toStdString();
        const std::string kept = std::string(mode) == "optExisting_0" ? "older\r\n" : "";
        EXPECT_EQ(readAll(outFile("wmv.txt")), kept + summary(gs, 0));
        EXPECT_EQ(QDir(out()).entryList(QDir::Files), QStringList{"wmv.txt"});
    }
}

// A file of the folder that is a link leading out of it is refused; the
// message names the file and says why, and the games before it are saved.
TEST_F(BrevixSaveTest, ALinkOutOfTheFolderIsNamedAndExplained)
{
    const auto gs = teams({{"MTL", "BOS"}, {"TOR", "BOS"}, {"MTL", "TOR"}});
    makeLeague(gs);
    open();
    const std::string secret = tmp.file("secret.txt");
    writeAll(secret, "keep");
    ASSERT_TRUE(QFile::link(QString::fromStdString(secret), out() + "/tor.txt"));
    for (const char* mode : {"optExisting_1", "optExisting_0"}) {
        SCOPED_TRACE(mode);
        dlg.clear();
        QFile::remove(QString::fromStdString(outFile("mtl.txt")));
        choose({"optFile_1", mode}, out());
        dlg.answer(Answer::OK);
        saveAll();
        ASSERT_EQ(dlg.messages().size(), 1);
        EXPECT_EQ(dlg.messages()[0], "An error occurred while writing to " + out() + "/tor.txt.\r\nThis file is a "
                                     "link leading out of the folder " + out() + "; box scores are not written "
                                     "through it.");
        EXPECT_EQ(dlg.last().icon, vkr::ui::Icon::Exclamation);
        EXPECT_EQ(readAll(secret), "keep");
        EXPECT_EQ(readAll(outFile("mtl.txt")), summary(gs, 0)) << "the game before it is saved, the one after not";
    }
}

TEST_F(BrevixSaveTest, TheShownTextIsSavedAsShownThroughTheTextOnlyOptions)
{
    onModal<frmSave>([](frmSave& m) {
        EXPECT_FALSE(m.findChild<QRadioButton*>("optFormat_1")->isEnabled());
        EXPECT_FALSE(m.findChild<QRadioButton*>("optFormat_2")->isEnabled());
        EXPECT_FALSE(m.findChild<QPushButton*>("cmdHTML")->isEnabled());
        m.findChild<QRadioButton*>("optFile_0")->click();
        m.findChild<QRadioButton*>("optExisting_0")->click();
        m.findChild<QPushButton*>("cmdOK")->click();
    });
    const std::string target = tmp.file("out/shown.txt");
    writeAll(target, "before\r\n");
    dlg.answerFile(QString::fromStdString(target));
    dlg.answer(Answer::Yes);  // the dialog's question about the existing file
    vkr::ui::savePreviewText(nullptr, vkr::ui::GuardedLeague::none(), "shown text", "TOR@BOS", QString::fromStdString(tmp.path()));
    EXPECT_EQ(dlg.fileRequests().back().fileName, "tor@bos.txt");
    EXPECT_EQ(dlg.fileRequests().back().filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_EQ(readAll(target), "before\r\nshown text");

    choose({"optFile_3", "optExisting_1"}, out());
    vkr::ui::savePreviewText(nullptr, vkr::ui::GuardedLeague::none(), "per game", "TOR@BOS", {});
    EXPECT_EQ(readAll(outFile("torbos.txt")), "per game");
}

TEST_F(BrevixSaveTest, ThePreviewSavesItsTextFromItsSaveItem)
{
    const auto gs = teams({{"TOR", "BOS"}});
    makeLeague(gs);
    open();
    click(0);
    std::string shown;
    onModal<frmPreview>([&](frmPreview& p) {
        shown = p.boxScore();
        choose({"optFile_0", "optExisting_1"}, out());
        dlg.answerFile(QString::fromStdString(outFile("preview.txt")));
        p.findChild<QAction*>("mnuFileSave")->trigger();
    });
    trigger("mnuFilePreview");
    EXPECT_EQ(readAll(outFile("preview.txt")), shown);
    EXPECT_EQ(dlg.fileRequests().back().directory, QString::fromStdString(tmp.file("league")));
    EXPECT_EQ(dlg.fileRequests().back().fileName, "tor@bos.txt");
}

// A save by game names its files from the teams' codes, the suffix and the
// extension the user typed. In the league's folder such a name can be a file
// of the league (here the team file of a league copied in small letters),
// another letter case of one, a split file of the record book or a journal's
// name: each is refused before anything is written, the message names the
// file and says why, and every file of the league stays as it was.
TEST_F(BrevixSaveTest, NamesFromTeamCodesNeverTakeAFileOfTheLeague)
{
    const auto gs = teams({{"TEA", "MV3"}, {"PLA", "YER"}, {"IND", "REC"}, {"VKR", "UND"}, {"VKR", "COM"}});
    const QString dir = makeLeague(gs);
    session.close();
    ASSERT_TRUE(QFile::rename(dir + "/TEAMV3.DAT", dir + "/teamv3.dat"));
    writeAll(tmp.file("league/INDREC.DAT"), "the record book's players, kept by a join that failed");
    session.open(dir.toStdString());
    open();
    const struct {
        int game;
        const char* suffix;
        const char* extension;
        const char* name;  // what the save would write
    } cases[] = {
        {0, "", "dat", "teamv3.dat"},     // the league's own team file
        {1, "V2", "DAT", "playerV2.DAT"}, // PLAYERV2.DAT in another letter case
        {2, "", "dat", "indrec.dat"},     // the record book's split file INDREC.DAT
        {3, "O", "JNL", "vkrundO.JNL"},   // the rollback journal's name
        {4, "M", "JN~", "vkrcomM.JN~"},   // the replacement journal's unfinished name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dlg.clear();
        const auto before = snapshot(dir.toStdString());
        onModal<frmSave>([&](frmSave& m) {
            for (const char* b : {"optFile_3", "optExisting_1"})
                m.findChild<QRadioButton*>(b)->click();
            m.findChild<QLineEdit*>("dirSave")->setText(dir);
            m.findChild<QLineEdit*>("txtExt")->setText(c.extension);
            m.findChild<QLineEdit*>("txtSuffix")->setText(c.suffix);
            m.findChild<QPushButton*>("cmdOK")->click();
        });
        dlg.answer(Answer::OK);
        trigger("mnuEditUnselect");
        click(c.game);
        trigger("mnuFileSave");
        EXPECT_EQ(dlg.messages().join('|').toStdString(),
                  ("An error occurred while writing to " + dir + "/" + c.name + ".\r\n" + c.name
                   + " is a file of the league (or has the name of one); box scores are never saved in the league's "
                     "files.")
                      .toStdString());
        EXPECT_EQ(dlg.pending(), 0u);
        const auto after = snapshot(dir.toStdString());
        std::string changed;
        for (const auto& [name, bytes] : after.bytes)
            if (!before.bytes.contains(name) || before.bytes.at(name) != bytes)
                changed += " " + name;
        EXPECT_EQ(changed, "") << "written or made in the league's folder";
        EXPECT_TRUE(after == before);
    }
    // A name of the same kind that is no league file's is saved there.
    dlg.clear();
    onModal<frmSave>([&](frmSave& m) {
        m.findChild<QLineEdit*>("txtExt")->setText("txt");
        m.findChild<QLineEdit*>("txtSuffix")->clear();
        m.findChild<QPushButton*>("cmdOK")->click();
    });
    trigger("mnuEditUnselect");
    click(0);
    trigger("mnuFileSave");
    EXPECT_TRUE(dlg.messages().isEmpty()) << dlg.messages().join('\n').toStdString();
    EXPECT_EQ(readAll(tmp.file("league/teamv3.txt")), summary(gs, 0));
}
