// The scratch file becoming the chosen file, and the whole-file replacement
// under it.

#include "TempDir.h"

#include "stats/ExportError.h"
#include "stats/ExportTarget.h"

#include "common/ReplaceFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <system_error>

using namespace vkr;

namespace {

// Writes a scratch file into a temporary directory, hands it to deliverExport with different
// targets, and checks the result code and which files are left. A successful copy removes the
// scratch file, while a failed one, or a target that is the scratch file itself, leaves it in
// place. The last test calls replaceFile directly with a writer that throws.
class Delivery : public ::testing::Test {
protected:
    void SetUp() override { vkrtest::writeAll(scratch, "new lines\r\n"); }
    bool exists(const std::string& p) const { return std::filesystem::exists(p); }
    vkrtest::TempDir dir;
    // Must be declared after dir, because members are initialised in order and this one uses dir.
    std::string scratch = dir.file("$$temp$$.TXT");
};

TEST_F(Delivery, CopiesOverAnExistingFileAndDeletesTheScratchFile)
{
    for (const bool existing : {false, true}) {
        // The first delivery deleted the scratch file, so it has to be written again for the
        // second pass.
        SetUp();
        const std::string target = dir.file("stats.txt");
        if (existing)
            vkrtest::writeAll(target, "old contents that are longer");
        EXPECT_EQ(deliverExport(scratch, target), ExportDelivery::Copied);
        EXPECT_EQ(vkrtest::readAll(target), "new lines\r\n");
        EXPECT_FALSE(exists(scratch));
    }
    // Only the target is left: no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(Delivery, TheScratchFileChosenAsTarget)
{
    // The second spelling names the same file by a different path, so comparing the two strings
    // would not be enough. Treating it as an ordinary copy would end by deleting the user's
    // export.
    for (const std::string& same : {scratch, dir.path() + "/./$$temp$$.TXT"}) {
        EXPECT_EQ(deliverExport(scratch, same), ExportDelivery::ScratchIsTarget);
        EXPECT_EQ(vkrtest::readAll(scratch), "new lines\r\n");
    }
    // A name that differs only in letter case is another file here.
    EXPECT_EQ(deliverExport(scratch, dir.file("$$TEMP$$.TXT")), ExportDelivery::Copied);
    EXPECT_EQ(vkrtest::readAll(dir.file("$$TEMP$$.TXT")), "new lines\r\n");
}

TEST_F(Delivery, AFailedCopyKeepsBothFiles)
{
    // The target's folder does not exist.
    try {
        deliverExport(scratch, dir.file("missing/stats.txt"));
        // Without this line the test would pass if no exception came.
        FAIL() << "no error";
    } catch (const ExportError& e) {
        EXPECT_EQ(e.code(), ENOENT);
        EXPECT_STREQ(e.what(), std::strerror(ENOENT));
    }
    EXPECT_TRUE(exists(scratch));

    // The target is a folder: the rename cannot replace it.
    std::filesystem::create_directory(dir.file("folder"));
    // The file inside keeps the folder from being empty and shows afterwards that its contents
    // were not touched.
    vkrtest::writeAll(dir.file("folder/inside"), "x");
    EXPECT_THROW(deliverExport(scratch, dir.file("folder")), ExportError);
    EXPECT_TRUE(exists(scratch));
    EXPECT_EQ(vkrtest::readAll(dir.file("folder/inside")), "x");
}

TEST(ReplaceFile, AWriterThatFailsLeavesTheOldFile)
{
    vkrtest::TempDir dir;
    const std::string target = dir.file("report.htm");
    vkrtest::writeAll(target, "old");
    EXPECT_THROW(replaceFile(target,
                             [](const std::string& temp) {
                                 // Fails after part of the data is written, as a full disk would,
                                 // so there is a temporary file to clean up.
                                 writeFileBytes(temp, "half");
                                 throw std::system_error(ENOSPC, std::generic_category());
                             }),
                 std::system_error);
    EXPECT_EQ(vkrtest::readAll(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

} // namespace
