// NextDraftPick over whole draft lists: round markers, codes in any case,
// unknown codes, empty lines, a last line without a line end, ten rounds,
// and lists written with LF alone.

#include "TempDir.h"
#include "admin/DraftList.h"
#include "admin/TransactionEntries.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

const std::vector<std::string> Codes = {"AAA", "BBB", "CCC"};

// Runs a draft to its end; each step as "pick AAA", "round 2",
// "unknown <code>" or "end".
std::vector<std::string> runDraft(const std::string& list)
{
    Draft d{list, 1};
    std::vector<std::string> seen;
    for (int guard = 0; guard < 100; ++guard) {
        const DraftStep s = NextDraftPick(d, Codes);
        // A heading's round number stands between "\r\nROUND " and the next CR.
        for (const std::string& e : s.roundEntries)
            seen.push_back("round " + e.substr(8, e.find('\r', 8) - 8));
        if (s.ended) {
            seen.push_back("end");
            return seen;
        }
        seen.push_back(s.unknownCode ? "unknown " + *s.unknownCode : "pick " + Codes[static_cast<std::size_t>(s.pick)]);
    }
    ADD_FAILURE() << "the draft does not end";
    return seen;
}

TEST(DraftList, OneListWithEveryKindOfLine)
{
    const std::string list = "***first marker\r\n"
                             "aaa Joe Smith\r\n"
                             "XYZ unknown\r\n"
                             "\r\n"
                             "CcC\r\n"
                             "***\r\n"
                             "BBB no line end";
    using V = std::vector<std::string>;
    EXPECT_EQ(runDraft(list), (V{"round 2", "pick AAA", "unknown XYZ", "unknown \r\nC", "pick CCC", "round 3",
                                  "pick BBB", "end"}));
    // The same list written on Linux.
    std::string lf;
    for (char c : list)
        if (c != '\r')
            lf += c;
    EXPECT_EQ(runDraft(lf), (V{"round 2", "pick AAA", "unknown XYZ", "unknown \nCc", "pick CCC", "round 3",
                                "pick BBB", "end"}));
    // A marker as the last line gives one more heading before the end.
    EXPECT_EQ(runDraft("AAA\r\n***\r\n"), (V{"pick AAA", "round 2", "end"}));
    EXPECT_EQ(runDraft("AAA\n***"), (V{"pick AAA", "round 2", "end"}));
}

TEST(DraftList, TenRoundsAndTheRoundMarkerIsExact)
{
    std::string list;
    for (int i = 0; i < 9; ++i)
        list += "AAA\r\n***\r\n";
    list += "BBB\r\n";
    const auto steps = runDraft(list);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[steps.size() - 3], "round 10");
    EXPECT_EQ(nextRoundEntry(10), "\r\nROUND 10\r\n--------\r\n");
    // "**" and a letter is a code like any other.
    EXPECT_EQ(runDraft("**a\r\n"), (std::vector<std::string>{"unknown **a", "end"}));
}

TEST(DraftList, ChosenFileMissingEmptyOrRead)
{
    vkrtest::TempDir tmp;
    EXPECT_FALSE(readChosenFile(tmp.file("none.txt")));
    vkrtest::writeAll(tmp.file("empty.txt"), "");
    EXPECT_FALSE(readChosenFile(tmp.file("empty.txt")));
    EXPECT_FALSE(readChosenFile(tmp.path()));  // a folder is no file
    vkrtest::writeAll(tmp.file("list.txt"), "AAA\r\n");
    EXPECT_EQ(readChosenFile(tmp.file("list.txt")), "AAA\r\n");
    EXPECT_EQ(missingOrEmptyMessage("/x/d.txt"), "/x/d.txt does not exist or is empty.");
    EXPECT_EQ(unknownCodeMessage("XYZ"), "Could not find team code XYZ.");
}

} // namespace
