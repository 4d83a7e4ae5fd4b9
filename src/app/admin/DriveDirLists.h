#pragma once
// A drive list above a directory list, as the admin windows show them: the
// drive list holds the mounted volumes, the directory list the folders of
// the chosen volume. Each list tells its changes apart, so that a window can
// run its own Drive_Change and Dir_Change steps.

#include <QObject>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QTreeView;
class QWidget;

namespace vkr::ui {

class DriveDirLists : public QObject {
    Q_OBJECT
public:
    // Creates the two lists as children of parent, named driveName and dirName.
    DriveDirLists(QWidget* parent, const QString& driveName, const QString& dirName);

    QComboBox* driveList() const { return drive_; }
    QTreeView* dirList() const { return dir_; }

    // The drive list's volume (its root path).
    QString drive() const;
    // Chooses the volume holding path, without running the drive change.
    void setDriveOf(const QString& path);
    // The directory list's path.
    QString path() const { return path_; }
    // Moves the directory list; pathChanged follows when it moved.
    void setPath(const QString& path);

signals:
    void driveChanged(); // the user chose a volume
    void pathChanged();  // the directory list moved, by the user or by setPath

private:
    void showPath();
    QComboBox* drive_;
    QTreeView* dir_;
    QFileSystemModel* model_;
    QString path_;
    bool quiet_ = false; // the program moves a list: no change of its own
};

} // namespace vkr::ui
