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

    // Folders are read in the background and the model may rebuild rows as
    // they come: the list's own path stays the truth and is shown again when
    // the folders on its way were read (not when the user opens another).
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& loaded) {
        if (path_ == loaded || path_.startsWith(loaded.endsWith('/') ? loaded : loaded + '/'))
            showPath();
    });
    connect(drive_, &QComboBox::currentIndexChanged, this, [this] {
        if (!quiet_)
            emit driveChanged();
    });
    // A folder is chosen by a click, or by Enter after moving with the keys.
    auto choose = [this](const QModelIndex& at) {
        const QString p = at.isValid() ? model_->filePath(at) : QString();
        if (!quiet_ && !p.isEmpty() && p != path_) {
            path_ = p;
            emit pathChanged();
        }
    };
    connect(dir_, &QTreeView::clicked, this, choose);
    connect(dir_, &QTreeView::activated, this, choose);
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
