#include "common/Cp1252.h"
#include "common/QtDialogs.h"
#include "common/UsageByPosition.h"
#include "common/WaitCursor.h"
#include "FixtureLeague.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QColorDialog>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

// A command shows the hourglass while it works; its message boxes do not.
TEST(QtDialogs, ShowTheNormalPointerAndPutTheHourglassBackAfter)
{
    vkr::ui::QtDialogs qt;
    vkr::ui::WaitCursor busy;
    bool shown = false;
    const QCursor* during = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        shown = box != nullptr;
        during = QApplication::overrideCursor();
        if (box)
            box->close();
    });
    qt.message(nullptr, "Player name cannot be blank.", vkr::ui::Buttons::OK, vkr::ui::Icon::Information, {});
    EXPECT_TRUE(shown);
    EXPECT_EQ(during, nullptr);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    busy.restore();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A message or input box with no title of its own carries the program's
// title; one given a title keeps it.
TEST(QtDialogs, BoxesWithoutTheirOwnTitleShowTheProgramsTitle)
{
    vkr::ui::QtDialogs qt;
    const std::pair<QString, QString> cases[] = {{QString(), "Icevault Commissioner"},
                                                 {"Modify Team Code", "Modify Team Code"}};
    for (const auto& [given, shown] : cases) {
        QStringList titles;
        auto closeNext = [&] {
            QTimer::singleShot(0, [&] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    titles << box->windowTitle();
                    box->close();
                }
            });
        };
        closeNext();
        qt.message(nullptr, "Finished.", vkr::ui::Buttons::OK, vkr::ui::Icon::Information, given);
        closeNext();
        qt.input(nullptr, "New Team Code:", given, {}, false);
        EXPECT_EQ(titles, (QStringList{shown, shown})) << given.toStdString();
    }
}

// The usage-by-position table (seven tab-separated columns) is shown with
// every row on one line: the box is as wide as the columns need.
TEST(QtDialogs, ATableInTabbedColumnsKeepsEachRowOnOneLine)
{
    vkr::ui::QtDialogs qt;
    const vkr::MessageText table =
        vkr::ShowUsageByPosition([](int) { return std::optional<vkr::PlayerRecord>(); }, {}, false, false);
    const QString text = vkr::fromCp1252(table.text);
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    int shownHeight = 0, lineHeight = 0, wanted = 0;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                shownHeight = label->height();
                lineHeight = label->fontMetrics().lineSpacing();
                wanted = label->fontMetrics().horizontalAdvance(label->text().split('\n')[3]);
                EXPECT_GE(label->width(), wanted);
            }
            box->close();
        }
    });
    qt.message(nullptr, text, vkr::ui::Buttons::OK, vkr::ui::Icon::None, vkr::fromCp1252(table.title));
    ASSERT_GT(lineHeight, 0);
    EXPECT_LE(shownHeight, (lines + 1) * lineHeight) << wanted;
}

