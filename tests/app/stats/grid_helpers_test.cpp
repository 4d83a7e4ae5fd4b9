// Column sizing and the grid export as the statistics window will use them.

#include "CellFit.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "ZipEntry.h"

#include "stats/GridHelpers.h"

#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>

using namespace vkr::ui;

namespace {

// Runs ExportGrid against a real QTableWidget, with the dialogs scripted and the results read back
// from a temporary folder. A test queues the file dialog's answer and then the answer to the
// message that follows, since they are used up in that order, and afterwards checks the messages,
// the files and the logs. SetUp builds the one small grid these tests share, with markup in a
// text, a missing cell and a hidden column. The column sizing test at the end stands apart and
// builds its own grids.
class GridExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before gridExportLogFolder() is asked for, so that the logs land inside the
        // temporary folder.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.file("data")));
        grid.setRowCount(2);
        grid.setColumnCount(3);
        grid.setHorizontalHeaderLabels({"Team", "W", "Hidden"});
        // The angle brackets show whether a format escapes its text: the page and the workbook
        // must, the text file must not.
        grid.setItem(0, 0, new QTableWidgetItem("<i>Otters</i>"));
        auto* wins = new QTableWidgetItem;
        // Stored as an int, not as a string, so the export meets a numeric cell too.
        wins->setData(Qt::DisplayRole, 18);
        grid.setItem(0, 1, wins);
        // Cell (1, 1) is left without an item, so the export has to cope with a null item in a
        // visible column.
        grid.setItem(1, 0, new QTableWidgetItem("Pike"));
        grid.setColumnHidden(2, true);
    }
    QString path(const char* name) const { return QString::fromStdString(dir.file(name)); }
    vkrtest::TempDir dir;
    QTableWidget grid;
    vkrtest::ScriptedDialogs d;
    FileDialogRequest owner{"Save Standings", "/leagues/demo", {}, {}};
};

TEST_F(GridExportTest, CancelWritesNothingAndSaysNothing)
{
    // An empty optional plays the user cancelling the file dialog.
    d.answerFileType(std::nullopt);
    ExportGrid(grid, owner, vkr::ui::GuardedLeague::none(), nullptr);
    // One dialog in all means that no message followed the cancelled one.
    ASSERT_EQ(d.asked().size(), 1u);
    const FileDialogRequest& asked = d.fileRequests().back();
    EXPECT_EQ(asked.title, "Save Standings");  // the owner's settings kept
    EXPECT_EQ(asked.directory, "/leagues/demo");
    EXPECT_EQ(asked.fileName, "standings");
    // The place in this filter is the type number in a SaveChoice: 1 is the workbook, 2 the HTML
    // page, 3 the text file.
    EXPECT_EQ(asked.filter, "Excel Workbook (*.xlsx)|*.xlsx|HTML File (*.htm)|*.htm|Tab-delimited File(*.txt)|*.txt");
}

TEST_F(GridExportTest, EachFileTypeWrittenAndReadBack)
{
    // The type number picks the format, not the name: this .xls is read back below as a zipped
    // workbook, and its extension is kept.
    d.answerFileType(SaveChoice{path("s.xls"), 1});
    d.answer(Answer::OK);
    d.answerFileType(SaveChoice{path("s.htm"), 2});
    d.answer(Answer::OK);
    d.answerFileType(SaveChoice{path("s.txt"), 3});
    d.answer(Answer::OK);
    for (int i = 0; i < 3; ++i)
        ExportGrid(grid, owner, vkr::ui::GuardedLeague::none(), nullptr);
    EXPECT_EQ(d.messages(), QStringList({"File Saved", "File Saved", "File Saved"}));
    EXPECT_EQ(d.last().icon, Icon::None);
    EXPECT_EQ(d.last().title, AppTitle);

    EXPECT_NE(vkrtest::zipEntry(dir.file("s.xls"), "xl/workbook.xml").find("\"Error Accts\""), std::string::npos);
    // The workbook's XML must hold the bracket as an entity; written raw it would be read as a
    // tag.
    EXPECT_NE(vkrtest::zipEntry(dir.file("s.xls"), "xl/sharedStrings.xml").find("&lt;i&gt;Otters"), std::string::npos);
    const std::string page = vkrtest::readAll(dir.file("s.htm"));
    EXPECT_NE(page.find("<tr><th>Team</th><th>W</th></tr>"), std::string::npos);  // hidden column left out
    EXPECT_NE(page.find("<td>&lt;i&gt;Otters&lt;/i&gt;</td><td>18</td>"), std::string::npos);
    // Rows end in CR LF and texts go out unescaped. Pike's missing cell still gets its tab, so the
    // columns stay in line, and the hidden column adds no third field.
    EXPECT_EQ(vkrtest::readAll(dir.file("s.txt")), "Team\tW\r\n<i>Otters</i>\t18\r\nPike\t\r\n");
    // The logs go to the user's data folder, not the program's.
    EXPECT_TRUE(gridExportLogFolder().startsWith(path("data")));
    EXPECT_TRUE(std::filesystem::exists(gridExportLogFolder().toStdString() + "/excellog.txt"));
    EXPECT_TRUE(std::filesystem::exists(gridExportLogFolder().toStdString() + "/htmllog.txt"));
}

