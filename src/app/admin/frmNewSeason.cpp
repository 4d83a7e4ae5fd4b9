/*
 * Builds three columns, each a drive list over a directory list, and beside them three labels for
 * the league names. A new drive goes through Drive_Change, which moves that column's directory
 * list to it; a new directory goes through Dir_Change, which looks up the league file there and
 * shows its name. Column n from 1 to 3 sits at index n - 1 of lists_ and names_, so both arrays
 * must be filled before a handler can run for that column.
 */
#include "frmNewSeason.h"

#include "DriveDirLists.h"

#include "admin/LeagueName.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

using namespace vkr::ui;

namespace {

struct Column {
    const char* heading;
    const char* nameLabel;
    const char* caption;
};
constexpr Column Columns[3] = {
    {"Last season's league", "lblLastSeason", "Last Season"},
    {"Season disk", "lblSeasonDisk", "VESK Season Disk"},
    {"New season's league", "lblNewSeason", "New Season"},
};

// A trapped error's message: OK, no icon, the program's title.
void report(QWidget* parent, const vkr::TrappedError& e, const char* procedure)
{
    dialogs().message(parent, vkr::fromCp1252(vkr::trappedErrorText(e, procedure)), Buttons::OK, Icon::None);
}

// Builds the procedure name shown with an error: "Drive" and 2 give "Drive2_Change".
std::string procedureName(const char* kind, int n) { return kind + std::to_string(n) + "_Change"; }

} // namespace

frmNewSeason::frmNewSeason(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmNewSeason");
    setWindowTitle("Start New Season");
    auto* grid = new QGridLayout(this);
    auto* names = new QGridLayout;
    const QString start = QDir::currentPath();
    for (int n = 1; n <= 3; ++n) {
        const Column& c = Columns[n - 1];
        auto* heading = new QLabel(c.heading, this);
        auto* lists = new DriveDirLists(this, QString("Drive%1").arg(n), QString("Dir%1").arg(n));
        heading->setBuddy(lists->driveList());
        lists->setDriveOf(start);
        lists->setPath(start); // before the handlers are connected: nothing runs on load
        grid->addWidget(heading, 0, n - 1);
        grid->addWidget(lists->driveList(), 1, n - 1);
        grid->addWidget(lists->dirList(), 2, n - 1);
        // n is captured by value, so each column's handler keeps its own number after the loop has
        // moved on.
        connect(lists, &DriveDirLists::driveChanged, this, [this, n] { Drive_Change(n); });
        connect(lists, &DriveDirLists::pathChanged, this, [this, n] { Dir_Change(n); });
        lists_[static_cast<std::size_t>(n - 1)] = lists;

        auto* caption = new QLabel(c.caption, this);
        auto* name = new QLabel(this);
        name->setObjectName(c.nameLabel);
        name->setFrameShape(QFrame::StyledPanel);
        name->setMinimumWidth(220);
        // Captions take rows 0, 2 and 4 and names rows 1, 3 and 5; the stretch on row 6 keeps them
        // together at the top.
        names->addWidget(caption, 2 * (n - 1), 0);
        names->addWidget(name, 2 * (n - 1) + 1, 0);
        names_[static_cast<std::size_t>(n - 1)] = name;
    }
    names->setRowStretch(6, 1);
    grid->addLayout(names, 1, 3, 2, 1);

    // The buttons start nothing: the window offers the three directories only.
    auto* folder = new QPushButton("Create &Folder", this);
    folder->setObjectName("Command1");
    auto* startSeason = new QPushButton("&Start New Season", this);
    startSeason->setObjectName("Command2");
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("Command3");
    // Without this a dialog's push buttons answer Enter pressed elsewhere in the window.
    for (QPushButton* b : {folder, startSeason, cancel})
        b->setAutoDefault(false);
    grid->addWidget(folder, 3, 2);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(startSeason);
    row->addWidget(cancel);
    grid->addLayout(row, 4, 0, 1, 4);
    resize(900, 420);
}

void frmNewSeason::Drive_Change(int n)
{
    // at() throws for an n outside 1 to 3 instead of reading past the array.
    DriveDirLists* lists = lists_.at(static_cast<std::size_t>(n - 1));
    const QStorageInfo volume(lists->drive());
    if (!volume.isValid() || !volume.isReady()) {
        // The directory list stays where it was.
        report(this, {68, "Device unavailable"}, procedureName("Drive", n).c_str());
        return;
    }
    lists->setPath(lists->drive());
}

void frmNewSeason::Dir_Change(int n)
{
    QLabel* label = names_.at(static_cast<std::size_t>(n - 1));
    const vkr::LeagueFileLookup file = vkr::leagueFileOf(lists_.at(static_cast<std::size_t>(n - 1))->path().toStdString());
    if (file.error) {
        // Cleared first, so the former directory's name does not stay beside one whose lookup
        // failed.
        label->clear();
        report(this, file.error, procedureName("Dir", n).c_str());
        return;
    }
    // A directory without a league file is no error: the label just goes blank.
    label->setText(file.path.empty() ? QString() : GetLeagueName(QString::fromStdString(file.path)));
}

QString frmNewSeason::GetLeagueName(const QString& path)
{
    const vkr::LeagueNameResult r = vkr::GetLeagueName(path.toStdString());
    if (r.error) {
        report(this, r.error, "GetLeagueName");
        return {};
    }
    // The stored name is in code page 1252 and is converted for Qt here.
    return vkr::fromCp1252(r.name);
}
