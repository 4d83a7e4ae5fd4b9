// The statistics window through the main window: what opening builds, the
// tab switches, the schedule save, printing, saving a grid, and the team the
// main window shows keeping its edits.
#include "../mainwindow/MainWindowFixture.h"
#include "common/LeagueEdit.h"
#include "CellFit.h"
#include "RecordingPrintJobs.h"
#include "ZipEntry.h"

#include "common/IoFaults.h"
#include "common/TextRoutines.h"
#include "stats/frmStats.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <map>
#include <utility>

using vkr::ui::Answer;

namespace vkrtest {
namespace {

// A text as a number shows: digits, perhaps a sign and a decimal point.
bool looksNumeric(const QString& text)
{
    static const QRegularExpression numeric("^-?\\d*\\.?\\d+$");
    return numeric.match(text).hasMatch();
}

class StatsWindow : public MainWindowTest {
protected:
    frmStats* open(const std::function<void(vkr::League&)>& edit = {})
    {
        startOn(makeTeamLeague("Lg", Rosters::Small, edit));
        trigger("mnuStats");
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<frmStats*>(top))
                return s;
        ADD_FAILURE() << "no statistics window";
        return nullptr;
    }
    // Chooses the team at index in the Teams page's list, as the user does.
    static void chooseTeam(frmStats* s, int index)
    {
        auto* teams = in<QComboBox>(s, "cboTeams");
        teams->setCurrentIndex(index);
        emit teams->activated(index);
    }
    // The Standings tab's normal standings (entered from another tab) through
    // its print button.
    void printStandings(frmStats* s, RecordingPrintJobs& jobs)
    {
        in<QTabWidget>(s, "tabStats")->setCurrentIndex(2);
        in<QTabWidget>(s, "tabStats")->setCurrentIndex(0);
        in<QPushButton>(s, "cmdPrintStats_0")->click();
        ASSERT_EQ(jobs.documents.size(), 1u);
    }
    template <class T>
    static T* in(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void TearDown() override
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmStats*>(top))
                windows << top;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        MainWindowTest::TearDown();
    }
};

TEST_F(StatsWindow, OpensWithNothingBuiltAndEachTabBuildsItsPage)
{
    frmStats* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), "VESK League Stats");
    auto* tabs = in<QTabWidget>(s, "tabStats");
    auto* kinds = in<QComboBox>(s, "cboStandings");
    EXPECT_EQ(kinds->count(), 4);
    EXPECT_EQ(kinds->currentIndex(), -1);
    EXPECT_EQ(in<QTableWidget>(s, "grdStandings")->rowCount(), 0);
    EXPECT_EQ(in<QComboBox>(s, "cboTeams")->count(), 4);

    // A second showing brings the same window forward.
    trigger("mnuStats");
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        windows += qobject_cast<frmStats*>(top) != nullptr;
    EXPECT_EQ(windows, 1);

    tabs->setCurrentIndex(2);
    EXPECT_EQ(in<QTableWidget>(s, "grdTeamLeaders")->rowCount(), 5);  // header and four teams
    tabs->setCurrentIndex(0);
    EXPECT_EQ(kinds->currentIndex(), 0);
    EXPECT_GT(in<QTableWidget>(s, "grdStandings")->rowCount(), 0);
    tabs->setCurrentIndex(3);
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(3);
    EXPECT_EQ(in<QListWidget>(s, "lstLeaders")->count(), 27);

    // The Teams tab keeps what it shows.
    auto* teams = in<QComboBox>(s, "cboTeams");
    teams->setCurrentIndex(0);
    emit teams->activated(0);
    auto* grid = in<QTableWidget>(s, "grdTeamStats");
    const int rows = grid->rowCount();
    EXPECT_GT(rows, 4);
    tabs->setCurrentIndex(4);
    EXPECT_EQ(grid->rowCount(), rows);
    EXPECT_EQ(grid->columnCount(), 14);
    in<QAbstractButton>(s, "optType_1")->click();
    EXPECT_EQ(grid->columnCount(), 25);
}