TEST_F(GridExportTest, AWorkbookNamedWithoutExtensionGetsXlsx)
{
    // "plain" becomes plain.xlsx, "kept.xlsx" does not get a second extension, and in
    // "dotted.name" the part after the dot counts as an extension.
    for (const char* typed : {"plain", "kept.xlsx", "dotted.name"}) {
        d.answerFileType(SaveChoice{path(typed), 1});
        d.answer(Answer::OK);
        ExportGrid(grid, owner, vkr::ui::GuardedLeague::none(), nullptr);
    }
    EXPECT_EQ(d.messages(), QStringList({"File Saved", "File Saved", "File Saved"}));
    EXPECT_TRUE(std::filesystem::exists(dir.file("plain.xlsx")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("plain")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("kept.xlsx")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("dotted.name")));  // an extension of the user's own stays
}

TEST_F(GridExportTest, FailuresAndTheirMessages)
{
    grid.horizontalHeader()->hide();
    const QString log = QDir::toNativeSeparators(gridExportLogFolder() + "/excellog.txt");
    for (int type : {1, 2, 3}) {
        // The folder "missing" is never created, so no writer can make its file there.
        d.answerFileType(SaveChoice{path("missing/s"), type});
        d.answer(Answer::OK);
    }
    d.answerFileType(SaveChoice{path("s.dat"), 4});  // no such type: nothing at all
    for (int i = 0; i < 4; ++i)
        ExportGrid(grid, owner, vkr::ui::GuardedLeague::none(), nullptr);
    // Three messages for four calls. Of the three formats only the workbook's message points to a
    // log.
    EXPECT_EQ(d.messages(), QStringList({"Error saving file. File not saved.\rPlease refer to " + log + " for more info.",
                                         "Error saving file. File not saved", "Error saving file. File not saved"}));
    EXPECT_NE(vkrtest::readAll(log.toStdString()).find("missing/s"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("s.dat")));
}

TEST_F(GridExportTest, ALogThatCannotBeWrittenIsToldNotPointedTo)
{
    // A folder where each log file should be: the logs cannot be written.
    const QString folder = gridExportLogFolder();
    // This also creates the log folder itself, which may not exist yet.
    std::filesystem::create_directories((folder + "/excellog.txt").toStdString());
    std::filesystem::create_directories((folder + "/htmllog.txt").toStdString());
    const QString log = QDir::toNativeSeparators(folder + "/excellog.txt");
    d.answerFileType(SaveChoice{path("missing/s"), 1});
    d.answer(Answer::OK);
    d.answerFileType(SaveChoice{path("s.htm"), 2});
    d.answer(Answer::OK);
    // The first export fails and the second succeeds, so the log's own failure is seen added to
    // both kinds of message.
    ExportGrid(grid, owner, vkr::ui::GuardedLeague::none(), nullptr);
    ExportGrid(grid, owner, vkr::ui::GuardedLeague::none(), nullptr);
    const QStringList told = d.messages();
    ASSERT_EQ(told.size(), 2);
    // Only the start is compared, because the reason after the last colon is not fixed by this
    // test.
    EXPECT_TRUE(told[0].startsWith("Error saving file. File not saved.\rPlease refer to " + log
                                   + " for more info.\rThe log could not be written: " + folder + "/excellog.txt: "))
        << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith("File Saved\rThe log could not be written: " + folder + "/htmllog.txt: "))
        << told[1].toStdString();
    // A log that fails must not cost the user the exported file.
    EXPECT_TRUE(std::filesystem::exists(dir.file("s.htm")));
}

// Each column holds its widest text, cell or title, as the view draws it
// (margins, the cell's font), and one character more.
TEST(AutoSizeGridColumns, WidestTextPlusOneCharacter)
{
    // Each column has another winner: a cell in a larger font, a long cell, nothing at all, and
    // the title.
    QTableWidget grid(3, 4);
    grid.setHorizontalHeaderLabels({"A", "Text", "", "A long column title"});
    const char* texts[3][4] = {{"abcd", "", "", "x"}, {"ab", "a much longer text", "", "wider cell"}, {"", "x", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setItem(r, c, new QTableWidgetItem(texts[r][c]));
    // Bold and four points larger, so measuring "abcd" with the grid's font instead of the cell's
    // would give too small a width.
    QFont bold = grid.font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    grid.item(0, 0)->setFont(bold);
    AutoSizeGridColumns(grid);
    // The extra character is measured in the grid's font, even for the column with the bold cell.
    const int unit = grid.fontMetrics().averageCharWidth();
    const QHeaderView* header = grid.horizontalHeader();
    EXPECT_EQ(grid.columnWidth(0), vkrtest::cellNeeds(grid, 0, 0) + unit);  // the bold cell
    // Makes sure the cell, not the title, decides column 0; otherwise the check above would not
    // prove that the cell's font is used.
    EXPECT_GT(vkrtest::cellNeeds(grid, 0, 0), header->sectionSizeHint(0));
    EXPECT_EQ(grid.columnWidth(1), vkrtest::cellNeeds(grid, 1, 1) + unit);
    EXPECT_EQ(grid.columnWidth(3), header->sectionSizeHint(3) + unit);  // the title is the widest
    // An empty column: its title, or the narrowest the header allows, and one character.
    EXPECT_EQ(grid.columnWidth(2), std::max(header->sectionSizeHint(2), header->minimumSectionSize()) + unit);

    // Without a header row only the cells count.
    grid.horizontalHeader()->hide();
    // The second sizing has to shrink column 3, from its long title to "wider cell".
    AutoSizeGridColumns(grid);
    EXPECT_EQ(grid.columnWidth(3), vkrtest::cellNeeds(grid, 1, 3) + unit);

    QTableWidget empty(0, 0);
    AutoSizeGridColumns(empty);  // nothing to size
}

} // namespace
