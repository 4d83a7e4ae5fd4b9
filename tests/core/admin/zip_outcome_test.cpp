// What the backup window says after a zip, as a table of event sequences,
// and the warning log it leaves.

#include "TempDir.h"
#include "admin/ZipOutcome.h"

#include <gtest/gtest.h>

using namespace vkr;

namespace {

// OpenHead ends in one line break and each listed name brings its own in front, so a blank line
// parts the heading from the first file.
const std::string OpenHead = "The following files are open or in use by another program:\n";
const std::string OpenTail = "\n\nPlease close VKRCOMM and run the backup again.";
const std::string Recoverable =
    "Recoverable Errors were encountered during this operation.\nPlease see the log file for more information.";
const std::string Zipped = "File(s) successfully zipped.";

ZipEvent skipped(const std::string& file, int code) { return {ZipEvent::Kind::Skipped, file, code}; }

} // namespace

TEST(ZipOutcome, MessageAndLogFollowTheReportedEntries)
{
    struct Case {
        const char* what;
        int result;
        std::vector<ZipEvent> events;
        // Empty when the zip ends with no message at all, which differs from a message with empty
        // text.
        std::optional<std::string> message;
        std::string log;
    };
    // Code 323 reaches neither the message nor the log, and 103 is never logged. The last two
    // cases both mix 103 with 901, but the order decides the text: ending on 901 gives the general
    // warning, ending on 103 lists the open files, even with a 323 between them. The log holds the
    // 901 line either way.
    const std::vector<Case> cases = {
        {"clean zip", zipcode::Success, {}, std::nullopt, ""},
        {"only ignored entries", zipcode::FinishedWithWarnings,
         {skipped("self.zip", 323), skipped("boxscores/old", 323)}, Zipped, ""},
        {"open files then another code", zipcode::FinishedWithSkips,
         {skipped("TEAMV3.DAT", 103), skipped("PLAYER.NDX", 103), skipped("SAVGAME.DAT", 901)}, Recoverable,
         "901,\"SAVGAME.DAT\"\r\n"},
        {"another code then open files", zipcode::FinishedWithSkips,
         {skipped("SAVGAME.DAT", 901), skipped("TEAMV3.DAT", 103), skipped("self.zip", 323),
          skipped("PLAYER.NDX", 103)},
         OpenHead + "\nTEAMV3.DAT\nPLAYER.NDX" + OpenTail, "901,\"SAVGAME.DAT\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZipOutcome o = zipOutcome({c.result, {}}, c.events);
        // Must stop the test on a mismatch, since the checks below dereference o.message.
        ASSERT_EQ(o.message.has_value(), c.message.has_value());
        if (c.message) {
            EXPECT_EQ(o.message->text, *c.message);
            EXPECT_EQ(o.message->icon, MessageIcon::None);
            EXPECT_EQ(o.message->buttons, MessageButtons::OK);
        }
        // The log is due after any result but Success, even with no lines to put in it, as in the
        // case of only ignored entries.
        EXPECT_EQ(o.writeLog, c.result != zipcode::Success);
        EXPECT_EQ(o.logText, c.log);
    }
}

TEST(ZipOutcome, LogKeepsEveryEntryPastFifty)
{
    std::vector<ZipEvent> many;
    for (int i = 1; i <= 60; ++i)
        many.push_back(skipped("f" + std::to_string(i), 902));
    const ZipOutcome o = zipOutcome({zipcode::FinishedWithSkips, {}}, many);
    // The last entry must be there whole, and the count below shows one line for each of the 60.
    EXPECT_NE(o.logText.find("902,\"f60\"\r\n"), std::string::npos);
    EXPECT_EQ(std::count(o.logText.begin(), o.logText.end(), '\n'), 60);
}

TEST(ZipOutcome, FailureNamesTheCodeAndItsDescription)
{
    // A skipped open file is passed too, and must not turn the failure into the open files
    // message.
    const ZipOutcome o = zipOutcome({zipcode::ArchiveNotWritten, "The disk is full."}, {skipped("x", 103)});
    ASSERT_TRUE(o.message);
    EXPECT_EQ(o.message->text, "Unsuccessful. Error #  604 occurred. Description: The disk is full.");
    EXPECT_FALSE(o.writeLog);
}

TEST(ZipOutcome, WarningLogIsReplacedInTheGivenFolder)
{
    vkrtest::TempDir dir;
    // Longer than what follows, so a write that appended or did not truncate would leave some of
    // it behind.
    vkrtest::writeAll(dir.file("warning.log"), "older and longer text\r\n");
    EXPECT_EQ(writeWarningLog(dir.path(), ""), "");
    EXPECT_EQ(vkrtest::readAll(dir.file("warning.log")), "");
    EXPECT_EQ(writeWarningLog(dir.path(), "901,\"A\"\r\n"), "");
    EXPECT_EQ(vkrtest::readAll(dir.file("warning.log")), "901,\"A\"\r\n");
    // An empty return means the log was written; a folder that does not exist must give some error
    // text.
    EXPECT_NE(writeWarningLog(dir.file("missing"), "x"), "");
}
