#include "ProgramFileDialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace vkr::ui {

ProgramFileDialog::ProgramFileDialog(QWidget* parent, const QString& title, const QString& start,
                                     const QString& filter)
    : QFileDialog(parent, title, start, filter)
{
    // T is the key of no other label or button of any kind of the dialog
    // ("File &name", "&Open", "&Save"; "Look in" and Cancel have none).
    setLabelText(FileType, QStringLiteral("Files of &type:"));
    // Qt gives the label no buddy, so its key would take the user nowhere.
    // (A native dialog has neither, and keeps its own.)
    auto* label = findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (label && types)
        label->setBuddy(types);
}

// Qt enters a folder typed in the name box of a dialog that takes any file
// name (the save dialogs and the open-or-create one) but leaves its name in
// the box, where the next Enter would take it as a file in that folder. The
// dialogs for existing files and for folders empty or take the box
// themselves.
void ProgramFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    const bool intoFolder = fileMode() == AnyFile && chosen.size() == 1 && QFileInfo(chosen.first()).isDir();
    QFileDialog::accept();
    if (!intoFolder || !isVisible())  // taken as the answer: the dialog is done
        return;
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->clear();
}

} // namespace vkr::ui