TEST_F(StatsWindow, ScheduleEditsAreWrittenOnlyBySave)
{
    frmStats* s = open();
    ASSERT_NE(s, nullptr);
    const std::string before = readAll(session->league().scheduleFile().path());
    in<QTabWidget>(s, "tabStats")->setCurrentIndex(1);
    auto* grid = in<QTableWidget>(s, "grdSchedule");
    ASSERT_GT(grid->rowCount(), 2);
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 0), true);
    in<QLineEdit>(s, "txtSetGames")->setText("MX");
    dlg.answer(Answer::No);
    in<QPushButton>(s, "cmdSetGames")->click();
    EXPECT_NE(grid->item(0, 0)->text(), "MX");
    dlg.answer(Answer::Yes);
    in<QPushButton>(s, "cmdSetGames")->click();
    EXPECT_EQ(dlg.last().text, "Are You Sure?");
    EXPECT_EQ(grid->item(1, 0)->text(), "MX");
    EXPECT_EQ(readAll(session->league().scheduleFile().path()), before);

    in<QPushButton>(s, "cmdSave")->click();
    const std::string after = readAll(session->league().scheduleFile().path());
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after[36 + 6], 'M');
    EXPECT_EQ(after[72 + 6], 'M');
}

TEST_F(StatsWindow, PrintingAndSavingAGrid)
{
    frmStats* s = open();
    ASSERT_NE(s, nullptr);
    // Entering the Standings tab from another builds the normal standings.
    RecordingPrintJobs jobs;
    ASSERT_NO_FATAL_FAILURE(printStandings(s, jobs));
    const std::vector<std::string> printed = jobs.documents[0]->page.texts();
    EXPECT_NE(std::find(printed.begin(), printed.end(), "BASIC STANDINGS"), printed.end());

    // The save dialog proposes "standings"; Cancel writes nothing and says nothing.
    dlg.answerFileType(std::nullopt);
    in<QPushButton>(s, "cmdSaveStats_0")->click();
    EXPECT_EQ(dlg.last().kind, AskedDialog::Kind::SaveFile);
    EXPECT_EQ(dlg.fileRequests().back().fileName, "standings");
    EXPECT_EQ(dlg.pending(), 0u);

    const std::string path = tmp.file("standings.txt");
    dlg.answerFileType(vkr::ui::SaveChoice{QString::fromStdString(path), 3});
    dlg.answer(Answer::OK);
    in<QPushButton>(s, "cmdSaveStats_0")->click();
    EXPECT_EQ(dlg.last().text, "File Saved");
    EXPECT_NE(readAll(path).find("PTS"), std::string::npos);
}

// A header click keeps its sort state whatever the grid holds: the second
// click on "PTS" reverses the first even when the first fell on a team
// without players.
TEST_F(StatsWindow, HeaderClickOnAnEmptyTeamStillTurnsTheSort)
{
    frmStats* s = open([](vkr::League& lg) {
        vkr::TeamRecord t = lg.readTeam(3);
        t.setTeamCode(std::string("ZZZ\0", 4));  // no player carries this code
        editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeTeam(3, t); });
    });
    ASSERT_NE(s, nullptr);
    in<QTabWidget>(s, "tabStats")->setCurrentIndex(4);
    auto* grid = in<QTableWidget>(s, "grdTeamStats");
    constexpr int Pts = 5;
    chooseTeam(s, in<QComboBox>(s, "cboTeams")->findData("ZZZ"));
    ASSERT_NE(grid->item(0, Pts), nullptr);
    ASSERT_EQ(grid->item(0, Pts)->text(), "PTS");
    emit grid->cellClicked(0, Pts);  // PTS, descending
    chooseTeam(s, 0);
    emit grid->cellClicked(0, Pts);  // PTS again: ascending
    std::vector<int> points;
    for (int r = 1; r <= 6; ++r)
        points.push_back(grid->item(r, Pts)->text().toInt());
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end())) << ::testing::PrintToString(points);
    EXPECT_LT(points.front(), points.back());
}

