// The transaction log's entries byte for byte, the log file while recording,
// and the lines and title of a printed transaction file.

#include "RecordingPrinter.h"
#include "TempDir.h"
#include "admin/TransactionEntries.h"
#include "admin/TransactionLog.h"
#include "admin/TransactionPrint.h"
#include "common/RecordFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vkr;
using vkrtest::readAll;
using vkrtest::writeAll;
using namespace std::string_literals;

namespace {

TEST(TransactionEntries, NamesJoinLastTwoWithAnd)
{
    EXPECT_EQ(joinNames({}), "(no players)");
    EXPECT_EQ(joinNames({"A"}), "A");
    EXPECT_EQ(joinNames({"B", "A"}), "B and A");
    EXPECT_EQ(joinNames({"C", "B", "A"}), "C, B and A");
    EXPECT_EQ(joinNames({"D", "C", "B", "A"}), "D, C, B and A");

    PlayerRecord p;
    p.setFirstName("  Jean\0\0x"s);
    p.setLastName("J. Beliveau"s);
    EXPECT_EQ(transactionName(p), "Jeanx Beliveau");
}

TEST(TransactionEntries, ExactBytesOfEveryKind)
{
    EXPECT_EQ(tradeEntry("AAA", {"B", "A"}, "BBB", {}), "*** AAA  Traded B and A\r\n to BBB     for (no players).\r\n");
    EXPECT_EQ(acquisitionEntry("AAA", {"A"}), "*** AAA  Acquired A.\r\n");
    EXPECT_EQ(releaseEntry("CCC", {"B", "A"}), "*** CCC  Released B and A.\r\n");
    EXPECT_EQ(draftPickEntry("AAA", {"A"}), "*** AAA  A.\r\n");
    EXPECT_EQ(draftStartEntry("Lg"), "\r\nDRAFT LIST -- Lg\r\n\r\nROUND 1\r\n--------\r\n");
    EXPECT_EQ(nextRoundEntry(2), "\r\nROUND 2\r\n--------\r\n");
    EXPECT_EQ(nextRoundEntry(10), "\r\nROUND 10\r\n--------\r\n");

    EXPECT_EQ(transactionListRow(tradeEntry("AAA", {"A"}, "BBB", {"Z"})), "*** AAA  Traded A to BBB     for Z.");
    EXPECT_EQ(transactionListRow(draftStartEntry("Lg")), "DRAFT LIST -- LgROUND 1--------");
}

TEST(TransactionLogFile, AppendsKeepsOrDiscardsAndDeletesWhenEmpty)
{
    vkrtest::TempDir tmp;
    const std::string path = TransactionLog::pathIn(tmp.path());
    EXPECT_EQ(path, tmp.file("VKRTRANS.TXT"));

    TransactionLog log;
    // Nothing recorded: no file is left behind.
    log.start(path, false);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(log.stop(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));

    // Appending follows the old content directly.
    writeAll(path, "old");
    log.start(path, false);
    log.write("*** AAA  Acquired A.\r\n");
    EXPECT_EQ(readAll(path), "old*** AAA  Acquired A.\r\n");  // written at once
    log.stop();
    // Kept and nothing added: the old content stays.
    log.start(path, false);
    log.stop();
    EXPECT_EQ(readAll(path), "old*** AAA  Acquired A.\r\n");
    // Discarded: the old content goes even when nothing follows.
    log.start(path, true);
    EXPECT_EQ(log.stop(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));

    // A log that cannot be created is reported with its path.
    try {
        log.start(tmp.file("missing/VKRTRANS.TXT"), false);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), tmp.file("missing/VKRTRANS.TXT"));
    }
    EXPECT_FALSE(log.isRecording());
}

TEST(TransactionPrinting, LinesTitleAndLayout)
{
    using V = std::vector<std::string>;
    // A log's final LF is left out, but no other last character.
    EXPECT_EQ(transactionPrintLines("A\r\n\r\nB\r\n"), (V{"A", "", "B"}));
    EXPECT_EQ(transactionPrintLines("A\nB"), (V{"A", "B"}));
    EXPECT_EQ(transactionPrintLines("A\r\nB."), (V{"A", "B."}));
    EXPECT_EQ(transactionPrintLines("\n"), V{});

    EXPECT_EQ(transactionTitle("Lg", 3, 5), "Lg Transactions as of March 05");
    EXPECT_EQ(transactionTitle("Lg", 12, 17), "Lg Transactions as of December 17");

    vkrtest::RecordingPrinter p;
    p.page.printableHeight = 300 + 2 * 23 * 12 + 3 * 23 * 10;  // the title block and three lines
    PrintTransactions(p, "Lg Transactions as of March 05", {"one", "two", "three", "four"});
    EXPECT_EQ(p.originLeft(), -500);
    EXPECT_EQ(p.originTop(), -300);
    EXPECT_EQ(p.texts(), (V{"Lg Transactions as of March 05", "one", "two", "three", "four"}));
    const auto* title = p.find("Lg Transactions as of March 05");
    EXPECT_TRUE(title->font.bold && title->font.italic && title->font.size == 12);
    EXPECT_EQ(p.find("one")->font, (PrintFont{"Arial", 10, false, false}));
    EXPECT_EQ(p.find("one")->y, 2 * 23 * 12);
    EXPECT_EQ(p.find("three")->page, 1);
    EXPECT_EQ(p.find("four")->page, 2);
    EXPECT_EQ(p.find("four")->y, 0);
    EXPECT_EQ(p.calls.back().kind, vkrtest::PrintCall::EndDoc);
}

} // namespace
