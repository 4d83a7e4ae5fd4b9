// Create New Folder: one child folder, existing names, names that would
// reach further.

#include "TempDir.h"
#include "admin/NewFolder.h"
#include "common/IoFaults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace vkr;
namespace fs = std::filesystem;

TEST(NewFolder, CreatesOneChildFolderOrSaysWhyNot)
{
    vkrtest::TempDir dir;
    fs::create_directory(dir.file("Season1"));
    vkrtest::writeAll(dir.file("afile"), "x");
    struct Case {
        const char* name;
        std::string path; // where the restore list moves; "" stays
        std::string message;
    };
    const Case cases[] = {
        {"Season2", dir.file("Season2"), ""},
        {"Season1", dir.file("Season1"), "Folder Exists!"},
        {"", dir.path(), "Folder Exists!"},
        {"a/b", "", "A folder name cannot contain \"/\" or \"\\\"."},
        {"..\\up", "", "A folder name cannot contain \"/\" or \"\\\"."},
        {"afile", "", "The folder " + dir.file("afile") + " cannot be created."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NewFolderResult r = createChildFolder(dir.path(), c.name);
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.message ? r.message->text : "", c.message);
    }
    EXPECT_TRUE(fs::is_directory(dir.file("Season2")));
    EXPECT_FALSE(fs::exists(dir.file("a")));
    EXPECT_FALSE(fs::exists(dir.file("up")));
    EXPECT_FALSE(fs::exists(dir.file("..\\up")));
}

// The folder is made through the file layer: when the system refuses it,
// the message says why and the restore list stays where it was.
TEST(NewFolder, AFolderTheSystemRefusesIsReported)
{
    vkrtest::TempDir dir;
    std::vector<std::string> asked;
    vkr::io::ScopedFaultHook refuse([&](vkr::io::Step step, const std::string& path) {
        if (step != vkr::io::Step::MakeDir)
            return 0;
        asked.push_back(path);
        return ENOSPC;
    });
    const NewFolderResult r = createChildFolder(dir.path(), "Season3");
    EXPECT_EQ(asked, std::vector<std::string>{dir.file("Season3")});
    EXPECT_EQ(r.path, "");
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->text, "The folder " + dir.file("Season3") + " cannot be created: " + std::strerror(ENOSPC));
    EXPECT_FALSE(fs::exists(dir.file("Season3")));
}
