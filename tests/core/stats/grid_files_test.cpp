// The three grid file writers.

#include "TempDir.h"
#include "ZipEntry.h"

#include "common/IoFaults.h"
#include "stats/GridFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using namespace vkr;

namespace {

// Supplies one small table that the HTML, text and workbook writers all save, so the same awkward
// cells meet each format's rules. gridHtml and gridText are first checked as strings; the file
// tests then require the saved bytes to equal those strings. The workbook is checked by looking
// into its zip entries. The remaining tests make a folder or file impossible to write and check
// the return value, the log and what stays on disk.
GridTable sampleGrid()
{
    GridTable g;
    g.titleRows = 1;
    // The cells cover markup and quotes, an integer, a fraction, an empty value, and two
    // characters of which only the first exists in Windows-1252.
    g.rows = {{"Team", "W", "Pct"},
              {"<b>Otters</b> & \"Co\"", 18, 0.625},
              {QString::fromUtf8("Mont\u00e9al \u2603"), 9, QVariant()}};
    return g;
}

TEST(GridExport, HtmlEscapesEveryCell)
{
    const std::string page = gridHtml(sampleGrid(), "standings <1>");
    EXPECT_NE(page.find("<title>standings &lt;1&gt;</title>"), std::string::npos);
    EXPECT_NE(page.find("<tr><th>Team</th><th>W</th><th>Pct</th></tr>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<td>&lt;b&gt;Otters&lt;/b&gt; &amp; &quot;Co&quot;</td><td>18</td><td>0.625</td>"),
              std::string::npos);
    // Windows-1252 where it can, a character reference where it cannot.
    EXPECT_NE(page.find("<td>Mont\xe9" "al &#9731;</td><td>9</td><td></td>"), std::string::npos);
    // Searches the whole page, so a tag left unescaped anywhere would be found.
    EXPECT_EQ(page.find("<b>"), std::string::npos);
}

TEST(GridExport, TabDelimitedText)
{
    GridTable g = sampleGrid();
    g.rows.push_back({"a\tb", "line\r\nbreak"});
    // A tab or line break inside a cell would shift columns or rows, so each such character
    // becomes one blank; "\r\n" gives two. The snowman turns into "?" because plain text has no
    // character references. The literal is split after \xe9 because the "a" would otherwise be
    // read as another hex digit.
    EXPECT_EQ(gridText(g), "Team\tW\tPct\r\n<b>Otters</b> & \"Co\"\t18\t0.625\r\nMont\xe9" "al ?\t9\t\r\n"
                           "a b\tline  break\r\n");
}

TEST(GridExport, FilesReplacedWholeAndReadBack)
{
    vkrtest::TempDir dir;
    const QString log = QString::fromStdString(dir.file("logs/htmllog.txt"));
    const std::string htm = dir.file("standings.htm");
    vkrtest::writeAll(htm, "an older page");
    ASSERT_TRUE(saveGridHtml(sampleGrid(), QString::fromStdString(htm), log));
    // The page title is the file name without its folder and extension.
    EXPECT_EQ(vkrtest::readAll(htm), gridHtml(sampleGrid(), "standings"));
    EXPECT_TRUE(std::filesystem::exists(dir.file("logs/htmllog.txt")));

    const std::string txt = dir.file("standings.txt");
    ASSERT_TRUE(saveGridText(sampleGrid(), QString::fromStdString(txt)));
    EXPECT_EQ(vkrtest::readAll(txt), gridText(sampleGrid()));

    const std::string xls = dir.file("standings.xls");
    vkrtest::writeAll(xls, "old");
    ASSERT_TRUE(saveGridWorkbook(sampleGrid(), QString::fromStdString(xls), "Error Accts",
                                 QString::fromStdString(dir.file("excellog.txt"))));
    // The file is a zip of XML parts in spite of its .xls name, and the sheet carries the name
    // passed in.
    EXPECT_NE(vkrtest::zipEntry(xls, "xl/workbook.xml").find("name=\"Error Accts\""), std::string::npos);
    const std::string sheet = vkrtest::zipEntry(xls, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<v>18</v>"), std::string::npos) << sheet;  // numbers stay numbers
    EXPECT_NE(sheet.find("<v>0.625</v>"), std::string::npos);
    const std::string strings = vkrtest::zipEntry(xls, "xl/sharedStrings.xml");
    // Strings sit in their own part, in UTF-8, so the snowman survives here. Quotes need no
    // escaping in XML text.
    EXPECT_NE(strings.find("&lt;b&gt;Otters&lt;/b&gt; &amp; \"Co\""), std::string::npos) << strings;
    EXPECT_NE(strings.find("Mont\xc3\xa9" "al \xe2\x98\x83"), std::string::npos);
}

// The log's folder is made through the file layer; when it cannot be, the
// log is reported as not written (the page itself is saved).
TEST(GridExport, ALogFolderThatCannotBeMadeIsReported)
{
    vkrtest::TempDir dir;
    const QString log = QString::fromStdString(dir.file("logs/htmllog.txt"));
    const std::string htm = dir.file("standings.htm");
    // Fails only the making of folders, with EACCES; other steps get 0 and go ahead. The hook
    // lasts until the end of the test.
    vkr::io::ScopedFaultHook refuse(
        [](vkr::io::Step step, const std::string&) { return step == vkr::io::Step::MakeDir ? EACCES : 0; });
    QString logError;
    EXPECT_TRUE(saveGridHtml(sampleGrid(), QString::fromStdString(htm), log, &logError));
    // The error text starts with the folder that could not be made, not with the log file's name.
    EXPECT_TRUE(logError.startsWith(QString::fromStdString(dir.file("logs") + ": "))) << logError.toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir.file("logs")));
    EXPECT_EQ(vkrtest::readAll(htm), gridHtml(sampleGrid(), "standings"));
}

TEST(GridExport, FailuresReportFalseAndKeepTheOldFile)
{
    vkrtest::TempDir dir;
    const QString log = QString::fromStdString(dir.file("excellog.txt"));
    EXPECT_FALSE(saveGridWorkbook(sampleGrid(), QString::fromStdString(dir.file("missing/a.xls")), "Error Accts", log));
    // The workbook's failure is written to the log with the path that could not be saved.
    EXPECT_NE(vkrtest::readAll(dir.file("excellog.txt")).find("missing/a.xls"), std::string::npos);
    EXPECT_FALSE(saveGridHtml(sampleGrid(), QString::fromStdString(dir.file("missing/a.htm")), log));
    EXPECT_FALSE(saveGridText(sampleGrid(), QString::fromStdString(dir.file("missing/a.txt"))));
    // A folder that is not empty cannot be replaced by a file, so the save must fail and leave its
    // contents alone.
    std::filesystem::create_directory(dir.file("taken"));
    vkrtest::writeAll(dir.file("taken/x"), "x");
    EXPECT_FALSE(saveGridText(sampleGrid(), QString::fromStdString(dir.file("taken"))));
    EXPECT_EQ(vkrtest::readAll(dir.file("taken/x")), "x");
}

} // namespace
