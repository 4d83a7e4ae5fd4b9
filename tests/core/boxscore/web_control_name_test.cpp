// Class names of the web user controls: the game number from the caption,
// the league number from League.id, which is read but never made.
#include "GameFixtures.h"

#include "boxscore/LeagueIdRecord.h"
#include "boxscore/NewspaperMarkup.h"
#include "common/RecordFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vkr;

namespace {

void writeLeagueId(const std::string& path, const std::string& bytes) { vkrtest::writeAll(path, bytes); }

// A full record of 56 bytes: the number 12 in four bytes, lowest first, then 52 bytes of filler.
// The explicit length of 4 is needed because a plain C string would end at the first NUL.
const std::string League12 = std::string("\x0C\0\0\0", 4) + std::string(52, 'z');

} // namespace

TEST(WebControlName, GameNumbersFromCaptions)
{
    struct Case {
        std::string caption;
        // Empty means the number does not fit in 16 bits, as with 40000. A caption without a
        // usable number gives 0 instead, so the two results must be kept apart.
        std::optional<std::int16_t> number;
    };
    // The number is read from what follows the first blank of the trimmed caption, or from the
    // whole caption if it has none. "Game 1 2" therefore reads "1 2" and gives 12. A tab is not
    // skipped as a blank is, so "Game \t9" gives 0.
    const Case cases[] = {
        {"Game 5", 5},
        {"Game 1234", 1234},
        {"17", 17},
        {"Final      ", 0},
        {std::string(40, '\0'), 0},
        {" Game 5", 5}, // the blank is looked for in the trimmed caption
        {std::string("Game\0 7\0", 8), 7}, // NULs removed first
        {"Game 2.5", 2},                 // halves to even
        {"Game 40000", std::nullopt},
        {"Game -32768", -32768},
        // A damaged caption gives the digits it starts with: no exponent, no &H.
        {"Game 1e3", 1},
        {"Game &H10", 0},
        {"Game \t9", 0},
        {"Game 1 2", 12}, // blanks inside the number are skipped here
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameNumberFromCaption(c.caption), c.number) << c.caption;
}

TEST(WebControlName, ClassNames)
{
    // The game number is padded to three digits, and a longer one such as 1234 stays whole. The
    // league number is not padded and keeps its sign.
    EXPECT_EQ(WebControlClassName(ClassPrefix::Tero, 12, "Game 5"), "TERO_12_005");
    EXPECT_EQ(WebControlClassName(ClassPrefix::Duno, 12, "Game 5"), "DUNO_12_005");
    EXPECT_EQ(WebControlClassName(ClassPrefix::Mirva, -3, "Game 1234"), "MIRVA_-3_1234");
    EXPECT_EQ(WebControlClassName(ClassPrefix::Duno, 12, "Game 1e3"), "DUNO_12_001");
    // Either number going past 32767 leaves no class name at all, rather than a cut or wrapped
    // one.
    EXPECT_EQ(WebControlClassName(ClassPrefix::Tero, 40000, "Game 5"), std::nullopt);
    EXPECT_EQ(WebControlClassName(ClassPrefix::Tero, 1, "Game 99999"), std::nullopt);
}

TEST(WebControlName, LeagueIdRecordLayout)
{
    LeagueIdRecord r;
    EXPECT_EQ(LeagueIdRecord::Size, 56u);
    r.setLeagueId(0x01020304);
    // The lowest byte comes first: 0x01020304 is stored as 4, 3, 2, 1.
    EXPECT_EQ(r.bytes()[0], 4);
    EXPECT_EQ(r.bytes()[3], 1);
    EXPECT_EQ(r.LeagueId(), 0x01020304);
}

TEST(WebControlName, LeagueIdIsReadAndNeverMade)
{
    vkrtest::TempDir dir;
    try {
        ReadLeagueId(dir.path());
        ADD_FAILURE() << "a missing League.id was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
        EXPECT_NE(e.path().find("League.id"), std::string::npos);
    }
    // The failed read must not leave an empty League.id behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("League.id")));

    // The file is found whatever the letter case of its name. Three bytes are too few for the
    // four-byte number, so the read throws.
    writeLeagueId(dir.file("league.ID"), std::string("\x0C\0\0", 3));
    EXPECT_THROW(ReadLeagueId(dir.path()), FileError);
    writeLeagueId(dir.file("league.ID"), League12);
    EXPECT_EQ(ReadLeagueId(dir.path()), 12);
    writeLeagueId(dir.file("league.ID"), std::string("\xFE\xFF\xFF\xFF", 4)); // a short record still has its number
    EXPECT_EQ(ReadLeagueId(dir.path()), -2);
}

TEST(WebControlName, BuildWebControlReadsLeagueIdForEachGame)
{
    vkrtest::TempDir dir;
    const GameRecord game = vkrtest::makeGame(3, "TOR", 1, "BOS", 2, "Game 5");
    // Without a League.id no control is built, since its class name needs the league number.
    EXPECT_THROW(BuildWebControl(game, {}, {}, ClassPrefix::Tero, dir.path()), FileError);
    writeLeagueId(dir.file("League.id"), League12);
    const BuiltWebControl w = BuildWebControl(game, {}, {}, ClassPrefix::Tero, dir.path());
    EXPECT_EQ(w.className, "TERO_12_005");
    EXPECT_EQ(w.box.text.substr(0, w.box.text.find("\r\n")), "<%@ Control Language=\"VB\" ClassName=\"TERO_12_005\" %>");
    // The file itself reads well, but 40000 gives no class name, so the build throws. It also
    // shows that the file is read again for each build: a remembered 12 would have succeeded.
    writeLeagueId(dir.file("League.id"), std::string("\x40\x9C\0\0", 4)); // 40000
    EXPECT_THROW(BuildWebControl(game, {}, {}, ClassPrefix::Tero, dir.path()), FileError);
}