// The usage-by-position table in its fixed-pitch box: every count, of one
// digit or four, ends in the column where its heading and the heading's rule
// end, so the columns read straight down.
TEST(QtDialogs, TheUsageTableRightAlignsEveryCountUnderItsHeading)
{
    std::vector<vkr::PlayerRecord> players;
    auto add = [&](const char* pos, const char* ranks, int gp) {
        vkr::PlayerRecord p = vkrtest::makePlayer("P", pos, ranks);
        vkr::PlayerStatBlock real;
        real.setGP(static_cast<std::uint8_t>(gp));
        p.setRealStats(real);
        players.push_back(p);
    };
    add("C", "1     ", 7);
    add("LW", "21    ", 42);
    add("RW", "  12  ", 200);
    add("RW", "  1   ", 255);
    for (int i = 0; i < 4; ++i)
        add("RD", "    1 ", 250);
    add("G", "     1", 9);
    std::vector<int> recNos;
    for (std::size_t i = 1; i <= players.size(); ++i)
        recNos.push_back(static_cast<int>(i));
    const vkr::MessageText table = vkr::ShowUsageByPosition(
        [&](int recNo) { return std::optional<vkr::PlayerRecord>(players[static_cast<std::size_t>(recNo - 1)]); },
        recNos, false, false);

    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
                shown = label->text();
            box->close();
        }
    });
    vkr::ui::QtDialogs qt;
    qt.message(nullptr, vkr::fromCp1252(table.text), vkr::ui::Buttons::OK, vkr::ui::Icon::None,
               vkr::fromCp1252(table.title));

    // The words of a line, each with the column just past its last character.
    auto words = [](const QString& line) {
        std::vector<std::pair<QString, qsizetype>> out;
        for (qsizetype i = 0; i < line.size();) {
            if (line[i].isSpace()) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            while (i < line.size() && !line[i].isSpace())
                ++i;
            out.emplace_back(line.mid(start, i - start), i);
        }
        return out;
    };
    const QStringList lines = shown.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 10) << shown.toStdString();
    const auto headings = words(lines[2]);
    const auto rules = words(lines[3]);
    ASSERT_EQ(headings.size(), 6u) << lines[2].toStdString();
    ASSERT_EQ(rules.size(), 6u) << lines[3].toStdString();
    const struct {
        const char* position;
        QStringList counts;
    } rows[] = {
        {"C", {"7", "-", "0", "0", "0", "0"}},     {"LW", {"42", "42", "-", "0", "0", "0"}},
        {"RW", {"455", "0", "0", "-", "200", "0"}}, {"LD", {"0", "0", "0", "0", "-", "0"}},
        {"RD", {"1000", "0", "0", "0", "0", "-"}},  {"G", {"9", "0", "0", "0", "0", "0"}},
    };
    for (std::size_t c = 0; c < 6; ++c)
        EXPECT_EQ(rules[c].second, headings[c].second) << headings[c].first.toStdString();
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const auto cells = words(lines[static_cast<qsizetype>(r) + 4]);
        SCOPED_TRACE(lines[static_cast<qsizetype>(r) + 4].toStdString());
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(cells[0].first, rows[r].position);
        for (std::size_t c = 0; c < 6; ++c) {
            EXPECT_EQ(cells[c + 1].first, rows[r].counts[static_cast<qsizetype>(c)]);
            EXPECT_EQ(cells[c + 1].second, headings[c].second) << headings[c].first.toStdString();
        }
    }
}

// Under a window manager a box's title shares the title bar with the
// window's icon and its three buttons and is mostly drawn bold: a message box
// is at least that wide, however short its text.
TEST(QtDialogs, MessageBoxesAreWideEnoughForTheirTitle)
{
    vkr::ui::QtDialogs qt;
    const std::pair<QString, QString> cases[] = {
        {"Finished.", QString()},  // the program's title
        {"OK", "Total Allowed Usage by Position"},
        {"Done.", "The league could not be saved: the folder is read-only"},
    };
    for (const auto& [text, title] : cases) {
        SCOPED_TRACE(title.toStdString());
        int width = 0, wanted = 0;
        QTimer::singleShot(0, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QFont bold = QApplication::font();
                bold.setBold(true);
                const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
                wanted = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 4 * bar;
                width = box->width();
                box->close();
            }
        });
        qt.message(nullptr, text, vkr::ui::Buttons::OK, vkr::ui::Icon::Information, title);
        ASSERT_GT(wanted, 0);
        EXPECT_GE(width, wanted);
    }
}