// No page cuts a text: every cell that is not spread over several columns
// is as wide as its text needs, and the schedule's titles show whole.
TEST_F(StatsWindow, ColumnsHoldTheirTexts)
{
    frmStats* s = open();
    ASSERT_NE(s, nullptr);
    auto* tabs = in<QTabWidget>(s, "tabStats");
    tabs->setCurrentIndex(2);
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(1);
    chooseTeam(s, 0);
    for (const char* name : {"grdSchedule", "grdStandings", "grdTeamLeaders", "grdTeamStats"}) {
        SCOPED_TRACE(name);
        const auto* grid = in<QTableWidget>(s, name);
        ASSERT_GT(grid->rowCount(), 0);
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* item = grid->item(r, c);
                if (!item || item->text().isEmpty() || grid->columnSpan(r, c) > 1)
                    continue;
                EXPECT_GE(grid->columnWidth(c), vkrtest::cellNeeds(*grid, r, c))
                    << r << "," << c << " " << item->text().toStdString();
            }
    }
    const auto* schedule = in<QTableWidget>(s, "grdSchedule");
    for (int c = 0; c < schedule->columnCount(); ++c)
        EXPECT_GE(schedule->columnWidth(c), schedule->horizontalHeader()->sectionSizeHint(c)) << c;
}

// The printed standings align each cell as the screen does: the numbers
// right-aligned, so a column's numbers end at one edge.
TEST_F(StatsWindow, PrintedStandingsRightAlignNumbers)
{
    frmStats* s = open();
    ASSERT_NE(s, nullptr);
    RecordingPrintJobs jobs;
    ASSERT_NO_FATAL_FAILURE(printStandings(s, jobs));

    std::map<std::pair<int, double>, std::vector<const vkrtest::PrintCall*>> lines;
    for (const vkrtest::PrintCall& call : jobs.documents[0]->page.calls)
        if (call.kind == vkrtest::PrintCall::Text && looksNumeric(QString::fromStdString(call.text)))
            lines[{call.page, call.y}].push_back(&call);
    std::size_t most = 0;
    for (const auto& [at, calls] : lines)
        most = std::max(most, calls.size());
    ASSERT_GE(most, 5u);
    // Where a text ends, by the recording page's measure of its font.
    const auto right = [](const vkrtest::PrintCall* c) {
        return c->x + c->font.size * (c->font.bold ? 11 : 10) * static_cast<double>(c->text.size());
    };
    std::vector<const vkrtest::PrintCall*> first;
    bool leftsDiffer = false;
    for (const auto& [at, calls] : lines) {
        if (calls.size() != most)
            continue;
        if (first.empty()) {
            first = calls;
            continue;
        }
        for (std::size_t i = 0; i < most; ++i) {
            EXPECT_NEAR(right(calls[i]), right(first[i]), 0.5) << calls[i]->text << " under " << first[i]->text;
            leftsDiffer = leftsDiffer || std::abs(calls[i]->x - first[i]->x) > 0.5;
        }
    }
    EXPECT_TRUE(leftsDiffer) << "every number of a column has the same width: nothing shows the alignment";
}

// A sheet's cells by (row, column) from 0: whether the cell is a number and
// its stored value (a number, or the index of a shared string).
struct SheetCell {
    bool number = false;
    QString value;
    QString style;  // the cell format's index, "" for the default
};
std::map<std::pair<int, int>, SheetCell> sheetCells(const std::string& workbook)
{
    std::map<std::pair<int, int>, SheetCell> cells;
    QXmlStreamReader xml(QByteArray::fromStdString(vkrtest::zipEntry(workbook, "xl/worksheets/sheet1.xml")));
    std::pair<int, int> at;
    SheetCell cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            const QString ref = xml.attributes().value("r").toString();
            const QRegularExpressionMatch m = QRegularExpression("^([A-Z]+)(\\d+)$").match(ref);
            int col = 0;
            for (const QChar ch : m.captured(1))
                col = col * 26 + (ch.unicode() - 'A' + 1);
            at = {m.captured(2).toInt() - 1, col - 1};
            const QString type = xml.attributes().value("t").toString();
            cell = {type.isEmpty() || type == "n", {}, xml.attributes().value("s").toString()};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
            cell.value = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
            cells[at] = cell;
        }
    }
    return cells;
}

