#include "DriveDirLists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QStorageInfo>
#include <QTreeView>

namespace vkr::ui {

namespace {

QString volumeOf(const QString& path) { return QStorageInfo(path).rootPath(); }

} // namespace

DriveDirLists::DriveDirLists(QWidget* parent, const QString& driveName, const QString& dirName)
    : QObject(parent), drive_(new QComboBox(parent)), dir_(new QTreeView(parent)), model_(new QFileSystemModel(this))
{
    drive_->setObjectName(driveName);
    dir_->setObjectName(dirName);
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && QFileInfo(v.rootPath()).isDir() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    roots.sort();
    drive_->addItems(roots);

    model_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    dir_->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c)
        dir_->hideColumn(c);
    dir_->setHeaderHidden(true);

    // Folders are read in the background: once they are there, the chosen
    // one is brought into view again.
    connect(model_, &QFileSystemModel::directoryLoaded, this,
            [this] { dir_->scrollTo(dir_->currentIndex(), QAbstractItemView::PositionAtCenter); });
    connect(drive_, &QComboBox::currentIndexChanged, this, [this] {
        if (!quiet_)
            emit driveChanged();
    });
    connect(dir_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
        if (quiet_ || !now.isValid())
            return;
        const QString p = model_->filePath(now);
        if (p != path_) {
            path_ = p;
            emit pathChanged();
        }
    });
}

QString DriveDirLists::drive() const { return drive_->currentText(); }

void DriveDirLists::setDriveOf(const QString& path)
{
    const QString root = volumeOf(path);
    int i = drive_->findText(root);
    if (i < 0) {
        drive_->addItem(root);
        i = drive_->count() - 1;
    }
    quiet_ = true;
    drive_->setCurrentIndex(i);
    quiet_ = false;
}

void DriveDirLists::setPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (clean == path_)
        return;
    path_ = clean;
    showPath();
    emit pathChanged();
}

void DriveDirLists::showPath()
{
    // The volume's own folder is the list's top entry, with its folders below.
    quiet_ = true;
    const QString root = volumeOf(path_);
    model_->setRootPath(root);
    dir_->setRootIndex(model_->index(root).parent());
    const QModelIndex at = model_->index(path_);
    for (QModelIndex up = at.parent(); up.isValid(); up = up.parent())
        dir_->expand(up);
    dir_->setCurrentIndex(at);
    dir_->expand(at);
    dir_->scrollTo(at, QAbstractItemView::PositionAtCenter);
    quiet_ = false;
}

} // namespace vkr::ui