// Qt's file dialog opens with the columns of its detail view cut (sizes,
// types, dates): every file dialog of the program shows each column as wide
// as its title and its contents, all of them in view.
TEST(QtDialogs, FileDialogsOpenWithEveryColumnWhole)
{
    QTemporaryDir dir;
    for (const auto& [name, bytes] : {std::pair{"LEAGUE.DAT", 512}, std::pair{"PLAYERV2.DAT", 123456},
                                      std::pair{"box scores.txt", 2048}}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("Backups"));
    vkr::ui::QtDialogs qt;
    vkr::ui::FileDialogRequest r;
    r.title = "Files";
    r.directory = dir.path();
    r.filter = "All files (*.*)|*.*";
    vkr::ui::FileDialogRequest existing = r;
    existing.mustExist = true;
    vkr::ui::FileDialogRequest create = r;
    create.askCreate = true;
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"save", [&] { (void)qt.saveFile(nullptr, r, vkr::ui::GuardedLeague::none()); }},
        {"save with type", [&] { (void)qt.saveFileWithType(nullptr, r, vkr::ui::GuardedLeague::none()); }},
        {"open", [&] { (void)qt.openFile(nullptr, existing); }},
        {"open or create", [&] { (void)qt.openFile(nullptr, create); }},
        {"open several", [&] { (void)qt.openFiles(nullptr, r); }},
        {"folder", [&] { (void)qt.chooseDirectory(nullptr, "Folder", dir.path()); }},
    };
    for (const auto& [what, ask] : dialogs) {
        SCOPED_TRACE(what);
        bool shown = false, fits = false;
        QString report;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* view = d ? d->findChild<QTreeView*>("treeView") : nullptr;
            if (!view)
                return;
            shown = true;
            const QAbstractItemView* rows = view;
            QHeaderView* header = view->header();
            // The folder is read in the background: its rows come a moment later.
            fits = QTest::qWaitFor([&] {
                if (view->model()->rowCount(view->rootIndex()) == 0)
                    return false;
                report = QStringLiteral("view %1:").arg(view->viewport()->width());
                int total = 0;
                bool whole = true;
                for (int col = 0; col < header->count(); ++col) {
                    if (header->isSectionHidden(col))
                        continue;
                    const int wanted = std::max(header->sectionSizeHint(col), rows->sizeHintForColumn(col));
                    report += QStringLiteral(" %1/%2").arg(header->sectionSize(col)).arg(wanted);
                    whole = whole && header->sectionSize(col) >= wanted;
                    total += header->sectionSize(col);
                }
                return whole && total <= view->viewport()->width();
            }, 3000);
            d->reject();
        });
        ask();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(fits) << report.toStdString();
    }
}

// A save dialog opens on the file type the caller asks for, with or without
// the type coming back.
TEST(QtDialogs, SaveDialogsShowTheRequestedFileType)
{
    vkr::ui::QtDialogs qt;
    vkr::ui::FileDialogRequest r;
    r.title = "Save";
    r.filter = "Text files (*.txt)|*.txt|HTML files (*.htm)|*.htm";
    r.filterIndex = 2;
    for (bool withType : {false, true}) {
        SCOPED_TRACE(withType);
        QString shown = "<no dialog>";
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = d->selectedNameFilter();
                d->reject();
            }
        });
        if (withType)
            EXPECT_FALSE(qt.saveFileWithType(nullptr, r, vkr::ui::GuardedLeague::none()));
        else
            EXPECT_FALSE(qt.saveFile(nullptr, r, vkr::ui::GuardedLeague::none()));
        EXPECT_EQ(shown, "HTML files (*.htm)");
    }
}

// The colour dialog carries the title its caller gives it.
TEST(QtDialogs, ColourDialogTakesItsTitle)
{
    vkr::ui::QtDialogs qt;
    QString title = "<no dialog>";
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            title = d->windowTitle();
            d->reject();
        }
    });
    EXPECT_FALSE(qt.chooseColor(nullptr, Qt::red, "Select Active Color"));
    EXPECT_EQ(title, "Select Active Color");
}

namespace {

// Each kind of file dialog the program shows, over one request.
struct QtDialogsKind {
    const char* what;
    bool anyName;  // takes a name that is not there (the others take existing files or folders)
    std::function<void(vkr::ui::QtDialogs&, const vkr::ui::FileDialogRequest&)> show;
};

std::vector<QtDialogsKind> qtDialogsEveryFileDialog()
{
    using vkr::ui::FileDialogRequest;
    using vkr::ui::QtDialogs;
    return {
        {"save", true,
         [](QtDialogs& qt, const FileDialogRequest& r) {
             (void)qt.saveFile(nullptr, r, vkr::ui::GuardedLeague::none());
         }},
        {"save with type", true,
         [](QtDialogs& qt, const FileDialogRequest& r) {
             (void)qt.saveFileWithType(nullptr, r, vkr::ui::GuardedLeague::none());
         }},
        {"open", false,
         [](QtDialogs& qt, FileDialogRequest r) {
             r.mustExist = true;
             (void)qt.openFile(nullptr, r);
         }},
        {"open or create", true,
         [](QtDialogs& qt, FileDialogRequest r) {
             r.askCreate = true;
             (void)qt.openFile(nullptr, r);
         }},
        {"open several", false, [](QtDialogs& qt, const FileDialogRequest& r) { (void)qt.openFiles(nullptr, r); }},
        {"folder", false,
         [](QtDialogs& qt, const FileDialogRequest& r) { (void)qt.chooseDirectory(nullptr, r.title, r.directory); }},
    };
}

} // namespace