// A saved grid keeps its numbers as numbers (sums and sorting work in the
// spreadsheet) and its texts as texts; a number with decimals gets a cell
// format that shows them.
TEST_F(StatsWindow, SavedWorkbookHoldsNumbersAsNumbers)
{
    frmStats* s = open();
    ASSERT_NE(s, nullptr);
    auto* tabs = in<QTabWidget>(s, "tabStats");
    tabs->setCurrentIndex(2);
    tabs->setCurrentIndex(0);
    chooseTeam(s, 0);

    const std::pair<int, const char*> pages[] = {{0, "grdStandings"}, {4, "grdTeamStats"}};
    int withDecimals = 0;
    for (const auto& [index, grid] : pages) {
        SCOPED_TRACE(grid);
        const std::string path = tmp.file(std::string(grid) + ".xlsx");
        dlg.answerFileType(vkr::ui::SaveChoice{QString::fromStdString(path), 1});
        dlg.answer(Answer::OK);
        in<QPushButton>(s, QStringLiteral("cmdSaveStats_%1").arg(index).toLatin1().constData())->click();
        ASSERT_EQ(dlg.last().text, "File Saved");

        const auto* shown = in<QTableWidget>(s, grid);
        const auto cells = sheetCells(path);
        int numbers = 0;
        for (int r = 0; r < shown->rowCount(); ++r)
            for (int c = 0; c < shown->columnCount(); ++c) {
                const QString text = shown->item(r, c) ? shown->item(r, c)->text() : QString();
                if (text.isEmpty())
                    continue;
                const auto found = cells.find({r, c});
                ASSERT_NE(found, cells.end()) << r << "," << c << " " << text.toStdString();
                const bool isNumber = looksNumeric(text);
                EXPECT_EQ(found->second.number, isNumber) << r << "," << c << " " << text.toStdString();
                if (isNumber && found->second.number) {
                    // The value itself; the cell's format rounds it to the decimals shown.
                    const qsizetype point = text.indexOf('.');
                    const double halfStep = 0.5 * std::pow(10.0, point < 0 ? 0.0 : -double(text.size() - point - 1));
                    EXPECT_NEAR(found->second.value.toDouble(), text.toDouble(), halfStep) << text.toStdString();
                    ++numbers;
                    if (text.contains('.')) {
                        EXPECT_FALSE(found->second.style.isEmpty()) << text.toStdString();
                        ++withDecimals;
                    }
                }
            }
        EXPECT_GT(numbers, 8);
    }
    EXPECT_GT(withDecimals, 0) << "the team statistics show numbers with decimals";
}

// The window never touches the team the main window shows with unsaved edits.
TEST_F(StatsWindow, AnEditedTeamInTheMainWindowKeepsItsEdits)
{
    frmStats* s = open();
    ASSERT_NE(s, nullptr);
    w->teamEditor()->cmbCode()->setCurrentIndex(0);
    const int recNo = w->teamEditor()->cmbCode()->itemData(0).toInt();
    child("txtHomeIce")->setText("Edited Arena");
    in<QTabWidget>(s, "tabStats")->setCurrentIndex(2);
    in<QTabWidget>(s, "tabStats")->setCurrentIndex(0);
    EXPECT_GT(in<QTableWidget>(s, "grdStandings")->rowCount(), 0);
    session->setOptions({false, true, true});
    w->SaveChanges();
    EXPECT_EQ(vkr::TrimNull(session->league().readTeam(recNo).HomeIce()).substr(0, 12), "Edited Arena");
}


TEST_F(StatsWindow, CleanedTeamNamesAreWrittenAllTogetherOrNotAtAll)
{
    using namespace std::string_literals;
    frmStats* s = open([](vkr::League& lg) {
        for (int n : {2, 3}) {
            vkr::TeamRecord t = lg.readTeam(n);
            t.setCity("Ci\0ty"s);
            editLeague(lg, [&](vkr::LeagueEdit& ed) { ed.writeTeam(n, t); });
        }
    });
    ASSERT_NE(s, nullptr);
    const std::string teams = session->league().teamFile().path();
    const std::string before = readAll(teams);
    {
        // The second team's name fails to go to the disk.
        int teamWrites = 0;
        vkr::io::ScopedFaultHook full([&](vkr::io::Step step, const std::string& path) {
            return step == vkr::io::Step::Write && path == teams && ++teamWrites == 2 ? ENOSPC : 0;
        });
        dlg.answer(Answer::OK);
        in<QTabWidget>(s, "tabStats")->setCurrentIndex(2);
        in<QTabWidget>(s, "tabStats")->setCurrentIndex(0);
    }
    EXPECT_TRUE(dlg.last().text.startsWith("Unable to write the cleaned team names.")) << dlg.last().text.toStdString();
    EXPECT_EQ(readAll(teams), before) << "one team's name was cleaned and the other's not";
}

} // namespace
} // namespace vkrtest
