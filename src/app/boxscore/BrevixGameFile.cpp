// The box-score window's access to its game file: the Open dialog, opening
// with every failure told, and the game list.
#include "frmBrevix.h"

#include "boxscore/GameList.h"
#include "common/CoreMessage.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/WaitCursor.h"

#include <QLineEdit>
#include <algorithm>
#include <QListWidget>

using namespace vkr::ui;

namespace {

// A list line as shown: the caption's NULs (which a list cannot show) as blanks.
QString shownLine(std::string line)
{
    std::replace(line.begin(), line.end(), '\0', ' ');
    return vkr::fromCp1252(line);
}

} // namespace

bool frmBrevix::OpenGameFile(vkr::GameFile& f, const QString& path, bool fillList)
{
    gameFileChosen_ = true;
    WaitCursor wait;
    const vkr::GameFile::OpenResult r = f.open(path.toStdString(), vkr::toCp1252(path));
    if (!r.ok()) {
        wait.restore();
        showMessage(this, r.message);
        return false;
    }
    if (fillList) {
        // The box shows the path in lower case; the window keeps the real one.
        txtPath_->setText(path.toLower());
        this->fillList();
    }
    return true;
}

std::optional<QString> frmBrevix::chooseGameFile(int flags, const QString& title)
{
    FileDialogRequest r;
    r.title = title;
    r.directory = leaguePath_;
    r.filter = QStringLiteral("Data files (*.dat)|*.dat|All files (*.*)|*.*");
    r.filterIndex = filterIndex_;
    r.mustExist = (flags & MustExistFlag) != 0;
    r.askCreate = (flags & AskCreateFlag) != 0;
    const std::optional<QString> chosen = dialogs().openFile(this, r);
    if (chosen)
        dialogFileName_ = *chosen;
    // The next dialog starts with the data files when the last name was one.
    filterIndex_ = vkr::gameFileFilterIndex(dialogFileName_.toStdString());
    return chosen;
}

bool frmBrevix::OpenFile(vkr::GameFile& f, int flags, const QString& title, bool fillList)
{
    const std::optional<QString> path = chooseGameFile(flags, title);
    return path && OpenGameFile(f, *path, fillList);
}

void frmBrevix::DoOpenFile()
{
    gameFile_.close();
    refilling_ = true;
    lstGames_->clear();
    refilling_ = false;
    do {
        gameFileChosen_ = false;
        OpenFile(gameFile_, MustExistFlag, QStringLiteral("Open Game File"), true);
    } while (gameFileChosen_ && !gameFile_.isOpen());
}

void frmBrevix::fillList()
{
    refilling_ = true;
    lstGames_->clear();
    if (gameFile_.isOpen()) {
        QStringList lines;
        for (const std::string& line : vkr::readGameListLines(gameFile_))
            lines << shownLine(line);
        lstGames_->addItems(lines);
    }
    refilling_ = false;
}

void frmBrevix::setListLine(int row, const std::string& line)
{
    if (QListWidgetItem* item = lstGames_->item(row))
        item->setText(shownLine(line));
}

std::vector<int> frmBrevix::selectedRecords(bool selected) const
{
    std::vector<int> records;
    for (int i = 0; i < lstGames_->count(); ++i)
        if (lstGames_->item(i)->isSelected() == selected)
            records.push_back(i + 1);
    return records;
}