// A folder's name typed in a dialog that takes any file name, then Enter:
// the dialog goes into the folder and empties the name box, as the
// platform's own dialog does. Left in the box, the name would be taken by
// the next Enter as a file in that folder ("sub/sub").
TEST(QtDialogs, EnterOnATypedFolderNameGoesIntoItAndEmptiesTheNameBox)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    vkr::ui::FileDialogRequest r;
    r.title = "Save";
    r.directory = dir.path();
    r.filter = "Text files (*.txt)|*.txt";
    vkr::ui::QtDialogs qt;
    for (const QtDialogsKind& kind : qtDialogsEveryFileDialog()) {
        if (!kind.anyName)
            continue;  // Qt empties the box, or takes the folder, itself
        SCOPED_TRACE(kind.what);
        QString nameAfter = "<no dialog>", folderAfter;
        bool openAfterSecondEnter = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = d ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name)
                return;
            name->setFocus();
            QTest::keyClicks(name, "sub");
            QTest::keyClick(name, Qt::Key_Return);
            nameAfter = name->text();
            folderAfter = d->directory().absolutePath();
            // A second Enter saves nothing: the box is empty. (Were the name
            // still there, it would end the dialog on "sub/sub".)
            if (nameAfter.isEmpty()) {
                QTest::keyClick(name, Qt::Key_Return);
                openAfterSecondEnter = d->isVisible();
            }
            d->reject();
        });
        kind.show(qt, r);
        EXPECT_EQ(nameAfter.toStdString(), "");
        EXPECT_EQ(folderAfter.toStdString(), (dir.path() + "/sub").toStdString());
        EXPECT_TRUE(openAfterSecondEnter);
        EXPECT_FALSE(QFileInfo::exists(dir.path() + "/sub/sub"));
    }
}

// "Files of type" has an access key in every file dialog of the program, one
// no other label or button of that dialog uses; where the type can be
// chosen, the key takes the user to the list of types.
TEST(QtDialogs, FilesOfTypeHasAnAccessKeyOfItsOwn)
{
    QTemporaryDir dir;
    vkr::ui::FileDialogRequest r;
    r.title = "Files";
    r.directory = dir.path();
    r.filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
    vkr::ui::QtDialogs qt;
    for (const QtDialogsKind& kind : qtDialogsEveryFileDialog()) {
        SCOPED_TRACE(kind.what);
        bool shown = false;
        QString typeLabel;
        QStringList clashes;
        bool typeListFocused = false, typeListEnabled = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* label = d ? d->findChild<QLabel*>("fileTypeLabel") : nullptr;
            if (!label)
                return;
            shown = true;
            typeLabel = label->text();
            const QKeySequence key = QKeySequence::mnemonic(typeLabel);
            for (QWidget* other : d->findChildren<QWidget*>()) {
                QString text;
                if (auto* l = qobject_cast<QLabel*>(other))
                    text = l->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(other))
                    text = b->text();
                if (other != label && other->isVisible() && !key.isEmpty() && QKeySequence::mnemonic(text) == key)
                    clashes << text;
            }
            auto* types = d->findChild<QComboBox*>("fileTypeCombo");
            typeListEnabled = types && types->isEnabled() && types->isVisible();
            if (typeListEnabled && !key.isEmpty() && QTest::qWaitForWindowActive(d)) {
                QWidget* from = d->focusWidget() ? d->focusWidget() : d;
                QTest::keyClick(from, key[0].key(), key[0].keyboardModifiers());
                typeListFocused = types->hasFocus();
            }
            d->reject();
        });
        kind.show(qt, r);
        ASSERT_TRUE(shown);
        EXPECT_FALSE(QKeySequence::mnemonic(typeLabel).isEmpty()) << typeLabel.toStdString();
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join(" | ").toStdString();
        if (typeListEnabled) {
            EXPECT_TRUE(typeListFocused);
        }
    }
}
